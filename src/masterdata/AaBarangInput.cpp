// The item record and its entry form.
#include "masterdata/AaBarangInput.h"

#include "masterdata/KodeOtomatis.h"
#include "masterdata/PesanMaster.h"
#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Bingkai.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Tombol.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "shell/HakAkses.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QVariantMap>


namespace wp {

using convert::teksAngka;
using convert::Val;
using ui::letakkan;

namespace {

// A caption whose blanks carry its last letter ("%") past the box laid over it: the substitute
// font's blanks are narrower than the design's, so the caption ends just past the box instead,
// its text set to the right.
void tandaSetelahKotak(QLabel* l, const QWidget* kotak)
{
    const QFontMetrics fm(l->font());
    const QString t = l->text();
    // The caption should end 3 pixels past the box plus the width of its last letter. With the box
    // ending at 263 and a "%" 12 wide that is 278; a caption starting at 232 whose text is 40 wide
    // ends at 272, so it is widened to 47 and set to the right. One 90 wide already passes the box
    // and is left alone. Both positions are compared directly, so caption and box must share a
    // parent.
    const int kanan = kotak->geometry().right() + 3 + fm.horizontalAdvance(t.right(1));
    if (l->x() + fm.horizontalAdvance(t) > kanan)
        return;
    l->resize(kanan - l->x() + 1, l->height());
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

const QString kNama = QStringLiteral("AaBarangInput");
const QString kTanpaExpired = QStringLiteral("Tanpa expired");
const QString kKodeGanda = QStringLiteral("Barang dengan kode / barcode yang sama sudah ada dalam daftar   ");
const QString kTersimpan = QStringLiteral("Data barang berhasil disimpan  ");

// Runs one step and swallows its exception, so that a failed step does not stop those after it.
// Without a database the form still opens, with empty lists, and the supplier look-up does not
// throw out of a signal handler.
template <class F>
void langkah(F&& kerja)
{
    try {
        kerja();
    } catch (const std::exception&) {
    }
}

// A recompute writes a box only when its text changes, so the 10 ms ticks cause no Change events.
void tulis(QLineEdit* e, const QString& teks)
{
    if (e->text() != teks)
        e->setText(teks);
}

QComboBox* buatCombo(QWidget* induk, const char* nama)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(QString::fromLatin1(nama));
    c->setEditable(true);
    // Pressing Enter on a typed text does not add it to the list; the text itself is still what
    // gets saved.
    c->setInsertPolicy(QComboBox::NoInsert);
    // A plain drop-down list: typed text stays as typed, never completed from the list.
    c->setCompleter(nullptr);
    c->setMaxVisibleItems(15);
    return c;
}

// Refills a combo's list without its Change event firing for the entries being added.
void isiCombo(QComboBox* c, const QString& sql, const QString& kolom, bool pertahankanTeks)
{
    const QString teks = c->currentText();
    QSignalBlocker blok(c);
    c->clear();
    // The destructor puts the text back on the normal way out and also when the query throws, so a
    // failed refill empties the list but not a text that was to be kept. Being declared after the
    // signal blocker it is destroyed before it, so the restored text causes no Change event
    // either. The index is cleared first because Qt selects the first entry added to an empty box,
    // and clearing it wipes the edit text.
    struct Akhir {
        QComboBox* c;
        QString teks;
        ~Akhir()
        {
            c->setCurrentIndex(-1);
            c->setEditText(teks);
        }
    } akhir{c, pertahankanTeks ? teks : QString()};
    const db::KoneksiPtr k = KoneksiDatabase;
    const db::Rows rows = k->query(sql);
    for (const db::Baris b : rows)
        c->addItem(b.teks(kolom));
}

// The focus goes to the refused field after the message, so the user can correct it at once.
void pesanPeriksa(const QString& teks, QWidget* fokus, QWidget* induk)
{
    ui::tampilkan({teks, QString(), ui::Ikon::Tidak}, induk);
    fokus->setFocus();
}

QVariant nilaiPeta(const QVariantMap& peta, const QString& kolom)
{
    // The map's own look-up tells case apart while column names do not, hence the walk. An invalid
    // result means the column was not recorded, which stokHargaDiubah reads as a stored NULL.
    for (auto it = peta.begin(); it != peta.end(); ++it)
        if (it.key().compare(kolom, Qt::CaseInsensitive) == 0)
            return it.value();
    return {};
}

}  // namespace

// The one date written for "no expiry". The limit below it is for reading: an item stored with
// 8888-12-31 counts as having none, and the form's first tick turns its date into 9999-12-31.
QDate tanggalTanpaExpired() { return QDate(9999, 12, 31); }
QDate batasTanpaExpired() { return QDate(8888, 12, 31); }

// The columns that sales, purchases and stock counts may also change while an item is being
// edited. An edit writes them back only when its user changed them.
const QStringList& kolomStokHarga()
{
    static const QStringList kolom{QStringLiteral("HargaBeli"), QStringLiteral("HargaJual"),
                                   QStringLiteral("HargaJual2"), QStringLiteral("Jumlah")};
    return kolom;
}

// ---- the record ---------------------------------------------------------------------------------

HasilSimpanBarang tambahBarang(db::Koneksi& k, const DataBarang& b)
{
    // Whether the code is taken is left to the table's key rather than asked beforehand, so two
    // workstations adding the same code at once cannot both pass a check. The refused key becomes
    // a result for the caller to word; other failures are thrown on.
    try {
        // The values follow the order of the fifteen columns, so a new column needs its name, its
        // placeholder and its value in the same place. Amounts are stored as number texts.
        k.execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama, Kategori, Satuan, HargaBeli, HargaJual, "
                                 "HargaJual2, Qty, Jumlah, SuplierKode, SuplierNama, StokMin, Expired, Lokasi, "
                                 "DiskonPersen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {b.Kode, b.Nama, b.Kategori, b.Satuan, teksAngka(b.HargaBeli), teksAngka(b.HargaJual),
                   teksAngka(b.HargaJual2), teksAngka(b.Qty), teksAngka(b.Jumlah), b.SuplierKode, b.SuplierNama,
                   teksAngka(b.StokMin), b.Expired, b.Lokasi, teksAngka(b.DiskonPersen)});
    } catch (const db::DbError& e) {
        if (e.jenis() == db::JenisGalat::KunciGanda)
            return HasilSimpanBarang::KodeGanda;
        throw;
    }
    return HasilSimpanBarang::Tersimpan;
}

// Builds the UPDATE from the eleven columns an edit always writes plus those of the four stock and
// price columns named in stokHargaDiubah. With just HargaJual named, twelve columns are set and
// Jumlah is left out, so a sale posted while the form was open keeps its effect on the stock.
HasilSimpanBarang ubahBarang(db::Koneksi& k, const QString& kodeLama, const DataBarang& b,
                             const QStringList& stokHargaDiubah)
{
    QStringList set;
    QVariantList nilai;
    // The name and its value are added together, which keeps the n-th placeholder matched to the
    // n-th value whichever columns are left out.
    auto kolom = [&](const char* nama, const QVariant& v) {
        set << QString::fromLatin1(nama) + QStringLiteral(" = ?");
        nilai << v;
    };
    auto kolomBilaDiubah = [&](const char* nama, double v) {
        if (stokHargaDiubah.contains(QString::fromLatin1(nama), Qt::CaseInsensitive))
            kolom(nama, teksAngka(v));
    };
    // The code itself can be changed by an edit, so the row has to be found by its former code and
    // not by this one.
    kolom("Kode", b.Kode);
    kolom("Nama", b.Nama);
    kolom("Kategori", b.Kategori);
    kolom("Satuan", b.Satuan);
    kolomBilaDiubah("HargaBeli", b.HargaBeli);
    kolomBilaDiubah("HargaJual", b.HargaJual);
    kolomBilaDiubah("HargaJual2", b.HargaJual2);
    kolom("Qty", teksAngka(b.Qty));
    kolomBilaDiubah("Jumlah", b.Jumlah);
    kolom("SuplierKode", b.SuplierKode);
    kolom("SuplierNama", b.SuplierNama);
    kolom("StokMin", teksAngka(b.StokMin));
    kolom("Expired", b.Expired);
    kolom("Lokasi", b.Lokasi);
    kolom("DiskonPersen", teksAngka(b.DiskonPersen));
    // Added last, because the WHERE placeholder stands after those of the SET list.
    nilai << kodeLama;
    qint64 berubah = 0;
    try {
        berubah = k.execute(QStringLiteral("UPDATE MASTERBARANG SET ") + set.join(QStringLiteral(", ")) +
                                QStringLiteral(" WHERE Kode = ?"),
                            nilai);
    } catch (const db::DbError& e) {
        if (e.jenis() == db::JenisGalat::KunciGanda)
            return HasilSimpanBarang::KodeGanda;
        throw;
    }
    return berubah > 0 ? HasilSimpanBarang::Tersimpan : HasilSimpanBarang::TidakDitemukan;
}

// ---- the entry form -----------------------------------------------------------------------------

AaBarangInput::AaBarangInput(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(kNama);
    // Closing deletes the form, so the next opening builds a new one and no entry carries over.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Input Data Barang"));
    setFixedSize(ui::twip(9720), ui::twip(6120));
    ui::pusatkanDiLayar(this);

    // The timers, the shortcuts and Form_Load all use these controls, so they are built first.
    bangunKontrol();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // The profit and expiry displays are recomputed by polling instead of by a signal from each
    // box. Values the list window writes into the form are therefore picked up in the same way as
    // typed ones.
    Timer1->setInterval(10);
    connect(Timer1, &QTimer::timeout, this, &AaBarangInput::Timer1_Timer);
    TimerExpired = new QTimer(this);
    TimerExpired->setObjectName(QStringLiteral("TimerExpired"));
    TimerExpired->setInterval(10);
    connect(TimerExpired, &QTimer::timeout, this, &AaBarangInput::TimerExpired_Timer);

    keyPreview_ = new ui::KeyPreview(this);
    keyPreview_->kombinasi(Qt::Key_K, [this] { CmdKeluar_Click(); });
    // One shortcut serves both save buttons. It asks isHidden and not isVisible, because isVisible
    // is also false while the window itself is not shown; isHidden tells just which button was
    // switched off.
    keyPreview_->kombinasi(Qt::Key_S, [this] {
        if (!CmdSimpan->isHidden())
            CmdSimpan_Click();
        else if (!CmdSimpanEdit->isHidden())
            CmdSimpanEdit_Click();
    });
    ui::KeyPreview::lepasSemuaMnemonik(this);

    Form_Load();
}

// Lays out the form in frames, with positions counted from the control's own parent. The object
// names are more than labels: the list window finds the boxes and save buttons by them when it
// opens the form for an edit, so a name changed here must be changed there too.
void AaBarangInput::bangunKontrol()
{
    auto label = [](QWidget* induk, const char* nama, const QString& teks, int kiri, int atas, int lebar) {
        auto* l = new QLabel(teks, induk);
        l->setObjectName(QString::fromLatin1(nama));
        letakkan(l, kiri, atas, lebar, 345);
        return l;
    };
    auto kotak = [](QWidget* induk, const char* nama, int kiri, int atas, int lebar) {
        auto* e = new QLineEdit(induk);
        e->setObjectName(QString::fromLatin1(nama));
        letakkan(e, kiri, atas, lebar, 345);
        return e;
    };
    auto bingkai = [this](const char* nama, int kiri, int atas, int lebar, int tinggi) {
        auto* g = new QGroupBox(this);
        g->setObjectName(QString::fromLatin1(nama));
        letakkan(g, kiri, atas, lebar, tinggi);
        return g;
    };
    // A read-only box also gives up the focus, so neither Tab nor a click lands in a field that is
    // merely computed. The supplier's name loses its frame but stays editable.
    auto tanpaBingkai = [](QLineEdit* e, bool hanyaBaca) {
        e->setFrame(false);
        e->setReadOnly(hanyaBaca);
        if (hanyaBaca)
            e->setFocusPolicy(Qt::NoFocus);
    };

    Frame1 = bingkai("Frame1", 120, 60, 9480, 1620);
    label(Frame1, "Label1", QStringLiteral("Kode"), 240, 240, 1500);
    TxtKode = kotak(Frame1, "TxtKode", 1800, 240, 3000);
    CmdKodeAuto = buatTombol(Frame1, QStringLiteral("CmdKodeAuto"), QStringLiteral("Auto"));
    letakkan(CmdKodeAuto, 4920, 240, 855, 345);
    label(Frame1, "Label2", QStringLiteral("Nama"), 240, 660, 1500);
    TxtNama = kotak(Frame1, "TxtNama", 1800, 660, 7440);
    label(Frame1, "Label3", QStringLiteral("Kategori"), 240, 1080, 1500);
    TxtKategori = buatCombo(Frame1, "TxtKategori");
    letakkan(TxtKategori, 1800, 1080, 2880, 345);
    CmdKategori = buatTombol(Frame1, QStringLiteral("CmdKategori"), QString());
    CmdKategori->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui::namaiTombolGambar(CmdKategori, QStringLiteral("Daftar Kategori"));
    letakkan(CmdKategori, 4740, 1080, 420, 345);
    label(Frame1, "Label4", QStringLiteral("Satuan"), 5400, 1080, 1000);
    TxtSatuan = buatCombo(Frame1, "TxtSatuan");
    letakkan(TxtSatuan, 6360, 1080, 2340, 345);
    CmdSatuan = buatTombol(Frame1, QStringLiteral("CmdSatuan"), QString());
    CmdSatuan->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ui::namaiTombolGambar(CmdSatuan, QStringLiteral("Daftar Satuan"));
    letakkan(CmdSatuan, 8760, 1080, 420, 345);

    Frame2 = bingkai("Frame2", 120, 1740, 5040, 2460);
    label(Frame2, "Label5", QStringLiteral("Harga Beli"), 240, 240, 1920);
    TxtHargaBeli = kotak(Frame2, "TxtHargaBeli", 2160, 240, 1200);
    label(Frame2, "Label6", QStringLiteral("Stok (Jumlah)"), 240, 660, 1920);
    TxtJumlah = kotak(Frame2, "TxtJumlah", 2160, 660, 1200);
    label(Frame2, "Label7", QStringLiteral("Harga Jual Ecer"), 240, 1080, 1920);
    TxtHargaJual = kotak(Frame2, "TxtHargaJual", 2160, 1080, 1200);
    // The blanks in the caption leave room for the box, which is created after it and therefore
    // lies on top. The caption is adjusted once both are placed, since that reads their geometry.
    QLabel* laba = label(Frame2, "Label8", QStringLiteral("Laba               %"), 3480, 1080, 1500);
    TxtLaba = kotak(Frame2, "TxtLaba", 3960, 1080, 600);
    tanpaBingkai(TxtLaba, true);
    tandaSetelahKotak(laba, TxtLaba);
    label(Frame2, "Label9", QStringLiteral("Harga Jual Grosir"), 240, 1500, 1920);
    TxtHargaJual2 = kotak(Frame2, "TxtHargaJual2", 2160, 1500, 1200);
    QLabel* laba2 = label(Frame2, "Label10", QStringLiteral("Laba               %"), 3480, 1500, 1500);
    TxtLaba2 = kotak(Frame2, "TxtLaba2", 3960, 1500, 600);
    tanpaBingkai(TxtLaba2, true);
    tandaSetelahKotak(laba2, TxtLaba2);
    label(Frame2, "Label11", QStringLiteral("Qty minimum grosir"), 240, 1920, 1920);
    TxtQty = kotak(Frame2, "TxtQty", 2160, 1920, 1200);

    Frame3 = bingkai("Frame3", 5280, 1740, 4320, 2460);
    label(Frame3, "Label12", QStringLiteral("Suplier"), 180, 240, 1000);
    TxtSuplierKode = buatCombo(Frame3, "TxtSuplierKode");
    letakkan(TxtSuplierKode, 1200, 240, 2940, 345);
    TxtSuplierNama = kotak(Frame3, "TxtSuplierNama", 1200, 660, 2940);
    tanpaBingkai(TxtSuplierNama, false);
    label(Frame3, "Label13", QStringLiteral("Stok Min."), 180, 1080, 1000);
    TxtStokMin = kotak(Frame3, "TxtStokMin", 1200, 1080, 1200);
    label(Frame3, "Label14", QStringLiteral("Lokasi"), 180, 1500, 1000);
    TxtLokasi = kotak(Frame3, "TxtLokasi", 1200, 1500, 2940);
    QLabel* diskon =
        label(Frame3, "Label15", QStringLiteral("Diskon                       %"), 180, 1920, 2700);
    TxtDiskonPersen = kotak(Frame3, "TxtDiskonPersen", 1200, 1920, 900);
    tandaSetelahKotak(diskon, TxtDiskonPersen);

    Frame4 = bingkai("Frame4", 120, 4260, 9480, 780);
    label(Frame4, "Label16", QStringLiteral("Expired"), 240, 240, 1000);
    Cexpired = new QCheckBox(Frame4);
    Cexpired->setObjectName(QStringLiteral("Cexpired"));
    ui::namaiTombolGambar(Cexpired, QStringLiteral("Expired"));
    letakkan(Cexpired, 1260, 240, 300, 345);
    TxtExpired = new QDateEdit(Frame4);
    TxtExpired->setObjectName(QStringLiteral("TxtExpired"));
    TxtExpired->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TxtExpired->setCalendarPopup(true);
    // The maximum has to admit the "no expiry" date itself, or the box could not hold it.
    TxtExpired->setMaximumDate(tanggalTanpaExpired());
    letakkan(TxtExpired, 1620, 240, 1800, 345);
    LblExpired = kotak(Frame4, "LblExpired", 3600, 240, 2400);
    tanpaBingkai(LblExpired, true);

    CmdSimpan = buatTombol(this, QStringLiteral("CmdSimpan"), QStringLiteral("&Simpan"));
    letakkan(CmdSimpan, 6360, 5280, 1455, 435);
    // Placed exactly over CmdSimpan and hidden, so a form shown as built is in its adding state
    // until the list window switches it.
    CmdSimpanEdit = buatTombol(this, QStringLiteral("CmdSimpanEdit"), QStringLiteral("&Simpan"));
    letakkan(CmdSimpanEdit, 6360, 5280, 1455, 435);
    CmdSimpanEdit->hide();
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("&Keluar"));
    letakkan(CmdKeluar, 7980, 5280, 1455, 435);

    // The typing order, which differs from the order of creation: the supplier's name and the
    // expiry controls come after the discount. The last three boxes take no focus, so Tab passes
    // over them.
    const QList<QWidget*> urutan{TxtKode,     TxtNama,    TxtKategori,     TxtSatuan,     TxtHargaBeli,
                                 TxtJumlah,   TxtHargaJual, TxtHargaJual2, TxtQty,        TxtSuplierKode,
                                 TxtStokMin,  TxtLokasi,  TxtDiskonPersen, Cexpired,      TxtSuplierNama,
                                 TxtExpired,  LblExpired, TxtLaba,         TxtLaba2};
    for (int i = 1; i < urutan.size(); ++i)
        setTabOrder(urutan.at(i - 1), urutan.at(i));

    connect(CmdKodeAuto, &QPushButton::clicked, this, &AaBarangInput::CmdKodeAuto_Click);
    connect(CmdKategori, &QPushButton::clicked, this, &AaBarangInput::CmdKategori_Click);
    connect(CmdSatuan, &QPushButton::clicked, this, &AaBarangInput::CmdSatuan_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &AaBarangInput::CmdSimpan_Click);
    connect(CmdSimpanEdit, &QPushButton::clicked, this, &AaBarangInput::CmdSimpanEdit_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &AaBarangInput::CmdKeluar_Click);
    // toggled also fires when code changes the state, not just on a click. Code that must set the
    // box without moving the date therefore blocks its signals first.
    connect(Cexpired, &QCheckBox::toggled, this, &AaBarangInput::Cexpired_Change);
    // Two signals are needed: the first follows typing and texts set by code, the second a choice
    // from the list, including choosing the entry already shown, where the text does not change.
    connect(TxtSuplierKode, &QComboBox::editTextChanged, this, &AaBarangInput::TxtSuplierKode_Change);
    connect(TxtSuplierKode, &QComboBox::activated, this, &AaBarangInput::TxtSuplierKode_Change);
    // Enter, which barcode scanners commonly send after a code, moves on to the name; with an
    // empty code the focus stays.
    connect(TxtKode, &QLineEdit::returnPressed, this, [this] {
        if (!TxtKode->text().isEmpty())
            TxtNama->setFocus();
    });
}

void AaBarangInput::Form_Load()
{
    langkah([this] {
        const QColor input = ui::warnaTema(QStringLiteral("Input"));
        ui::aturLatar(this, input);
        for (QGroupBox* g : {Frame1, Frame2, Frame3, Frame4})
            ui::aturLatar(g, input);
    });
    // The connection is opened before the three lists that read through it. Each stands in its own
    // step, so a missing category table still leaves the units and suppliers filled.
    langkah([] { BukaKoneksi(); });
    langkah([this] { IsiKategori(); });
    langkah([this] { IsiSatuan(); });
    langkah([this] { IsiSuplier(); });

    // A new item starts without expiry; the cashier treats any real date as a warning date.
    {
        QSignalBlocker blok(Cexpired);
        Cexpired->setChecked(false);
    }
    TxtExpired->setDate(tanggalTanpaExpired());
    LblExpired->setText(kTanpaExpired);
    TxtLaba->setText(QStringLiteral("0"));
    TxtLaba2->setText(QStringLiteral("0"));
    TxtKode->setFocus();

    // Started last, and no tick can come before control returns to the event loop. For an edit
    // that is after the list window has written the stored row, so the first tick finds the stored
    // date and not the default set above.
    Timer1->start();
    TimerExpired->start();
}

void AaBarangInput::IsiKategori()
{
    // The typed text is kept, so the list can be refilled in the middle of an entry without losing
    // it.
    isiCombo(TxtKategori, QStringLiteral("SELECT * FROM Kategori"), QStringLiteral("Kategori"), true);
}

void AaBarangInput::IsiSatuan()
{
    isiCombo(TxtSatuan, QStringLiteral("SELECT * FROM Satuan"), QStringLiteral("Satuan"), true);
}

void AaBarangInput::IsiSuplier()
{
    // This refill empties the box, unlike the other two. The signals are blocked meanwhile, so it
    // starts no supplier look-up.
    isiCombo(TxtSuplierKode, QStringLiteral("SELECT Kode FROM MASTERSUPLIER ORDER BY Kode"), QStringLiteral("Kode"),
             false);
}

void AaBarangInput::Timer1_Timer()
{
    const double beli = Val(TxtHargaBeli->text());
    QString laba = QStringLiteral("0");
    QString laba2 = QStringLiteral("0");
    // Profit is a percentage of the purchase price: bought at 8000 and sold at 10000 gives 2000 /
    // 8000, so 25, and a wholesale price of 9000 gives 12.5. A purchase price that is empty or 0
    // would divide by zero, so both percentages then stay at 0.
    if (beli != 0) {
        laba = teksAngka(convert::Round((Val(TxtHargaJual->text()) - beli) / beli * 100, 2));
        laba2 = teksAngka(convert::Round((Val(TxtHargaJual2->text()) - beli) / beli * 100, 2));
    }
    tulis(TxtLaba, laba);
    tulis(TxtLaba2, laba2);
}

void AaBarangInput::TimerExpired_Timer()
{
    const QDate tanggal = TxtExpired->date();
    // The limit itself already means no expiry, so a real date lies strictly before it.
    const bool adaExpired = tanggal < batasTanpaExpired();
    // The first tick takes over the date the form was opened with. Its signals are blocked because
    // ticking the box would otherwise run Cexpired_Change and replace a stored date with one a
    // year from today.
    if (expiredBelumDibaca_) {
        expiredBelumDibaca_ = false;
        QSignalBlocker blok(Cexpired);
        Cexpired->setChecked(adaExpired);
        // Every date from the limit on means no expiry; it shows and is stored as the one such date.
        if (!adaExpired)
            TxtExpired->setDate(tanggalTanpaExpired());
    } else {
        Cexpired->setChecked(adaExpired);  // the box's own effect runs only when its state changes
    }
    // Read again because either branch above may just have set another date, and the text beside
    // it has to match the new one.
    const QDate sekarang = TxtExpired->date();
    tulis(LblExpired, sekarang < batasTanpaExpired() ? convert::formatTanggal(sekarang, QStringLiteral("dd-MMM-yyyy"))
                                                     : kTanpaExpired);
}

void AaBarangInput::Cexpired_Change(bool dicentang)
{
    // Ticking proposes 365 days from today, so 1 March 2025 gives 1 March 2026. Unticking returns
    // to the "no expiry" date. The text beside the date is left to the next timer tick.
    TxtExpired->setDate(dicentang ? sys::HariIni().addDays(365) : tanggalTanpaExpired());
}

void AaBarangInput::TxtSuplierKode_Change()
{
    // This runs while the code is still being typed, so a failed query is ignored instead of
    // raising a message per keystroke.
    langkah([this] {
        const db::KoneksiPtr k = KoneksiDatabase;
        const db::Rows rows = k->query(QStringLiteral("SELECT Nama FROM MASTERSUPLIER WHERE Kode = ?"),
                                       {TxtSuplierKode->currentText().trimmed()});
        // An unknown or half-typed code leaves the name as it stands, which lets a name typed by
        // hand survive.
        if (!rows.empty())
            TxtSuplierNama->setText(rows.at(0).teks(QStringLiteral("Nama")));
    });
}

void AaBarangInput::CmdKodeAuto_Click()
{
    // When no code is returned, the one already in the box is kept.
    if (const std::optional<QString> kode =
            AmbilKodeAuto(QStringLiteral("KodeBarang"), QStringLiteral("BRG"), 4, this))
        TxtKode->setText(*kode);
}

void AaBarangInput::CmdKategori_Click() { bukaDialog(QStringLiteral("AaBarangKategori")); }

void AaBarangInput::CmdSatuan_Click() { bukaDialog(QStringLiteral("AaBarangSatuan")); }

// The dialog is owned by this form. closeEvent closes the two dialogs by name, so another one
// opened through here has to be added there.
void AaBarangInput::bukaDialog(const QString& nama)
{
    ui::bukaDimiliki(nama, this);
}

// Reads the form into a record, stopping at the first field that fails: it shows that field's
// message, puts the focus there and returns nullopt. Both saves call it before they touch the
// database, so a refused entry changes nothing stored.
std::optional<DataBarang> AaBarangInput::periksaIsian()
{
    DataBarang b;
    b.Kode = TxtKode->text().trimmed();
    if (b.Kode.isEmpty()) {
        pesanPeriksa(QStringLiteral("    Isikan barcode / kode barang   "), TxtKode, this);
        return std::nullopt;
    }
    b.Nama = TxtNama->text().trimmed();
    if (b.Nama.isEmpty()) {
        pesanPeriksa(QStringLiteral("    Isikan nama barang    "), TxtNama, this);
        return std::nullopt;
    }
    // The four amounts the checks name must be plain positive numbers; each refusal is the field's own.
    // Grouped thousands in a price and overlong amounts get the shared rule's message instead.
    struct Wajib {
        QLineEdit* kotak;
        double* nilai;
        const char* pesan;
        convert::JenisAngka jenis;
    };
    // The pointers lead into the local record, so the loop stores each amount as soon as it
    // passes. The order of the entries is the order in which the refusals appear.
    const Wajib wajib[] = {
        {TxtHargaBeli, &b.HargaBeli, "  Isikan harga beli    ", convert::JenisAngka::Uang},
        {TxtHargaJual, &b.HargaJual, "  Isikan harga jual    ", convert::JenisAngka::Uang},
        {TxtHargaJual2, &b.HargaJual2, "  Isikan harga jual2    ", convert::JenisAngka::Uang},
        {TxtQty, &b.Qty, "  Isikan qty minimum grosir    ", convert::JenisAngka::Jumlah},
    };
    for (const Wajib& w : wajib) {
        const convert::BacaanAngka v = convert::bacaAngka(w.kotak->text(), w.jenis);
        // These two faults are asked about first, because the check below would answer them with
        // the field's general "fill in" message and not say what is wrong with the number.
        if (v.salah == convert::SalahAngka::Ribuan || v.salah == convert::SalahAngka::TerlaluPanjang) {
            ui::peringatan(convert::pesanAngka(v), QStringLiteral("Input Salah"), this);
            w.kotak->setFocus();
            return std::nullopt;
        }
        // Zero is refused along with negative amounts. The test for a missing number comes first,
        // so the value is read only when there is one.
        if (!v || *v.nilai <= 0) {
            pesanPeriksa(QString::fromLatin1(w.pesan), w.kotak, this);
            return std::nullopt;
        }
        *w.nilai = *v.nilai;
    }
    // The optional amounts: empty reads 0; the stock may stand below zero after an oversold day.
    struct Pilihan {
        QLineEdit* kotak;
        double* nilai;
        bool bolehNegatif;
    };
    // The discount is allowed to read as negative so that -5 reaches the range check below and
    // gets its message about 0 to 100 percent. A negative minimum stock is refused by the number
    // rule itself.
    const Pilihan pilihan[] = {
        {TxtJumlah, &b.Jumlah, true},
        {TxtStokMin, &b.StokMin, false},
        {TxtDiskonPersen, &b.DiskonPersen, true},
    };
    for (const Pilihan& p : pilihan) {
        const QString teks = p.kotak->text().trimmed();
        const convert::BacaanAngka v = convert::bacaAngka(teks, convert::JenisAngka::Jumlah, p.bolehNegatif);
        // An empty field is not an error here, although it holds no number; a text that is not a
        // number is refused and never quietly stored as 0.
        if (!teks.isEmpty() && !v) {
            ui::peringatan(convert::pesanAngka(v), QStringLiteral("Input Salah"), this);
            p.kotak->setFocus();
            return std::nullopt;
        }
        *p.nilai = v.nilai.value_or(0);
    }
    // Both ends are accepted: 0 is no discount and 100 is the whole price.
    if (b.DiskonPersen < 0 || b.DiskonPersen > 100) {
        ui::peringatan(QStringLiteral("Diskon harus antara 0 sampai 100 persen"), QStringLiteral("Input Salah"), this);
        TxtDiskonPersen->setFocus();
        return std::nullopt;
    }
    b.Kategori = TxtKategori->currentText().trimmed();
    b.Satuan = TxtSatuan->currentText().trimmed();
    b.SuplierKode = TxtSuplierKode->currentText().trimmed();
    b.SuplierNama = TxtSuplierNama->text().trimmed();
    b.Expired = TxtExpired->date();
    b.Lokasi = TxtLokasi->text().trimmed();
    return b;
}

// Names the stock and price columns whose value differs from what the list window wrote into the
// form. If Jumlah began as 20 and only HargaJual went from 1500 to 1600, the result is HargaJual
// alone; a stock that a sale has meanwhile brought to 17 then stays 17. Numbers are compared, not
// texts, so 1500 retyped as 1500.0 is no change.
QStringList AaBarangInput::stokHargaDiubah(const DataBarang& b) const
{
    const QVariant awal = property("nilaiAwal");
    if (!awal.isValid())
        return kolomStokHarga();  // nothing says what the fields held when the edit began
    const QVariantMap peta = awal.toMap();
    struct Isian {
        const char* kolom;
        QLineEdit* kotak;
        double nilai;
    };
    const Isian isian[] = {
        {"HargaBeli", TxtHargaBeli, b.HargaBeli},
        {"HargaJual", TxtHargaJual, b.HargaJual},
        {"HargaJual2", TxtHargaJual2, b.HargaJual2},
        {"Jumlah", TxtJumlah, b.Jumlah},
    };
    QStringList diubah;
    for (const Isian& i : isian) {
        const QVariant asal = nilaiPeta(peta, QString::fromLatin1(i.kolom));
        // A stored NULL left its field empty: it counts as changed once something is typed there.
        const bool berubah = asal.isValid() ? i.nilai != Val(asal.toString()) : !i.kotak->text().trimmed().isEmpty();
        if (berubah)
            diubah << QString::fromLatin1(i.kolom);
    }
    return diubah;
}

QString AaBarangInput::kodeAsal() const
{
    // The code as it was read when the edit began comes first, since the box may by now hold a new
    // one.
    const QVariant kode = nilaiPeta(property("nilaiAwal").toMap(), QStringLiteral("Kode"));
    if (kode.isValid())
        return kode.toString();
    // The list's selected row: the disabled main window keeps it unchanged while this window is open.
    if (QWidget* daftar = ui::jendela(QStringLiteral("AaBarang")))
        if (auto* lv = daftar->findChild<QAbstractItemView*>(QStringLiteral("LV1")))
            if (const QModelIndex i = lv->currentIndex(); i.isValid())
                return i.siblingAtColumn(1).data().toString();
    return QString();
}

void AaBarangInput::CmdSimpan_Click()
{
    if (!IzinkanAksi(this, "CmdSimpan"))
        return;
    const std::optional<DataBarang> b = periksaIsian();
    if (!b)
        return;
    // The lambda refers to the local record, which is sound because simpanDengan runs it before it
    // returns.
    simpanDengan([&](db::Koneksi& k) { return tambahBarang(k, *b); });
}

void AaBarangInput::CmdSimpanEdit_Click()
{
    if (!IzinkanAksi(this, "CmdSimpanEdit"))
        return;
    const std::optional<DataBarang> b = periksaIsian();
    if (!b)
        return;
    // The former code and the changed columns are worked out at the moment of saving, inside
    // simpanDengan's try block, so they reflect the form's final contents.
    simpanDengan([&](db::Koneksi& k) { return ubahBarang(k, kodeAsal(), *b, stokHargaDiubah(*b)); });
}

void AaBarangInput::simpanDengan(const std::function<HasilSimpanBarang(db::Koneksi&)>& simpan)
{
    // The message follows the kind of failure: only a refused key is the same code; a lost connection,
    // a busy database or an over-long text get the shared texts (the entry stays for another try).
    HasilSimpanBarang hasil;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        hasil = simpan(*k);
    } catch (const std::exception& e) {
        pesanGagalSimpan(e, this);
        TxtKode->setFocus();
        return;
    }
    // Success alone closes the form. A code already in use returns the focus to the code box, and
    // an item no longer found is reported; in both cases what was typed stays on the screen.
    switch (hasil) {
    case HasilSimpanBarang::Tersimpan:
        selesaiTersimpan();
        return;
    case HasilSimpanBarang::KodeGanda:
        pesanPeriksa(kKodeGanda, TxtKode, this);
        return;
    case HasilSimpanBarang::TidakDitemukan:
        pesanTidakDitemukan(this);
        return;
    }
}

void AaBarangInput::selesaiTersimpan()
{
    ui::tampilkan({kTersimpan, QString(), ui::Ikon::Informasi}, this);
    // The list may not be open, and then there is nothing to refill.
    if (QWidget* daftar = ui::jendela(QStringLiteral("AaBarang"))) {
        // A refill method the window's meta-object knows is called by name; otherwise the shared
        // list class is called directly. The direct connection makes the call run at once, so the
        // list is refilled before this form closes.
        if (daftar->metaObject()->indexOfMethod("IsiLV1()") >= 0)
            QMetaObject::invokeMethod(daftar, "IsiLV1", Qt::DirectConnection);
        else if (auto* jd = qobject_cast<ui::JendelaDaftar*>(daftar))
            jd->IsiLV1();
    }
    // Closing comes last because the form deletes itself on close.
    tutup();
}

void AaBarangInput::CmdKeluar_Click() { tutup(); }

void AaBarangInput::tutup()
{
    ui::bongkarJendela(this);
}

void AaBarangInput::closeEvent(QCloseEvent* e)
{
    // The base class decides first whether the close is accepted. If it is refused the form stays
    // in use, so its timers must go on running and its dialogs stay open.
    QWidget::closeEvent(e);
    if (!e->isAccepted())
        return;
    // The form may be deleted a little after it closes; stopping the timers keeps them from
    // ticking in between.
    Timer1->stop();
    TimerExpired->stop();
    // A category or unit dialog does not outlive the window it fills.
    ui::tutupJendela(QStringLiteral("AaBarangKategori"));
    ui::tutupJendela(QStringLiteral("AaBarangSatuan"));
    utama_.kembalikan();
}

}  // namespace wp
