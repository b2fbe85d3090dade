// The quantity sold (EeLaporanJualJumlahTerjual) and bought (EeLaporanBeliJumlahDibeli) per item: one class
// for the twins, whose differences are the shape and print layout of LaporanJumlah / CetakanJumlah (rating
// rows, scratch table, titles, the quantity column) and the ranking build's rule. "PROSES LIHAT" rebuilds
// the window's scratch table for the period once, in one transaction, and shows it through the category and
// supplier filters; nothing else fills the list, neither a filter, a date nor an activation.
#pragma once

#include "reports/JendelaLaporan.h"

#include <functional>

namespace wp {

class EeLaporanJualJumlahTerjual : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanJualJumlahTerjual(bool beli = false, QWidget* parent = nullptr);

    // The question, then one build and its list; the button says what it does meanwhile.
    Q_INVOKABLE void CmdProses_Click();
    // Rebuilds the scratch table for the pickers' period and shows it, the list as soon as the rows are
    // summed while the table is written on (TulisRatingLatar); false when the reads failed. A failure
    // is said once; the table and the list keep what they had.
    Q_INVOKABLE bool ProsesLihat() { return prosesLihat({}); }
    // Empties the scratch table (in one statement).
    Q_INVOKABLE void HapusTEMP();
    // Rebuilds the scratch table for the period: emptied and filled in one transaction.
    Q_INVOKABLE void IsiTemp();
    // Shows the scratch table as it stands through the two filters; builds nothing.
    Q_INVOKABLE void IsiLV1() override;
    Q_INVOKABLE void CmdEksport_Click();

    QLabel* LblKeluarMasuk;
    QComboBox* TxtKategori;
    QLabel* LblOperator;
    QComboBox* TxtSuplier;
    QPushButton* CmdProses;
    QPushButton* CmdEksport;
    // Totals that stay hidden with their captions.
    QLabel* Label4;
    QLabel* Label5;
    QLabel* TxtMasuk;
    QLabel* TxtKeluar;

private:
    // ProsesLihat; pulihkan (when given) runs before a failure's message, so the message never stands
    // over the waiting caption.
    bool prosesLihat(const std::function<void()>& pulihkan);
    // Shows h and keeps it: a failed write of a later build puts it back.
    void tampilkanHasil(const HasilLaporan& h);

    bool beli_;
    HasilLaporan tampil_;
    PesanGagalBaca gagalBaca_;
};

class EeLaporanBeliJumlahDibeli : public EeLaporanJualJumlahTerjual {
    Q_OBJECT
public:
    explicit EeLaporanBeliJumlahDibeli(QWidget* parent = nullptr) : EeLaporanJualJumlahTerjual(true, parent)
    {
    }
};

} // namespace wp
