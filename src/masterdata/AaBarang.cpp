// The item list window and its delete confirmation.
#include "masterdata/AaBarang.h"

#include "masterdata/BacaDaftar.h"
#include "masterdata/BukaDialogMaster.h"
#include "masterdata/CariMaster.h"

#include "masterdata/PesanMaster.h"
#include "platform/convert/Konversi.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "shell/HakAkses.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVariantMap>

namespace wp {

namespace {

// Fills the item list from MASTERBARANG and opens the windows that add, edit and delete items. The
// full read and the search both run through isiDaftarLatar and turn stored rows into cells with
// selBarang. Editing and deleting first read the selected row afresh, then load a new form and
// hand it that row. The edit form also receives the written texts as the property "nilaiAwal",
// from which its save tells what the user changed. The delete itself takes its code from the
// list's selection and refills the list afterwards.
const QString kTanpaExpired = QStringLiteral("Tanpa expired");

// A column the row lacks gives an invalid QVariant, so the cell helpers can ask by name without
// first checking which columns SELECT * returned.
QVariant nilai(const db::Baris& b, const QString& kolom)
{
    return b.ada(kolom) ? b.nilai(kolom) : QVariant();
}

QString dipangkas(const db::Baris& b, const char* kolom)
{
    const QVariant v = nilai(b, QLatin1String(kolom));
    return db::adalahNull(v) ? QString() : v.toString().trimmed();
}

QString dibulatkan(const db::Baris& b, const char* kolom)
{
    const QVariant v = nilai(b, QLatin1String(kolom));
    // Adding 0.0 turns a negative zero into a plain one: -0.3 rounds to -0.0, which could
    // otherwise show with a minus sign. The rounding is for display; the edit form is filled from
    // the unrounded row.
    return db::adalahNull(v) ? QString() : convert::teksAngka(convert::Round(convert::Val(v.toString())) + 0.0);
}

// Unlike dibulatkan this keeps the decimals, so a discount of 2.5 percent is not shown as a whole
// number.
QString angka(const db::Baris& b, const char* kolom)
{
    const QVariant v = nilai(b, QLatin1String(kolom));
    return db::adalahNull(v) ? QString() : convert::teksAngka(convert::Val(v.toString()));
}

// A NULL and a date from 8888-12-31 on both read as "Tanpa expired"; an earlier date is shown as a
// date.
QString expired(const db::Baris& b)
{
    const QString kolom = QStringLiteral("Expired");
    if (db::adalahNull(nilai(b, kolom)))
        return kTanpaExpired;
    const QDateTime w = b.waktu(kolom);
    // A stored value that does not read as a date leaves the cell empty, rather than claiming that
    // the item has no expiry.
    if (!w.isValid())
        return QString();
    // 8888-12-31 and 9999-12-31 are the stored forms of "no expiry".
    if (w >= QDateTime(QDate(8888, 12, 31), QTime(0, 0)))
        return kTanpaExpired;
    return convert::formatTanggal(w, QStringLiteral("dd-MMM-yyyy"));
}

// Writes a text into an entry-form control found by its name, whatever kind of box it is.
void tulisKontrol(QWidget* form, const char* nama, const QString& teks)
{
    // A name the form does not have gives a null pointer, which fails every cast below, so the
    // text is dropped without a message. Renaming a control in the form therefore breaks its
    // filling silently.
    QWidget* w = form->findChild<QWidget*>(QLatin1String(nama));
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(teks);
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // An editable box takes a text that is not in its list, such as a category since removed;
        // a fixed list can only select an entry it holds.
        if (c->isEditable())
            c->setEditText(teks);
        else
            c->setCurrentText(teks);
    } else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(teks);
}

// The two save buttons lie on the same spot, and exactly one is left showing. The form's keyboard
// shortcut for saving also decides by which one is hidden, so this choice sets both what the user
// sees and whether the save inserts or updates.
void aturTombolForm(QWidget* form, bool baru)
{
    if (auto* b = form->findChild<QWidget*>(QStringLiteral("CmdSimpan")))
        b->setVisible(baru);
    if (auto* b = form->findChild<QWidget*>(QStringLiteral("CmdSimpanEdit")))
        b->setVisible(!baru);
}

}  // namespace

AaBarang::AaBarang(QWidget* parent) : JendelaDaftar(QStringLiteral("AaBarang"), QStringLiteral("BARANG"), parent)
{
    // Called from this constructor because virtual calls reach this class's overrides here; from
    // the base's constructor they would not.
    muat();
}

void AaBarang::BukaKoneksiSaatMuat()
{
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The window opens all the same; its queries then fail.
    }
}

void AaBarang::Header()
{
    // Column 0 is the row number; the other fifteen stand in the order of selBarang's cells, so a
    // column added or moved here must be added or moved there too. Kode has to stay in column 1,
    // where the entry form looks for the selected item's code.
    aturKolom({{QStringLiteral("NO"), 800},
               {QStringLiteral("Kode"), 1800},
               {QStringLiteral("Nama"), 3500},
               {QStringLiteral("Kategori"), 2000},
               {QStringLiteral("Satuan"), 1500},
               {QStringLiteral("Harga Beli"), 1400},
               {QStringLiteral("Harga Jual"), 1400},
               {QStringLiteral("Harga Grosir"), 1400},
               {QStringLiteral("Qty Minimum Grosir"), 1400},
               {QStringLiteral("Jumlah"), 1400},
               {QStringLiteral("SuplierKode"), 1400},
               {QStringLiteral("SuplierNama"), 1400},
               {QStringLiteral("StokMin"), 1400},
               {QStringLiteral("Expired"), 1500},
               {QStringLiteral("Lokasi"), 1400},
               {QStringLiteral("DiskonPersen"), 1400}});
}

QStringList AaBarang::selBarang(const db::Baris& b)
{
    return {dipangkas(b, "Kode"),
            dipangkas(b, "Nama"),
            dipangkas(b, "Kategori"),
            dipangkas(b, "Satuan"),
            dibulatkan(b, "HargaBeli"),
            dibulatkan(b, "HargaJual"),
            dibulatkan(b, "HargaJual2"),
            dibulatkan(b, "Qty"),
            dibulatkan(b, "Jumlah"),
            dipangkas(b, "SuplierKode"),
            dipangkas(b, "SuplierNama"),
            angka(b, "StokMin"),
            expired(b),
            dipangkas(b, "Lokasi"),
            angka(b, "DiskonPersen")};
}

QString AaBarang::sqlDaftar(const db::Koneksi& k, bool denganIndeks)
{
    // Kode after the name only keeps equal names in a stable order. The server sorted every item for
    // each reload (past its sort buffer in passes, so three times the items took 4.5 times as long)
    // where the order's index reads them sorted; the index is the schema's (Skema's kIndeks).
    if (denganIndeks && k.dialek() == db::Dialek::MariaDb)
        return QStringLiteral(
            "SELECT * FROM MASTERBARANG FORCE INDEX (ix_MASTERBARANG_Nama_Kode) ORDER BY Nama, Kode");
    return QStringLiteral("SELECT * FROM MASTERBARANG ORDER BY Nama, Kode");
}

void AaBarang::IsiLV1()
{
    isiDaftarLatar(*KoneksiDatabase, [](db::Koneksi& k, const std::function<void()>& sela) {
        // The retry below helps on MariaDB alone: on the other engine the first statement names no
        // index, so running it again would fail the same way and the error goes up instead.
        try {
            return bacaDaftar(k, sqlDaftar(k), {}, &AaBarang::selBarang, {}, {}, sela);
        } catch (const db::DbError& e) {
            // A database whose index could not be made (the schema skips what fails) reads as before.
            if (e.jenis() != db::JenisGalat::TidakAdaTabelKolom || k.dialek() != db::Dialek::MariaDb)
                throw;
        }
        return bacaDaftar(k, sqlDaftar(k, false), {}, &AaBarang::selBarang, {}, {}, sela);
    });
}

void AaBarang::LakukanPencarian()
{
    // The search text is copied when the search starts, so typing on while the rows are read does
    // not change what is looked for.
    isiDaftarLatar(*KoneksiDatabase, [teks = TxtCari->text()](db::Koneksi& k, const std::function<void()>& sela) {
        const QueryCari q = queryCariGabungan(k, QStringLiteral("MASTERBARANG"),
                                              {QStringLiteral("Kode"), QStringLiteral("Nama"),
                                               QStringLiteral("Kategori"), QStringLiteral("SuplierKode"),
                                               QStringLiteral("SuplierNama"), QStringLiteral("Lokasi")},
                                              teks);
        return bacaDaftar(k, q.sql, q.param, &AaBarang::selBarang, {}, {}, sela);
    });
}

void AaBarang::AturKetersediaanTombol()
{
    // This sets what the buttons offer; the click handlers still ask IzinkanAksi themselves before
    // they act.
    const HakOperator hak = HakOperator::Baca();
    aturTombolHak(hak.boleh(QStringLiteral("BarangA")), hak.boleh(QStringLiteral("BarangB")),
                  hak.boleh(QStringLiteral("BarangC")));
}

std::optional<db::Rows> AaBarang::barisTerpilih()
{
    return bacaMasterAman(
        [](db::Koneksi& k, const QString& kode) {
            return k.query(QStringLiteral("SELECT * FROM MASTERBARANG WHERE Kode = ?"), {kode});
        },
        kodeTerpilih(), this);
}

void AaBarang::CmdTambah_Click()
{
    if (!IzinkanAksi(this, "CmdTambah"))
        return;
    const QString nama = QStringLiteral("AaBarangInput");
    ui::tutupJendela(nama);  // a new item starts from the state the form's own load leaves
    QWidget* form = ui::muatJendela(nama);
    if (!form)
        return;
    aturTombolForm(form, true);
    ui::tampilkanDimilikiUtama(form);
}

void AaBarang::CmdRubah_Click()
{
    if (!adaBaris() || !IzinkanAksi(this, "CmdRubah"))
        return;
    // The row is read before the form is touched, so an unreachable database leaves no half-filled
    // window behind.
    const std::optional<db::Rows> rows = barisTerpilih();
    if (!rows)
        return;
    const QString nama = QStringLiteral("AaBarangInput");
    ui::tutupJendela(nama);
    QWidget* form = ui::muatJendela(nama);
    if (!form)
        return;
    // If the item has gone since the list was read, the form opens unfilled and without
    // "nilaiAwal". Its save then takes the code from the list's selected row and counts all four
    // stock and price columns as changed.
    if (!rows->empty()) {
        const db::Baris b = rows->at(0);
        // What Edit wrote, so that the form stores only the stock and prices the user then changed.
        QVariantMap awal;
        // A NULL is neither written nor recorded: the missing key later tells the save that the
        // field began empty. A number goes through Val first, so a stored 1500.00 is compared as
        // 1500 when the form is saved.
        auto isi = [&](const char* kontrol, const char* kolom, bool sebagaiAngka) {
            const QVariant v = nilai(b, QLatin1String(kolom));
            if (db::adalahNull(v))
                return;
            const QString teks = sebagaiAngka ? convert::teksAngka(convert::Val(v.toString())) : v.toString().trimmed();
            tulisKontrol(form, kontrol, teks);
            awal.insert(QLatin1String(kolom), teks);
        };
        isi("TxtKode", "Kode", false);
        isi("TxtNama", "Nama", false);
        isi("TxtKategori", "Kategori", false);
        isi("TxtSatuan", "Satuan", false);
        isi("TxtHargaBeli", "HargaBeli", true);
        isi("TxtHargaJual", "HargaJual", true);
        isi("TxtHargaJual2", "HargaJual2", true);
        isi("TxtQty", "Qty", true);
        isi("TxtJumlah", "Jumlah", true);
        isi("TxtSuplierKode", "SuplierKode", false);  // runs the form's supplier lookup
        isi("TxtSuplierNama", "SuplierNama", false);  // after it, so the stored name shows
        isi("TxtStokMin", "StokMin", true);
        // The date box is none of the kinds tulisKontrol writes, so it is set here. The form's
        // first timer tick then sets the expiry check box from this date.
        if (!b.isNull(QStringLiteral("Expired"))) {
            const QDateTime w = b.waktu(QStringLiteral("Expired"));
            if (auto* tgl = form->findChild<QDateTimeEdit*>(QStringLiteral("TxtExpired")); tgl && w.isValid()) {
                tgl->setDateTime(w);
                awal.insert(QStringLiteral("Expired"), w.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            }
        }
        isi("TxtLokasi", "Lokasi", false);
        isi("TxtDiskonPersen", "DiskonPersen", true);
        // The property holds a copy of the map, so it is set after the last insert; a later one
        // would not reach the form.
        form->setProperty("nilaiAwal", awal);
    }
    aturTombolForm(form, false);
    ui::tampilkanDimilikiUtama(form);
}

void AaBarang::CmdHapus_Click()
{
    if (!adaBaris() || !IzinkanAksi(this, "CmdHapus"))
        return;
    const std::optional<db::Rows> rows = barisTerpilih();
    if (!rows)
        return;
    const QString nama = QStringLiteral("AaBarangHapus");
    ui::tutupJendela(nama);
    auto* dialog = qobject_cast<AaBarangHapus*>(ui::muatJendela(nama));
    if (!dialog)
        return;
    if (!rows->empty())
        dialog->isiDari(rows->at(0));
    ui::tampilkanDimilikiUtama(dialog);
}

void AaBarang::HAPUSDELETETERPILIH()
{
    if (!IzinkanAksi(this, "HAPUSDELETETERPILIH"))
        return;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // With no row selected nothing is sent to the database, and the count of 0 leads to the
        // same "not found" message as an item already deleted elsewhere.
        const qint64 n =
            adaBaris() ? k->execute(QStringLiteral("DELETE FROM MASTERBARANG WHERE Kode = ?"), {kodeTerpilih()}) : 0;
        if (n > 0)
            ui::tampilkan({QStringLiteral("Barang berhasil dihapus "), QString(), ui::Ikon::Informasi}, this);
        else
            pesanTidakDitemukan(this);
    } catch (const std::exception& e) {
        pesanGagalSimpan(e, this);
    }
    // The refill also follows a failed or empty delete, so that the list shows what is stored now.
    IsiLV1();
}

}  // namespace wp
