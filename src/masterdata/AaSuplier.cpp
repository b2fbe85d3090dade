// The supplier list window.
#include "masterdata/AaSuplier.h"

#include "masterdata/BukaDialogMaster.h"

#include "masterdata/AaSuplierInput.h"
#include "masterdata/CariMaster.h"
#include "masterdata/DialogHapusMaster.h"
#include "masterdata/MasterSuplier.h"
#include "masterdata/PesanMaster.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Twips.h"
#include "shell/HakAkses.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QLabel>
#include <QLineEdit>

namespace wp {

namespace {

const QStringList kKolom{QStringLiteral("Kode"),   QStringLiteral("Nama"),     QStringLiteral("Alamat"),
                         QStringLiteral("Telpon"), QStringLiteral("Email"),    QStringLiteral("Kontak"),
                         QStringLiteral("Rekening"), QStringLiteral("Keterangan")};

// The row of the selected code, or an empty result when it cannot be read (the caller goes on).
db::Rows bacaTerpilih(const QString& kode)
{
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        return bacaSuplier(*k, kode);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

AaSuplier::AaSuplier(QWidget* parent) : JendelaDaftar(QStringLiteral("AaSuplier"), QStringLiteral("SUPLIER"), parent)
{
    muat();
    // Unlike the item list's title, this one has a fixed size.
    ui::letakkan(Label7, 120, 0, 2775, 735);
}

void AaSuplier::BukaKoneksiSaatMuat()
{
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The window opens all the same; its queries then fail.
    }
}

void AaSuplier::Header()
{
    aturKolom({{QStringLiteral("NO"), 800},
               {QStringLiteral("Kode"), 2000},
               {QStringLiteral("Nama"), 2500},
               {QStringLiteral("Alamat"), 4000},
               {QStringLiteral("Telpon"), 2000},
               {QStringLiteral("Email"), 2000},
               {QStringLiteral("Kontak"), 2000},
               {QStringLiteral("Rekening"), 2000},
               {QStringLiteral("Keterangan"), 4000}});
}

void AaSuplier::isiDari(const db::Rows& rows)
{
    for (const db::Baris b : rows) {
        QStringList isi;
        // Each cell shows the stored text exactly; a NULL leaves it empty.
        for (const QString& kolom : kKolom)
            isi << b.teks(kolom);
        tambahBaris(isi);
    }
}

void AaSuplier::IsiLV1()
{
    mulaiIsi();
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        isiDari(k->query(QStringLiteral("SELECT * FROM MASTERSUPLIER ORDER BY Kode")));
    } catch (const std::exception&) {
        // The list stays empty.
    }
    selesaiIsi();
}

void AaSuplier::LakukanPencarian()
{
    mulaiIsi();
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // The account is shown but not searched; the balance is searched but not shown.
        isiDari(cariGabungan(*k, QStringLiteral("MASTERSUPLIER"),
                             {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                              QStringLiteral("Telpon"), QStringLiteral("Email"), QStringLiteral("Kontak"),
                              QStringLiteral("SaldoHutang"), QStringLiteral("Keterangan")},
                             TxtCari->text()));
    } catch (const std::exception&) {
    }
    selesaiIsi();
}

void AaSuplier::AturKetersediaanTombol()
{
    const HakOperator hak = HakOperator::Baca();
    aturTombolHak(hak.boleh(QStringLiteral("SuplierA")), hak.boleh(QStringLiteral("SuplierB")),
                  hak.boleh(QStringLiteral("SuplierC")));
}

void AaSuplier::CmdTambah_Click()
{
    bukaDialogMaster<AaSuplierInput>(QStringLiteral("AaSuplierInput"), [](auto& form) { form.aturModeBaru(); });
}

void AaSuplier::CmdRubah_Click()
{
    if (!adaBaris())
        return;
    const db::Rows rows = bacaTerpilih(kodeTerpilih());
    bukaDialogMaster<AaSuplierInput>(QStringLiteral("AaSuplierInput"), [&](auto& form) {
        // A code no longer in the table opens the form in edit mode with empty boxes.
        if (!rows.empty())
            form.isiDari(rows.at(0));
        form.aturModeEdit();
    });
}

void AaSuplier::CmdHapus_Click()
{
    if (!adaBaris())
        return;
    const db::Rows rows = bacaTerpilih(kodeTerpilih());
    bukaDialogMaster<AaSuplierHapus>(QStringLiteral("AaSuplierHapus"), [&](auto& dialog) {
        if (!rows.empty())
            dialog.isiDari(rows.at(0));
    });
}

void AaSuplier::HAPUSDELETETERPILIH()
{
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        if (adaBaris() && hapusSuplier(*k, kodeTerpilih()))
            ui::tampilkan({QStringLiteral("Suplier berhasil dihapus "), QString(), ui::Ikon::Informasi}, this);
        else
            pesanTidakDitemukan(this);
    } catch (const std::exception& e) {
        pesanGagalSimpan(e, this);
    }
    IsiLV1();
}

}  // namespace wp
