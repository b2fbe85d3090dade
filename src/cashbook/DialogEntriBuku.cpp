// The cash and expense entry dialogs.
#include "cashbook/DialogEntriBuku.h"

#include "masterdata/HubunganDaftar.h"
#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/print/CetakGambar.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Tombol.h"
#include "platform/ui/Twips.h"
#include "startup/CahDrawer.h"
#include "startup/FrmLokasiDatabase.h"
#include "shell/HakAkses.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wp {

// Position and size in the units ui::letakkan takes, not in pixels.
struct Letak {
    int kiri, atas, lebar, tinggi;
};

// A labelled box: the label's name and caption at the left edge, the box at its place.
struct BarisEntri {
    const char* namaLabel;
    const char* teksLabel; // nullptr: no label
    Letak letakLabel;
    Letak letak;
    bool terlihat;
};

// Everything in which the two entry dialogs differ. DialogEntriBuku builds and runs both from this
// one description, and the two derived classes at the end do no more than choose it.
struct BentukEntriBuku {
    Buku buku;
    const char* nama;
    // The list window that closeEvent refills.
    const char* namaDaftar;
    const char* namaKategori;
    const char* labelFaktur;
    BarisEntri arah;
    BarisEntri kategori;
    Letak tombolKategori;
    BarisEntri pemasukan;
    BarisEntri pengeluaran;
    const char* arahAwal;    // the direction when the dialog opens
    bool garis;              // the two red rules around the buttons
    // The cash book message has to stay last, because simpan drops the last entry when an expense
    // was changed without its cash book row.
    QStringList pesanSimpan; // one success message per table written, in order
};

namespace {

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// The category box has no label of its own and stands to the right of the direction on the same
// row. The empty starting direction keeps both amounts locked until the user chooses one.
const BentukEntriBuku kBentukKas{
    Buku::Kas,
    "FrmKasInput",
    "FrmKas",
    "FrmKasInputKategori",
    "Faktur Kas :",
    {"Label5", "Jenis :", {120, 1200, 1605, 240}, {1920, 1200, 2055, 360}, true},
    {"", nullptr, {}, {4080, 1200, 2895, 360}, true},
    {7080, 1260, 255, 255},
    {"Label2", "Pemasukan Rp :", {120, 2400, 1605, 240}, {1920, 2400, 1935, 375}, true},
    {"Label6", "Pengeluaran Rp :", {120, 2880, 1605, 240}, {1920, 2880, 1935, 375}, true},
    "",
    false,
    {QStringLiteral("Data KAS berhasil disimpan      ")}};

// Direction and income exist here but are hidden. The direction box still holds PENGELUARAN, so
// simpan can read the same six inputs for both books.
const BentukEntriBuku kBentukBiaya{
    Buku::Biaya,
    "CdBiayaInput",
    "CdBiaya",
    "CdBiayaInputKategori",
    "Faktur Biaya :",
    {"", nullptr, {}, {7080, 1200, 2175, 360}, false},
    {"Label5", "Kategori :", {120, 1200, 1605, 240}, {1920, 1200, 4455, 360}, true},
    {6480, 1320, 255, 255},
    {"Label2", "Pemasukan Rp :", {5280, 2520, 1605, 240}, {7080, 2520, 1935, 375}, false},
    {"Label6", "Total Biaya Rp :", {120, 2400, 1605, 240}, {1920, 2400, 1935, 375}, true},
    "PENGELUARAN",
    true,
    {QStringLiteral("Data Biaya berhasil disimpan      "),
     QStringLiteral("Data Kas berhasil disimpan      ")}};

void letakkan(QWidget* w, const Letak& l)
{
    ui::letakkan(w, l.kiri, l.atas, l.lebar, l.tinggi);
}

QLabel* labelKiri(QWidget* induk, const char* nama, const QString& teks, const Letak& l)
{
    QLabel* lb = tata::label(induk, nama, teks, l.kiri, l.atas, l.lebar, l.tinggi);
    lb->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return lb;
}

QComboBox* kotakPilih(QWidget* induk, const char* nama, const Letak& l)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(L(nama));
    c->setEditable(true);
    // Without this, pressing Enter in an editable combo box would add the typed text to its list.
    c->setInsertPolicy(QComboBox::NoInsert);
    // The text stays as typed: a part of a name is no name (no completion from the list).
    c->setCompleter(nullptr);
    c->setFont(tata::sans(9.75));
    c->setStyleSheet(QStringLiteral("QComboBox { background: white; }"));
    letakkan(c, l);
    return c;
}

QLineEdit* kotakJumlah(QWidget* induk, const char* nama, const Letak& l)
{
    QLineEdit* e = tata::kotak(induk, nama, l.kiri, l.atas, l.lebar, l.tinggi);
    e->setFont(tata::sans(12, true));
    e->setMaxLength(10);
    return e;
}

// Changes a copy of the palette and gives it back to this one widget, so neighbouring boxes keep
// their colour.
void aturWarnaKotak(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
}

const QColor kBiruMuda(200, 226, 255); // &H00FFE2C8&

} // namespace

// Builds the widgets and sets their starting texts, then connects the signals, then loads what
// depends on the database. It ends in the mode for a new entry; to edit a row, aturModeEdit and
// isiDari have to be called afterwards.
DialogEntriBuku::DialogEntriBuku(const BentukEntriBuku& bentuk, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      bentuk_(bentuk)
{
    setObjectName(L(bentuk.nama));
    // Qt deletes the dialog once a close is accepted, so it must be created with new, and a plain
    // pointer to it is not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    tata::ukuranTetapTengah(this, 9840, 4320);

    tata::label(this, "Label1", QStringLiteral("Tanggal :"), 120, 240, 1605, 240)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtTanggal = new QDateEdit(this);
    TxtTanggal->setObjectName(QStringLiteral("TxtTanggal"));
    TxtTanggal->setCalendarPopup(true);
    TxtTanggal->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TxtTanggal->setFont(tata::sans(9.75));
    ui::letakkan(TxtTanggal, 1920, 240, 2175, 375);

    labelKiri(this, "Label4", L(bentuk.labelFaktur), {120, 720, 1605, 240});
    TxtFaktur = tata::kotak(this, "TxtFaktur", 1920, 720, 4455, 375);
    TxtFaktur->setFont(tata::sans(12, true));
    TxtFaktur->setFrame(false);
    aturWarnaKotak(TxtFaktur, QColor(230, 245, 250)); // &H00FAF5E6&
    CmdKodeAuto = buatTombol(this, QStringLiteral("CmdKodeAuto"), QStringLiteral("Auto"));
    ui::letakkan(CmdKodeAuto, 6360, 720, 735, 255);

    // Makes only the label, since the boxes differ in type and are created one by one below. A
    // form line without label text is skipped, and a hidden line hides its label too.
    auto baris = [this](const BarisEntri& b) {
        if (b.teksLabel)
            labelKiri(this, b.namaLabel, L(b.teksLabel), b.letakLabel)->setVisible(b.terlihat);
    };
    baris(bentuk.arah);
    TxtPemasukanPengeluaran = kotakPilih(this, "TxtPemasukanPengeluaran", bentuk.arah.letak);
    TxtPemasukanPengeluaran->addItems({teksPemasukan(), teksPengeluaran()});
    // Filling an empty combo box selects its first item, so the starting text has to be set after
    // addItems. The signals are not connected yet, so arahBerubah does not run for it; the load
    // step below sets up each book itself.
    TxtPemasukanPengeluaran->setEditText(L(bentuk.arahAwal));
    TxtPemasukanPengeluaran->setVisible(bentuk.arah.terlihat);
    baris(bentuk.kategori);
    TxtKategori = kotakPilih(this, "TxtKategori", bentuk.kategori.letak);
    CmdKategori = buatTombol(this, QStringLiteral("CmdKategori"), QString());
    ui::namaiTombolGambar(CmdKategori, QStringLiteral("Daftar Kategori"));
    letakkan(CmdKategori, bentuk.tombolKategori);

    labelKiri(this, "Label3", QStringLiteral("Keterangan :"), {120, 1680, 1605, 240});
    TxtKeterangan = tata::kotakBaris(this, "TxtKeterangan", 1920, 1680, 7335, 615);

    baris(bentuk.pemasukan);
    TxtPemasukan = kotakJumlah(this, "TxtPemasukan", bentuk.pemasukan.letak);
    TxtPemasukan->setVisible(bentuk.pemasukan.terlihat);
    baris(bentuk.pengeluaran);
    TxtPengeluaran = kotakJumlah(this, "TxtPengeluaran", bentuk.pengeluaran.letak);

    if (bentuk.garis) {
        tata::garisMerah(this, "Line1", 240, 9600, 3480);
        tata::garisMerah(this, "Line2", 240, 9600, 4200);
    }

    CmdSimpanEdit = buatTombol(this, QStringLiteral("CmdSimpanEdit"), QStringLiteral("Simpan"));
    ui::letakkan(CmdSimpanEdit, 1920, 3600, 1095, 495);
    // Lies exactly over CmdSimpanEdit. The mode functions show one and hide the other, so the user
    // sees a single "Simpan" button.
    CmdSimpan = buatTombol(this, QStringLiteral("CmdSimpan"), QStringLiteral("Simpan"));
    ui::letakkan(CmdSimpan, 1920, 3600, 1095, 495);
    CmdCetak = buatTombol(this, QStringLiteral("CmdCetak"), QStringLiteral("Cetak"));
    ui::letakkan(CmdCetak, 3120, 3600, 735, 495);
    CmdCetak->setEnabled(false);
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"));
    ui::letakkan(CmdKeluar, 6960, 3600, 1095, 495);
    ui::KeyPreview::lepasSemuaMnemonik(this);

    // Follows the order of filling in. Hidden and disabled widgets may stay in the chain, because
    // Tab passes over them.
    setTabOrder(TxtFaktur, TxtPemasukanPengeluaran);
    setTabOrder(TxtPemasukanPengeluaran, TxtKategori);
    setTabOrder(TxtKategori, TxtKeterangan);
    setTabOrder(TxtKeterangan, TxtPemasukan);
    setTabOrder(TxtPemasukan, TxtPengeluaran);
    setTabOrder(TxtPengeluaran, CmdSimpan);
    setTabOrder(CmdSimpan, CmdSimpanEdit);
    setTabOrder(CmdSimpanEdit, CmdCetak);
    setTabOrder(CmdCetak, CmdKeluar);

    connect(CmdKodeAuto, &QPushButton::clicked, this, &DialogEntriBuku::CmdKodeAuto_Click);
    connect(CmdKategori, &QPushButton::clicked, this, &DialogEntriBuku::CmdKategori_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &DialogEntriBuku::CmdSimpan_Click);
    connect(CmdSimpanEdit, &QPushButton::clicked, this, &DialogEntriBuku::CmdSimpanEdit_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &DialogEntriBuku::CmdCetak_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &DialogEntriBuku::CmdKeluar_Click);
    // Typing and picking both change the text, while activated also reports picking the item that
    // is already shown. One pick can thus run the handler twice, so arahBerubah has to remain
    // repeatable.
    connect(TxtPemasukanPengeluaran, &QComboBox::editTextChanged, this, &DialogEntriBuku::arahBerubah);
    connect(TxtPemasukanPengeluaran, &QComboBox::activated, this, &DialogEntriBuku::arahBerubah);
    connect(TxtKeterangan, &QPlainTextEdit::textChanged, this, &DialogEntriBuku::batasiKeterangan);

    // Load: the palette's input colour and the connection; the amounts as the direction opens them.
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    // A failed connection must not escape from the constructor, or the window would not open at
    // all.
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The dialog opens all the same; its category list stays empty.
    }
    // The expense book has a fixed direction and no handler has run for it, so its categories are
    // loaded directly and the income box is locked. The expense amount stays open from the start.
    if (bentuk.buku == Buku::Biaya) {
        IsiKATEGORI2();
        TxtPemasukan->setEnabled(false);
        aturWarnaKotak(TxtPemasukan, kBiruMuda);
    } else {
        // No direction yet: neither amount can be typed.
        for (QLineEdit* e : {TxtPemasukan, TxtPengeluaran}) {
            e->setEnabled(false);
            aturWarnaKotak(e, kBiruMuda);
        }
    }
    // Comes after the widgets exist, since it switches the buttons and sets the date.
    aturModeBaru(sys::HariIni());
    TxtFaktur->setFocus();
}

// A null id stands for a row not stored yet. Only the id, the buttons and the date are set; the
// other boxes keep their contents.
void DialogEntriBuku::aturModeBaru(const QDate& tanggal)
{
    idBaris_ = QVariant();
    CmdSimpan->setVisible(true);
    CmdSimpanEdit->setVisible(false);
    TxtTanggal->setDate(tanggal);
}

// Keeps the id that simpan later passes to ubahKas or ubahBiaya. It loads no values; that is the
// work of isiDari.
void DialogEntriBuku::aturModeEdit(const QVariant& idBaris)
{
    idBaris_ = idBaris;
    CmdSimpan->setVisible(false);
    CmdSimpanEdit->setVisible(true);
}

// Copies a stored row into the boxes. A column that is absent or NULL leaves its box as it was, so
// a row with fewer columns can be passed as well. The order matters: direction, then category,
// then amounts.
void DialogEntriBuku::isiDari(const db::Baris& b)
{
    auto ada = [&b](const char* kolom) { return b.ada(L(kolom)) && !b.isNull(L(kolom)); };
    auto teks = [&b](const char* kolom) { return b.teks(L(kolom)).trimmed(); };
    if (ada("Tanggal"))
        TxtTanggal->setDate(b.waktu(QStringLiteral("Tanggal")).date());
    if (ada("Faktur"))
        TxtFaktur->setText(teks("Faktur"));
    // The direction first: its handler fills the category list the category is then set in.
    if (ada("PemasukanPengeluaran"))
        TxtPemasukanPengeluaran->setEditText(teks("PemasukanPengeluaran"));
    if (ada("Kategori"))
        TxtKategori->setEditText(teks("Kategori"));
    if (ada("Keterangan")) {
        const QString k = teks("Keterangan");
        // Has to precede setPlainText, whose textChanged signal runs batasiKeterangan at once. A
        // stored note of 300 characters raises the limit to 300 and loads whole; one of 80 leaves
        // it at 250.
        batasKeterangan_ = std::max(250, int(k.size()));
        TxtKeterangan->setPlainText(k);
    }
    // The amounts come after the direction, because bukaKotakJumlah clears the box it closes and
    // would wipe an amount loaded earlier.
    if (ada("Pemasukan"))
        TxtPemasukan->setText(convert::teksAngka(convert::Val(b.teks(QStringLiteral("Pemasukan")))));
    if (ada("Pengeluaran"))
        TxtPengeluaran->setText(convert::teksAngka(convert::Val(b.teks(QStringLiteral("Pengeluaran")))));
}

// Runs on each change of the note. The cut is made at the end of the text wherever the change was:
// with a limit of 250, a paste that brings the note to 253 characters loses the last three.
void DialogEntriBuku::batasiKeterangan()
{
    const QString t = TxtKeterangan->toPlainText();
    if (t.size() <= batasKeterangan_)
        return;
    // setPlainText would send textChanged again and re-enter this function. It also puts the
    // cursor at the start, hence the move to the end afterwards.
    const QSignalBlocker blok(TxtKeterangan);
    TxtKeterangan->setPlainText(t.left(batasKeterangan_));
    TxtKeterangan->moveCursor(QTextCursor::End);
}

// Opens one amount and closes the other. The closed box is emptied so that a change of direction
// leaves no amount behind in it; the opened one keeps its text. Focus moves on to the category,
// the next thing to fill in.
void DialogEntriBuku::bukaKotakJumlah(QLineEdit* buka, QLineEdit* tutup)
{
    buka->setEnabled(true);
    aturWarnaKotak(buka, Qt::white);
    tutup->setEnabled(false);
    aturWarnaKotak(tutup, palette().color(QPalette::Window));
    tutup->clear();
    TxtKategori->setFocus();
}

// Reacts only to a complete word, ignoring case and surrounding blanks, so "pemasukan " counts and
// "pema" does not. While the word is incomplete the category list and its text are emptied, but
// the amount boxes stay as they were.
void DialogEntriBuku::arahBerubah()
{
    const QString arah = TxtPemasukanPengeluaran->currentText().trimmed();
    if (arah.compare(teksPemasukan(), Qt::CaseInsensitive) == 0) {
        IsiKATEGORI1();
        bukaKotakJumlah(TxtPemasukan, TxtPengeluaran);
    } else if (arah.compare(teksPengeluaran(), Qt::CaseInsensitive) == 0) {
        IsiKATEGORI2();
        bukaKotakJumlah(TxtPengeluaran, TxtPemasukan);
    } else {
        TxtKategori->clear();
        TxtKategori->setEditText(QString());
    }
}

// Reloads the list without losing the category. clear() also empties the edit text, and adding
// items to an empty box puts the first one there, so the text is saved first and put back last,
// even when reading fails.
void DialogEntriBuku::isiKategori(const QString& tabel)
{
    const QString teks = TxtKategori->currentText();
    TxtKategori->clear();
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // The statement is only noted in the shared StrSQL; the names come from bacaKategoriBuku,
        // which is given the table.
        StrSQL = QStringLiteral("SELECT * FROM ") + tabel;
        TxtKategori->addItems(bacaKategoriBuku(*k, tabel));
    } catch (const std::exception&) {
        // The list stays empty; a category may still be typed.
    }
    TxtKategori->setEditText(teks);
}

// Income categories of the dialog's own book; IsiKATEGORI2 is the counterpart for expenses.
void DialogEntriBuku::IsiKATEGORI1()
{
    isiKategori(sifatBuku(bentuk_.buku).kategori1);
}

void DialogEntriBuku::IsiKATEGORI2()
{
    isiKategori(sifatBuku(bentuk_.buku).kategori2);
}

// Locks the entry after a successful save, so the boxes go on showing what was entered when the
// window is printed. Cetak and Keluar are left out on purpose of use: they are still needed.
void DialogEntriBuku::DisableIsian()
{
    for (QWidget* w : std::initializer_list<QWidget*>{CmdKodeAuto, CmdKategori, TxtTanggal, TxtFaktur,
                                                      TxtPemasukanPengeluaran, TxtKategori, TxtKeterangan,
                                                      TxtPemasukan, TxtPengeluaran})
        w->setEnabled(false);
}

// The first processEvents lets the locked state appear before the drawer is addressed. Pending
// clicks are delivered here too, so simpan disables its buttons before calling this.
void DialogEntriBuku::BukaCashDrawer()
{
    QApplication::processEvents();
    BukaCashDrawerSetelahTransaksi();
    QApplication::processEvents();
}

// Builds prefix, date, dash and time from the present clock, not from TxtTanggal; at 14:07:09 the
// part after the dash is 140709. One reading serves both parts, so they agree at midnight. Two
// clicks within the same second give the same number.
void DialogEntriBuku::CmdKodeAuto_Click()
{
    const QDateTime kini = sys::Sekarang();
    TxtFaktur->setText(sifatBuku(bentuk_.buku).awalanNomor + kini.toString(QStringLiteral("ddMMyyyy")) +
                       QLatin1Char('-') + kini.toString(QStringLiteral("HHmmss")));
}

// An editor already open under this name is closed first, so that the new one belongs to this
// dialog.
void DialogEntriBuku::CmdKategori_Click()
{
    const QString nama = L(bentuk_.namaKategori);
    ui::tutupJendela(nama);
    ui::bukaDimiliki(nama, this);
}

// Saves in a fixed order: permission, input check, text lengths, database write, messages, lock.
// Each step before the write may return with the boxes still editable, so the user can correct the
// input and press the button again.
void DialogEntriBuku::simpan(bool edit)
{
    // The message boxes and processEvents below handle events while a save is running, so a second
    // click could arrive here and store the entry twice.
    if (menyimpan_)
        return;
    menyimpan_ = true;
    // Its destructor clears the flag on every way out, early returns and exceptions included.
    // Otherwise one refused input would block all later saves.
    struct Selesai {
        bool* f;
        ~Selesai() { *f = false; }
    } selesai{&menyimpan_};
    // The right is asked for by button name, so adding and changing can be allowed separately.
    if (!IzinkanAksi(this, edit ? "CmdSimpanEdit" : "CmdSimpan"))
        return;

    EntriBuku e;
    const MasukanBuku m{TxtFaktur->text(),          TxtPemasukanPengeluaran->currentText(),
                        TxtKategori->currentText(), TxtKeterangan->toPlainText(),
                        TxtPemasukan->text(),       TxtPengeluaran->text()};
    // periksaMasukanBuku also receives e, which is then used for the write; only date, note length
    // and operator are settled here afterwards.
    if (const std::optional<TolakBuku> tolak = periksaMasukanBuku(m, e)) {
        QString pesan;
        QWidget* fokus = nullptr;
        switch (*tolak) {
        case TolakBuku::Faktur:
            pesan = QStringLiteral("    Isikan faktur    ");
            fokus = TxtFaktur;
            break;
        case TolakBuku::Jenis:
            pesan = QStringLiteral("    Isikan Jenis    ");
            fokus = TxtPemasukanPengeluaran;
            break;
        case TolakBuku::Kategori:
            pesan = QStringLiteral("    Isikan Kategori    ");
            fokus = TxtKategori;
            break;
        case TolakBuku::Keterangan:
            pesan = QStringLiteral("  Isikan keterangan seperlunya   ");
            fokus = TxtKeterangan;
            break;
        case TolakBuku::Nominal:
            pesan = QStringLiteral("    Isikan jumlah nominal    ");
            // The income box gets the focus only if it is open and shown. In the expense book it
            // is neither, so the expense amount is chosen.
            fokus = TxtPemasukan->isEnabled() && !TxtPemasukan->isHidden() ? TxtPemasukan : TxtPengeluaran;
            break;
        case TolakBuku::Pemasukan:
        case TolakBuku::Pengeluaran: {
            // The refusal names only the box, so its text is read again as money to obtain the
            // matching message. This case returns by itself because it also selects the text for
            // retyping.
            QLineEdit* kotak = *tolak == TolakBuku::Pemasukan ? TxtPemasukan : TxtPengeluaran;
            ui::peringatan(convert::pesanAngka(convert::bacaAngka(kotak->text(), convert::JenisAngka::Uang)),
                           QStringLiteral("Input Salah"), this);
            if (kotak->isVisibleTo(this) && kotak->isEnabled()) {
                kotak->setFocus();
                kotak->selectAll();
            }
            return;
        }
        }
        ui::tampilkan({pesan, QString(), ui::Ikon::Tidak}, this);
        // The refused box may be hidden, like the direction in the expense book, or locked; it
        // then gets no focus.
        if (fokus->isVisibleTo(this) && fokus->isEnabled())
            fokus->setFocus();
        return;
    }
    if (!teksMuat({{e.Faktur, TxtFaktur, QStringLiteral("Faktur")},
                   {e.Kategori, TxtKategori, QStringLiteral("Kategori")}},
                  this))
        return;
    e.Tanggal = TxtTanggal->date();
    e.Keterangan = e.Keterangan.left(batasKeterangan_);
    // The user logged in at the time of saving, for a changed row as well as a new one.
    e.Operator = NamaUserAktif;

    // A copy, because an entry may be removed below while the form's own list must stay complete
    // for comparison.
    QStringList pesan = bentuk_.pesanSimpan;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        if (bentuk_.buku == Buku::Kas) {
            if (!edit) {
                simpanKasBaru(*k, e);
            } else if (!ubahKas(*k, idBaris_, e)) {
                pesanTidakDitemukan(this);
                return;
            }
        } else if (!edit) {
            simpanBiayaBaru(*k, e);
        } else {
            switch (ubahBiaya(*k, idBaris_, e)) {
            case HasilUbahBiaya::Diubah:
                break;
            case HasilUbahBiaya::TanpaCermin:
                // The expense itself was changed, so its message remains. The list is now one
                // entry against the form's two, and that difference brings up the not-found
                // message after the successes.
                pesan.removeLast();
                break;
            case HasilUbahBiaya::TidakDitemukan:
                pesanTidakDitemukan(this);
                return;
            }
        }
    } catch (const std::exception& ex) {
        // Returns before the lock below, so the input stays in place for another attempt.
        pesanGagalSimpan(ex, this);
        return;
    }
    // Only after the commit: the messages, the saved state, the drawer.
    for (const QString& p : pesan)
        ui::tampilkan({p, QString(), ui::Ikon::Informasi}, this);
    if (pesan.size() < bentuk_.pesanSimpan.size())
        pesanTidakDitemukan(this); // the expense's cash book row was gone
    // Both buttons are disabled whichever was used: one dialog stores one entry or one change.
    CmdSimpan->setEnabled(false);
    CmdSimpanEdit->setEnabled(false);
    CmdCetak->setEnabled(true);
    CmdKeluar->setText(QStringLiteral("Selesai"));
    DisableIsian();
    // A correction of an existing row does not open the drawer.
    if (!edit)
        BukaCashDrawer();
}

void DialogEntriBuku::CmdSimpan_Click()
{
    simpan(false);
}

void DialogEntriBuku::CmdSimpanEdit_Click()
{
    simpan(true);
}

void DialogEntriBuku::CmdCetak_Click()
{
    print::cetakGambarJendela(this);
}

void DialogEntriBuku::CmdKeluar_Click()
{
    ui::bongkarJendela(this);
}

// The base class decides first, and a refused close changes nothing. After an accepted one the
// category editor is closed along with its dialog and the list is refilled, whether or not
// anything was saved.
void DialogEntriBuku::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (!e->isAccepted())
        return;
    ui::tutupJendela(L(bentuk_.namaKategori));
    utama_.kembalikan();
    isiUlangDaftar(L(bentuk_.namaDaftar));
}

FrmKasInput::FrmKasInput(QWidget* parent) : DialogEntriBuku(kBentukKas, parent) {}

CdBiayaInput::CdBiayaInput(QWidget* parent) : DialogEntriBuku(kBentukBiaya, parent) {}

} // namespace wp
