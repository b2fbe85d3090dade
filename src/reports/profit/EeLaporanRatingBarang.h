// The item ranking window: "PROSES LIHAT" rebuilds RatingBarang_Temp for the period (after a question
// whose default is No) and lists it ranked by the units sold, with or without a category;
// no date, filter or activation reloads. The print and the export take the list and the table.
#pragma once

#include "reports/JendelaLaporan.h"

#include <functional>

namespace wp {

class EeLaporanRatingBarang : public JendelaLaporan {
    Q_OBJECT
public:
    explicit EeLaporanRatingBarang(QWidget* parent = nullptr);

    // The button: the question, then the rebuild with the caption, the button, FrmUtama and the
    // hourglass back as they were on every way out.
    Q_INVOKABLE void CmdProses_Click();
    // The rebuild and the list of its rows, shown as soon as they are summed while the table is
    // written on (TulisRatingLatar). A failure keeps the old rows and the list, and says so: false
    // when the reads failed; a failed write says so when it ends.
    Q_INVOKABLE bool ProsesLihat() { return prosesLihat({}); }
    // The list from RatingBarang_Temp under the category (and the hidden supplier) filter.
    Q_INVOKABLE void IsiLV1() override;
    // The whole scratch table into a new workbook.
    Q_INVOKABLE void CmdEksport_Click();

    QLabel* LblKategori;
    QComboBox* TxtKategori;
    QLabel* LblSuplier;
    QComboBox* TxtSuplier;
    QPushButton* CmdEksport;
    QPushButton* CmdProses;

private:
    // ProsesLihat; pulihkan (when given) runs before a failure's message, so the message never
    // stands over the waiting caption, a disabled main window or the hourglass.
    bool prosesLihat(const std::function<void()>& pulihkan);
    void tampilkanDaftar(const QList<QStringList>& baris);
    // The rows under the title, kept: a failed write of a later build puts them back.
    void tampilkanHasil(HasilLaporan h);
    HasilLaporan tampil_;
};

} // namespace wp
