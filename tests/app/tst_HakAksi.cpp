// Every action a right guards, pressed past its hidden or disabled control the way an assistive tool
// presses it (or its operation called as another window would), on both engines: an operator
// without the right gets only the refusal and the database stays as it was; with the right the
// action is done. And the list of guarded actions against the rights table's columns.
#include "app/DaftarSemuaJendela.h"

#include "cashbook/BukuKas.h"
#include "cashbook/DialogEntriBuku.h"
#include "masterdata/AaSuplierInput.h"
#include "masterdata/AaPelangganInput.h"
#include "masterdata/BukaDialogMaster.h"
#include "platform/print/Tujuan.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Modal.h"
#include "purchases/BbBeli.h"
#include "returns/CcReturJual.h"
#include "sales/CcJual.h"
#include "sales/CcJualHapus.h"
#include "sales/CcJualTabel.h"
#include "shell/HakAkses.h"
#include "startup/Skema.h"

#include "support/DuniaBeli.h"
#include "support/DuniaRetur.h"
#include "support/JendelaReturUji.h"
#include "support/ProsesUji.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QtTest>

#include <functional>

using namespace wp;

namespace {

// Dunia sets the program's clock to noon of this day and dates its documents with it, so the
// stored sale and purchase count as today's.
const QDate kHari(2026, 3, 5);
// Fixed numbers for the two stored invoices. The posting roads recognise a new document by its
// number being another than these.
const QString kJual = QStringLiteral("PJ-1");
const QString kBeli = QStringLiteral("PB-1");

// A check inside a road: says which step failed and leaves the road.
#define PERLU(x)                                                                                             \
    do {                                                                                                     \
        if (!(x)) {                                                                                          \
            qWarning("langkah gagal: %s (baris %d)", #x, __LINE__);                                          \
            return false;                                                                                    \
        }                                                                                                    \
    } while (0)

// Takes every MASTERUSER column but the four that describe the person. A column added to the table
// therefore counts as a right at once, and daftarMenutupSemuaKolom fails until it is put in one of
// the lists.
QStringList kolomHak()
{
    QStringList hasil;
    for (const DefinisiKolom& k : CariTabel(QStringLiteral("MASTERUSER"))->kolom)
        if (!QStringList{"Nama", "Alamat", "Telepon", "Password"}.contains(k.nama, Qt::CaseInsensitive))
            hasil << k.nama;
    return hasil;
}

// The shop every case starts from, on an emptied shared database: an item, a supplier, a customer, a
// cash sale and a cash purchase of today, a cash book row and an expense with its cash book mirror.
struct Dunia : DuniaMaster {
    // kosongkan runs while the base's argument is evaluated, so the tables are already empty when
    // DuniaMaster is built on them.
    explicit Dunia(std::shared_ptr<DatabaseUji> db) : DuniaMaster(kosongkan(std::move(db)))
    {
        DaftarSemuaJendela();
        // The clock and the print target are global to the program; the destructor puts both back.
        sys::aturJam(QDateTime(kHari, QTime(12, 0)));
        rekam = print::aturTujuanUji();
        db::Koneksi& k = *this->db.koneksi();
        // Stored first, since the sale and the purchase below are of this item. The 50 in stock
        // are enough for every sale made in the roads.
        barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"Satuan", "KG"}, {"HargaBeli", "12000"},
                {"HargaJual", "15000"}, {"HargaJual2", "14000"}, {"Qty", "10"}, {"Jumlah", "50"}});
        suplierUji(k, QStringLiteral("S1"), QStringLiteral("0"));
        pelangganUji(k, QStringLiteral("P1"), QStringLiteral("0"));
        simpanFaktur(k, {kJual, QStringLiteral("TUNAI"), QStringLiteral("P1"), {{QStringLiteral("B1"), 2, 15000}},
                         kHari});
        simpanFakturBeli(k, {kBeli, QStringLiteral("TUNAI"), QStringLiteral("S1"),
                             {{QStringLiteral("B1"), 5, 12000}}, kHari});
        buku(QStringLiteral("Kas"), QStringLiteral("K1"), QStringLiteral("PEMASUKAN"), QStringLiteral("1500"),
             QStringLiteral("0"));
        // The expense is written to both tables under the same number, so Kas holds K1 and BI1
        // while Biaya holds only BI1.
        for (const QString& tabel : {QStringLiteral("Biaya"), QStringLiteral("Kas")})
            buku(tabel, QStringLiteral("BI1"), QStringLiteral("PENGELUARAN"), QStringLiteral("0"),
                 QStringLiteral("700"));
    }
    ~Dunia()
    {
        // The windows are closed first, while the database, the recorder and the clock they may
        // still use are in place. After that the global state is reset for the next Dunia.
        ui::tutupSemuaJendela();
        ui::aturUtamaAktif(true);
        print::aturTujuan(nullptr);
        sys::aturJam(std::nullopt);
    }

    // Static because it runs before there is a Dunia, and it returns the pointer it was given so
    // that it can stand in the constructor's initialiser. A table that cannot be emptied is passed
    // over, as potret passes over one it cannot read.
    static std::shared_ptr<DatabaseUji> kosongkan(std::shared_ptr<DatabaseUji> db)
    {
        for (const DefinisiTabel& t : DaftarTabel()) {
            try {
                db->koneksi()->execute(QStringLiteral("DELETE FROM ") + t.nama);
            } catch (const db::DbError&) {
            }
        }
        return db;
    }

    // One row in either book, as both tables take the same columns. The income and the expense are
    // passed as text, and the unused side is "0".
    void buku(const QString& tabel, const QString& faktur, const QString& arah, const QString& masuk,
              const QString& keluar)
    {
        sisip(tabel, {{"Faktur", faktur},
                      {"Tanggal", kHari},
                      {"PemasukanPengeluaran", arah},
                      {"Pemasukan", masuk},
                      {"Pengeluaran", keluar},
                      {"Operator", "Budi"},
                      {"Keterangan", "Catatan"},
                      {"Kategori", "Lain"}});
    }

    // Budi holds every right, or every right but one.
    void masukTanpa(const QString& kolomTanpa)
    {
        // An empty kolomTanpa equals no column name, so masukTanpa(QString()) gives every right.
        // Rights are stored as the texts "True" and "False".
        QVariantMap hak;
        for (const QString& k : kolomHak())
            hak.insert(k, k.compare(kolomTanpa, Qt::CaseInsensitive) == 0 ? QStringLiteral("False")
                                                                          : QStringLiteral("True"));
        // The operator's row must be stored before the login reads it.
        operatorDengan(QStringLiteral("Budi"), hak);
        masuk(QStringLiteral("Budi"));
    }

    // The first cell of the first row. No row and a NULL both give an empty text, so a check
    // against a wanted value simply fails on either.
    QString satu(const QString& sql, const QVariantList& p = {})
    {
        const db::Rows r = baca(sql, p);
        return r.empty() ? QString() : r.at(0).nilai(0).toString();
    }
    // A text that is no number, the empty one included, counts as 0.
    int hitung(const QString& sql, const QVariantList& p = {}) { return satu(sql, p).toInt(); }

    // Every table's rows as text: what a refused action must leave as it was.
    QString potret()
    {
        // Rows are sorted in each table, so only their content matters and not the order the
        // engine returns them in. Two snapshots are equal exactly when these texts are.
        QString s;
        for (const DefinisiTabel& t : DaftarTabel()) {
            db::Rows rows;
            try {
                rows = baca(QStringLiteral("SELECT * FROM ") + t.nama);
            } catch (const db::DbError&) {
                // A table that cannot be read is left out of the snapshot, in the one before the
                // press as in the one after.
                continue;
            }
            QStringList baris;
            for (const db::Baris b : rows) {
                QStringList sel;
                for (int i = 0; i < rows.kolom().size(); ++i)
                    sel << b.nilai(i).toString();
                baris << sel.join(QLatin1Char('|'));
            }
            baris.sort();
            s += t.nama + QLatin1Char('\n') + baris.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
        return s;
    }

    std::shared_ptr<print::TujuanRekam> rekam;
    // Stands in for the starting of programs as long as the Dunia lives; the calculator road
    // counts what was started through it.
    PasangProsesUji prosesUji;
};

// A press as the accessibility bus gives it: the button's own press action, whether the button is
// shown or not; it lands when the button's click comes.
bool tekanTombol(QWidget* jendela, const char* nama)
{
    PERLU(jendela);
    // Guarded, because the click may close the window and delete the button while the wait below
    // is still running.
    QPointer<QAbstractButton> b = jendela->findChild<QAbstractButton*>(QString::fromLatin1(nama));
    PERLU(b);
    bool diklik = false;
    QObject::connect(b, &QAbstractButton::clicked, b, [&diklik] { diklik = true; });
    QAccessibleInterface* ai = QAccessible::queryAccessibleInterface(b);
    PERLU(ai && ai->actionInterface());
    // Checked beforehand, so that a button that offers no press fails here by name and not as a
    // wait that runs out.
    PERLU(ai->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // The action only asks for a click, which may come after this call has returned; the wait
    // below runs the event loop until it arrives.
    ai->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // A button that is gone counts as pressed too. Whether the action was refused is not judged
    // here: a refused press also returns true, and the test looks at the message and the tables.
    PERLU(QTest::qWaitFor([&] { return diklik || b.isNull(); }, 3000));
    DuniaMaster::proses();
    return true;
}

// Loaded and also shown. Some windows are loaded before they are asked for, so ui::termuat alone
// would not prove that the press opened them.
bool termuatTerlihat(const char* nama)
{
    QWidget* w = ui::jendela(QString::fromLatin1(nama));
    return w && w->isVisible();
}

bool pilih(QAbstractItemView* lv, const QString& teks)
{
    return uji::pilihTeks(lv, teks, 1);
}

// How one guarded action is reached, pressed and seen done.
struct Jalan {
    // Runs before the snapshot, so it may write to the database and open windows. It runs for the
    // operator without the right too, and so must not need the right under test.
    std::function<bool(Dunia&)> siapkan; // everything up to the press
    // Only the press itself, as all that changes from here on is held against the action.
    std::function<bool(Dunia&)> tekan;
    // Must be false until the press succeeds: after a refusal the test requires it to be false, so
    // a condition the preparation already meets would fail there.
    std::function<bool(Dunia&)> terjadi;
};

// The key under which a road is stored and looked up, for example "FrmKas/CmdHapus".
QString kunci(const QString& jendela, const QString& aksi) { return jendela + QLatin1Char('/') + aksi; }

// Gives null when the window did not open, which the callers turn into a failed step with PERLU.
QWidget* bukaLewatRegistry(const char* nama)
{
    ui::beriFokus(QString::fromLatin1(nama));
    DuniaMaster::proses();
    return ui::jendela(QString::fromLatin1(nama));
}

// Looks the list up afresh on each call, because the window may have been closed and loaded again
// since the last one.
QAbstractItemView* lv(const char* jendela)
{
    return uji::daftar(ui::jendela(QString::fromLatin1(jendela)));
}

// A master list (items, suppliers, customers): its three buttons, the delete its dialog's HAPUS runs
// and the two saves of its entry form, opened directly as a fresh form.
struct Master {
    // The names have to be string literals or live as long: the roads copy this struct and are
    // kept in a static map, with only the pointers inside.
    const char* daftar;
    const char* form;
    const char* dialog;
    const char* tabel;
    const char* kode; // the stored row
};

// Adds six roads for one master table: four under the list's name and two under the form's. They
// share the steps below, so the three tables differ only in the names passed in.
void tambahJalanMaster(QMap<QString, Jalan>& m, const Master& x)
{
    // Selects the stored row as well, since edit and delete act on the selection; adding does not
    // need it but is not disturbed by it.
    const auto bukaDaftar = [x](Dunia&) {
        PERLU(bukaLewatRegistry(x.daftar));
        DuniaMaster::proses();
        PERLU(pilih(lv(x.daftar), QString::fromLatin1(x.kode)));
        return true;
    };
    // Gives a function that finds the window when it is called. The map is built before any of
    // these windows exists, so a pointer taken here would be of no use.
    const auto tekanDi = [](const char* jendela, const char* tombol) {
        return [jendela, tombol](Dunia&) { return tekanTombol(ui::jendela(QString::fromLatin1(jendela)), tombol); };
    };
    const auto terlihat = [](const char* nama) { return [nama](Dunia&) { return termuatTerlihat(nama); }; };
    // A table name cannot be bound as a parameter and is joined into the text; the code is bound.
    // The same query proves a delete with 0 and a new row with 1.
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(x.tabel) +
                        QStringLiteral(" WHERE Kode = ?");

    m.insert(kunci(x.daftar, "CmdTambah"), {bukaDaftar, tekanDi(x.daftar, "CmdTambah"), terlihat(x.form)});
    m.insert(kunci(x.daftar, "CmdRubah"), {bukaDaftar, tekanDi(x.daftar, "CmdRubah"), terlihat(x.form)});
    m.insert(kunci(x.daftar, "CmdHapus"), {bukaDaftar, tekanDi(x.daftar, "CmdHapus"), terlihat(x.dialog)});
    // The key names the delete operation and not a button. Its dialog is loaded directly, because
    // the list's own CmdHapus is guarded as well and could refuse before the delete is reached.
    m.insert(kunci(x.daftar, "HAPUSDELETETERPILIH"),
             {[x, bukaDaftar](Dunia& d) {
                  PERLU(bukaDaftar(d));
                  QWidget* dlg = ui::muatJendela(QString::fromLatin1(x.dialog));
                  PERLU(dlg);
                  ui::tampilkanDimilikiUtama(dlg);
                  DuniaMaster::proses();
                  return true;
              },
              tekanDi(x.dialog, "CmdHapus"),
              [x, sql](Dunia& d) { return d.hitung(sql, {QString::fromLatin1(x.kode)}) == 0; }});

    // The form as its load leaves it (the new-item save shown, the edit's hidden), the list behind it
    // with the stored row selected: the edit's save acts on that row.
    const auto bukaForm = [x, bukaDaftar](Dunia& d) {
        PERLU(bukaDaftar(d));
        // A form still open would keep its earlier mode and text; closing it makes the next call
        // load a new one.
        ui::tutupJendela(QString::fromLatin1(x.form));
        QWidget* f = ui::muatJendela(QString::fromLatin1(x.form));
        PERLU(f);
        ui::tampilkanDimilikiUtama(f);
        DuniaMaster::proses();
        return true;
    };
    // Returns false when the form or one of its two main boxes is not found, which ends the road
    // before the press.
    const auto isi = [x](const QString& kode, const QString& nama) {
        QWidget* f = ui::jendela(QString::fromLatin1(x.form));
        if (!f)
            return false;
        auto* k = f->findChild<QLineEdit*>(QStringLiteral("TxtKode"));
        auto* n = f->findChild<QLineEdit*>(QStringLiteral("TxtNama"));
        if (!k || !n)
            return false;
        k->setText(kode);
        n->setText(nama);
        // The item form asks for its prices and stock too.
        for (const auto& [kotak, teks] : {std::pair{"TxtHargaBeli", "1500"}, {"TxtHargaJual", "2000"},
                                          {"TxtHargaJual2", "1800"}, {"TxtQty", "12"}, {"TxtJumlah", "24"},
                                          {"TxtStokMin", "2"}, {"TxtDiskonPersen", "0"}})
            if (auto* e = f->findChild<QLineEdit*>(QString::fromLatin1(kotak)))
                e->setText(QString::fromLatin1(teks));
        // Forms without these boxes pass over them, so the same function fills the item, supplier
        // and customer forms.
        for (const char* kombo : {"TxtKategori", "TxtSatuan"})
            if (auto* c = f->findChild<QComboBox*>(QString::fromLatin1(kombo)))
                c->setEditText(QStringLiteral("UMUM"));
        DuniaMaster::proses();
        return true;
    };
    // BARU9 is not among the rows of Dunia, so the count goes from 0 to 1 exactly when the save is
    // done.
    m.insert(kunci(x.form, "CmdSimpan"),
             {[bukaForm, isi](Dunia& d) { return bukaForm(d) && isi(QStringLiteral("BARU9"), QStringLiteral("Baru")); },
              tekanDi(x.form, "CmdSimpan"),
              [sql](Dunia& d) { return d.hitung(sql, {QStringLiteral("BARU9")}) == 1; }});
    // Keeps the stored code and changes only the name. Reading the name back for that code tells
    // an edit from a second row or from no save at all.
    m.insert(kunci(x.form, "CmdSimpanEdit"),
             {[bukaForm, isi, x](Dunia& d) {
                  return bukaForm(d) && isi(QString::fromLatin1(x.kode), QStringLiteral("Diubah"));
              },
              tekanDi(x.form, "CmdSimpanEdit"),
              [x](Dunia& d) {
                  return d.satu(QStringLiteral("SELECT Nama FROM ") + QLatin1String(x.tabel) +
                                    QStringLiteral(" WHERE Kode = ?"),
                                {QString::fromLatin1(x.kode)}) == QLatin1String("Diubah");
              }});
}

// The cash book and the expense book: the list's three buttons and delete, the dialog's two saves.
struct BukuUji {
    const char* daftar;
    const char* form;
    const char* dialog;
    const char* tabel;
    const char* faktur; // the stored row
    // Chooses the book that the stored row is read from, and whether the new entry also has to be
    // given its direction.
    Buku buku;
};

// The same six roads as for a master table, but found by Faktur, and with the form opened through
// bukaDialogMaster in the mode that belongs to each save.
void tambahJalanBuku(QMap<QString, Jalan>& m, const BukuUji& x)
{
    const auto bukaDaftar = [x](Dunia&) {
        PERLU(bukaLewatRegistry(x.daftar));
        DuniaMaster::proses();
        PERLU(pilih(lv(x.daftar), QString::fromLatin1(x.faktur)));
        return true;
    };
    const auto tekanDi = [](const char* jendela, const char* tombol) {
        return [jendela, tombol](Dunia&) { return tekanTombol(ui::jendela(QString::fromLatin1(jendela)), tombol); };
    };
    const auto terlihat = [](const char* nama) { return [nama](Dunia&) { return termuatTerlihat(nama); }; };
    // Counts within this book's table only: the expense BI1 is also in Kas, and its copy there
    // must not decide the result.
    const auto jumlahFaktur = [x](Dunia& d, const QString& f) {
        return d.hitung(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(x.tabel) +
                            QStringLiteral(" WHERE Faktur = ?"),
                        {f});
    };

    m.insert(kunci(x.daftar, "CmdTambah"), {bukaDaftar, tekanDi(x.daftar, "CmdTambah"), terlihat(x.form)});
    m.insert(kunci(x.daftar, "CmdRubah"), {bukaDaftar, tekanDi(x.daftar, "CmdRubah"), terlihat(x.form)});
    m.insert(kunci(x.daftar, "CmdHapus"), {bukaDaftar, tekanDi(x.daftar, "CmdHapus"), terlihat(x.dialog)});
    // As with the master lists, the delete dialog is opened without the list's guarded button,
    // over the row selected in the list.
    m.insert(kunci(x.daftar, "HAPUSDELETETERPILIH"),
             {[x, bukaDaftar](Dunia& d) {
                  PERLU(bukaDaftar(d));
                  QWidget* dlg = ui::muatJendela(QString::fromLatin1(x.dialog));
                  PERLU(dlg);
                  ui::tampilkanDimilikiUtama(dlg);
                  DuniaMaster::proses();
                  return true;
              },
              tekanDi(x.dialog, "CmdHapus"),
              [x, jumlahFaktur](Dunia& d) { return jumlahFaktur(d, QString::fromLatin1(x.faktur)) == 0; }});

    m.insert(kunci(x.form, "CmdSimpan"),
             {[x](Dunia&) {
                  // The mode is set in the callback, before the boxes are typed into, so that what
                  // it fills in does not overwrite the entry.
                  bukaDialogMaster<DialogEntriBuku>(QString::fromLatin1(x.form),
                                                    [](DialogEntriBuku& f) { f.aturModeBaru(kHari); });
                  auto* f = ui::jendela<DialogEntriBuku>(QString::fromLatin1(x.form));
                  PERLU(f);
                  DuniaMaster::proses();
                  DuniaJual::ketik(f->TxtFaktur, QStringLiteral("BARU9"));
                  // The direction is typed for the cash book alone. There it has to be
                  // PENGELUARAN, since the amount goes into the expense box.
                  if (x.buku == Buku::Kas)
                      DuniaMaster::ketikKombo(f->TxtPemasukanPengeluaran, QStringLiteral("PENGELUARAN"));
                  DuniaMaster::ketikKombo(f->TxtKategori, QStringLiteral("Lain"));
                  f->TxtKeterangan->setPlainText(QStringLiteral("Baru"));
                  DuniaJual::ketik(f->TxtPengeluaran, QStringLiteral("250"));
                  return true;
              },
              tekanDi(x.form, "CmdSimpan"),
              [jumlahFaktur](Dunia& d) { return jumlahFaktur(d, QStringLiteral("BARU9")) == 1; }});
    // The edit dialog of the stored row, opened by its operation as the list's Edit opens it.
    m.insert(kunci(x.form, "CmdSimpanEdit"),
             {[x, bukaDaftar](Dunia& d) {
                  PERLU(bukaDaftar(d));
                  PERLU(uji::terpilih(lv(x.daftar)) >= 0);
                  // The row's id is kept as hidden data in the first column of the list. The edit
                  // needs it, because the save finds its row by this id and not by the number
                  // shown.
                  const QVariant id = uji::data(lv(x.daftar), uji::terpilih(lv(x.daftar)), 0, Qt::UserRole);
                  // Read from the table again, as the list holds only what it displays; an empty
                  // result ends the road.
                  const db::Rows rows = bacaBarisBuku(*d.db.koneksi(), x.buku, id);
                  PERLU(!rows.empty());
                  // The stored row fills the dialog and aturModeEdit gives it the id. Only the
                  // description is changed afterwards, so it alone tells whether the save was
                  // done.
                  bukaDialogMaster<DialogEntriBuku>(QString::fromLatin1(x.form), [&](DialogEntriBuku& f) {
                      f.isiDari(rows.at(0));
                      f.aturModeEdit(id);
                  });
                  auto* f = ui::jendela<DialogEntriBuku>(QString::fromLatin1(x.form));
                  PERLU(f);
                  DuniaMaster::proses();
                  f->TxtKeterangan->setPlainText(QStringLiteral("Diubah"));
                  return true;
              },
              tekanDi(x.form, "CmdSimpanEdit"),
              [x](Dunia& d) {
                  // The road changes the description to "Diubah", a text that Dunia stores
                  // nowhere, so finding it under this number proves the edit.
                  return d.satu(QStringLiteral("SELECT Keterangan FROM ") + QLatin1String(x.tabel) +
                                    QStringLiteral(" WHERE Faktur = ?"),
                                {QString::fromLatin1(x.faktur)}) == QLatin1String("Diubah");
              }});
}

// A menu's button opening a window.
Jalan tombolMenu(const char* idRibbon, const char* menu, const char* tombol, const char* tujuan)
{
    // Opens the menu by its ribbon id and presses one button on it. Being loaded is enough as
    // proof here, since these windows are not loaded before the press.
    return {[idRibbon, menu](Dunia& d) { return d.buka<QWidget>(QString::fromLatin1(idRibbon), QString::fromLatin1(menu)) != nullptr; },
            [menu, tombol](Dunia&) { return tekanTombol(ui::jendela(QString::fromLatin1(menu)), tombol); },
            [tujuan](Dunia&) { return ui::termuat(QString::fromLatin1(tujuan)); }};
}

// The sales register with the stored sale selected.
bool bukaRegister(Dunia&)
{
    auto* t = qobject_cast<CcJualTabel*>(bukaLewatRegistry("CcJualTabel"));
    PERLU(t);
    // The list has to be filled before the invoice can be looked for; an earlier search could find
    // nothing.
    t->tungguDaftar();
    DuniaMaster::proses();
    const int r = t->LV1->cariBaris(kJual, 1);
    PERLU(r >= 0);
    // The register's buttons act on the selected sale, and the event loop runs once more so that
    // whatever follows the selection is finished before the press.
    t->LV1->pilihBaris(r);
    DuniaMaster::proses();
    return true;
}

// The preparation is the same for all buttons of the register; only the button and the proof
// differ.
Jalan tombolRegister(const char* tombol, std::function<bool(Dunia&)> terjadi)
{
    return {bukaRegister, [tombol](Dunia&) { return tekanTombol(ui::jendela(QStringLiteral("CcJualTabel")), tombol); },
            std::move(terjadi)};
}

// One road for each guarded action, built at the first call and shared by all cases. Since it
// outlives every Dunia, the roads hold names and values only and get the Dunia as an argument.
const QMap<QString, Jalan>& semuaJalan()
{
    static const QMap<QString, Jalan> m = [] {
        QMap<QString, Jalan> m;

        // The ribbon leaves a refused module out and the navigation bar disables it: its id is called.
        const QList<QPair<const char*, const char*>> modul{
            {"barang", "AaBarang"},      {"suplier", "AaSuplier"},     {"pelanggan", "AaPelanggan"},
            {"pembelian", "BbBeli0"},    {"penjualan", "CcJual0"},     {"hutang", "DdHutang"},
            {"piutang", "DdPiutang"},    {"biaya", "CdBiaya"},         {"kas", "FrmKas"},
            {"laporan", "EeLaporan"},    {"backoffice", "FrmBackOffice"}, {"password", "FrmPassword"},
            {"pengaturan", "FrmPengaturan"}};
        // Nothing needs preparing: the main window's handler is called with the module's id, the
        // way the ribbon would call it, and the module's window must then be loaded.
        for (const auto& [id, jendela] : modul)
            m.insert(kunci("FrmUtama", id),
                     {[](Dunia&) { return true; },
                      [id](Dunia& d) {
                          d.utama()->ACPRibbon1_ButtonClick(QString::fromLatin1(id), QString());
                          DuniaMaster::proses();
                          return true;
                      },
                      [jendela](Dunia&) { return ui::termuat(QString::fromLatin1(jendela)); }});
        // The one module that opens no window. It starts a program, so the road sets one up and
        // the proof is a single recorded start.
        m.insert(kunci("FrmUtama", "kalkulator"),
                 {[](Dunia& d) {
                      // An empty script in the test's own folder, marked executable and entered in
                      // the settings, so the road does not depend on a calculator being installed.
                      const QString program = d.env.file(QStringLiteral("hitung"));
                      QFile f(program);
                      PERLU(f.open(QIODevice::WriteOnly));
                      f.write("#!/bin/sh\n");
                      f.close();
                      f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                      settings::SaveSetting(QStringLiteral("Wirapasar_K7"), QStringLiteral("Program"),
                                            QStringLiteral("Kalkulator"), program);
                      return true;
                  },
                  [](Dunia& d) {
                      d.utama()->ACPRibbon1_ButtonClick(QStringLiteral("kalkulator"), QString());
                      return true;
                  },
                  [](Dunia& d) { return d.prosesUji->dimulai.size() == 1; }});

        // Eighteen roads for the three master tables and twelve for the two books. The codes at
        // the end are those of the rows Dunia stores.
        tambahJalanMaster(m, {"AaBarang", "AaBarangInput", "AaBarangHapus", "MASTERBARANG", "B1"});
        tambahJalanMaster(m, {"AaSuplier", "AaSuplierInput", "AaSuplierHapus", "MASTERSUPLIER", "S1"});
        tambahJalanMaster(m, {"AaPelanggan", "AaPelangganInput", "AaPelangganHapus", "MASTERPELANGGAN", "P1"});
        tambahJalanBuku(m, {"FrmKas", "FrmKasInput", "FrmKasHapus", "Kas", "K1", Buku::Kas});
        tambahJalanBuku(m, {"CdBiaya", "CdBiayaInput", "CdBiayaHapus", "Biaya", "BI1", Buku::Biaya});

        // The arguments are the ribbon id, the menu window, its button and the window expected.
        // The first key part has to be the menu's name, as that is where the action is guarded.
        m.insert(kunci("CcJual0", "CmdJual"), tombolMenu("penjualan", "CcJual0", "CmdJual", "CcJual"));
        m.insert(kunci("CcJual0", "CmdJualTabel"), tombolMenu("penjualan", "CcJual0", "CmdJualTabel", "CcJualTabel"));
        m.insert(kunci("CcJual0", "CmdReturJual"), tombolMenu("penjualan", "CcJual0", "CmdReturJual", "CcReturJual"));
        m.insert(kunci("CcJual0", "CmdReturJualTabel"),
                 tombolMenu("penjualan", "CcJual0", "CmdReturJualTabel", "CcReturJualTabel"));
        m.insert(kunci("BbBeli0", "CmdBeli"), tombolMenu("pembelian", "BbBeli0", "CmdBeli", "BbBeli"));
        m.insert(kunci("BbBeli0", "CmdBeliTabel"), tombolMenu("pembelian", "BbBeli0", "CmdBeliTabel", "BbBeliTabel"));
        m.insert(kunci("BbBeli0", "CmdReturBeli"), tombolMenu("pembelian", "BbBeli0", "CmdReturBeli", "BbReturBeli"));
        m.insert(kunci("BbBeli0", "CmdReturBeliTabel"),
                 tombolMenu("pembelian", "BbBeli0", "CmdReturBeliTabel", "BbReturBeliTabel"));

        // Here the action's key and the button's name differ: LIHAT is the operation that CmdLihat
        // runs.
        m.insert(kunci("CcJualTabel", "LIHAT"), tombolRegister("CmdLihat", [](Dunia&) { return termuatTerlihat("CcJual"); }));
        // The detail window is loaded already when the selection moves: only its showing tells.
        m.insert(kunci("CcJualTabel", "CmdDetail"),
                 tombolRegister("CmdDetail", [](Dunia&) { return termuatTerlihat("CcJualTabelDetail"); }));
        m.insert(kunci("CcJualTabel", "CmdHapus"),
                 tombolRegister("CmdHapus", [](Dunia&) { return termuatTerlihat("CcJualHapus"); }));
        // The confirmation window is loaded without the register, and the invoice is written into
        // it by hand, so only the delete's own guard stands between the press and the sale.
        m.insert(kunci("CcJualHapus", "CmdHapus"),
                 {[](Dunia&) {
                      auto* h = qobject_cast<CcJualHapus*>(ui::muatJendela(QStringLiteral("CcJualHapus")));
                      PERLU(h);
                      ui::tampilkanDimiliki(h, ui::jendelaUtama());
                      h->TxtFaktur->setText(kJual);
                      DuniaMaster::proses();
                      return true;
                  },
                  [](Dunia& d) {
                      // Set here and not in the preparation, because the test clears the recorded
                      // messages between the two. It must come before the press, which asks the
                      // question while it runs.
                      d.pesan.jawab(ui::Jawaban::Ya);
                      return tekanTombol(ui::jendela(QStringLiteral("CcJualHapus")), "CmdHapus");
                  },
                  [](Dunia& d) {
                      // The sale is in place until then, so 0 shows that the delete went through
                      // after the question was answered with Ya.
                      return d.hitung(QStringLiteral("SELECT COUNT(*) FROM PenjualanGlobal WHERE Faktur = ?"), {kJual}) == 0;
                  }});

        // The postings: each entry window opened over its backdrop as a reopened document opens it,
        // a line entered and paid, then its save pressed.
        m.insert(kunci("CcJual", "CmdSimpan"),
                 {[](Dunia&) {
                      ui::tampilkanJendela(QStringLiteral("CcJualBack"));
                      DuniaMaster::proses();
                      auto* k = ui::jendela<CcJual>(QStringLiteral("CcJual"));
                      // The steps below depend on keyboard focus, which the window has only once
                      // it is active.
                      PERLU(k && QTest::qWaitForWindowActive(k));
                      DuniaJual::ketik(k->TxtKode, QStringLiteral("B1"));
                      // Typing the whole code may already find the item. Return is pressed only
                      // when it has not, so that the key does not act on the next step.
                      if (!k->barangDitemukan())
                          DuniaJual::tekan(k->TxtKode, Qt::Key_Return);
                      DuniaJual::ketik(k->TxtJumlah, QStringLiteral("1"));
                      DuniaJual::tekan(k->TxtJumlah, Qt::Key_Return);
                      // The price box may or may not take the focus after the quantity. Only when
                      // it does is a second Return needed to bring the line into the list.
                      if (k->focusWidget() == k->TxtHargaJual)
                          DuniaJual::tekan(k->TxtHargaJual, Qt::Key_Return);
                      PERLU(k->LV1->topLevelItemCount() == 1);
                      // The box is emptied first, so that a prefilled amount does not run together
                      // with the typed one. 100000 covers the single unit at 15000 or 14000.
                      k->TxtTunai->clear();
                      DuniaJual::ketik(k->TxtTunai, QStringLiteral("100000"));
                      return true;
                  },
                  [](Dunia&) { return tekanTombol(ui::jendela(QStringLiteral("CcJual")), "CmdSimpan"); },
                  [](Dunia& d) {
                      // The new number is drawn by the save and not known here, so any sale other
                      // than PJ-1 counts, and there must be exactly one.
                      return d.hitung(QStringLiteral("SELECT COUNT(*) FROM PenjualanGlobal WHERE Faktur <> ?"), {kJual}) == 1;
                  }});
        m.insert(kunci("BbBeli", "CmdSimpan"),
                 {[](Dunia&) {
                      // Showing the backdrop brings up the entry window over it; BbBeli is then
                      // fetched by its own name.
                      ui::tampilkanJendela(QStringLiteral("BbBeliBack"));
                      DuniaMaster::proses();
                      auto* b = ui::jendela<BbBeli>(QStringLiteral("BbBeli"));
                      PERLU(b);
                      DuniaBeli::baris(b, QStringLiteral("B1"), QStringLiteral("10"));
                      PERLU(b->LV1->topLevelItemCount() == 1);
                      // Emptied for the same reason as at the sale. The typed amount is chosen
                      // high, so that the purchase is not turned down for lack of cash.
                      b->TxtTunai->clear();
                      DuniaJual::ketik(b->TxtTunai, QStringLiteral("200000"));
                      return true;
                  },
                  [](Dunia&) { return tekanTombol(ui::jendela(QStringLiteral("BbBeli")), "CmdSimpan"); },
                  [](Dunia& d) {
                      // Any purchase other than PB-1, and exactly one, so a purchase stored twice
                      // fails as well.
                      return d.hitung(QStringLiteral("SELECT COUNT(*) FROM PembelianGlobal WHERE Faktur <> ?"), {kBeli}) == 1;
                  }});
        // Makes the road of either return window, since both are a JendelaRetur. The invoice given
        // must be one that Dunia stores and must contain B1.
        const auto retur = [](const char* nama, const QString& faktur, const char* tabel) -> Jalan {
            return {[nama, faktur](Dunia&) {
                        ui::bukaDimilikiUtama(QString::fromLatin1(nama));
                        DuniaMaster::proses();
                        auto* w = ui::jendela<JendelaRetur>(QString::fromLatin1(nama));
                        PERLU(w);
                        // The invoice comes before the line, because the item returned is one of
                        // that invoice. One unit fits in both: PJ-1 sold 2 and PB-1 bought 5.
                        DuniaJual::ketik(w->TxtFaktur, faktur);
                        masukkanRetur(w, QStringLiteral("B1"), QStringLiteral("1"));
                        PERLU(w->LV1->topLevelItemCount() == 1);
                        w->TxtTunai->clear();
                        DuniaJual::ketik(w->TxtNoRetur, QStringLiteral("R-01"));
                        return true;
                    },
                    [nama](Dunia&) { return tekanTombol(ui::jendela(QString::fromLatin1(nama)), "CmdSimpan"); },
                    [tabel](Dunia& d) { return d.hitung(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabel)) == 1; }};
        };
        // Both return tables start empty, so the proof is one row in all and needs no number.
        m.insert(kunci("CcReturJual", "CmdSimpan"), retur("CcReturJual", kJual, "ReturJualGlobal"));
        m.insert(kunci("BbReturBeli", "CmdSimpan"), retur("BbReturBeli", kBeli, "ReturBeliGlobal"));
        return m;
    }();
    return m;
}

} // namespace

// The databases are shared by all rows of the table below and emptied by each Dunia, which saves
// building the schema for every action.
class TstHakAksi : public QObject {
    Q_OBJECT

    DatabaseBersama bersama;

private slots:
    void cleanupTestCase() { bersama.lepas(); }

    // Every flag column of the rights table is in exactly one of the two lists; each listed column
    // is one of the table's; no action is listed twice.
    void daftarMenutupSemuaKolom()
    {
        // Names are compared in lower case throughout, since the lists and the schema may write
        // the same column differently.
        const QStringList kolom = kolomHak();
        QSet<QString> semua;
        for (const QString& k : kolom)
            semua.insert(k.toLower());
        QSet<QString> berhak;
        QSet<QString> aksi;
        for (const AksiBerhak& a : DaftarAksiBerhak()) {
            const QString hak = QString::fromLatin1(a.hak).toLower();
            QVERIFY2(semua.contains(hak), a.hak);
            berhak.insert(hak);
            const QString k = kunci(QString::fromLatin1(a.jendela), QString::fromLatin1(a.aksi));
            QVERIFY2(!aksi.contains(k), qPrintable(k));
            aksi.insert(k);
            // The lookup used for guarding must give the same right as the list it is checked
            // against, for each action in turn.
            QCOMPARE(HakUntukAksi(QString::fromLatin1(a.jendela), QString::fromLatin1(a.aksi)),
                     QString::fromLatin1(a.hak));
        }
        QSet<QString> tanpa;
        for (const QString& k : DaftarHakTanpaAksi()) {
            QVERIFY2(semua.contains(k.toLower()), qPrintable(k));
            QVERIFY2(!berhak.contains(k.toLower()), qPrintable(k));
            tanpa.insert(k.toLower());
        }
        // On two booleans != means exactly one of them: a column in neither list fails, and so
        // does a column in both.
        for (const QString& k : kolom)
            QVERIFY2(berhak.contains(k.toLower()) != tanpa.contains(k.toLower()), qPrintable(k));
    }

    // Each action gives two rows for each engine, "dengan" with every right and "tanpa" with all
    // but the one that guards it. The second shows that no other right opens the action.
    void aksiDijagaDiTempatnya_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("jendela");
        QTest::addColumn<QString>("aksi");
        QTest::addColumn<QString>("hak");
        QTest::addColumn<bool>("diberi");
        for (const QString& j : DatabaseUji::jenisTersedia())
            for (const AksiBerhak& a : DaftarAksiBerhak())
                for (const bool diberi : {false, true})
                    QTest::addRow("%s/%s/%s/%s", qPrintable(j), a.jendela, a.aksi, diberi ? "dengan" : "tanpa")
                        << j << QString::fromLatin1(a.jendela) << QString::fromLatin1(a.aksi)
                        << QString::fromLatin1(a.hak) << diberi;
    }
    void aksiDijagaDiTempatnya()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, jendela);
        QFETCH(QString, aksi);
        QFETCH(QString, hak);
        QFETCH(bool, diberi);
        const auto it = semuaJalan().constFind(kunci(jendela, aksi));
        // An action added to DaftarAksiBerhak fails here until semuaJalan has a road under the
        // same window and action.
        QVERIFY2(it != semuaJalan().constEnd(), "aksi tanpa jalan di uji ini");

        // A new shop for each row, so that a delete or a posting done by one action is not seen by
        // the next.
        Dunia d(bersama.untuk(jenis));
        d.masukTanpa(diberi ? QString() : hak);
        QVERIFY(it->siapkan(d));
        // Drops what the preparation reported, so the messages compared below come from the press
        // alone.
        d.pesan.bersihkan();
        // Taken after the preparation, which may write on its own, and right before the press.
        const QString sebelum = d.potret();
        QVERIFY(it->tekan(d));
        DuniaMaster::proses();

        if (!diberi) {
            // The refusal must be the only message. A second one would mean that the action went
            // on after being refused.
            QCOMPARE(d.pesan.teks(), QStringList{TeksTolakHak()});
            QCOMPARE(d.pesan.terakhir().judul, JudulTolakHak());
            QCOMPARE(d.pesan.terakhir().ikon, ui::Ikon::Peringatan);
            QVERIFY(!it->terjadi(d));
            // Covers what terjadi does not look at, such as a stock figure or a row in another
            // table changed by a refused action.
            QCOMPARE(d.potret(), sebelum);
        } else {
            // Other messages are allowed here, since an action may report its success; only the
            // refusal may not appear.
            QVERIFY2(!d.pesan.teks().contains(TeksTolakHak()), qPrintable(d.pesan.teks().join(" | ")));
            QVERIFY2(it->terjadi(d), qPrintable(d.pesan.teks().join(" | ")));
        }
    }
};

// The roads open and press real widgets, so this test needs a full QApplication.
QTEST_MAIN(TstHakAksi)
#include "tst_HakAksi.moc"
