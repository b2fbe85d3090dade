// The open payables window DdHutang and the open receivables window DdPiutang: one list window over
// the shared list base, its differences (tables, captions, names of the party box and labels, the
// dialog "Bayar" opens, the history "Daftar Angsuran" opens) given as data. The open items of a period
// and party with their due dates (red once due), three totals of the last reload, the search over
// every party, the payment of the selected row (by the row id the list carries) and the printout.
#pragma once

#include "debts/JenisUtang.h"
#include "documents/DaftarPeriode.h"

#include <QString>

class QComboBox;

namespace wp {

struct BentukDdUtang;

class DdUtang : public DaftarPeriode {
    Q_OBJECT
public:
    void Header() override;
    void IsiLV1() override;
    void LakukanPencarian() override;
    void AturKetersediaanTombol() override {} // no rights: whoever opens the list uses every button
    // Fills the party box: "SEMUA" and every code, then "SEMUA" as its text (which shows the party
    // and reloads the list).
    Q_INVOKABLE void TampilkanPihak();
    // The labels of the party whose code stands in the box (empty when none).
    Q_INVOKABLE void TampilkanPihakName();
    Q_INVOKABLE void CetakLAPORAN();
    Q_INVOKABLE void ukuranDanTataLetak();

    // "Bayar" and the double-click: the payment of the selected row's open item.
    void CmdBayar_Click();
    // "Daftar Angsuran": the instalment history, by its registry name (nothing until it exists).
    void CmdDaftarBayar_Click();
    void Form_Activate() override;
    void aturTata(int tinggiTwip, int lebarTwip) override;

    JenisUtang jenis() const;

    QComboBox* TxtPihakKode; // TxtSuplierKode / TxtPelangganKode
    QLabel* TxtPihakNama;
    QLabel* TxtPihakAlamat;
    QLabel* TxtPihakTelpon;
    QLabel* TxtTotalAwal; // TxtTotalHutangAwal / TxtTotalPiutangAwal
    QLabel* TxtTotalDibayar;
    QLabel* TxtTotalSisa;
    QPushButton* CmdBayar; // the base's edit button under its own name (a double-click pays)
    QPushButton* CmdDaftarBayar;
    QPushButton* CmdCetak;

protected:
    explicit DdUtang(const BentukDdUtang& bentuk, QWidget* parent);
    void BukaKoneksiSaatMuat() override;
    void CmdTambah_Click() override { CmdDaftarBayar_Click(); }
    void CmdRubah_Click() override { CmdBayar_Click(); }
    void CmdHapus_Click() override {}
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    const BentukDdUtang& bentuk_;
};

class DdHutang : public DdUtang {
    Q_OBJECT
public:
    explicit DdHutang(QWidget* parent = nullptr);
    Q_INVOKABLE void TampilkanSuplier() { TampilkanPihak(); }
    Q_INVOKABLE void TampilkanSuplierName() { TampilkanPihakName(); }
};

class DdPiutang : public DdUtang {
    Q_OBJECT
public:
    explicit DdPiutang(QWidget* parent = nullptr);
    Q_INVOKABLE void TampilkanPelanggan() { TampilkanPihak(); }
    Q_INVOKABLE void TampilkanPelangganName() { TampilkanPihakName(); }
};

} // namespace wp
