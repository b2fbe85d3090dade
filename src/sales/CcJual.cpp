// The cashier window: its controls and layout, its lifecycle and keys, the customer and terms, the
// entry line with its price level and checks, the totals and the large display, and the save.
#include "sales/CcJual.h"

#include "masterdata/BukaDialogMaster.h"
#include "masterdata/CariMaster.h"
#include "masterdata/MasterPelanggan.h"
#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/db/Koneksi.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "documents/BagianEntri.h"
#include "sales/CcJualBack.h"
#include "documents/HitunganPenjualan.h"
#include "sales/PostingPenjualan.h"
#include "documents/TataEntri.h"
#include "shell/PengaturanToko.h"
#include "startup/CahDrawer.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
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

namespace {

using convert::teksAngka;
using convert::Val;

// The name handed to the base class for this window; QStringLiteral keeps the text in the
// program's data, so these file-level strings need no allocation at start.
const QString kNama = QStringLiteral("CcJual");
// The cash term. It is the first entry of the terms list and the text BersihkanIsianBaru compares
// with and puts back, so both places must go on using this one constant.
const QString kTunai = QStringLiteral("TUNAI");
const QString kCrLf = QStringLiteral("\r\n");

// At 15 twips to the pixel this is 970 pixels. The positions in buatKontrol are plain pixels and
// the rightmost fixed control, LblTampilKet, ends at 864 + 100 = 964, so a smaller width would cut
// it off.
constexpr int kLebar = 14550; // client width, twips

QFont sans(double ukuran, bool tebal = false)
{
    return tata::sans(ukuran, tebal);
}

using namespace entri;

// Captions are owned by their parent, so most callers drop the returned pointer. The name is
// copied into a QString here, which lets a caller pass the data of a temporary byte array, as the
// entry line does.
QLabel* keterangan(QWidget* induk, const char* nama, const QString& teks, int x, int y, int w, int h,
                   double ukuran = 8.25)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(QString::fromLatin1(nama));
    l->setFont(sans(ukuran));
    l->setGeometry(x, y, w, h);
    return l;
}

// The box starts white; Form_Load and MenampilkanRubahTanggalHarga repaint some boxes later, so a
// colour that must last belongs there and not at the call.
QLineEdit* kotak(QWidget* induk, const char* nama, int x, int y, int w, int h)
{
    auto* e = new QLineEdit(induk);
    e->setObjectName(QString::fromLatin1(nama));
    e->setFont(sans(9.75));
    aturDasar(e, Qt::white);
    e->setGeometry(x, y, w, h);
    // A text the window puts into a box shows from its first letter ("BUNGKUS" in the narrow unit
    // box), as a text box does; what the cashier types keeps its cursor.
    QObject::connect(e, &QLineEdit::textChanged, e, [e] {
        if (!e->hasFocus())
            e->setCursorPosition(0);
    });
    return e;
}

// Dresses a label the caller has already made, so that a subclass such as ui::LabelBerubah can be
// passed too. Callers create the label without a parent; setParent is what gives it an owner.
QLabel* nilaiLabel(QWidget* induk, QLabel* l, const char* nama, int x, int y, int w, int h,
                   double ukuran = 9.75, bool tebal = false)
{
    l->setParent(induk);
    l->setObjectName(QString::fromLatin1(nama));
    l->setFont(sans(ukuran, tebal));
    l->setGeometry(x, y, w, h);
    return l;
}

} // namespace

// The three calls depend on their order: connections need the controls to exist, and Form_Load
// clears and fills boxes whose change handlers should already be connected. The base gets the
// texts and key options, and the function that works out the due date.
CcJual::CcJual(QWidget* parent)
    : JendelaEntriTermin({.nama = kNama,
                          .judul = QStringLiteral("Penjualan TUNAI"),
                          .tanyaKeluar = QStringLiteral("Keluar dari jendela Penjualan ?     "),
                          .bawaanKeluar = ui::Jawaban::Ya,
                          .judulHapus = QStringLiteral("Batalkan Penjualan"),
                          .pemilihBarang = true,
                          .f1Cari = true,
                          .f6Diskon = true,
                          .f7Tunai = true,
                          .f8IkutTombol = true,
                          .hitungSebelumTunai = true},
                         QStringLiteral("Penjualan"), &JatuhTempoPenjualan, true, parent)
{
    buatKontrol();
    hubungkanAcara();
    Form_Load();
}

// The call belongs in this destructor and not in a base one: while it runs, virtual calls still
// reach CcJual's overrides and its members still exist.
CcJual::~CcJual()
{
    // However the window goes, the backdrop closes and the main window comes back.
    tutup();
}

// ---- layout -------------------------------------------------------------------------------------

void CcJual::buatKontrol()
{
    // The width comes from twips once; the list, the bottom frame and the hint frames are sized
    // from this value, while the other controls have fixed positions.
    const int lebar = ui::twip(kLebar);
    setFixedWidth(lebar);

    // head
    keterangan(this, "LblTanggal", QStringLiteral("TANGGAL"), 8, 4, 130, 16);
    TxtTanggal = new QDateEdit(sys::HariIni(), this);
    TxtTanggal->setObjectName(QStringLiteral("TxtTanggal"));
    TxtTanggal->setCalendarPopup(true);
    TxtTanggal->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TxtTanggal->setFont(sans(9.75));
    TxtTanggal->setGeometry(8, 20, 130, 24);

    keterangan(this, "LblTunaiKredit", QStringLiteral("TUNAI/KREDIT"), 146, 4, 130, 16);
    TxtTunaiKredit = buatTermin({kTunai, QStringLiteral("1 Minggu"), QStringLiteral("2 Minggu"),
                                 QStringLiteral("3 Minggu"), QStringLiteral("4 Minggu"),
                                 QStringLiteral("1 Bulan"), QStringLiteral("Custom")});
    TxtTunaiKredit->setGeometry(146, 20, 130, 24);

    TxtHari = kotak(this, "TxtHari", 284, 20, 40, 24);
    TxtHari->setMaxLength(3);
    // Cash from the start: every cash sale stores 0 days, the first one after the load included.
    TxtHari->setText(QStringLiteral("0"));
    LblHari = keterangan(this, "LblHari", QStringLiteral(" Hari"), 326, 24, 40, 16, 9.75);
    TxtHari->hide();
    LblHari->hide();

    LblJatuhTempo = keterangan(this, "LblJatuhTempo", QStringLiteral("JATUH TEMPO"), 374, 4, 170, 16);
    TxtJatuhTempo =
        nilaiLabel(this, new QLabel(QStringLiteral("Tunai")), "TxtJatuhTempo", 374, 20, 170, 24, 9.75, true);
    // The window opens on cash, where the days and the due date mean nothing, so these start
    // hidden like the days box above.
    LblJatuhTempo->hide();
    TxtJatuhTempo->hide();

    // A hidden holder of the invoice number: tersimpan fills it once the sale is posted and
    // BersihkanIsianBaru empties it for the next one.
    TxtFaktur = kotak(this, "TxtFaktur", 374, 48, 170, 24);
    TxtFaktur->hide();

    TxtPelangganKet =
        nilaiLabel(this, new QLabel(QStringLiteral("PEL.")), "TxtPelangganKet", 8, 52, 40, 24, 9.75, true);
    TxtPelangganKet->setAlignment(Qt::AlignCenter);
    TxtPelangganKode = kotak(this, "TxtPelangganKode", 50, 52, 120, 24);
    CmdPelanggan = buatTombol(this, QStringLiteral("CmdPelanggan"), QStringLiteral(".."));
    CmdPelanggan->setGeometry(172, 52, 28, 24);
    CmdPelangganInput = buatTombol(this, QStringLiteral("CmdPelangganInput"), QStringLiteral("+"));
    CmdPelangganInput->setGeometry(202, 52, 28, 24);
    TxtPelangganNama = nilaiLabel(this, new QLabel, "TxtPelangganNama", 236, 50, 310, 18, 9.75, true);
    TxtPelangganAlamat = nilaiLabel(this, new QLabel, "TxtPelangganAlamat", 236, 68, 310, 16, 8.25);
    TxtPelangganTelpon = nilaiLabel(this, new QLabel, "TxtPelangganTelpon", 236, 84, 200, 16, 8.25);
    TxtPelangganLevel = nilaiLabel(this, new QLabel, "TxtPelangganLevel", 440, 84, 106, 16, 8.25, true);

    LblTampil = new QLabel(this);
    LblTampil->setObjectName(QStringLiteral("LblTampil"));
    QFont besar(QStringLiteral("Liberation Sans"));
    besar.setPointSizeF(36);
    besar.setWeight(QFont::Black);
    LblTampil->setFont(besar);
    LblTampil->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LblTampil->setGeometry(552, 8, 310, 84);
    LblTampilKet = nilaiLabel(this, new QLabel, "LblTampilKet", 864, 40, 100, 28, 12, true);

    // entry line: the level above the prices, captions above the boxes
    TxtLevel =
        nilaiLabel(this, new QLabel(QStringLiteral("ECER")), "TxtLevel", 456, 100, 148, 16, 8.25, true);
    TxtLevel->setAlignment(Qt::AlignCenter);
    const int yKet = 116, yKotak = 132, tKotak = 24;
    // One row describes one box and its caption. The first member points at the window's own
    // pointer, so the loop below can store the new box straight into the right member.
    struct Kolom {
        QLineEdit** kotak;
        const char* nama;
        const char* teks;
        int x, w;
    };
    // Positions leave 4 pixels between neighbours, except for a gap after TxtHargaJual: it ends at
    // 674 + 80 = 754 and TxtHargaBersih starts at 824. The discount boxes, made after the loop,
    // fill 758 to 820.
    const Kolom kolom[] = {
        {&TxtKode, "TxtKode", "Kode/barcode (F1)", 8, 120},
        {&TxtJumlah, "TxtJumlah", "Jumlah", 132, 56},
        {&TxtNama, "TxtNama", "", 192, 200},
        {&TxtSatuan, "TxtSatuan", "Satuan", 396, 56},
        {&TxtHargaEcer, "TxtHargaEcer", "Harga Ecer", 456, 70},
        {&TxtHargaGrosir, "TxtHargaGrosir", "Harga Grosir", 530, 74},
        {&TxtQty, "TxtQty", "Qty Grosir", 608, 62},
        {&TxtHargaJual, "TxtHargaJual", "Harga Jadi", 674, 80},
        {&TxtHargaBersih, "TxtHargaBersih", "HargaBersih", 824, 72},
        {&TxtTotal, "TxtTotal", "Total", 900, 62},
    };
    for (const Kolom& k : kolom) {
        *k.kotak = kotak(this, k.nama, k.x, yKotak, k.w, tKotak);
        // An empty caption makes no label, which is the case for TxtNama.
        if (*k.teks)
            keterangan(this, (QByteArray("Lbl") + k.nama).constData(), QString::fromLatin1(k.teks), k.x, yKet,
                       k.w, 16);
    }
    keterangan(this, "LblDisc", QStringLiteral("Disc"), 758, yKet, 28, 16);
    // The percentage sits in the caption row beside its caption, ending at 788 + 32 = 820, in line
    // with the right edge of the amount box below it (758 + 62).
    TxtDiskPersen = kotak(this, "TxtDiskPersen", 788, yKet - 2, 32, 18);
    TxtDiskPersen->setFont(sans(8.25));
    TxtDiskRp = kotak(this, "TxtDiskRp", 758, yKotak, 62, tKotak);
    TxtJumlah->setMaxLength(7);
    // These three show the item's stored values and feed HitungLevel. TxtHargaJual is left out
    // because its lock depends on a permission and is set for every new sale.
    for (QLineEdit* e : {TxtHargaEcer, TxtHargaGrosir, TxtQty})
        e->setReadOnly(true);
    // Hidden working fields: isiBarisBarang fills the purchase price, AturHitungan the profit, and
    // IsiKolomBelanja copies both into the basket row.
    TxtHargaBeli = kotak(this, "TxtHargaBeli", 8, 160, 60, 20);
    TxtLaba = kotak(this, "TxtLaba", 72, 160, 60, 20);
    TxtHargaBeli->hide();
    TxtLaba->hide();

    // basket
    LV1 = entri::buatDaftar(this);
    LV1->setGeometry(8, 184, lebar - 16, 200);
    entri::buatMenuHapus(this, mnuMenu, mnuHapus);

    // bottom frame
    FrameBawah = new QFrame(this);
    FrameBawah->setObjectName(QStringLiteral("FrameBawah"));
    FrameBawah->setGeometry(0, 390, lebar, 174);
    // Positions given with f as parent count from the frame's top left corner, not the window's.
    QWidget* f = FrameBawah;
    keterangan(f, "LblSubTotal", QStringLiteral("SubTotal"), 8, 8, 90, 22, 9.75);
    // This label announces changes of its text, which a plain QLabel does not; hubungkanAcara uses
    // that to refresh the large display.
    TxtSubTotal = new ui::LabelBerubah(QStringLiteral("TxtSubTotal"), f);
    nilaiLabel(f, TxtSubTotal, "TxtSubTotal", 100, 8, 160, 22, 11, true);
    keterangan(f, "LblDiskon", QStringLiteral("Diskon (F6)"), 8, 36, 90, 22, 9.75);
    TxtDiskonPersen = kotak(f, "TxtDiskonPersen", 100, 36, 50, 22);
    TxtDiskonRp = nilaiLabel(f, new QLabel, "TxtDiskonRp", 156, 36, 104, 22, 11, true);
    keterangan(f, "LblGrandTotal", QStringLiteral("GrandTotal"), 8, 64, 90, 22, 9.75);
    TxtGrandTotal = nilaiLabel(f, new QLabel, "TxtGrandTotal", 100, 64, 160, 22, 11, true);
    LblTunai = keterangan(f, "LblTunai", QStringLiteral("Tunai (F7)"), 272, 8, 80, 22, 9.75);
    TxtTunai = kotak(f, "TxtTunai", 354, 8, 150, 24);
    // Qt applies the limit to texts set by code as well as to typed ones. Nine characters allow
    // 999999999 at most; a longer amount would be cut.
    TxtTunai->setMaxLength(9);
    TxtTunai->setFont(sans(11, true));
    LblKembali = keterangan(f, "LblKembali", QStringLiteral("Kembali"), 272, 36, 80, 22, 9.75);
    TxtKembali = nilaiLabel(f, new QLabel, "TxtKembali", 354, 36, 150, 22, 11, true);
    for (QLabel* l : {static_cast<QLabel*>(TxtSubTotal), TxtDiskonRp, TxtGrandTotal, TxtKembali})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    CmdSimpan = buatTombol(f, QStringLiteral("CmdSimpan"), QStringLiteral("Simpan [F8]"));
    CmdSimpan->setGeometry(8, 100, 112, 34);
    CmdCetak = buatTombol(f, QStringLiteral("CmdCetak"), QStringLiteral("Cetak [F9]"));
    CmdCetak->setGeometry(126, 100, 112, 34);
    CmdBaru = buatTombol(f, QStringLiteral("CmdBaru"), QStringLiteral("Baru [F5]"));
    CmdBaru->setGeometry(244, 100, 112, 34);
    TxtStruk = new QComboBox(f);
    TxtStruk->setObjectName(QStringLiteral("TxtStruk"));
    TxtStruk->setEditable(true);
    // Together with the missing completer below, this leaves a typed style exactly as typed: Enter
    // adds nothing to the list, and Qt's built-in completion cannot turn the beginning of a name
    // into the first match.
    TxtStruk->setInsertPolicy(QComboBox::NoInsert);
    TxtStruk->setCompleter(nullptr);
    TxtStruk->setFont(sans(9.75));
    TxtStruk->addItems({QStringLiteral("KECIL"), QStringLiteral("KECIL2"), QStringLiteral("KECIL3"),
                        QStringLiteral("KECIL4"), QStringLiteral("KECIL+D"), QStringLiteral("SEDANG"),
                        QStringLiteral("SEDANG2"), QStringLiteral("BESAR"), QStringLiteral("SURATJALAN"),
                        QStringLiteral("SURATJALAN2"), QStringLiteral("SURATJALAN3")});
    TxtStruk->setEditText(QStringLiteral("KECIL"));
    TxtStruk->setGeometry(362, 105, 142, 24);

    // Hidden totals: AturHitungan writes them and posting reads them back as the sale's HPP and
    // Laba.
    TxtTotalHargaBeli = kotak(f, "TxtTotalHargaBeli", 8, 140, 60, 20);
    TxtTotalLaba = kotak(f, "TxtTotalLaba", 72, 140, 60, 20);
    TxtTotalHargaBeli->hide();
    TxtTotalLaba->hide();

    // the two hint frames at one place
    struct Petunjuk {
        const char* nama;
        const char* teks;
        double ukuran;
    };
    // Builds one hint frame from its lines, stacked from y = 6. With LblTersimpan the large line
    // takes 44 + 2 pixels and the two small ones 20 + 2 each, so the stack ends at 96 within the
    // frame's 130.
    auto buatPetunjuk = [f, lebar](const char* nama, const QColor& warna,
                                   std::initializer_list<Petunjuk> baris) {
        auto* bingkai = new QFrame(f);
        bingkai->setObjectName(QString::fromLatin1(nama));
        bingkai->setFrameShape(QFrame::Box);
        bingkai->setGeometry(516, 4, lebar - 524, 130);
        int y = 6;
        for (const Petunjuk& p : baris) {
            auto* l = new QLabel(QString::fromLatin1(p.teks), bingkai);
            l->setObjectName(QString::fromLatin1(p.nama));
            // The large line shrinks until it fits the frame, whatever the substituted font's width.
            QFont huruf = sans(p.ukuran);
            // The limit is 10 pixels narrower than the frame's width less its label margins allows
            // for drawing at the edges. The size falls by one point a step and stops at 12, so the
            // 9.75 lines never enter the loop.
            while (huruf.pointSizeF() > 12 && QFontMetrics(huruf).horizontalAdvance(l->text()) > lebar - 540)
                huruf.setPointSizeF(huruf.pointSizeF() - 1);
            l->setFont(huruf);
            aturWarnaTeks(l, warna);
            l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
            const int tinggi = p.ukuran > 10 ? 44 : 20;
            l->setGeometry(4, y, lebar - 532, tinggi);
            y += tinggi + 2;
        }
        // Both frames share one position, so they start hidden and are shown when their state is
        // reached.
        bingkai->hide();
        return bingkai;
    };
    LblCukup = buatPetunjuk("LblCukup", QColor(0, 0, 255),
                            {{"LblCukup1", "Uang tunai sudah cukup", 24},
                             {"LblCukup2", " Tekan F8 atau ENTER untuk menyimpan transaksi ini ", 9.75}});
    LblTersimpan =
        buatPetunjuk("LblTersimpan", QColor(255, 0, 0),
                     {{"LblTersimpan1", "Transaksi telah tersimpan", 24},
                      {"LblTersimpan2", "Tekan F9 atau ENTER untuk mencetak struk penjualan", 9.75},
                      {"LblTersimpan3", "Tekan F5 untuk melakukan transaksi baru", 9.75}});

    // One timer repeats HitungLevel, the other AturHitungan. They catch changes that have no
    // signal of their own, such as a new customer level or a typed price. Form_Load starts them
    // after the first clearing.
    TimerLevel = buatTimer(this, "TimerLevel", 30);
    Timer1 = buatTimer(this, "Timer1", 30);

    // Tab order: the four fields a cashier walks through; the display boxes take no Tab stop.
    for (QLineEdit* e : {TxtNama, TxtSatuan, TxtHargaEcer, TxtHargaGrosir, TxtQty, TxtHargaJual,
                         TxtDiskPersen, TxtDiskRp, TxtHargaBersih, TxtTotal})
        e->setFocusPolicy(Qt::ClickFocus);
    urutanTab({TxtKode, TxtJumlah, TxtDiskonPersen, TxtTunai, CmdSimpan, CmdCetak, CmdBaru, TxtStruk});
    // TxtHari is one of the switched controls, so the due date printed from a saved or reopened sale
    // is the one stored.
    aturIsian({TxtTanggal, TxtFaktur, TxtTunaiKredit, TxtPelangganKode, TxtKode, TxtNama, TxtJumlah,
               TxtHargaBeli, TxtSatuan, TxtDiskPersen, TxtDiskRp, TxtHargaBersih, TxtHargaJual, TxtTotal, LV1,
               TxtDiskonPersen, TxtTunai, CmdPelanggan, CmdPelangganInput, CmdSimpan, TxtHari});
    kenalkan(TxtPelangganKet, TxtPelangganKode, TxtGrandTotal, TxtKembali);
}

// ---- events -------------------------------------------------------------------------------------

void CcJual::hubungkanAcara()
{
    hubungkanTermin();
    // textChanged also fires for a code set by the program, so a customer put in by another window
    // is looked up the same way as a typed one.
    connect(TxtPelangganKode, &QLineEdit::textChanged, this, [this] { TampilkanPelanggan(); });
    connect(CmdPelanggan, &QPushButton::clicked, this, &CcJual::CmdPelanggan_Click);
    aturPemilih(TxtPelangganKode, [this] { CmdPelanggan_Click(); });
    connect(CmdPelangganInput, &QPushButton::clicked, this, &CcJual::CmdPelangganInput_Click);
    connect(TxtKode, &QLineEdit::textChanged, this, [this] { TxtKode_Change(); });
    // The price level comes first because it writes TxtHargaJual, which AturHitungan then reads.
    // The other way round, the line total would use the price of the previous quantity until the
    // next timer tick.
    connect(TxtJumlah, &QLineEdit::textChanged, this, [this] {
        HitungLevel();
        AturHitungan();
    });
    connect(TxtTunai, &QLineEdit::textChanged, this, [this] { AturHitungan(); });
    connect(TxtSubTotal, &ui::LabelBerubah::teksBerubah, this, [this] { TampilkanUangFormatAngkaBesar(); });
    connect(TxtStruk, &QComboBox::activated, this, [this] { TxtStruk_Click(); });
    connect(TimerLevel, &QTimer::timeout, this, &CcJual::HitungLevel);
    connect(Timer1, &QTimer::timeout, this, &CcJual::AturHitungan);

    // The basket is listed with its viewport because Qt sends a view's mouse events to the
    // viewport and not to the view itself.
    hubungkanEntri({TxtKode, TxtJumlah, TxtSatuan, TxtHargaJual, TxtTotal, TxtDiskonPersen, TxtTunai,
                    TxtPelangganKode, LV1, LV1->viewport(), TxtStruk->lineEdit()});
}

// Focus changes are only watched here, never swallowed: the event goes on to the base filter in
// every case.
bool CcJual::eventFilter(QObject* o, QEvent* e)
{
    // A price typed over the level price stays while the field has the focus. A question box or a
    // pop-up taking the focus for a moment is not leaving the field: the typed price must survive it.
    if ((e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut) && o == TxtHargaJual) {
        const Qt::FocusReason sebab = static_cast<QFocusEvent*>(e)->reason();
        if (sebab != Qt::ActiveWindowFocusReason && sebab != Qt::PopupFocusReason) {
            // HitungLevel rewrites the price on each tick. With a level price of 5000 and the
            // timer running, a typed 4 would soon be replaced by 5000, so the timer rests while
            // the price has the focus. After a real departure the level price applies again.
            if (e->type() == QEvent::FocusIn)
                TimerLevel->stop();
            else
                TimerLevel->start();
        }
    }
    return JendelaEntriTermin::eventFilter(o, e);
}

// Moves Enter along the entry line: quantity, then price if it may be changed, then the checks
// that end in a basket row. It returns true on every path, even when a value was refused.
bool CcJual::enterLain(QObject* o)
{
    if (o == TxtJumlah) {
        // An empty quantity is passed over without a message; a filled one that is not positive
        // goes on to jumlahPositif.
        if (TxtJumlah->text().trimmed().isEmpty())
            return true;
        if (!jumlahPositif(this, TxtJumlah))
            return true;
        // With the price locked there is nothing to type in it, so the line goes straight to the
        // stock and expiry checks.
        if (!TxtHargaJual->isReadOnly())
            fokuskan(TxtHargaJual);
        else
            CekBarangCukup();
    } else if (o == TxtSatuan) {
        if (Val(TxtJumlah->text()) > 0)
            fokuskan(TxtHargaJual);
    } else if (o == TxtHargaJual) {
        if (Val(TxtJumlah->text()) > 0) {
            // Checked before CekBarangCukup, which checks it again because the route from a locked
            // price does not pass through here.
            if (!uangSah(this, TxtHargaJual))
                return true;
            CekBarangCukup();
        }
    } else if (o == TxtDiskonPersen) {
        // The totals reduce a discount above 100, so only a negative one is refused here.
        if (persenSah(this, TxtDiskonPersen, false) && !TxtTunai->isHidden())
            fokuskan(TxtTunai);
    } else if (o == TxtPelangganKode) {
        CmdPelanggan_Click();
    }
    // Enter in TxtTotal does nothing; in TxtStruk it fires no Click, so a typed style is not remembered.
    return true;
}



// ---- lifecycle ----------------------------------------------------------------------------------

void CcJual::Form_Load()
{
    // The columns are set up before AturTransaksiBaru, the first step that clears the basket.
    Header();
    const QColor latar = aturLatarEntri(this, {FrameBawah});
    const QColor registrasi = ui::warnaTema(QStringLiteral("Registrasi"));
    // This has to come before AturTransaksiBaru. That call repaints TxtHargaJual white when the
    // price may be changed and otherwise copies the colour of TxtNama; run later, this loop would
    // wipe out the white.
    for (QLineEdit* e : {TxtNama, TxtSatuan, TxtDiskPersen, TxtDiskRp, TxtHargaJual, TxtHargaBersih, TxtTotal,
                         TxtPelangganKode})
        aturDasar(e, registrasi);
    aturDasar(TxtStruk, latar);
    ui::aturLatar(TxtStruk, latar);
    for (QWidget* w : {static_cast<QWidget*>(LblTampil), static_cast<QWidget*>(LblTampilKet),
                       static_cast<QWidget*>(LblCukup), static_cast<QWidget*>(LblTersimpan)})
        ui::aturLatar(w, latar);

    bukaKoneksiDiam();
    AturTransaksiBaru();
    TimerLevel->start();
    Timer1->start();
    // Hidden as the last step of loading; Form_Unload is the counterpart that shows it again.
    if (QWidget* utama = ui::jendelaUtama())
        utama->hide();
}

// Undoes what Form_Load started. The timers stop first, so no tick reads or writes the fields
// while the window goes.
void CcJual::Form_Unload()
{
    TimerLevel->stop();
    Timer1->stop();
    // No question about an unsaved basket here: Esc has asked already, the close box does not ask.
    if (auto* latar = ui::jendela<CcJualBack>(QStringLiteral("CcJualBack")))
        latar->Keluar();
    // The main window may already be gone, for instance when the whole program is ending, hence
    // the test.
    if (QWidget* utama = ui::jendelaUtama())
        utama->show();
}

// The column order is a contract shared by three other places: IsiKolomBelanja fills 1 to 11 in
// this order, AturHitungan reads 5, 9 and 10, and posting reads 1 to 11. The untitled columns of
// width 0 hold the purchase price (5) and the profit (10), out of the cashier's sight.
void CcJual::Header()
{
    entri::aturKolom(LV1, {{"NO", 0},
                           {"Kode", 1800},
                           {"Nama", 3000},
                           {"Jumlah", 1200},
                           {"Satuan", 1200},
                           {"", 0},
                           {"Harga", 1300},
                           {"Diskon", 1300},
                           {"Netto", 1300},
                           {"Total", 1500},
                           {"", 0},
                           {"Level", 1300}});
    // The same column numbers are passed with every row in IsiKolomBelanja; change both together
    // or the headings and cells align differently.
    for (int i : {3, 5, 6, 7, 8, 9, 10})
        LV1->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
}

// Starts a sale, both when the window loads and on CmdBaru. EnableIsian must precede the
// permission step, because the switched controls include the date and the discount, which that
// step disables again for a user without the right.
void CcJual::AturTransaksiBaru()
{
    TxtStruk->setEditText(settings::GetSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"),
                                               QStringLiteral("Jual"), QStringLiteral("KECIL"))
                              .trimmed());
    EnableIsian();
    MenampilkanRubahTanggalHarga();
    BersihkanIsianBaru();
    CmdSimpan->setEnabled(true);
    fokuskan(TxtKode);
}

void CcJual::BersihkanIsianBaru()
{
    TxtTanggal->setDate(sys::HariIni());
    TxtFaktur->clear();
    if (TxtTunaiKredit->currentText() != kTunai)
        TxtTunaiKredit->setEditText(kTunai);
    TxtPelangganKode->clear();
    // Clearing the code above already triggers a lookup, but a lookup that cannot reach the
    // database leaves the labels as they were. Emptying them here keeps the last customer off the
    // new sale.
    for (QLabel* l : {TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon, TxtPelangganLevel})
        l->clear();
    TxtKode->clear();
    for (QLineEdit* e : {TxtNama, TxtJumlah, TxtHargaBeli, TxtHargaJual, TxtHargaEcer, TxtHargaGrosir,
                         TxtDiskPersen, TxtTotal})
        e->clear();
    // QTreeWidget::clear removes the rows and keeps the header, so the columns need no new setup.
    LV1->clear();
    tulis(TxtSubTotal, QString());
    TxtDiskonPersen->clear();
    TxtDiskonRp->clear();
    TxtGrandTotal->clear();
    TxtTunai->clear();
    TxtKembali->clear();
}

void CcJual::AturFaktur()
{
    // The number is drawn by the posting inside its transaction, so nothing is used up by a save
    // that fails; this step of the method table has nothing left to do.
}

void CcJual::MenampilkanRubahTanggalHarga()
{
    TxtTanggal->setEnabled(IzinRubahDiberikan(IzinRubah::TanggalPenjualan));

    const bool harga = IzinRubahDiberikan(IzinRubah::HargaPenjualan);
    // Read-only rather than disabled: the price stays readable, and enterLain asks this same state
    // to decide where Enter leads.
    TxtHargaJual->setReadOnly(!harga);
    // A locked price takes the colour of TxtNama, so it looks like the other display boxes; white
    // marks it as open for typing.
    aturDasar(TxtHargaJual, harga ? QColor(Qt::white) : TxtNama->palette().color(QPalette::Base));

    const bool diskon = IzinRubahDiberikan(IzinRubah::DiskonPenjualan);
    TxtDiskonPersen->setEnabled(diskon);
    aturDasar(TxtDiskonPersen, diskon ? QColor(Qt::white) : palette().color(QPalette::Window));
}

void CcJual::CmdBaru_Click()
{
    // An unsaved basket is dropped without a question.
    AturTransaksiBaru();
}

// ---- customer and terms -------------------------------------------------------------------------

void CcJual::TampilkanPelanggan()
{
    // No parent window is passed, so a failing read stays quiet here; this runs on every change of
    // the code, where a message per key would block the typing.
    tampilkanPelanggan(nullptr);
}

// The result tells whether the read worked, not whether the customer exists: an unknown code
// empties the labels and still gives true.
bool CcJual::tampilkanPelanggan(QWidget* induk)
{
    // Three outcomes: no value means the read failed, an empty list means no such customer, and
    // otherwise the first row is shown.
    const std::optional<db::Rows> r =
        bacaMasterAman(bacaPelanggan, TxtPelangganKode->text().trimmed(), induk);
    pelangganTakTerbaca_ = !r;
    if (!r)
        return false; // the labels keep what they showed; the save reads again and says why
    if (!r->empty()) {
        const db::Baris b = r->at(0);
        TxtPelangganNama->setText(b.teks(QStringLiteral("Nama")));
        TxtPelangganAlamat->setText(b.teks(QStringLiteral("Alamat")));
        TxtPelangganTelpon->setText(b.teks(QStringLiteral("Telpon")));
        // The level is more than a display: HitungLevel reads this label, so a change of customer
        // can alter the price of the line being entered at the next tick.
        TxtPelangganLevel->setText(b.teks(QStringLiteral("Level")));
    } else {
        for (QLabel* l : {TxtPelangganNama, TxtPelangganAlamat, TxtPelangganTelpon, TxtPelangganLevel})
            l->clear();
    }
    return true;
}

void CcJual::CmdPelanggan_Click()
{
    ui::bukaDimiliki(QStringLiteral("CcJualPelanggan"), this);
}

void CcJual::CmdPelangganInput_Click()
{
    ui::bukaDimiliki(QStringLiteral("CcJualPelangganUmumInput"), this);
}

void CcJual::bukaPemilihBarang()
{
    ui::bukaDimiliki(QStringLiteral("CcJualBarang"), this);
}

// ---- entry line ---------------------------------------------------------------------------------

void CcJual::TxtKode_Change()
{
    // Scanner safety: the line fills on its own only for a whole code; otherwise it waits for Enter.
    if (const std::optional<db::Rows> r = barangKodeLengkap())
        isiBarisBarang(r->at(0));
    else
        kosongkanBarisBarang();
    // The timer may be resting because the price box has, or had, the focus. A changed code ends
    // the old line's typed price, so the level price must follow again.
    TimerLevel->start();
}

// Looks up the code as it stands. Without a match the line is emptied, and the item picker opens
// when Enter asked for the lookup.
void CcJual::tampilkanBarang(bool saatEnter)
{
    const std::optional<db::Rows> r = bacaBarang(TxtKode->text().trimmed(), this);
    if (!r) {
        // The read failed as a whole (and said so): nothing on the line counts as found, and the
        // code stays to be tried again.
        barangDitemukan_ = false;
        TxtJumlah->clear();
        TxtHargaBersih->clear();
        TxtTotal->clear();
        fokuskan(TxtKode);
        return;
    }
    if (!r->empty()) {
        isiBarisBarang(r->at(0));
        return;
    }
    // The typed code itself is left in its box, so it can still be corrected.
    kosongkanBarisBarang();
    if (saatEnter)
        bukaPemilihBarang();
}

// The column HargaJual goes to TxtHargaEcer and HargaJual2 to TxtHargaGrosir. TxtHargaJual, the
// price the line is sold at, is not set here; HitungLevel works it out from both, the quantity and
// the customer's level.
void CcJual::isiBarisBarang(const db::Baris& b)
{
    // A NULL column leaves its field empty, as the line was emptied by the lookup before.
    auto teks = [&b](const char* kolom) { return b.teks(QString::fromLatin1(kolom)).trimmed(); };
    // Numbers pass through Val and teksAngka to get one form of writing, and NULL is tested first
    // because it would otherwise be shown as a number.
    auto angka = [&b](const char* kolom) {
        const QString k = QString::fromLatin1(kolom);
        return b.isNull(k) ? QString() : teksAngka(Val(b.teks(k)));
    };
    TxtNama->setText(teks("Nama"));
    // Emptied so that the quantity of the previous item cannot slip into this one.
    TxtJumlah->clear();
    TxtSatuan->setText(teks("Satuan"));
    TxtHargaBeli->setText(angka("HargaBeli"));
    TxtHargaEcer->setText(angka("HargaJual"));
    TxtHargaGrosir->setText(angka("HargaJual2"));
    TxtDiskPersen->setText(angka("DiskonPersen"));
    TxtQty->setText(angka("Qty"));
    TxtHargaBersih->clear();
    TxtTotal->clear();
    barangDitemukan_ = true;
    fokuskan(TxtJumlah);
}

// Runs while a code is still being typed, so it must not touch TxtKode. Dropping the flag is what
// makes CekBarangCukup refuse the line until an item is found again.
void CcJual::kosongkanBarisBarang()
{
    barangDitemukan_ = false;
    for (QLineEdit* e : {TxtNama, TxtJumlah, TxtSatuan, TxtHargaBeli, TxtHargaJual, TxtHargaEcer,
                         TxtHargaGrosir, TxtDiskPersen, TxtQty, TxtHargaBersih, TxtTotal})
        e->clear();
}

// Runs on each tick and on each change of the quantity, and overwrites the price each time. The
// level name written beside it ends up in the basket row's last column.
void CcJual::HitungLevel()
{
    const LevelHarga l = HitungLevelHarga(TxtJumlah->text(), TxtNama->text(), TxtPelangganLevel->text(),
                                          TxtQty->text(), TxtHargaEcer->text(), TxtHargaGrosir->text());
    tulis(TxtLevel, l.level);
    tulis(TxtHargaJual, l.harga);
}

// The gate before the basket: the flag, the typed values, then expiry and stock from a fresh read.
// Every refusal returns early and leaves the line in its boxes, so IsiKolomBelanja runs only at
// the end. Nothing is reserved here; stock is only compared.
void CcJual::CekBarangCukup()
{
    if (!barangDitemukan_) {
        salahInput(this, kBarangTidakAda, TxtKode);
        return;
    }
    // The tests stop at the first failure, so the cashier gets one message at a time.
    if (!jumlahPositif(this, TxtJumlah) || !uangSah(this, TxtHargaJual) ||
        !persenSah(this, TxtDiskPersen, true))
        return;

    // Read again and not taken from the lookup, since stock and expiry may have changed while the
    // line was being typed.
    const std::optional<db::Rows> r = bacaBarang(TxtKode->text().trimmed(), this);
    if (!r) {
        // Stock and expiry cannot be checked: the line waits until the database answers.
        fokuskan(TxtKode);
        return;
    }
    if (r->empty()) {
        // Deleted since the lookup.
        salahInput(this, kBarangTidakAda, TxtKode);
        return;
    }
    if (r) {
        const db::Baris b = r->at(0);
        // A NULL expiry is no expiry; a date of today without a time counts as expired.
        if (!b.isNull(QStringLiteral("Expired"))) {
            const QDateTime exp = b.waktu(QStringLiteral("Expired"));
            // The comparison is with today's midnight. An expiry of today 00:00 is equal and asks;
            // one of today 08:00 is later and passes until tomorrow.
            if (exp.isValid() && exp <= QDateTime(sys::HariIni(), QTime(0, 0))) {
                const QString teks = QStringLiteral("Barang sudah ekspired     ") + kCrLf + kCrLf +
                                     QStringLiteral("Ekspired: ") +
                                     convert::formatTanggal(exp, QStringLiteral("dd-MM-yyyy")) + kCrLf +
                                     kCrLf + kCrLf + QStringLiteral("Apakah anda ingin tetap meneruskan ?") +
                                     kCrLf + kCrLf;
                // Tidak is the default answer, and anything other than Ya sends the cashier back
                // to the code.
                if (ui::tampilkan({teks, QStringLiteral("Ekpired"), ui::Ikon::Tanya, ui::Tombol::YaTidak,
                                   ui::Jawaban::Tidak},
                                  this) != ui::Jawaban::Ya) {
                    fokuskan(TxtKode);
                    return;
                }
            }
        }
        const QString jumlah = b.teks(QStringLiteral("Jumlah"));
        // With a stock of 3, a quantity of 3 passes and 5 brings up the question. A refusal leaves
        // the line as it is, so the quantity can be lowered.
        if (Val(jumlah) < Val(TxtJumlah->text())) {
            // An unset stock is shown as blank, not as 0, so the cashier can tell it from a
            // counted zero.
            const QString stok = b.isNull(QStringLiteral("Jumlah")) ? QString() : teksAngka(Val(jumlah));
            const QString teks = QStringLiteral("Stok tidak cukup") + QString(10, QLatin1Char(' ')) + kCrLf +
                                 QStringLiteral("Stok = ") + stok + QStringLiteral(" ") +
                                 b.teks(QStringLiteral("Satuan")).trimmed() + kCrLf + kCrLf +
                                 QStringLiteral("Apakah anda ingin melanjutkan ?") + kCrLf + kCrLf;
            if (ui::tampilkan({teks, QStringLiteral("Stok tidak cukup"), ui::Ikon::Tanya, ui::Tombol::YaTidak,
                               ui::Jawaban::Tidak},
                              this) != ui::Jawaban::Ya)
                return;
        }
    }
    IsiKolomBelanja();
}

// Turns the entry line into a basket row and empties it. The row must be added before the code is
// cleared, because clearing fires TxtKode_Change, which wipes the boxes the row is read from.
void CcJual::IsiKolomBelanja()
{
    // Typing a price has no handler of its own, so the amounts may be one tick behind; this makes
    // net price, total and profit match the price that goes into the row.
    AturHitungan();
    const QStringList sel =
        SelBarisKeranjang({TxtKode->text(), TxtNama->text(), TxtJumlah->text(), TxtSatuan->text(),
                           TxtHargaBeli->text(), TxtHargaJual->text(), TxtDiskRp->text(),
                           TxtHargaBersih->text(), TxtTotal->text(), TxtLaba->text(), TxtLevel->text()});
    entri::tambahBaris(LV1, sel, {3, 5, 6, 7, 8, 9, 10});

    TxtKode->clear();
    // Clearing the quantity fires its handler when there was text, and by then the new row is in
    // the list, so the totals take it in.
    for (QLineEdit* e : {TxtNama, TxtJumlah, TxtSatuan, TxtHargaBeli, TxtHargaJual, TxtDiskPersen, TxtDiskRp,
                         TxtHargaBersih, TxtTotal, TxtLaba})
        e->clear();
    TxtLevel->clear();
    fokuskan(TxtKode);
}

// ---- totals and the large display ---------------------------------------------------------------

void CcJual::AturHitungan()
{
    // First the line being entered. Its amounts go to its own boxes and do not count in the sale's
    // totals until it becomes a row.
    const HasilBaris b = HitungBaris(TxtJumlah->text(), TxtNama->text(), TxtHargaJual->text(),
                                     TxtDiskPersen->text(), TxtHargaBeli->text());
    tulis(TxtDiskRp, b.diskRp);
    tulis(TxtLaba, b.laba);
    tulis(TxtHargaBersih, b.hargaBersih);
    tulis(TxtTotal, b.total);

    // The totals are summed afresh from the rows' texts on every run, so a deleted row drops out
    // without any correction. The three cells are purchase price, total and profit.
    QList<SelJumlah> sel;
    const int n = LV1->topLevelItemCount();
    sel.reserve(n);
    for (int i = 0; i < n; ++i) {
        const QTreeWidgetItem* it = LV1->topLevelItem(i);
        sel.append({it->text(5), it->text(9), it->text(10)});
    }
    const HasilKeranjang h = HitungKeranjang(sel, TxtDiskonPersen->text(), TxtTunai->text());
    // Either sum may be absent; the hidden box then keeps its last value.
    if (h.totalHargaBeli)
        tulis(TxtTotalHargaBeli, *h.totalHargaBeli);
    if (h.totalLaba)
        tulis(TxtTotalLaba, *h.totalLaba);
    // A discount above 100 is reduced here, which is why the percentage box is passed along with
    // the subtotal.
    tulisSubTotal(h, TxtSubTotal, TxtDiskonPersen);
    tulisTotalAkhir(h, TxtDiskonRp, TxtGrandTotal, TxtKembali);
    // Writing a new subtotal has already redrawn the display through its signal, but before the
    // grand total and the change were written; this draws it once more from the finished figures.
    TampilkanUangFormatAngkaBesar();
}

// ---- the save -----------------------------------------------------------------------------------

bool CcJual::periksaSimpan()
{
    // posting reads the figures from the boxes, so they are brought up to date first. The checks
    // after this stop at the first failure, and the customer is read again before the credit check
    // because that check looks at the name label the read fills.
    AturHitungan();
    // A customer whose lookup could not reach the database is read again, said when it still fails,
    // rather than taken as no customer.
    return daftarTerisi() && (!pelangganTakTerbaca_ || tampilkanPelanggan(this)) &&
           periksaTunaiKredit(!TxtPelangganNama->text().isEmpty(),
                              QStringLiteral("    Untuk Penjualan kredit, identitas Pelanggan harus diisi        ")) &&
           angkaTerminSah() &&
           teksMuat({{TxtTunaiKredit->currentText(), TxtTunaiKredit, QStringLiteral("Tunai/Kredit")},
                     {TxtPelangganKode->text(), TxtPelangganKode, QStringLiteral("Kode Pelanggan")}},
                    this);
}

// Collects the sale from the window and hands it to SimpanPenjualan. The figures are read back
// from what AturHitungan wrote, so periksaSimpan must have run just before.
std::optional<QString> CcJual::posting()
{
    DataPenjualan data;
    isiKepala(data);
    data.PelangganKode = TxtPelangganKode->text();
    data.PelangganNama = TxtPelangganNama->text();
    data.HPP = Val(TxtTotalHargaBeli->text());
    data.Laba = Val(TxtTotalLaba->text());
    data.DiskonFaktur = Val(TxtDiskonRp->text());
    // Cells go over as text in column order 1 to 11, purchase price and profit included; column 0
    // is left out.
    for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = LV1->topLevelItem(i);
        data.baris.append({it->text(1), it->text(2), it->text(3), it->text(4), it->text(5), it->text(6),
                           it->text(7), it->text(8), it->text(9), it->text(10), it->text(11)});
    }

    // The local copy keeps the save on one connection from start to end, even if the global
    // pointer is changed meanwhile.
    const db::KoneksiPtr k = KoneksiDatabase;
    return SimpanPenjualan(*k, data, sys::Sekarang());
}

// The drawer comes last on purpose: opening it handles pending events, in which this window may be
// closed, so nothing here may use the window afterwards. The focus on CmdCetak lets Enter go on to
// printing.
void CcJual::tersimpan(const QString& faktur)
{
    TxtFaktur->setText(faktur);
    AturHitungan();
    fokuskan(CmdCetak);
    BukaCashDrawer();
}

void CcJual::BukaCashDrawer()
{
    // The guarded pointer turns null if the window is destroyed while events are handled. In that
    // case the method returns without opening the drawer.
    QPointer<CcJual> hidup(this);
    QCoreApplication::processEvents();
    if (!hidup)
        return;
    QCoreApplication::processEvents();
    // The drawer's port and codes come from the settings; a failing kick leaves the sale as saved.
    BukaCashDrawerSetelahTransaksi();
    QCoreApplication::processEvents();
}

} // namespace wp
