// The purchase entry window: its controls and layout, its lifecycle and keys, the supplier and
// terms, the entry line and its checks, the totals and the large display, and the save.
#include "purchases/BbBeli.h"

#include "masterdata/BukaDialogMaster.h"
#include "masterdata/CariMaster.h"
#include "masterdata/MasterSuplier.h"
#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/db/Koneksi.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "purchases/BbBeliBack.h"
#include "purchases/HitunganPembelian.h"
#include "purchases/PostingPembelian.h"
#include "documents/BagianEntri.h"
#include "documents/Termin.h"
#include "documents/TataEntri.h"
#include "shell/PengaturanToko.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

#include <optional>

namespace wp {

using convert::teksAngka;
using convert::Val;
using ui::letakkan;

namespace {

// The term text that stands for cash. It is the first choice of the terms box, and
// BersihkanIsianBaru compares the box against it to decide how to start a new purchase.
const QString kTunai = QStringLiteral("TUNAI");
// Filler the three supplier lines are built with. Form_Load runs BersihkanIsianBaru before the
// constructor ends, and that empties them again.
const QString kStrip = QStringLiteral("- - - - - - - - - - - - - - - - - - - - - - - - -");

constexpr int kLebar = 14550; // client width, twips

QFont verdana(double ukuran, bool tebal = false)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSizeF(ukuran);
    f.setBold(tebal);
    return f;
}

using namespace entri;

// Makes a caption at a position in twips. With w left at 0 the label takes the size of its text in
// the font set here, so a caller that changes the font afterwards has to call adjustSize() again,
// as Label3, LblJatuhTempo and Label7 do; otherwise the label keeps the size measured for the
// first font.
QLabel* keterangan(QWidget* induk, const char* nama, const QString& teks, int x, int y, int w = 0, int h = 0)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(QString::fromLatin1(nama));
    l->setFont(tata::sans(9.75));
    if (w > 0)
        letakkan(l, x, y, w, h);
    else {
        l->adjustSize();
        l->move(ui::twip(x), ui::twip(y));
    }
    return l;
}

// Makes a text box on a white base, owned by its parent widget. Form_Load later gives the result
// boxes another base colour, and MenampilkanRubahTanggalHarga does so for the price.
QLineEdit* kotak(QWidget* induk, const char* nama, int x, int y, int w, int h, const QFont& f)
{
    auto* e = new QLineEdit(induk);
    e->setObjectName(QString::fromLatin1(nama));
    e->setFont(f);
    aturDasar(e, Qt::white);
    letakkan(e, x, y, w, h);
    return e;
}

// A template so that the concrete label type comes back and can be stored in a member of that type
// without a cast. The label may arrive without a parent: setParent is what hands its ownership to
// the panel.
template <class L> L* nilaiLabel(QWidget* induk, L* l, const char* nama, int x, int y, int w, int h)
{
    l->setParent(induk);
    l->setObjectName(QString::fromLatin1(nama));
    l->setFont(tata::sans(9.75));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    letakkan(l, x, y, w, h);
    return l;
}

} // namespace

BbBeli::BbBeli(QWidget* parent)
    : JendelaEntriTermin({.nama = QStringLiteral("BbBeli"),
                          .judul = QStringLiteral("Pembelian TUNAI"),
                          .tanyaKeluar = QStringLiteral("Keluar dari jendela pembelian ?     "),
                          .bawaanKeluar = ui::Jawaban::Tidak,
                          .judulHapus = QStringLiteral("Batalkan pembelian"),
                          .pemilihBarang = true,
                          .f1Cari = true,
                          .f6Diskon = false,
                          .f7Tunai = true,
                          .f8IkutTombol = false,
                          .hitungSebelumTunai = false},
                         QStringLiteral("Pembelian"), &JatuhTempoPembelian, false, parent)
{
    // The order matters: every control pointer must be set before hubungkanAcara connects it, and
    // the connections must stand before Form_Load, because the values it writes already run the
    // change handlers.
    buatKontrol();
    hubungkanAcara();
    Form_Load();
}

BbBeli::~BbBeli()
{
    // Called while the object is still a whole BbBeli. Once this body has ended, a virtual call
    // would no longer reach the overrides of this class.
    tutup();
}

// ---- layout -------------------------------------------------------------------------------------

void BbBeli::buatKontrol()
{
    setFixedWidth(ui::twip(kLebar));
    // The width is fixed, the height is only a starting size. The bottom panel ends at 7320 + 2415
    // = 9735 twips, which leaves 105 below it.
    resize(ui::twip(kLebar), ui::twip(9840));

    keterangan(this, "Label12", QStringLiteral("TANGGAL"), 120, 120);
    TxtTanggal = new QDateEdit(sys::HariIni(), this);
    TxtTanggal->setObjectName(QStringLiteral("TxtTanggal"));
    TxtTanggal->setCalendarPopup(true);
    TxtTanggal->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TxtTanggal->setFont(tata::sans(9.75));
    letakkan(TxtTanggal, 1440, 120, 1575, 315);
    // The substitute sans is wider than the design's: the two long captions and the number (date,
    // time and a dash) take its narrow cut at the same size, so they show whole beside their boxes.
    const QFont sempit = ui::hurufLayar(QStringLiteral("Arial Narrow"), 9.75);
    keterangan(this, "Label2", QStringLiteral("NO. FAKTUR"), 120, 480);
    TxtFaktur = kotak(this, "TxtFaktur", 1440, 480, 1575, 285, sempit);
    QLabel* label3 = keterangan(this, "Label3", QStringLiteral("TUNAI/KREDIT"), 120, 840);
    label3->setFont(sempit);
    label3->adjustSize();
    TxtTunaiKredit =
        buatTermin({kTunai, QStringLiteral("1 Minggu"), QStringLiteral("2 Minggu"),
                    QStringLiteral("3 Minggu"), QStringLiteral("4 Minggu"), QStringLiteral("Custom")});
    letakkan(TxtTunaiKredit, 1440, 840, 1575, 315);
    TxtHari = kotak(this, "TxtHari", 3000, 840, 495, 330, tata::sans(9.75));
    // Three characters, so at most 999 days can be typed.
    TxtHari->setMaxLength(3);
    TxtHari->setText(QStringLiteral("0"));
    LblHari = keterangan(this, "LblHari", QStringLiteral(" Hari"), 3000, 1200, 495, 300);
    LblJatuhTempo = keterangan(this, "LblJatuhTempo", QStringLiteral("JATUH TEMPO"), 120, 1200);
    LblJatuhTempo->setFont(sempit);
    LblJatuhTempo->adjustSize();
    // The due date ("23-September-2026") takes the narrow cut as well, so its longest month fits the
    // room up to the days' caption " Hari".
    TxtJatuhTempo = keterangan(this, "TxtJatuhTempo", QStringLiteral("Tunai"), 1440, 1200, 1575, 285);
    TxtJatuhTempo->setFont(sempit);
    TxtJatuhTempo->setAutoFillBackground(true);
    ui::aturLatar(TxtJatuhTempo, Qt::white);
    aturWarnaTeks(TxtJatuhTempo, QColor(0, 0, 255));
    // The days and due date start hidden, as the window opens on cash terms. The casts give the
    // braced list one element type; pointers to different widget classes would not compile in this
    // loop.
    for (QWidget* w : {static_cast<QWidget*>(TxtHari), static_cast<QWidget*>(LblHari),
                       static_cast<QWidget*>(LblJatuhTempo), static_cast<QWidget*>(TxtJatuhTempo)})
        w->hide();

    // The caption fills the room up to the code box (1200 twips) in the narrow sans at the size of its
    // neighbours, so it shows whole.
    TxtSuplierKet = keterangan(this, "TxtSuplierKet", QStringLiteral("KODE SUPLIER"), 3960, 120, 1200, 345);
    TxtSuplierKet->setFont(ui::hurufLayar(QStringLiteral("Arial Narrow"), 9.75));
    TxtSuplierKode = kotak(this, "TxtSuplierKode", 5160, 120, 1935, 345, tata::sans(9.75));
    CmdSuplier = buatTombol(this, QStringLiteral("CmdSuplier"), QStringLiteral("..."));
    // The code box ends at 5160 + 1935 = 7095, so the button overlaps it by 15 twips and the two
    // read as one control.
    letakkan(CmdSuplier, 7080, 120, 255, 345);
    TxtSuplierNama = keterangan(this, "TxtSuplierNama", kStrip, 5160, 480, 3330, 240);
    TxtSuplierAlamat = keterangan(this, "TxtSuplierAlamat", kStrip, 5160, 720, 3330, 240);
    TxtSuplierTelpon = keterangan(this, "TxtSuplierTelpon", kStrip, 5160, 960, 3330, 240);
    Label7 = keterangan(
        this, "Label7",
        QStringLiteral("Software ini menggunakan sistem average sebagai penentu harga pokok pembelian"), 8400,
        0);
    Label7->setFont(tata::sans(7));
    Label7->adjustSize();

    LblTampil = new QLabel(this);
    LblTampil->setObjectName(QStringLiteral("LblTampil"));
    QFont besar(QStringLiteral("Arial Black"));
    besar.setPointSizeF(21.75);
    besar.setWeight(QFont::Black);
    LblTampil->setFont(besar);
    LblTampil->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    letakkan(LblTampil, 10680, 600, 3735, 615);
    LblTampilKet = keterangan(this, "LblTampilKet", QString(), 9480, 960, 1095, 255);
    LblTampilKet->setFont(tata::sans(9.75, true));

    // entry line: blue captions at 2040, boxes at 2280
    struct Kolom {
        // The address of the member, not its value: the loop below creates the box and stores it
        // through this pointer, so the member is null or stale until its row has been handled.
        QLineEdit** kotak;
        const char* nama;
        const char* label;
        const char* teks;
        int x, w, h;
        QFont huruf;
    };
    // One row per box of the entry line, from left to right, in twips. The boxes start at 2280 and
    // are at most 500 high, so they end at 2780, above the list at 2880. The last one ends at
    // 12960 + 1455 = 14415, the right edge of the list (120 + 14295). A changed width has to keep
    // both.
    const Kolom kolom[] = {
        {&TxtKode, "TxtKode", "Label6", "Kode/barcode (F1)", 120, 2775, 500, verdana(14.25)},
        {&TxtJumlah, "TxtJumlah", "Label5", "Jumlah", 3000, 945, 495, verdana(15.75, true)},
        {&TxtNama, "TxtNama", "Label8", "Nama", 4080, 5055, 500, verdana(9.75, true)},
        {&TxtHargaBeli, "TxtHargaBeli", "Label15", "HargaBeli", 9120, 1095, 500, verdana(9.75, true)},
        {&TxtSatuan, "TxtSatuan", "Label14", "Satuan", 10200, 975, 500, verdana(9.75, true)},
        {&TxtDisk, "TxtDisk", "Label28", "Disc", 11160, 855, 500, verdana(9.75, true)},
        {&TxtHargaBersih, "TxtHargaBersih", "Label1", "Netto", 12000, 975, 500, verdana(9.75, true)},
        {&TxtTotal, "TxtTotal", "Label30", "Total", 12960, 1455, 500, verdana(9.75, true)},
    };
    for (const Kolom& k : kolom) {
        *k.kotak = kotak(this, k.nama, k.x, 2280, k.w, k.h, k.huruf);
        QLabel* l = keterangan(this, k.label, QString::fromLatin1(k.teks), k.x, 2040);
        l->setFont(verdana(8.25));
        aturWarnaTeks(l, QColor(0, 0, 255));
        l->adjustSize();
    }
    // The line percent is typed here, on the caption row: 2040 + 240 = 2280, so it sits right on
    // top of the Disc box and ends with it at 12015. AturHitungan reads this box and writes the
    // resulting discount into TxtDisk.
    TxtDiskPersen = kotak(this, "TxtDiskPersen", 11520, 2040, 495, 240, verdana(9.75, true));
    TxtJumlah->setMaxLength(9);

    LV1 = entri::buatDaftar(this);
    letakkan(LV1, 120, 2880, 14295, 4335);
    entri::buatMenuHapus(this, mnuMenu, mnuHapus);

    FrameBawah = new QFrame(this);
    FrameBawah->setObjectName(QStringLiteral("FrameBawah"));
    FrameBawah->setFrameShape(QFrame::Box);
    letakkan(FrameBawah, 120, 7320, 14295, 2415);
    // Positions from here on are relative to the bottom panel, not to the window.
    QWidget* f = FrameBawah;
    keterangan(f, "Label20", QStringLiteral("SubTotal"), 120, 240);
    // A LabelBerubah rather than a plain QLabel, because QLabel has no signal for a changed text
    // and the large display has to follow this value. TxtGrandTotal and TxtKembali are made this
    // way for the same reason.
    TxtSubTotal = nilaiLabel(f, new ui::LabelBerubah(QStringLiteral("TxtSubTotal"), nullptr), "TxtSubTotal",
                             1320, 240, 2775, 285);
    keterangan(f, "Label19", QStringLiteral("Diskon"), 120, 600);
    TxtDiskonPersen = kotak(f, "TxtDiskonPersen", 1320, 600, 495, 255, verdana(8.25));
    TxtDiskonRp = nilaiLabel(f, new QLabel, "TxtDiskonRp", 2280, 600, 1815, 285);
    keterangan(f, "Label23", QStringLiteral("GrandTotal"), 120, 960);
    TxtGrandTotal = nilaiLabel(f, new ui::LabelBerubah(QStringLiteral("TxtGrandTotal"), nullptr),
                               "TxtGrandTotal", 1320, 960, 2775, 285);
    LblTunai = keterangan(f, "LblTunai", QStringLiteral("Tunai (F7)"), 120, 1440);
    TxtTunai = kotak(f, "TxtTunai", 1320, 1320, 2775, 480, verdana(12, true));
    TxtTunai->setMaxLength(9);
    LblKembali = keterangan(f, "LblKembali", QStringLiteral("Kembali"), 120, 1920);
    TxtKembali = nilaiLabel(f, new ui::LabelBerubah(QStringLiteral("TxtKembali"), nullptr), "TxtKembali",
                            1320, 1920, 2775, 285);
    // Hidden fields of the bottom panel that no step reads; they keep their names for outside drivers.
    {
        auto* persen2 = new QLabel(QStringLiteral("0 %"), f);
        persen2->setObjectName(QStringLiteral("TxtDiskonPersen2"));
        persen2->hide();
        for (const char* nama : {"TxtTotalDiskon", "TxtTotalHargaBELI"}) {
            auto* e = new QLineEdit(f);
            e->setObjectName(QString::fromLatin1(nama));
            e->hide();
        }
        for (const char* nama : {"Label16", "Label4"}) {
            auto* l = new QLabel(f);
            l->setObjectName(QString::fromLatin1(nama));
            l->hide();
        }
    }
    CmdSimpan = buatTombol(f, QStringLiteral("CmdSimpan"), QStringLiteral("Simpan [F8]"));
    letakkan(CmdSimpan, 4800, 1800, 1455, 495);
    CmdCetak = buatTombol(f, QStringLiteral("CmdCetak"), QStringLiteral("Cetak [F9]"));
    letakkan(CmdCetak, 6840, 1800, 1455, 495);
    CmdBaru = buatTombol(f, QStringLiteral("CmdBaru"), QStringLiteral("Baru [F5]"));
    letakkan(CmdBaru, 12600, 1800, 1455, 495);

    // Builds a hidden hint panel, its first line as a large heading and the rest small. The hints
    // made with it stand at the same place in the bottom panel, so showing two at once would lay
    // one over the other.
    auto buatPetunjuk = [f](const char* nama, const QColor& warna, int w, int h,
                            std::initializer_list<std::pair<const char*, const char*>> baris) {
        auto* bingkai = new QFrame(f);
        bingkai->setObjectName(QString::fromLatin1(nama));
        letakkan(bingkai, 4440, 240, w, h);
        int y = 0;
        bool pertama = true;
        for (const auto& [n, teks] : baris) {
            auto* l = new QLabel(QString::fromLatin1(teks), bingkai);
            l->setObjectName(QString::fromLatin1(n));
            l->setFont(tata::sans(pertama ? 24 : 9.75));
            aturWarnaTeks(l, warna);
            // Line heights and y are in pixels, unlike w and h, which are twips. For three lines y
            // runs 0, 40, 58 and the text ends at 76 pixels, which the panel height must cover.
            const int tinggi = pertama ? 40 : 18;
            l->setGeometry(0, y, ui::twip(w), tinggi);
            y += tinggi;
            pertama = false;
        }
        bingkai->hide();
        return bingkai;
    };
    LblCukup = buatPetunjuk("LblCukup", QColor(0, 0, 255), 7335, 975,
                            {{"LblCukup1", "Uang tunai sudah cukup"},
                             {"LblCukup2", " Tekan F8 atau ENTER untuk menyimpan transaksi ini "}});
    LblTersimpan = buatPetunjuk("LblTersimpan", QColor(255, 0, 0), 8535, 1215,
                                {{"Label9", "Transaksi telah tersimpan"},
                                 {"Label11", "Tekan F5 untuk melakukan transaksi baru"},
                                 {"Label10", "Tekan F9 atau ENTER untuk mencetak struk penjualan"}});

    Timer1 = buatTimer(this, "Timer1", 200);

    // Tab order: code, quantity, cash, invoice discount; the result boxes take no Tab stop.
    for (QLineEdit* e : {TxtNama, TxtSatuan, TxtDiskPersen, TxtDisk, TxtHargaBersih, TxtTotal})
        e->setFocusPolicy(Qt::ClickFocus);
    urutanTab({TxtKode, TxtJumlah, TxtTunai, TxtDiskonPersen, TxtHargaBeli});
    aturIsian({TxtTanggal, TxtFaktur, TxtTunaiKredit, TxtSuplierKode, TxtKode, TxtNama, TxtJumlah,
               TxtHargaBeli, TxtSatuan, TxtDiskPersen, TxtDisk, TxtTotal, LV1, TxtDiskonPersen, TxtTunai,
               TxtHargaBersih, CmdSuplier});
    kenalkan(TxtSuplierKet, TxtSuplierKode, TxtGrandTotal, TxtKembali);
}

// ---- events -------------------------------------------------------------------------------------

void BbBeli::hubungkanAcara()
{
    hubungkanTermin();
    // Looks the supplier up at each change without a message, since a failed read would otherwise
    // interrupt the typing. The failure is remembered in suplierTakTerbaca_ and dealt with by
    // periksaIsian.
    connect(TxtSuplierKode, &QLineEdit::textChanged, this, [this] { TampilkanSuplier(); });
    connect(CmdSuplier, &QPushButton::clicked, this, &BbBeli::CmdSuplier_Click);
    aturPemilih(TxtSuplierKode, [this] { CmdSuplier_Click(); });
    // Runs for text set or cleared by the program as well as for typing, so emptying the code
    // after a line was added comes through here too. A result that holds a value must have at
    // least one row, as the first is taken directly.
    connect(TxtKode, &QLineEdit::textChanged, this, [this] {
        // Scanner safety: the line fills on its own only for a whole code; otherwise it waits for Enter.
        if (const std::optional<db::Rows> r = barangKodeLengkap())
            isiBarisBarang(r->at(0), TxtKode->text().trimmed());
        else
            kosongkanBarisBarang();
    });
    // A new quantity recalculates at once. A changed price or line percent is picked up at the
    // latest by the next Timer1 tick, or by IsiKolomBelanja before it copies the line.
    connect(TxtJumlah, &QLineEdit::textChanged, this, [this] { AturHitungan(); });
    connect(TxtDiskonPersen, &QLineEdit::textChanged, this, [this] {
        TampilkanUangFormatAngkaBesar();
        AturHitungan();
    });
    connect(TxtTunai, &QLineEdit::textChanged, this, [this] { TxtTunai_Change(); });
    for (ui::LabelBerubah* l : {TxtSubTotal, TxtGrandTotal, TxtKembali})
        connect(l, &ui::LabelBerubah::teksBerubah, this, [this] { TampilkanUangFormatAngkaBesar(); });
    connect(Timer1, &QTimer::timeout, this, &BbBeli::Timer1_Timer);

    // The list is passed together with its viewport because Qt delivers the mouse events of an
    // item view to the viewport and the key events to the view itself.
    hubungkanEntri({TxtKode, TxtJumlah, TxtHargaBeli, TxtSatuan, TxtDisk, TxtTotal, TxtDiskonPersen, TxtTunai,
                    TxtSuplierKode, LV1, LV1->viewport()});
}

// Decides what Enter does in the boxes of this window. True means the key was used up, even when
// the input was refused and nothing moved; false means the box is not handled here and the caller
// has to go on with it.
bool BbBeli::enterLain(QObject* o)
{
    if (o == TxtJumlah) {
        if (!angkaSah(this, TxtJumlah))
            return true;
        // A quantity of 0 or less uses up the Enter without a message and leaves the focus where
        // it is.
        if (!(Val(TxtJumlah->text()) > 0))
            return true;
        // Without the permission to change prices there is nothing to do in the price box, so
        // Enter in the quantity adds the line directly. With it, the focus goes to the price and
        // Enter there adds the line.
        if (TxtHargaBeli->isReadOnly())
            tambahBaris();
        else
            fokuskan(TxtHargaBeli);
    } else if (o == TxtHargaBeli || o == TxtSatuan || o == TxtDisk || o == TxtTotal) {
        if (Val(TxtJumlah->text()) > 0)
            tambahBaris();
    } else if (o == TxtDiskonPersen) {
        // The result is not needed: Enter in the invoice percent checks the value and nothing else
        // follows from it.
        persenSah(this, TxtDiskonPersen, false);
    } else if (o == TxtSuplierKode) {
        CmdSuplier_Click();
    } else {
        return false;
    }
    return true;
}

// ---- lifecycle ----------------------------------------------------------------------------------

void BbBeli::Form_Load()
{
    Header();
    aturLatarEntri(this, {FrameBawah, LblTampil, LblTampilKet, LblTersimpan, LblCukup});
    const QColor registrasi = ui::warnaTema(QStringLiteral("Registrasi"));
    // Must come before AturTransaksiBaru: MenampilkanRubahTanggalHarga copies the base colour of
    // TxtNama to a read-only price box and would otherwise pick up the white set by kotak.
    for (QLineEdit* e : {TxtNama, TxtSatuan, TxtDiskPersen, TxtDisk, TxtHargaBersih, TxtTotal})
        aturDasar(e, registrasi);
    bukaKoneksiDiam();
    AturTransaksiBaru();
    // Started last, so that the first tick finds the columns set up and the fields already filled
    // for a new purchase.
    Timer1->start();
}

void BbBeli::Form_Unload()
{
    // The timer is stopped first, so no tick recalculates while the windows go away. BbBeliBack is
    // closed along with this window if it exists.
    Timer1->stop();
    if (auto* latar = ui::jendela<BbBeliBack>(QStringLiteral("BbBeliBack")))
        latar->Keluar();
}

// The column order is a contract with three other places: IsiKolomBelanja supplies the values of
// columns 1 to 8 in this order, AturHitungan sums column 8, and posting reads columns 1 to 8 by
// index. Moving or inserting a column means changing them all. Column 0 has no width and is not
// read by them.
void BbBeli::Header()
{
    entri::aturKolom(LV1, {{"NO", 0},
                           {"Kode", 2000},
                           {"Nama", 3000},
                           {"Jumlah", 1000},
                           {"Satuan", 1200},
                           {"HargaBeli", 1200},
                           {"Diskon", 1200},
                           {"HargaBersih", 1200},
                           {"Total", 1500}});
}

// Brings the window to an empty purchase, both at load and for F5. The permissions are applied
// after EnableIsian, so they have the last word on the date and the invoice percent.
void BbBeli::AturTransaksiBaru()
{
    EnableIsian();
    MenampilkanRubahTanggalHarga();
    BersihkanIsianBaru();
    LblTersimpan->hide();
    // Has to precede the focus call below, since Qt gives no focus to a disabled widget.
    TxtKode->setEnabled(true);
    CmdSimpan->setEnabled(true);
    fokuskan(TxtKode);
}

void BbBeli::MenampilkanRubahTanggalHarga()
{
    TxtTanggal->setEnabled(IzinRubahDiberikan(IzinRubah::TanggalPembelian));
    const bool harga = IzinRubahDiberikan(IzinRubah::HargaPembelian);
    // The price is made read-only instead of disabled, and enterLain asks isReadOnly() to choose
    // its path. Without its frame and in the colour of the result boxes it looks like one of them.
    TxtHargaBeli->setReadOnly(!harga);
    TxtHargaBeli->setFrame(harga);
    aturDasar(TxtHargaBeli, harga ? QColor(Qt::white) : TxtNama->palette().color(QPalette::Base));
    TxtDiskonPersen->setEnabled(IzinRubahDiberikan(IzinRubah::DiskonPembelian));
}

void BbBeli::BersihkanIsianBaru()
{
    TxtTanggal->setDate(sys::HariIni());
    // A ready number of 16 characters: eight digits of the date, a dash, six digits of the time, a
    // dash. It can be overwritten, and periksaIsian refuses it only when it has been emptied.
    TxtFaktur->setText(sys::Sekarang().toString(QStringLiteral("yyyyMMdd-HHmmss")) + QLatin1Char('-'));
    // The combo box signals a change only when its text really changes. If it already says cash,
    // the handler is called directly, so that the fields depending on the terms are reset either
    // way.
    if (TxtTunaiKredit->currentText() != kTunai)
        TxtTunaiKredit->setEditText(kTunai);
    else
        TxtTunaiKredit_Change();
    TxtSuplierKode->clear();
    // Clearing a code box that is already empty sends no textChanged, so no lookup would empty
    // these lines. At the first load this is what removes the filler.
    for (QLabel* l : {TxtSuplierNama, TxtSuplierAlamat, TxtSuplierTelpon})
        l->clear();
    TxtKode->clear();
    for (QLineEdit* e : {TxtNama, TxtJumlah, TxtSatuan, TxtDisk, TxtTotal})
        e->clear();
    // Removes the rows and keeps the header, so Header() need not run again for each purchase.
    LV1->clear();
    tulis(TxtSubTotal, QString());
    TxtDiskonPersen->clear();
    TxtDiskonRp->clear();
    tulis(TxtGrandTotal, QString());
    TxtTunai->clear();
    tulis(TxtKembali, QString());
}

void BbBeli::CmdBaru_Click()
{
    AturTransaksiBaru();
}

// ---- supplier and terms -------------------------------------------------------------------------

void BbBeli::TampilkanSuplier()
{
    // No parent widget means no message; this is the form used while a code is being typed.
    tampilkanSuplier(nullptr);
}

// Returns whether the database could be read, not whether a supplier was found. An unknown code
// gives a result with no rows: the lines are emptied and the answer is still true. Only a failed
// read gives false, and periksaIsian stops the save on that.
bool BbBeli::tampilkanSuplier(QWidget* induk)
{
    // The first failure empties all three lines: no row, a failed query, a NULL value. A query that
    // could not reach the database is also said with induk, and the save reads again.
    const std::optional<db::Rows> r = bacaMasterAman(bacaSuplier, TxtSuplierKode->text().trimmed(), induk);
    // Kept for periksaIsian, so that a supplier missing because of a failed read is not taken for
    // a purchase without one.
    suplierTakTerbaca_ = !r;
    if (r && !r->empty()) {
        const db::Baris b = r->at(0);
        if (!b.isNull(QStringLiteral("Nama")) && !b.isNull(QStringLiteral("Alamat")) &&
            !b.isNull(QStringLiteral("Telpon"))) {
            TxtSuplierNama->setText(b.teks(QStringLiteral("Nama")));
            TxtSuplierAlamat->setText(b.teks(QStringLiteral("Alamat")));
            TxtSuplierTelpon->setText(b.teks(QStringLiteral("Telpon")));
            return true;
        }
    }
    for (QLabel* l : {TxtSuplierNama, TxtSuplierAlamat, TxtSuplierTelpon})
        l->clear();
    return r.has_value();
}

void BbBeli::CmdSuplier_Click()
{
    ui::bukaDimiliki(QStringLiteral("BbBeliSuplier"), this);
}

void BbBeli::bukaPemilihBarang()
{
    ui::bukaDimiliki(QStringLiteral("BbBeliBarang"), this);
}

// Also called directly by periksaSimpan and tersimpan, to bring the totals and the large display
// up to date without a change in the cash box.
void BbBeli::TxtTunai_Change()
{
    TampilkanUangFormatAngkaBesar();
    AturHitungan();
}

// ---- entry line ---------------------------------------------------------------------------------

void BbBeli::tampilkanBarang(bool saatEnter)
{
    const QString kode = TxtKode->text().trimmed();
    // The window is passed on only at Enter, so a failed read is reported then and stays silent
    // otherwise.
    const std::optional<db::Rows> r = bacaBarang(kode, saatEnter ? this : nullptr);
    if (!r) {
        // Said by the read at Enter; the code stays to be tried again, no picker of a failed read.
        kosongkanBarisBarang();
        return;
    }
    if (!r->empty()) {
        isiBarisBarang(r->at(0), kode);
        return;
    }
    // The code was read but matches no item. At Enter the picker opens; in both cases the item's
    // fields are emptied while the typed code stays in its box.
    if (saatEnter)
        bukaPemilihBarang();
    kosongkanBarisBarang();
}

// Fills the entry line from one item row. A NULL column leaves its box as it was. kode is the text
// that was looked up, trimmed, and is kept in kodeDitemukan_ as the proof tambahBaris asks for, so
// it must be the typed code and not one taken from the row.
void BbBeli::isiBarisBarang(const db::Baris& b, const QString& kode)
{
    if (!b.isNull(QStringLiteral("Nama")))
        TxtNama->setText(b.teks(QStringLiteral("Nama")).trimmed());
    if (!b.isNull(QStringLiteral("HargaBeli")))
        TxtHargaBeli->setText(teksAngka(Val(b.teks(QStringLiteral("HargaBeli")))));
    if (!b.isNull(QStringLiteral("Satuan")))
        TxtSatuan->setText(b.teks(QStringLiteral("Satuan")).trimmed());
    kodeDitemukan_ = kode;
    fokuskan(TxtJumlah);
}

// Forgetting kodeDitemukan_ is what makes tambahBaris refuse the line until another lookup
// succeeds. The code and the quantity are left alone.
void BbBeli::kosongkanBarisBarang()
{
    kodeDitemukan_.clear();
    for (QLineEdit* e : {TxtNama, TxtHargaBeli, TxtSatuan})
        e->clear();
}

void BbBeli::tambahBaris()
{
    // A line only for the item the last lookup found, with a quantity above 0, a price of 0 or more
    // and a line percent from 0 to 100: a negative net price would enter the average.
    if (kodeDitemukan_.isEmpty() ||
        kodeDitemukan_.compare(TxtKode->text().trimmed(), Qt::CaseInsensitive) != 0) {
        salahInput(this, kBarangTidakAda, TxtKode);
        return;
    }
    // The checks stop at the first one that fails, so one box is dealt with at a time, and the
    // entry line stays filled for correcting it.
    if (!jumlahPositif(this, TxtJumlah) || !uangSah(this, TxtHargaBeli) ||
        !persenSah(this, TxtDiskPersen, true))
        return;
    IsiKolomBelanja();
}

void BbBeli::IsiKolomBelanja()
{
    // Recalculates first, because the price or the percent may have been typed since the last tick
    // and the net price and total copied below come from their boxes.
    AturHitungan();
    entri::tambahBaris(LV1, {TxtKode->text().trimmed(), TxtNama->text().trimmed(),
                             teksAngka(Val(TxtJumlah->text())), TxtSatuan->text().trimmed(),
                             teksAngka(Val(TxtHargaBeli->text())), teksAngka(Val(TxtDisk->text())),
                             teksAngka(Val(TxtHargaBersih->text())), teksAngka(Val(TxtTotal->text()))});

    // The row must already be in the list at this point: clearing the quantity fires textChanged,
    // and the AturHitungan it runs then includes the new line in the invoice totals.
    for (QLineEdit* e : {TxtKode, TxtNama, TxtJumlah, TxtHargaBeli, TxtSatuan, TxtDiskPersen, TxtDisk,
                         TxtHargaBersih, TxtTotal})
        e->clear();
    fokuskan(TxtKode);
}

// ---- totals and the large display ---------------------------------------------------------------

void BbBeli::AturHitungan()
{
    // Two separate steps: the entry line is worked out from its own boxes, then the invoice from
    // the rows in the list. The line being typed therefore does not count in the subtotal until it
    // has been added, and the stored totals of the rows are used as they are.
    const HasilBarisBeli b =
        HitungBarisBeli(TxtJumlah->text(), TxtNama->text(), TxtHargaBeli->text(), TxtDiskPersen->text());
    tulis(TxtDisk, b.disk);
    tulis(TxtHargaBersih, b.hargaBersih);
    tulis(TxtTotal, b.total);

    QStringList total;
    for (int i = 0; i < LV1->topLevelItemCount(); ++i)
        total << LV1->topLevelItem(i)->text(8);
    const HasilKeranjang h = HitungFakturBeli(total, TxtDiskonPersen->text(), TxtTunai->text());
    // A reduced percent's Change reruns the whole arithmetic first; the rest then follows that percent.
    tulisSubTotal(h, TxtSubTotal, TxtDiskonPersen);
    // Writing the reduced percent runs this method again from inside tulisSubTotal. The outer run
    // still holds h, made with the old percent, and would write it over the totals of the inner
    // one, so it calculates again from the box. With an empty list h is kept.
    const HasilKeranjang akhir = h.diskonPersen && !total.isEmpty()
                                     ? HitungFakturBeli(total, TxtDiskonPersen->text(), TxtTunai->text())
                                     : h;
    tulisTotalAkhir(akhir, TxtDiskonRp, TxtGrandTotal, TxtKembali);
}

// Refreshes the display and the totals on each tick, which also covers changes without a handler
// of their own, such as an edited price or a row removed from the list.
void BbBeli::Timer1_Timer()
{
    TampilkanUangFormatAngkaBesar();
    AturHitungan();
    const QString tip = LV1->topLevelItemCount() > 0
                            ? QStringLiteral("Klik kanan untuk menghapus salah satu item")
                            : QString();
    if (LV1->toolTip() != tip)
        LV1->setToolTip(tip);
}

// ---- the save -----------------------------------------------------------------------------------

bool BbBeli::periksaIsian(bool untukCetak)
{
    // The checks stop at the first refusal. A print passes through the same ones as a save up to
    // the terms, and skips the length and term checks at the end, which concern what gets stored.
    if (!daftarTerisi())
        return false;
    if (TxtFaktur->text().trimmed().isEmpty()) {
        tolak(this, QStringLiteral("    Isikan Nomor Faktur Pembelian dari Suplier    "), QString(),
              TxtFaktur);
        return false;
    }
    // A supplier whose lookup could not reach the database is read again rather than taken as none.
    if (suplierTakTerbaca_ && !tampilkanSuplier(this))
        return false;
    // Has to follow the repeated lookup above, because it judges the supplier by the name now
    // displayed. A name of two characters counts as an identity, one of a single character does
    // not.
    if (!periksaTunaiKredit(TxtSuplierNama->text().size() >= 2,
                            QStringLiteral("    Untuk pembelian kredit, identitas suplier harus diisi        ")))
        return false;
    if (untukCetak)
        return true;
    // The typed texts the header stores: a limit of the schema is named here, not by the engine.
    return teksMuat({{TxtFaktur->text(), TxtFaktur, QStringLiteral("Nomor Faktur")},
                     {TxtTunaiKredit->currentText(), TxtTunaiKredit, QStringLiteral("Tunai/Kredit")},
                     {TxtSuplierKode->text(), TxtSuplierKode, QStringLiteral("Kode Suplier")}},
                    this) &&
           angkaTerminSah();
}

// Recalculates before checking, so that the checks and the posting after them work on the list,
// percent and cash as they stand now and not as of the last tick.
bool BbBeli::periksaSimpan()
{
    TxtTunai_Change();
    return periksaIsian(false);
}

std::optional<QString> BbBeli::posting()
{
    DataPembelian d;
    isiKepala(d);
    d.Faktur = TxtFaktur->text();
    d.SuplierKode = TxtSuplierKode->text();
    d.SuplierNama = TxtSuplierNama->text();
    // Takes the rows as displayed, without calculating them again. Column 0 is skipped, and the
    // other eight must be passed in the order set by Header().
    for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = LV1->topLevelItem(i);
        d.baris.append({it->text(1), it->text(2), it->text(3), it->text(4), it->text(5), it->text(6),
                        it->text(7), it->text(8)});
    }
    const db::KoneksiPtr k = KoneksiDatabase;
    // Needs a connection to be present in KoneksiDatabase, since the pointer is dereferenced
    // directly.
    SimpanPembelian(*k, d);
    return d.Faktur;
}

void BbBeli::tersimpan(const QString&)
{
    TxtTunai_Change();
    // The saved hint offers Enter for the print, as in the cashier: the print button takes the focus.
    fokuskan(CmdCetak);
}

} // namespace wp
