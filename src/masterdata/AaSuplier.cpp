// The supplier list window.
#include "masterdata/AaSuplier.h"

#include "masterdata/BacaDaftar.h"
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

// Lists the suppliers of MASTERSUPLIER and leads from the selected one to its edit form and delete
// dialog. These column names decide which values become cells and in what order, for the full list
// and the search alike, since both use selSuplier. Reads run in the background through
// isiDaftarLatar, while the edit and delete buttons read the selected supplier again by its code.
// The delete button only opens the dialog; the row goes in HAPUSDELETETERPILIH.
const QStringList kKolom{QStringLiteral("Kode"),   QStringLiteral("Nama"),     QStringLiteral("Alamat"),
                         QStringLiteral("Telpon"), QStringLiteral("Email"),    QStringLiteral("Kontak"),
                         QStringLiteral("Rekening"), QStringLiteral("Keterangan")};

}  // namespace

AaSuplier::AaSuplier(QWidget* parent) : JendelaDaftar(QStringLiteral("AaSuplier"), QStringLiteral("SUPLIER"), parent)
{
    // Has to be called from this class and not from the base constructor, where the overrides
    // below would not be reached.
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
    // After NO the titles must run in step with kKolom: its first entry, Kode, fills list column 1
    // and its eighth, Keterangan, column 8. A new column needs an entry in both places.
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

// Being static, it needs no window, so a source can hold it as a plain function and make cells
// from the row alone.
QStringList AaSuplier::selSuplier(const db::Baris& b)
{
    QStringList isi;
    // Each cell shows the stored text exactly; a NULL leaves it empty.
    for (const QString& kolom : kKolom)
        isi << b.teks(kolom);
    return isi;
}

void AaSuplier::IsiLV1()
{
    // The first empty argument after selSuplier is the routine for other roles. Without it
    // SumberBacaan::data answers with an invalid value, so supplier rows have no colour of their
    // own.
    isiDaftarLatar(*KoneksiDatabase, [](db::Koneksi& k, const std::function<void()>& sela) {
        return bacaDaftar(k, QStringLiteral("SELECT * FROM MASTERSUPLIER ORDER BY Kode"), {},
                          &AaSuplier::selSuplier, {}, {}, sela);
    });
}

void AaSuplier::LakukanPencarian()
{
    // The text is taken from the box before the read starts, as the lambda runs on the reading
    // thread and must not touch widgets.
    isiDaftarLatar(*KoneksiDatabase, [teks = TxtCari->text()](db::Koneksi& k, const std::function<void()>& sela) {
        // The account is shown but not searched; the balance is searched but not shown.
        const QueryCari q = queryCariGabungan(
            k, QStringLiteral("MASTERSUPLIER"),
            {QStringLiteral("Kode"), QStringLiteral("Nama"), QStringLiteral("Alamat"), QStringLiteral("Telpon"),
             QStringLiteral("Email"), QStringLiteral("Kontak"), QStringLiteral("SaldoHutang"),
             QStringLiteral("Keterangan")},
            teks);
        // The parameters travel beside the SQL and have to come from the same QueryCari, or they
        // would not fit its placeholders.
        return bacaDaftar(k, q.sql, q.param, &AaSuplier::selSuplier, {}, {}, sela);
    });
}

void AaSuplier::AturKetersediaanTombol()
{
    const HakOperator hak = HakOperator::Baca();
    aturTombolHak(hak.boleh(QStringLiteral("SuplierA")), hak.boleh(QStringLiteral("SuplierB")),
                  hak.boleh(QStringLiteral("SuplierC")));
}

void AaSuplier::CmdTambah_Click()
{
    // Asked even though AturKetersediaanTombol has already set the buttons by right, so the action
    // does not rest on the button state alone.
    if (!IzinkanAksi(this, "CmdTambah"))
        return;
    bukaDialogMaster<AaSuplierInput>(QStringLiteral("AaSuplierInput"), [](auto& form) { form.aturModeBaru(); });
}

void AaSuplier::CmdRubah_Click()
{
    // The row test comes first, so a click on an empty list ends quietly, with no rights check.
    if (!adaBaris() || !IzinkanAksi(this, "CmdRubah"))
        return;
    // Nothing opens when the read threw; bacaMasterAman has shown the message by then.
    if (const auto rows = bacaMasterAman(bacaSuplier, kodeTerpilih(), this))
        bukaFormEditMaster<AaSuplierInput>(QStringLiteral("AaSuplierInput"), *rows);
}

void AaSuplier::CmdHapus_Click()
{
    if (!adaBaris() || !IzinkanAksi(this, "CmdHapus"))
        return;
    if (const auto rows = bacaMasterAman(bacaSuplier, kodeTerpilih(), this))
        bukaDialogHapusMaster<AaSuplierHapus>(QStringLiteral("AaSuplierHapus"), *rows);
}

void AaSuplier::HAPUSDELETETERPILIH()
{
    // The delete dialog calls this slot without passing through CmdHapus_Click, so the right is
    // checked under the slot's own name.
    if (!IzinkanAksi(this, "HAPUSDELETETERPILIH"))
        return;
    // kodeTerpilih is called only when there is a row; otherwise an empty code goes along with a
    // false flag, and the helper reports that nothing was found.
    hapusMasterTerpilih(adaBaris(), adaBaris() ? kodeTerpilih() : QString(), hapusSuplier,
                        QStringLiteral("Suplier berhasil dihapus "), this);
    // Refills whatever the outcome, and with the full list, so a search shown before is replaced.
    IsiLV1();
}

}  // namespace wp
