// Operator maintenance.
#include "shell/FrmOperator.h"

#include "platform/ui/Bingkai.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KotakSandi.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "shell/HakAkses.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace wp {

using ui::letakkan;

namespace {

// One tick box of the operator window: name, caption, the column it stores into (none for the
// Sales boxes), place and whether it is a window box (taller, larger font) or a sub-box.
struct Kotak {
    // Object name of the tick box and its key in kotak_, so it must be unique within the table.
    const char* nama;
    const char* teks;
    // A null column marks a box that is shown but neither loaded from the operator's record nor
    // saved to it.
    const char* kolom;
    int kiri;
    int atas;
    int lebar;
    // Chooses height 375 and a 12 point font in bangunKotak; a sub-box gets height 255 and keeps
    // the default font.
    bool jendela;
};

// In twips. Sub-boxes are indented by 360 (240 to 600, 3000 to 3360) and kSubB2 by another 240.
// The widths shrink to match: 240 + 2520 = 2760 against 600 + 2145 = 2745.
constexpr int kKiriA = 240, kLebarA = 2520, kSubA = 600, kLebarSubA = 2145;
constexpr int kKiriB = 3000, kLebarB = 3000, kSubB = 3360, kLebarSubB = 2625, kSubB2 = 3600, kLebarSubB2 = 2385;
// The right column's window boxes run to the window's edge: the substitute font is wider than the
// original and "Jendela Pengaturan" would be cut off at 2,520.
constexpr int kKiriC = 6240, kLebarC = 2760, kSubC = 6600, kLebarSubC = 2145;
// Out of view, beyond the window's right edge.
constexpr int kKiriD = 13080, kLebarD = 2520, kSubD = 13440, kLebarSubD = 2145;

// This one table drives the boxes, the loading and saving of flags and the column lists of the
// SQL. A new row with a column therefore enters every INSERT and UPDATE at once, so MASTERUSER
// must have that column. Rows placed beyond the window's edge take part like the others.
const Kotak kKotak[] = {
    {"Barang", "Jendela Barang", "Barang", kKiriA, 2400, kLebarA, true},
    {"BarangA", "Tambah", "BarangA", kSubA, 2760, kLebarSubA, false},
    {"BarangB", "Edit", "BarangB", kSubA, 3000, kLebarSubA, false},
    {"BarangC", "Hapus", "BarangC", kSubA, 3240, kLebarSubA, false},
    {"Pelanggan", "Jendela Pelanggan", "pelanggan", kKiriA, 3600, kLebarA, true},
    {"PelangganA", "Tambah", "pelangganA", kSubA, 3960, kLebarSubA, false},
    {"PelangganB", "Edit", "pelangganB", kSubA, 4200, kLebarSubA, false},
    {"PelangganC", "Hapus", "pelangganC", kSubA, 4440, kLebarSubA, false},
    {"Suplier", "Jendela Suplier", "suplier", kKiriA, 4800, kLebarA, true},
    {"SuplierA", "Tambah", "suplierA", kSubA, 5160, kLebarSubA, false},
    {"SuplierB", "Edit", "suplierB", kSubA, 5400, kLebarSubA, false},
    {"SuplierC", "Hapus", "suplierC", kSubA, 5640, kLebarSubA, false},
    {"Kas", "Jendela KAS", "kas", kKiriA, 6000, kLebarA, true},
    {"KasA", "Tambah", "kasA", kSubA, 6360, kLebarSubA, false},
    {"KasB", "Edit", "kasB", kSubA, 6600, kLebarSubA, false},
    {"KasC", "Hapus", "kasC", kSubA, 6840, kLebarSubA, false},

    {"Pembelian", "Jendela Pembelian", "pembelian", kKiriB, 2400, kLebarB, true},
    {"PembelianA", "Transaksi Pembelian", "pembelianA", kSubB, 2760, kLebarSubB, false},
    {"PembelianB", "Tabel Pembelian", "pembelianB", kSubB, 3000, kLebarSubB, false},
    {"PembelianC", "Transaksi Retur Pembelian", "pembelianC", kSubB, 3240, kLebarSubB, false},
    {"PembelianD", "Tabel Retur Pembelian", "pembelianD", kSubB, 3480, kLebarSubB, false},
    {"Penjualan", "Jendela Penjualan", "penjualan", kKiriB, 3960, kLebarB, true},
    {"PenjualanA", "Transaksi Penjualan", "penjualanA", kSubB, 4320, kLebarSubB, false},
    {"PenjualanB", "Tabel Penjualan", "penjualanB", kSubB, 4560, kLebarSubB, false},
    {"PenjualanB1", "Lihat Ulang Di kasir", "penjualanB1", kSubB2, 4800, kLebarSubB2, false},
    {"PenjualanB2", "Lihat Detail", "penjualanB2", kSubB2, 5040, kLebarSubB2, false},
    {"PenjualanB3", "Hapus", "penjualanB3", kSubB2, 5280, kLebarSubB2, false},
    {"PenjualanC", "Transaksi Retur Penjualan", "penjualanC", kSubB, 5520, kLebarSubB, false},
    {"PenjualanD", "Tabel Retur Penjualan", "penjualanD", kSubB, 5760, kLebarSubB, false},
    {"Service", "Jendela Service", "service", kKiriB, 6120, kLebarB, true},

    {"Biaya", "Jendela Biaya", "Biaya", kKiriC, 2400, kLebarC, true},
    {"BiayaA", "Tambah", "BiayaA", kSubC, 2760, kLebarSubC, false},
    {"BiayaB", "Edit", "BiayaB", kSubC, 3000, kLebarSubC, false},
    {"BiayaC", "Hapus", "BiayaC", kSubC, 3240, kLebarSubC, false},
    {"Hutang", "Hutang", "hutang", kKiriC, 3600, kLebarC, true},
    {"Piutang", "Piutang", "piutang", kKiriC, 4080, kLebarC, true},
    {"Laporan", "Jendela Laporan", "laporan", kKiriC, 4560, kLebarC, true},
    {"BackOffice", "BackOffice", "backoffice", kKiriC, 5040, kLebarC, true},
    {"Password", "Rubah Password", "psw", kKiriC, 5520, kLebarC, true},
    {"Kalkulator", "Kalkulator", "kalkulator", kKiriC, 6000, kLebarC, true},
    {"Pengaturan", "Jendela Pengaturan", "pengaturan", kKiriC, 6480, kLebarC, true},

    {"Sales", "Jendela Sales", nullptr, kKiriD, 1080, kLebarD, true},
    {"SalesA", "Tambah", nullptr, kSubD, 1440, kLebarSubD, false},
    {"SalesB", "Edit", nullptr, kSubD, 1680, kLebarSubD, false},
    {"SalesC", "Hapus", nullptr, kSubD, 1920, kLebarSubD, false},
    {"LainLain", "Jendela Lain-lain", "LainLain", 11640, 2640, kLebarD, true},
    {"Etiket", "Jendela Etiket", "etiket", kKiriD, 4320, kLebarD, true},
    {"EtiketA", "Tambah", "etiketA", kSubD, 4680, kLebarSubD, false},
    {"EtiketB", "Edit", "etiketB", kSubD, 4920, kLebarSubD, false},
    {"EtiketC", "Hapus", "etiketC", kSubD, 5160, kLebarSubD, false},
    {"Dokter", "Jendela Dokter", "dokter", kKiriD, 5640, kLebarD, true},
    {"DokterA", "Tambah", "dokterA", kSubD, 6000, kLebarSubD, false},
    {"DokterB", "Edit", "dokterB", kSubD, 6240, kLebarSubD, false},
    {"DokterC", "Hapus", "dokterC", kSubD, 6480, kLebarSubD, false},
};

// The flag columns that no box shows; every save writes them "False".
const char* const kKolomTanpaKotak[] = {"pembelianE", "penjualanE", "hutangA", "hutangB",
                                        "hutangC",    "piutangA",   "piutangB", "piutangC"};

const QString kNamaSama =
    QStringLiteral("Nama operator yang sama sudah ada dalam daftar, coba dengan nama yang lain     ");
const QString kTidakDitemukan =
    QStringLiteral("Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain");
const QString kGagalEksekusi = QStringLiteral("Eksekusi tidak dapat dijalankan..");

// The set holds column names in lower case, as kumpulkan fills it, so the lookup lowers its key
// too. A column not in the set counts as refused. The flags are written as the texts "True" and
// "False".
QString nilaiHak(const DataOperator& d, const QString& kolom)
{
    return d.hak.contains(kolom.toLower()) ? QStringLiteral("True") : QStringLiteral("False");
}

void pesanKoneksi(const QString& alasan, QWidget* induk)
{
    ui::galat(QStringLiteral("Database tidak bisa diakses: ") + alasan, QStringLiteral("Koneksi Gagal"), induk);
}

// A DbError brings its own text; for other exceptions what() is read in the local 8-bit encoding.
QString alasan(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e))
        return d->pesan();
    return QString::fromLocal8Bit(e.what());
}

}  // namespace

// ---- the record ---------------------------------------------------------------------------------

const QStringList& KolomHakOperator()
{
    // Built on the first call and kept. The 50 boxes with a column come first in table order, then
    // the 8 columns without a box: 58 names. Both SQL builders below walk this list, so their
    // names and values keep the same order.
    static const QStringList kolom = [] {
        QStringList k;
        for (const Kotak& b : kKotak)
            if (b.kolom)
                k << QString::fromLatin1(b.kolom);
        for (const char* c : kKolomTanpaKotak)
            k << QString::fromLatin1(c);
        return k;
    }();
    return kolom;
}

// An empty result has two meanings: the box stores nothing, or no box has that name. The name must
// match in case.
QString KolomUntukKotak(const QString& namaKotak)
{
    for (const Kotak& b : kKotak)
        if (namaKotak == QLatin1String(b.nama))
            return b.kolom ? QString::fromLatin1(b.kolom) : QString();
    return {};
}

// Inserts one row with 60 columns: name, password hash and 58 flags. The column names can go into
// the SQL text because they come from the fixed tables above; the values are bound. Each name and
// its value are appended in the same step, so the nth question mark gets the nth value.
void TambahOperator(db::Koneksi& k, const DataOperator& data)
{
    QStringList kolom{QStringLiteral("Nama"), QStringLiteral("Password")};
    QVariantList nilai{data.nama, data.hashPassword};
    for (const QString& c : KolomHakOperator()) {
        kolom << c;
        nilai << nilaiHak(data, c);
    }
    QStringList tanda;
    for (qsizetype i = 0; i < kolom.size(); ++i)
        tanda << QStringLiteral("?");
    k.execute(QStringLiteral("INSERT INTO MASTERUSER (") + kolom.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                  tanda.join(QStringLiteral(", ")) + QLatin1Char(')'),
              nilai);
}

// Returns the number of rows changed, 0 when no row has namaLama. The name is bound twice, the new
// one first in SET and the old one in WHERE, which is what makes renaming possible. Renaming Budi
// to Budi2 without a new password binds Budi2, 58 flags and Budi, 60 values.
qint64 UbahOperator(db::Koneksi& k, const QString& namaLama, const DataOperator& data, bool gantiPassword)
{
    QStringList set{QStringLiteral("Nama = ?")};
    QVariantList nilai{data.nama};
    // Without a new password the column is left out of SET altogether, so the stored hash stays
    // untouched.
    if (gantiPassword) {
        set << QStringLiteral("Password = ?");
        nilai << data.hashPassword;
    }
    for (const QString& c : KolomHakOperator()) {
        set << c + QStringLiteral(" = ?");
        nilai << nilaiHak(data, c);
    }
    // Has to be appended last, because the WHERE clause holds the last question mark.
    nilai << namaLama;
    return k.execute(QStringLiteral("UPDATE MASTERUSER SET ") + set.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE Nama = ?"),
                     nilai);
}

// ---- the operator window ------------------------------------------------------------------------

FrmOperator::FrmOperator(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmOperator"));
    // Closing deletes the window, so its pointer must not be kept for a second use; PanelOperator
    // asks the registry for the window at each opening.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(ui::twip(9045), ui::twip(7965));

    auto judul = [this](const char* nama, const char* teks, int atas) {
        auto* l = new QLabel(QString::fromLatin1(teks), this);
        l->setObjectName(QString::fromLatin1(nama));
        l->setFont(ui::hurufSans(18, true));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
        l->setPalette(pal);
        letakkan(l, 120, atas, 4000, 465);
    };
    judul("Label1", "Data Operator", 0);
    judul("Label5", "Kewenangan", 1920);

    auto isian = [this](const char* label, const char* nama, const char* teks, int atas, bool sandi) {
        auto* l = new QLabel(QString::fromLatin1(teks), this);
        l->setObjectName(QString::fromLatin1(label));
        letakkan(l, 480, atas, 2295, 345);
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(nama));
        if (sandi)
            ui::aturKotakSandi(e);
        letakkan(e, 2880, atas, 4000, 345);
        return e;
    };
    TxtNama = isian("Label2", "TxtNama", "Nama", 480, false);
    TxtPassword1 = isian("Label3", "TxtPassword1", "Password", 960, true);
    TxtPassword2 = isian("Label4", "TxtPassword2", "Ketik ulang password", 1440, true);

    bangunKotak();

    // The two red lines frame the button row: the buttons reach from 7320 to 7695, between 7200
    // and 7800.
    for (int atas : {7200, 7800}) {
        auto* garis = new QFrame(this);
        garis->setObjectName(QStringLiteral("Line%1").arg(atas == 7200 ? 1 : 2));
        garis->setAutoFillBackground(true);
        QPalette pal = garis->palette();
        pal.setColor(QPalette::Window, Qt::red);
        garis->setPalette(pal);
        garis->setGeometry(ui::twip(240), ui::twip(atas), ui::twip(8760 - 240), 2);
    }

    CmdSimpan = buatTombol(this, QStringLiteral("CmdSimpan"), QStringLiteral("Simpan"));
    letakkan(CmdSimpan, 3000, 7320, 1095, 375);
    CmdSimpanEdit = buatTombol(this, QStringLiteral("CmdSimpanEdit"), QStringLiteral("Simpan"));
    // Lies exactly over CmdSimpan. The mode methods show one of the two and hide the other, and
    // that choice decides between INSERT and UPDATE.
    letakkan(CmdSimpanEdit, 3000, 7320, 1095, 375);
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"));
    letakkan(CmdKeluar, 6120, 7320, 1095, 375);

    connect(CmdSimpan, &QPushButton::clicked, this, &FrmOperator::CmdSimpan_Click);
    connect(CmdSimpanEdit, &QPushButton::clicked, this, &FrmOperator::CmdSimpanEdit_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmOperator::CmdKeluar_Click);

    ui::pusatkanDiLayar(this);

    // Every new window starts in the mode for a new operator; a caller that wants to edit calls
    // aturModeEdit afterwards. The boxes and buttons must exist by now.
    aturModeBaru();
    Form_Load();
}

// Makes one tick box per table row and files it in kotak_ under its name. The window is the parent
// and owns the boxes; the map only points to them.
void FrmOperator::bangunKotak()
{
    const QColor biruMuda(192, 192, 255);
    for (const Kotak& b : kKotak) {
        auto* c = new QCheckBox(QString::fromLatin1(b.teks), this);
        c->setObjectName(QString::fromLatin1(b.nama));
        c->setBackgroundRole(QPalette::Window);
        ui::aturLatar(c, biruMuda);
        if (b.jendela) {
            QFont f = c->font();
            f.setPointSize(12);
            c->setFont(f);
        }
        letakkan(c, b.kiri, b.atas, b.lebar, b.jendela ? 375 : 255);
        kotak_.insert(QString::fromLatin1(b.nama), c);
    }
}

// The colour is only decoration: if it cannot be had, the window opens with its default
// background.
void FrmOperator::Form_Load()
{
    try {
        ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    } catch (const std::exception&) {
    }
}

// Brings the window to a blank state for a new operator. aturModeEdit starts from here as well, so
// whatever is cleared here cannot leak from one operator into the next.
void FrmOperator::aturModeBaru()
{
    modeEdit_ = false;
    namaDiedit_.clear();
    TxtNama->clear();
    TxtPassword1->clear();
    TxtPassword2->clear();
    // as_const keeps the loop from detaching, and so copying, the shared Qt container.
    for (QCheckBox* c : std::as_const(kotak_))
        c->setChecked(false);
    CmdSimpan->setVisible(true);
    CmdSimpanEdit->setVisible(false);
}

// Loads an existing operator. The name is kept in namaDiedit_ as well, because the user may change
// the text field while the UPDATE still has to find the old row. The password boxes stay empty,
// which on saving means no change.
void FrmOperator::aturModeEdit(const QString& nama)
{
    aturModeBaru();
    modeEdit_ = true;
    namaDiedit_ = nama;
    TxtNama->setText(nama);
    const HakOperator hak = HakOperator::BacaUntuk(nama);
    // Boxes out of view are set too; otherwise the next save would write their flags back as
    // "False".
    for (const Kotak& b : kKotak)
        if (b.kolom)
            kotak_.value(QString::fromLatin1(b.nama))->setChecked(hak.boleh(QString::fromLatin1(b.kolom)));
    CmdSimpan->setVisible(false);
    CmdSimpanEdit->setVisible(true);
}

// Collects the fields into a record; the hash comes from the caller, since only that knows whether
// the password changes. Only ticked boxes enter the set, and nilaiHak turns a missing column into
// "False".
DataOperator FrmOperator::kumpulkan(const QString& hashPassword) const
{
    DataOperator d;
    d.nama = TxtNama->text();
    d.hashPassword = hashPassword;
    for (const Kotak& b : kKotak)
        if (b.kolom && kotak_.value(QString::fromLatin1(b.nama))->isChecked())
            d.hak.insert(QString::fromLatin1(b.kolom).toLower());
    return d;
}

// Checks the rule for the first operator, then leaves the other checks and the saving to
// TambahUserBaruFresh. If the count cannot be read, nothing is saved.
void FrmOperator::CmdSimpan_Click()
{
    // The first operator is the main one: it must be able to reach the settings window.
    qint64 jumlah = 0;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // COUNT returns one row even for an empty table, so at(0) exists here.
        jumlah = k->query(QStringLiteral("SELECT COUNT(*) AS Jumlah FROM MASTERUSER")).at(0).nilai(0).toLongLong();
    } catch (const std::exception& e) {
        pesanKoneksi(alasan(e), this);
        return;
    }
    QCheckBox* pengaturan = kotak_.value(QStringLiteral("Pengaturan"));
    if (jumlah == 0 && !pengaturan->isChecked()) {
        ui::tampilkan({QStringLiteral("Anda harus mencentang Pengaturan untuk membuat usernama baru. Username yang anda "
                                      "buat pertama kali adalah username utama yang berwenang penuh terhadap akses "
                                      "program ini."),
                       QString(), ui::Ikon::Tidak},
                      this);
        // The box is ticked for the user, but nothing is saved yet; a second click on Simpan then
        // passes this test.
        pengaturan->setChecked(true);
        return;
    }
    TambahUserBaruFresh();
}

void FrmOperator::CmdSimpanEdit_Click() { SimpanUserEdit(); }

void FrmOperator::CmdKeluar_Click()
{
    ui::bongkarJendela(this);
}

// Saves a new operator. Each failed check returns with the window open and the entries kept, so
// the user can correct them.
void FrmOperator::TambahUserBaruFresh()
{
    // A name of blanks only would be an operator nobody can tell apart in the list: refused too.
    if (TxtNama->text().trimmed().isEmpty()) {
        ui::tampilkan({QStringLiteral("        Isikan nama operator      "), QString(), ui::Ikon::Tidak}, this);
        TxtNama->setFocus();
        return;
    }
    if (TxtPassword1->text() != TxtPassword2->text()) {
        ui::tampilkan({QStringLiteral("    Password harus diketik 2 kali yang sama      "), QString(), ui::Ikon::Tidak},
                      this);
        return;
    }
    try {
        // Hashing stands inside the try too, so a failure there is reported like a failed insert
        // and no row is written.
        const DataOperator d = kumpulkan(BuatHashPassword(TxtPassword1->text()));
        const db::KoneksiPtr k = KoneksiDatabase;
        // An existing name is not looked up beforehand; if the database refuses it as a duplicate
        // key, pesanGagalSimpan shows the message for a name already in use.
        TambahOperator(*k, d);
    } catch (const std::exception& e) {
        pesanGagalSimpan(e);
        return;
    }
    selesaiTersimpan();
}

// Saves changes to the operator named in namaDiedit_, which may differ from the name now in the
// text field. The checks are those for a new operator, except that the rule about the settings box
// is not applied.
void FrmOperator::SimpanUserEdit()
{
    if (TxtNama->text().trimmed().isEmpty()) {
        ui::tampilkan({QStringLiteral("    Isikan nama operator   "), QString(), ui::Ikon::Tidak}, this);
        TxtNama->setFocus();
        return;
    }
    if (TxtPassword1->text() != TxtPassword2->text()) {
        ui::tampilkan({QStringLiteral("   Password harus diketik 2 kali yang sama      "), QString(), ui::Ikon::Tidak},
                      this);
        return;
    }
    qint64 berubah = 0;
    try {
        // An empty password box keeps the stored password.
        const bool gantiPassword = !TxtPassword1->text().isEmpty();
        // The empty hash is only a filler: with gantiPassword false, UbahOperator does not use it.
        const DataOperator d = kumpulkan(gantiPassword ? BuatHashPassword(TxtPassword1->text()) : QString());
        const db::KoneksiPtr k = KoneksiDatabase;
        berubah = UbahOperator(*k, namaDiedit_, d, gantiPassword);
    } catch (const std::exception& e) {
        pesanGagalSimpan(e);
        return;
    }
    // No row matched the old name, for example because another computer deleted or renamed the
    // operator meanwhile. The window stays open with the entries.
    if (berubah == 0) {
        ui::galat(kTidakDitemukan, QStringLiteral("GAGAL"), this);
        return;
    }
    selesaiTersimpan();
}

// Chooses the message by the kind of failure: duplicate name, lost connection, or anything else.
// For an exception that is not a DbError the cast gives null, and the general message shows its
// text.
void FrmOperator::pesanGagalSimpan(const std::exception& e)
{
    const auto* d = dynamic_cast<const db::DbError*>(&e);
    if (d && d->jenis() == db::JenisGalat::KunciGanda)
        ui::tampilkan({kNamaSama, QString(), ui::Ikon::Kritis}, this);
    else if (d && d->jenis() == db::JenisGalat::KoneksiPutus)
        pesanKoneksi(d->pesan(), this);
    else
        ui::galat(QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ") + alasan(e),
                  QStringLiteral("GAGAL"), this);
}

// Common end of both ways to save: confirm, refresh the operator list if the settings window is
// open, then close.
void FrmOperator::selesaiTersimpan()
{
    ui::tampilkan({QStringLiteral("     Data operator berhasil disimpan        "), QString(), ui::Ikon::Informasi}, this);
    if (QWidget* pengaturan = ui::jendela(QStringLiteral("FrmPengaturan"))) {
        // The meta-object knows only signals, slots and invokable methods. If the settings window
        // offers no such IsiLV1, the panel inside it is looked up and filled directly.
        if (pengaturan->metaObject()->indexOfMethod("IsiLV1()") >= 0)
            QMetaObject::invokeMethod(pengaturan, "IsiLV1", Qt::DirectConnection);
        else if (auto* panel = pengaturan->findChild<PanelOperator*>())
            panel->IsiLV1();
    }
    // Last, because the window deletes itself on closing and its members should not be used after
    // that.
    CmdKeluar_Click();
}

// The base class goes first, since it settles whether the close is accepted; kembalikan() runs
// only if the window really closes.
void FrmOperator::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        utama_.kembalikan();
}

// ---- the operator panel -------------------------------------------------------------------------

PanelOperator::PanelOperator(QWidget* frame) : QWidget(frame)
{
    setObjectName(QStringLiteral("PanelOperator"));
    // Fills the frame at the size it has now. Without a frame the panel keeps its default
    // geometry.
    if (frame)
        setGeometry(0, 0, frame->width(), frame->height());

    LV1 = new QTreeWidget(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setRootIsDecorated(false);
    LV1->setUniformRowHeights(true);
    LV1->setAllColumnsShowFocus(true);
    LV1->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV1->setSelectionMode(QAbstractItemView::SingleSelection);
    LV1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // IsiLV1 builds 30 texts per row to match; change both together.
    LV1->setColumnCount(30);
    QStringList judul{QStringLiteral("No"), QStringLiteral("Nama"), QStringLiteral("Psw")};
    while (judul.size() < 30)
        judul << QString();
    LV1->setHeaderLabels(judul);
    // Permits the zero width that hides columns 3 to 5 below. These columns are still filled.
    LV1->header()->setMinimumSectionSize(0);
    LV1->header()->setStretchLastSection(false);
    LV1->setColumnWidth(0, ui::twip(800));
    LV1->setColumnWidth(1, ui::twip(1440));
    LV1->setColumnWidth(2, ui::twip(1440));
    for (int c = 3; c < 6; ++c)
        LV1->setColumnWidth(c, 0);
    for (int c = 6; c < 30; ++c)
        LV1->setColumnWidth(c, ui::twip(1440));
    letakkan(LV1, 120, 360, 12015, 1335);

    CmdBaru = buatTombol(this, QStringLiteral("CmdBaru"), QStringLiteral("Tambah Operator Baru"));
    letakkan(CmdBaru, 120, 1800, 2055, 255);
    // The caption fills the narrow button: no room for the usual padding.
    CmdBaru->setStyleSheet(CmdBaru->styleSheet() + QStringLiteral(" QPushButton { padding: 0px 1px; }"));
    CmdEdit = buatTombol(this, QStringLiteral("CmdEdit"), QStringLiteral("Edit"));
    letakkan(CmdEdit, 2280, 1800, 855, 255);
    CmdHapus = buatTombol(this, QStringLiteral("CmdHapus"), QStringLiteral("Hapus"));
    letakkan(CmdHapus, 3240, 1800, 855, 255);

    connect(CmdBaru, &QPushButton::clicked, this, &PanelOperator::CmdBaru_Click);
    connect(CmdEdit, &QPushButton::clicked, this, &PanelOperator::CmdEdit_Click);
    connect(CmdHapus, &QPushButton::clicked, this, &PanelOperator::CmdHapus_Click);
    // A double click takes the same way as the Edit button; the slot simply ignores the signal's
    // item and column.
    connect(LV1, &QTreeWidget::itemDoubleClicked, this, &PanelOperator::CmdEdit_Click);
}

// Only the width follows the panel, less 400 twips; the height stays, so the buttons below the
// list keep their place.
void PanelOperator::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    LV1->resize(width() - ui::twip(400), LV1->height());
}

// Rebuilds the list from the table. It is emptied before the query, so after a failed read it
// shows nothing rather than old names.
void PanelOperator::IsiLV1()
{
    LV1->clear();
    db::Rows rows;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        rows = k->query(QStringLiteral("SELECT * FROM MASTERUSER"));
    } catch (const std::exception& e) {
        pesanKoneksi(alasan(e), this);
        return;
    }
    const QStringList& kolom = rows.kolom();
    for (int i = 0; i < rows.size(); ++i) {
        const db::Baris b = rows.at(i);
        // Three fixed cells, then 27 more for positions 2 to 28, make 30. The number is the row's
        // place in this reading, not a key; a fixed mark stands in for the password.
        QStringList sel{QString::number(i + 1), b.teks(QStringLiteral("Nama")), QStringLiteral("   ?   ")};
        // List columns 4 to 30 show the record's third to twenty-ninth columns in the table's order;
        // the stored password never shows, wherever the table keeps it.
        for (int pos = 2; pos < 29; ++pos) {
            QString isi;
            // A table with fewer columns gives blank cells: with 20 columns, positions 20 to 28
            // stay empty. A NULL is shown blank too.
            if (pos < kolom.size() && kolom.at(pos).compare(QLatin1String("Password"), Qt::CaseInsensitive) != 0) {
                const QVariant v = b.nilai(pos);
                isi = db::adalahNull(v) ? QString() : v.toString();
            }
            sel << isi;
        }
        LV1->addTopLevelItem(new QTreeWidgetItem(sel));
    }
    // As a list view does, the first row is the selected one once the list is filled.
    if (LV1->topLevelItemCount() > 0)
        LV1->setCurrentItem(LV1->topLevelItem(0));
}

// Reads the name from cell 1 of the current row. ada tells a missing selection apart from a row
// whose name is empty, and it must point to a bool because it is written in every case.
QString PanelOperator::namaTerpilih(bool* ada) const
{
    QTreeWidgetItem* item = LV1->currentItem();
    *ada = item != nullptr;
    return item ? item->text(1) : QString();
}

// Closes an operator window that is still open, dropping its unsaved entries, then loads one for a
// new operator. If the registry gives no FrmOperator, the cast yields null and nothing opens.
void PanelOperator::TambahUserBaru()
{
    ui::tutupJendela(QStringLiteral("FrmOperator"));
    auto* w = qobject_cast<FrmOperator*>(ui::muatJendela(QStringLiteral("FrmOperator")));
    if (!w)
        return;
    w->aturModeBaru();
    ui::tampilkanDimilikiUtama(w);
}

// Opens the selected operator for editing. The list may be out of date, so the row is read again
// by name first; if it is gone, a message appears and no window opens.
void PanelOperator::EditingUserYangAda()
{
    ui::tutupJendela(QStringLiteral("FrmOperator"));
    bool ada = false;
    const QString nama = namaTerpilih(&ada);
    if (!ada)
        return;
    QString namaTersimpan;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        const db::Rows rows = k->query(QStringLiteral("SELECT * FROM MASTERUSER WHERE Nama = ?"), {nama});
        if (rows.empty()) {
            ui::galat(kTidakDitemukan, QStringLiteral("GAGAL"), this);
            return;
        }
        // The spelling stored in the table, not the one in the list, becomes the key for the later
        // UPDATE.
        namaTersimpan = rows.at(0).teks(QStringLiteral("Nama"));
    } catch (const std::exception& e) {
        pesanKoneksi(alasan(e), this);
        return;
    }
    auto* w = qobject_cast<FrmOperator*>(ui::muatJendela(QStringLiteral("FrmOperator")));
    if (!w)
        return;
    // After loading, because the constructor sets the mode for a new operator, and before showing,
    // so that the window appears already filled.
    w->aturModeEdit(namaTersimpan);
    ui::tampilkanDimilikiUtama(w);
}

// Deletes the selected operator after a question. The row is read again first, so the question and
// the DELETE both use the name as the table now holds it.
void PanelOperator::HapusItemTerpilih()
{
    bool ada = false;
    const QString nama = namaTerpilih(&ada);
    if (!ada) {
        ui::tampilkan({kGagalEksekusi, QString(), ui::Ikon::Tidak}, this);
        return;
    }
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        const db::Rows rows = k->query(QStringLiteral("SELECT * FROM MASTERUSER WHERE Nama = ?"), {nama});
        if (rows.empty()) {
            ui::tampilkan({kGagalEksekusi, QString(), ui::Ikon::Tidak}, this);
            return;
        }
        const QString namaTersimpan = rows.at(0).teks(QStringLiteral("Nama"));
        const ui::Jawaban j = ui::tampilkan({QStringLiteral("Yakin hapus:    ") + namaTersimpan + QStringLiteral("   ??"),
                                             QString(), ui::Ikon::Tidak, ui::Tombol::YaTidak, ui::Jawaban::Ya},
                                            this);
        if (j != ui::Jawaban::Ya)
            return;
        // Zero rows means the operator vanished while the question was open. A message tells so,
        // and the list is still reloaded below.
        if (k->execute(QStringLiteral("DELETE FROM MASTERUSER WHERE Nama = ?"), {namaTersimpan}) == 0)
            ui::galat(kTidakDitemukan, QStringLiteral("GAGAL"), this);
    } catch (const std::exception&) {
        ui::tampilkan({kGagalEksekusi, QString(), ui::Ikon::Tidak}, this);
        return;
    }
    // Reached after the DELETE has run, whether or not it found the row; a refusal or an exception
    // returns earlier and keeps the list.
    IsiLV1();
}

void PanelOperator::CmdBaru_Click() { TambahUserBaru(); }

void PanelOperator::CmdEdit_Click()
{
    // Returns before EditingUserYangAda, which would close an open operator window even with
    // nothing to edit.
    if (LV1->topLevelItemCount() == 0)
        return;
    EditingUserYangAda();
}

void PanelOperator::CmdHapus_Click() { HapusItemTerpilih(); }

}  // namespace wp
