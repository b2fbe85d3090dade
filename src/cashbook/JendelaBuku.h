// The cash book window FrmKas and the expense book window CdBiaya: one list window over the shared
// list base, its differences (table, filter, totals, print buttons, rights) given as data. The rows of
// a date range narrowed by the direction or category and the operator, the totals, the search, the
// way in to adding, editing and deleting a row (by the row id the list carries), and the printouts.
// Neither handles Ctrl or Alt keys of its own; each activation sets the operator filter to "SEMUA".
#pragma once

#include "cashbook/BukuKas.h"
#include "cashbook/CetakBuku.h"
#include "documents/DaftarPeriode.h"
#include "masterdata/DialogHapusMaster.h"

#include <QList>
#include <QString>

class QComboBox;

namespace wp {

struct BentukJendelaBuku;

class JendelaBuku : public DaftarPeriode {
    Q_OBJECT
public:
    void Header() override;
    void IsiLV1() override;
    void LakukanPencarian() override;
    void AturKetersediaanTombol() override;
    Q_INVOKABLE void TampilkanUserName();

    void CmdTambah_Click() override;
    void CmdRubah_Click() override;
    void CmdHapus_Click() override;
    void Form_Activate() override;
    void aturTata(int tinggiTwip, int lebarTwip) override;

    // A print button's Click: the question where the member asks it, then the printout.
    void cetak(CetakanBuku c);

    // The row id of the selected row (nullopt without one): edit and delete act on this row.
    std::optional<QVariant> idTerpilih() const;

    Buku buku() const;

    QLabel* TxtHeader;     // the base's title label
    QComboBox* TxtPilihan; // TxtPemasukanPengeluaran (FrmKas) or TxtKategori (CdBiaya)
    QComboBox* TxtOperator;
    QLabel* TxtPemasukan = nullptr; // FrmKas only
    QLabel* TxtPengeluaran;
    QLabel* TxtSaldo = nullptr;      // FrmKas only
    QList<QPushButton*> tombolCetak; // CmdCetak first

public slots:
    // The delete dialog's HAPUS: deletes the selected row, says so (or that it was gone), reloads.
    void HAPUSDELETETERPILIH();

protected:
    explicit JendelaBuku(const BentukJendelaBuku& bentuk, QWidget* parent);
    void BukaKoneksiSaatMuat() override;
    // Refills the filter's list where it comes from a table (CdBiaya's IsiKATEGORI2), keeping its text.
    void isiPilihan();
    // The printout of the list as it shows now, without a question.
    void cetakLangsung(CetakanBuku c);

private:
    void isiFilter();
    void aturJudulDanCetak();
    IsiCetakanBuku isiCetakan() const;

    const BentukJendelaBuku& bentuk_;
};

class FrmKas : public JendelaBuku {
    Q_OBJECT
public:
    explicit FrmKas(QWidget* parent = nullptr);
    // The all-rows printout at once, without the question.
    Q_INVOKABLE void CetakLAPORAN();
};

class CdBiaya : public JendelaBuku {
    Q_OBJECT
public:
    explicit CdBiaya(QWidget* parent = nullptr);
    Q_INVOKABLE void IsiKATEGORI2() { isiPilihan(); }
};

// The delete confirmations: the row's number, description and category.
class FrmKasHapus : public DialogHapusMaster {
    Q_OBJECT
public:
    explicit FrmKasHapus(QWidget* parent = nullptr);
};

class CdBiayaHapus : public DialogHapusMaster {
    Q_OBJECT
public:
    explicit CdBiayaHapus(QWidget* parent = nullptr);
};

} // namespace wp
