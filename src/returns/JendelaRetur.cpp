// The sales return window: controls and layout, lifecycle and keys, the invoice and its lines, the
// entry row with the open-quantity check, the basket, the split, the number, the save and the print.
#include "returns/JendelaRetur.h"

#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "returns/HitunganRetur.h"
#include "returns/PostingRetur.h"
#include "returns/StrukRetur.h"
#include "documents/BagianEntri.h"
#include "documents/Termin.h"
#include "documents/TataEntri.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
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
using ui::letakkan;

// Runs a goods return against one stored invoice. The invoice number fills the party, the header
// and the list LVa; a code or a click on LVa fills the entry row; Enter in the quantity moves that
// row into the basket LV1. The basket's total feeds two boxes that complete each other, cash and
// reduction. periksaSimpan has to run before posting, which takes the cash from bagian_, and
// tersimpan then keeps the receipt that the print uses. The wording, the names and the optional
// columns come from bentuk_, so one class serves sales and purchase returns.
constexpr int kIdBaris = Qt::UserRole; // the invoice line's row id, on the rows of LVa and LV1

const QString kPesanNomor = QStringLiteral("   Isikan nomor faktur retur     ");
const QString kPesanFaktur = QStringLiteral("   Isikan nomor faktur yang akan diretur     ");
const QString kPesanBaris =
    QStringLiteral("   daftar transaksi tidak ditemukan untuk nomor faktur yang anda isikan    ");
const QString kPesanKeranjang = QStringLiteral("   daftar barang yang akan diretur silakan diisi     ");
const QString kPesanSimpanDulu = QStringLiteral("    Simpan dulu transaksinya sebelum dicetak    ");

// Returns the tata::sans face; the function's name selects no font family.
QFont verdana(double ukuran, bool tebal = false)
{
    return tata::sans(ukuran, tebal);
}

// Edit fields paint their background with Base and labels with Window, so both roles are set. A
// label paints no background of its own without autoFillBackground.
void aturDasar(QWidget* w, const QColor& warna)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, warna);
    pal.setColor(QPalette::Window, warna);
    w->setPalette(pal);
    w->setAutoFillBackground(true);
}

using entri::fokuskan;
using entri::tulis;

// A refusal of the save or the print: OK only, no icon, an empty title.
void tolak(QWidget* induk, const QString& teks, QWidget* fokus)
{
    entri::tolak(induk, teks, QString(), fokus);
}

// Callers whose object name is put together at run time pass an empty name here and set the real
// one on the returned label.
QLabel* keterangan(QWidget* induk, const char* nama, const QString& teks, int kiri, int atas, int lebar,
                   int tinggi, double ukuran = 8.25, bool tebal = false)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(QString::fromLatin1(nama));
    l->setFont(tata::sans(ukuran, tebal));
    letakkan(l, kiri, atas, lebar, tinggi);
    return l;
}

QLineEdit* kotak(QWidget* induk, const char* nama, int kiri, int atas, int lebar, int tinggi,
                 const QFont& huruf)
{
    QLineEdit* e = tata::kotak(induk, nama, kiri, atas, lebar, tinggi);
    e->setFont(huruf);
    return e;
}

QTreeWidget* daftar(QWidget* induk, const char* nama)
{
    QTreeWidget* lv = ui::buatDaftarLaporan(induk, QString::fromLatin1(nama));
    lv->setAllColumnsShowFocus(true);
    lv->setContextMenuPolicy(Qt::NoContextMenu);
    return lv;
}

// The invoice lines of the code typed, in row-id order; nullopt when they cannot be read.
std::optional<QList<db::Baris>> barisKode(const db::Rows& rows, const QString& kode)
{
    // Only the stored code is trimmed, so kode has to arrive trimmed. The order of rows is kept,
    // which lets the caller take the first match as the earliest line.
    QList<db::Baris> hasil;
    for (const db::Baris b : rows)
        if (b.teks(QStringLiteral("Kode")).trimmed().compare(kode, Qt::CaseInsensitive) == 0)
            hasil << b;
    return hasil;
}

} // namespace

// The base class is initialised before bentuk_, so the options are still read from the parameter
// before std::move empties it.
JendelaRetur::JendelaRetur(BentukJendelaRetur bentuk, QWidget* parent)
    : JendelaEntri({.nama = bentuk.nama,
                    .judul = bentuk.judul,
                    .tanyaKeluar = bentuk.tanyaKeluar,
                    .bawaanKeluar = ui::Jawaban::Tidak,
                    .judulHapus = bentuk.judulHapus,
                    .pemilihBarang = false,
                    .f1Cari = false,
                    .f6Diskon = false,
                    .f7Tunai = false,
                    .f8IkutTombol = false,
                    .hitungSebelumTunai = false},
                   parent),
      bentuk_(std::move(bentuk))
{
    // The controls come first because hubungkanAcara connects to them, and Form_Load comes last
    // because the texts it resets run through the connected handlers.
    buatKontrol();
    hubungkanAcara();
    Form_Load();
}

JendelaRetur::~JendelaRetur()
{
    // Called here and not left to the base destructor, where virtual calls would no longer reach
    // the overrides of this class.
    tutup();
}

// ---- layout -------------------------------------------------------------------------------------

void JendelaRetur::buatKontrol()
{
    // Positions and sizes in this method are twips, 1440 to the inch, counted from the top left
    // corner of the parent widget that is passed along.
    tata::ukuranTetapTengah(this, 14565, bentuk_.tinggi);

    keterangan(this, "LblTanggal", QStringLiteral("TANGGAL"), 120, 150, 1300, 270, 9.75, true);
    TxtTanggal = new QDateEdit(sys::HariIni(), this);
    TxtTanggal->setObjectName(QStringLiteral("TxtTanggal"));
    TxtTanggal->setCalendarPopup(true);
    TxtTanggal->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TxtTanggal->setFont(tata::sans(9.75));
    letakkan(TxtTanggal, 1440, 120, 1815, 345);

    keterangan(this, "LblNoRetur", QStringLiteral("NO. RETUR"), 120, 570, 1300, 270, 9.75, true);
    TxtNoRetur = kotak(this, "", 1440, 540, 1815, 345, tata::sans(9.75));
    TxtNoRetur->setObjectName(bentuk_.namaNomor);
    CmdNoReturAuto = buatTombol(this, QStringLiteral("CmdNoReturAuto"), QStringLiteral("Auto"));
    letakkan(CmdNoReturAuto, 3300, 540, 735, 345);

    keterangan(this, "LblNoFaktur", QStringLiteral("NO. FAKTUR"), 120, 990, 1300, 270, 9.75, true);
    TxtFaktur = kotak(this, "TxtFaktur", 1440, 960, 1815, 345, tata::sans(9.75));
    CmdNoFakturBrowse = buatTombol(this, QStringLiteral("CmdNoFakturBrowse"), QStringLiteral("Cari"));
    letakkan(CmdNoFakturBrowse, 3300, 960, 735, 345);

    const QString garisPelanggan(53, QLatin1Char('-'));
    FramePelanggan = new QGroupBox(QStringLiteral("Data Pelanggan"), this);
    FramePelanggan->setObjectName(QStringLiteral("FramePelanggan"));
    letakkan(FramePelanggan, 4200, 60, 5400, 1320);
    // Pointers to the label members let one loop build the four rows. The object names get the
    // party prefix of the form, and value(i) gives an empty caption when teksPihak is shorter than
    // four.
    QLabel** pihak[] = {&TxtPihakKode, &TxtPihakNama, &TxtPihakAlamat, &TxtPihakTelpon};
    const char* bagianPihak[] = {"Kode", "Nama", "Alamat", "Telpon"};
    int y = 270;
    for (int i = 0; i < 4; ++i) {
        const QString nama = QStringLiteral("Txt") + bentuk_.awalanPihak + QLatin1String(bagianPihak[i]);
        keterangan(FramePelanggan, "", bentuk_.teksPihak.value(i), 120, y, 1080, 240)
            ->setObjectName(QStringLiteral("Lbl") + nama);
        // "Alamat Suplier" fills its caption's width: the value keeps a gap of 120 twips from it.
        *pihak[i] = keterangan(FramePelanggan, "", garisPelanggan, 1320, y, 3960, 240);
        (*pihak[i])->setObjectName(nama);
        // The rows start at 270, 525, 780 and 1035, so the last one ends at 1275, inside the
        // frame's height of 1320. The first three line up with the rows of FrameTransaksi.
        y += 255;
    }

    const QString garisTransaksi(37, QLatin1Char('-'));
    FrameTransaksi = new QGroupBox(QStringLiteral("Data Transaksi"), this);
    FrameTransaksi->setObjectName(QStringLiteral("FrameTransaksi"));
    letakkan(FrameTransaksi, 9720, 60, 4725, 1320);
    keterangan(FrameTransaksi, "LblFaktur2", bentuk_.teksFaktur, 120, 270, 1400, 240);
    TxtFaktur2 = keterangan(FrameTransaksi, "TxtFaktur2", garisTransaksi, 1560, 270, 3060, 240);
    keterangan(FrameTransaksi, "LblTanggalFaktur", QStringLiteral("Tanggal"), 120, 525, 1400, 240);
    TxtTanggalFaktur = keterangan(FrameTransaksi, "TxtTanggalFaktur", garisTransaksi, 1560, 525, 3060, 240);
    keterangan(FrameTransaksi, "LblTunaiKredit", QStringLiteral("Tunai/Kredit"), 120, 780, 1400, 240);
    TxtTunaiKredit = new ui::LabelBerubah(QStringLiteral("TxtTunaiKredit"), FrameTransaksi);
    TxtTunaiKredit->setFont(tata::sans(8.25));
    TxtTunaiKredit->aturTeks(garisTransaksi);
    letakkan(TxtTunaiKredit, 1560, 780, 3060, 240);

    FrameBack = new QFrame(this);
    FrameBack->setObjectName(QStringLiteral("FrameBack"));
    // Takes the height left under the header area, which ends at 1440.
    letakkan(FrameBack, 0, 1440, 14565, bentuk_.tinggi - 1440);
    LVa = daftar(FrameBack, "LVa");
    letakkan(LVa, 120, 60, 14325, 1800);

    struct Kolom {
        QLineEdit** kotak;
        const char* nama;
        const char* teks;
        int lebar;
        QFont huruf;
    };
    QList<Kolom> kolom{
        {&TxtKode, "TxtKode", "Kode/barcode (F1)", 2655, verdana(14.25)},
        {&TxtNama, "TxtNama", "Nama", 4335, verdana(9.75, true)},
        {&TxtJumlah, "TxtJumlah", "Jumlah", 1065, verdana(15.75, true)},
        {&TxtSatuan, "TxtSatuan", "Satuan", 1095, verdana(9.75, true)},
        {&TxtHargaBersih, "TxtHargaBersih", "HargaBersih", 1575, verdana(9.75, true)},
        {&TxtTotal, "TxtTotal", "Total", 1575, verdana(9.75, true)},
    };
    // Index 4 follows Satuan, so the boxes run in the same order as the list columns that Header
    // sets up. Without denganIsi these two boxes are not created, and the other methods test their
    // pointers or the flag before use.
    if (bentuk_.denganIsi) {
        kolom.insert(4, Kolom{&TxtIsi, "TxtIsi", "Isi", 855, verdana(9.75, true)});
        kolom.insert(5, Kolom{&TxtTotalIsi, "TxtTotalIsi", "TotalIsi", 1095, verdana(9.75, true)});
    }
    // Side by side from the left; with the two boxes of the units per pack they close up.
    const int jarak = bentuk_.denganIsi ? 0 : 60;
    // With eight boxes the widths add up to 14250, so the row ends at 14370, inside the window's
    // 14565. Gaps of 60 would push the end to 14790.
    int kiri = 120;
    for (const Kolom& k : kolom) {
        keterangan(FrameBack, (QByteArray("Lbl") + k.nama).constData(), QString::fromLatin1(k.teks), kiri,
                   1920, k.lebar, 240);
        *k.kotak = kotak(FrameBack, k.nama, kiri, 2160, k.lebar, 420, k.huruf);
        kiri += k.lebar + jarak;
    }
    TxtJumlah->setMaxLength(7);
    // The line found on the invoice sets these; typed over they would set the refund and (purchases)
    // the stock taken out, so they only show. Purchases store no units per pack: Isi stays 1.
    QList<QLineEdit*> tetap{TxtNama, TxtSatuan, TxtHargaBersih, TxtTotal};
    if (bentuk_.denganIsi)
        tetap << TxtIsi << TxtTotalIsi;
    for (QLineEdit* e : tetap) {
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }

    LV1 = daftar(FrameBack, "LV1");
    letakkan(LV1, 120, 2640, 14325, 1920);
    entri::buatMenuHapus(this, mnuMenu, mnuHapus);

    Frame2 = new QFrame(FrameBack);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setFrameShape(QFrame::Box);
    letakkan(Frame2, 120, 4620, 14325, 1500);
    keterangan(Frame2, "LblSubTotal", QStringLiteral("Total Nilai Retur"), 120, 150, 2640, 300, 9.75, true);
    TxtSubTotal = new ui::LabelBerubah(QStringLiteral("TxtSubTotal"), Frame2);
    TxtSubTotal->setFont(verdana(12, true));
    letakkan(TxtSubTotal, 2880, 120, 2400, 360);
    LblTunai = keterangan(Frame2, "LblTunai", QStringLiteral("Total Uang Dibayarkan"), 120, 600, 2640, 300,
                          9.75, true);
    TxtTunai = kotak(Frame2, "TxtTunai", 2880, 540, 2400, 420, verdana(12, true));
    LblTagihan = keterangan(Frame2, "", bentuk_.teksTagihan, 120, 1080, 2640, 300, 9.75, true);
    LblTagihan->setObjectName(QStringLiteral("Lbl") + bentuk_.namaTagihan);
    TxtTagihan = kotak(Frame2, "", 2880, 1020, 2400, 420, verdana(12, true));
    TxtTagihan->setObjectName(QStringLiteral("Txt") + bentuk_.namaTagihan);

    CmdSimpan = buatTombol(Frame2, QStringLiteral("CmdSimpan"), QStringLiteral("Simpan [F8]"));
    letakkan(CmdSimpan, 6000, 540, 1800, 500);
    CmdCetak = buatTombol(Frame2, QStringLiteral("CmdCetak"), QStringLiteral("Cetak [F9]"));
    letakkan(CmdCetak, 7920, 540, 1800, 500);
    CmdBaru = buatTombol(Frame2, QStringLiteral("CmdBaru"), QStringLiteral("Baru [F5]"));
    letakkan(CmdBaru, 9840, 540, 1800, 500);
    TxtStruk = new QComboBox(Frame2);
    TxtStruk->setObjectName(QStringLiteral("TxtStruk"));
    TxtStruk->setEditable(true);
    TxtStruk->setInsertPolicy(QComboBox::NoInsert);
    // An editable combo box completes typed text from its list by default; without the completer a
    // typed size stays as it was typed.
    TxtStruk->setCompleter(nullptr);
    TxtStruk->addItems({QStringLiteral("KECIL"), QStringLiteral("KECIL2"), QStringLiteral("SEDANG"),
                        QStringLiteral("BESAR")});
    TxtStruk->setEditText(QStringLiteral("KECIL"));
    letakkan(TxtStruk, 11760, 600, 1500, 345);
    TxtStruk->setVisible(bentuk_.strukTampak);
    if (bentuk_.strukTampak) {
        // Shown, the size box stands between the print button and "Baru [F5]".
        letakkan(TxtStruk, 9840, 600, 1500, 345);
        letakkan(CmdBaru, 11460, 540, 1800, 500);
    }
    CmdCetak->setVisible(bentuk_.cetakTampak);

    Timer1 = entri::buatTimer(this, "Timer1", 100);
    TimerBaru = entri::buatTimer(this, "TimerBaru", 100);
    // One tick per start, unlike Timer1, which repeats for as long as the window is open.
    TimerBaru->setSingleShot(true);

    aturIsian({TxtTanggal, TxtNoRetur, TxtFaktur, LVa, TxtKode, TxtNama, TxtJumlah, TxtSatuan, TxtHargaBersih,
               TxtTotal, LV1, TxtTunai, TxtTagihan, CmdSimpan});
    // The order starts at the invoice number, although the date and the return number stand above
    // it.
    entri::urutanTab({TxtFaktur, TxtTanggal, TxtNoRetur, TxtKode, TxtJumlah, TxtTunai, TxtTagihan, CmdSimpan});
}

void JendelaRetur::hubungkanAcara()
{
    // textChanged also fires when code changes the text, so clearing TxtFaktur for a new return
    // empties the party and header labels through tampilkanFaktur. Clearing a box that is already
    // empty emits nothing, which is why the dashes from buatKontrol stay until the first number is
    // typed.
    connect(TxtFaktur, &QLineEdit::textChanged, this, [this] { tampilkanFaktur(); });
    connect(TxtKode, &QLineEdit::textChanged, this, [this] { TampilkanDataBarang(); });
    connect(TxtJumlah, &QLineEdit::textChanged, this, [this] { AturHitungan(); });
    connect(TxtTunaiKredit, &ui::LabelBerubah::teksBerubah, this, [this](const QString& t) {
        if (PenjualanTunai(t))
            Tunai();
        else
            Kredit();
    });
    connect(TxtTunai, &QLineEdit::textChanged, this, [this] { bagiDariTunai(); });
    // When the total changes, the cash is the side that is kept. With 20000 in cash and a total
    // going from 50000 to 60000, the reduction goes from 30000 to 40000.
    connect(TxtSubTotal, &ui::LabelBerubah::teksBerubah, this, [this] { bagiDariTunai(); });
    connect(TxtTagihan, &QLineEdit::textChanged, this, [this] { bagiDariPiutang(); });
    connect(CmdNoReturAuto, &QPushButton::clicked, this, &JendelaRetur::CmdNoReturAuto_Click);
    connect(CmdNoFakturBrowse, &QPushButton::clicked, this, &JendelaRetur::CmdNoFakturBrowse_Click);
    aturPemilih(TxtFaktur, [this] { CmdNoFakturBrowse_Click(); });
    // activated is emitted for a choice the user makes, not for setEditText, so loading the stored
    // size in AturTransaksiBaru does not write it back to the settings.
    connect(TxtStruk, &QComboBox::activated, this, [this] { TxtStruk_Click(); });
    connect(Timer1, &QTimer::timeout, this, &JendelaRetur::AturHitungan);
    connect(TimerBaru, &QTimer::timeout, this, &JendelaRetur::TimerBaru_Timer);
    connect(LVa, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* it) {
        if (!it)
            return;
        // The row id has to be stored before the code changes, because the lookup that the change
        // sets off consumes it. It tells apart two invoice lines that carry the same code.
        idBarisDipilih_ = it->data(1, kIdBaris);
        // Setting an equal text emits no textChanged, so a second line with the code already in
        // the box needs the lookup called directly.
        if (TxtKode->text() == it->text(1))
            TampilkanDataBarang();
        else
            TxtKode->setText(it->text(1));
    });

    // An item view gets its mouse events at the viewport and its key events at the view itself, so
    // LV1 is passed along with its viewport.
    hubungkanEntri({TxtKode, TxtJumlah, TxtFaktur, LV1, LV1->viewport()});
}

bool JendelaRetur::enterLain(QObject* o)
{
    // False leaves the other widgets to the caller. For TxtJumlah the result is true even when
    // nothing was added; an empty quantity is passed over before jumlahPositif is asked.
    if (o != TxtJumlah)
        return false;
    if (!TxtJumlah->text().trimmed().isEmpty() && entri::jumlahPositif(this, TxtJumlah))
        CekBarangCukup();
    return true;
}

// ---- lifecycle ----------------------------------------------------------------------------------

void JendelaRetur::Form_Load()
{
    Header();
    // The window-wide background comes before the single fields, so that the colours set below are
    // the ones that remain.
    aturLatarEntri(this, {FrameBack, Frame2, FramePelanggan, FrameTransaksi});
    const QColor registrasi = ui::warnaTema(QStringLiteral("Registrasi"));
    for (QWidget* w : {static_cast<QWidget*>(TxtNama), static_cast<QWidget*>(TxtSatuan),
                       static_cast<QWidget*>(TxtHargaBersih), static_cast<QWidget*>(TxtTotal),
                       static_cast<QWidget*>(TxtPihakKode), static_cast<QWidget*>(TxtStruk)})
        aturDasar(w, registrasi);
    // TxtIsi and TxtTotalIsi exist only in this form, so they may be coloured only inside this
    // test.
    if (bentuk_.denganIsi)
        for (QWidget* w : {static_cast<QWidget*>(TxtNoRetur), static_cast<QWidget*>(TxtIsi),
                           static_cast<QWidget*>(TxtTotalIsi), static_cast<QWidget*>(TxtTagihan)})
            aturDasar(w, QColor(200, 226, 255));
    bukaKoneksiDiam();
    AturTransaksiBaru();
    AturTransaksiBaru();
    // Started after the columns and the fields are set up, because each tick reads the basket and
    // writes the totals.
    Timer1->start();
    TxtFaktur->setFocus();
}

void JendelaRetur::Form_Unload()
{
    // Stopped first, so that no tick works on the basket or resets the fields while the window
    // closes.
    Timer1->stop();
    TimerBaru->stop();
    ui::tutupJendela(bentuk_.namaPemilih);
    // The main window is disabled while a return is open and would stay unusable without this.
    ui::aturUtamaAktif(true);
}

void JendelaRetur::Header()
{
    // These positions are used as plain numbers elsewhere: 1 code, 2 name, 3 quantity, 4 unit,
    // then 5 and 6 for the pack columns when present. Moving a column means changing
    // tampilkanBarisFaktur, IsiKolomBelanja, posting and strukDariJendela as well. NO has width 0
    // and is not seen. Both sets add up to 14000, which fits the list width of 14325.
    const QList<QPair<QString, int>> kolom =
        bentuk_.denganIsi ? QList<QPair<QString, int>>{{QStringLiteral("NO"), 0},
                                                       {QStringLiteral("Kode"), 2000},
                                                       {QStringLiteral("Nama"), 3000},
                                                       {QStringLiteral("Jumlah"), 1500},
                                                       {QStringLiteral("Satuan"), 1500},
                                                       {QStringLiteral("Isi"), 1500},
                                                       {QStringLiteral("TotalIsi"), 1500},
                                                       {QStringLiteral("HargaBersih"), 1500},
                                                       {QStringLiteral("Total"), 1500}}
                          : QList<QPair<QString, int>>{
                                {QStringLiteral("NO"), 0},        {QStringLiteral("Kode"), 2000},
                                {QStringLiteral("Nama"), 4000},   {QStringLiteral("Jumlah"), 2000},
                                {QStringLiteral("Satuan"), 2000}, {QStringLiteral("HargaBersih"), 2000},
                                {QStringLiteral("Total"), 2000}};
    ui::aturKolomDaftar(LVa, kolom);
    ui::aturKolomDaftar(LV1, kolom);
}

void JendelaRetur::AturTransaksiBaru()
{
    // The receipt size is remembered per kind of return, under the key the kind supplies, and
    // falls back to KECIL when nothing is stored.
    TxtStruk->setEditText(settings::GetSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"),
                                               jenis().kunciUkuranStruk, QStringLiteral("KECIL"))
                              .trimmed());
    TxtTanggal->setDate(sys::HariIni());
    EnableIsian();
    BersihkanIsianBaru();
    CmdSimpan->setEnabled(true);
    // The flag and the kept receipt are dropped together; a receipt left behind would let
    // CmdCetak_Click print the previous return from the emptied window.
    tersimpan_ = false;
    strukTersimpan_.reset();
}

void JendelaRetur::BersihkanIsianBaru()
{
    TxtNoRetur->clear();
    TxtFaktur->clear();
    LVa->clear();
    TxtKode->clear();
    TxtJumlah->clear();
    LV1->clear();
    // Goes with the emptied basket: fakturKeranjang_ names the invoice of the rows in LV1 and is
    // empty when there are none.
    fakturKeranjang_.clear();
    TxtTunai->clear();
    TxtTagihan->clear();
}

void JendelaRetur::CmdBaru_Click()
{
    for (int i = 0; i < 3; ++i)
        AturTransaksiBaru();
    // The reset runs once more from the event loop. Clearing a split box sets off the exchange,
    // which works from TxtSubTotal, and that label follows the emptied basket when AturHitungan
    // next runs, at the latest on a Timer1 tick.
    TimerBaru->start();
}

void JendelaRetur::TimerBaru_Timer()
{
    TimerBaru->stop();
    for (int i = 0; i < 3; ++i)
        AturTransaksiBaru();
}

// ---- the return number --------------------------------------------------------------------------

void JendelaRetur::CmdNoReturAuto_Click()
{
    AturFaktur();
}

void JendelaRetur::AturFaktur()
{
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The draw goes on with the connection that is there.
    }
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // The number is drawn before setText is entered, so a failed draw leaves the box as it was
        // and the user can type a number.
        TxtNoRetur->setText(AmbilNomorRetur(*k, jenis()));
    } catch (const std::exception&) {
        ui::peringatan(QStringLiteral("Kode otomatis tidak bisa dibuat, silakan isi kode secara manual"),
                       QStringLiteral("GAGAL"), this);
    }
}

// ---- the invoice --------------------------------------------------------------------------------

void JendelaRetur::tampilkanFaktur()
{
    db::Rows rows;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // Table and column names cannot be bound as parameters, so they come from jenis() through
        // arg, while the typed number is bound.
        rows = k->query(QStringLiteral("SELECT Faktur FROM %1 WHERE Faktur = ?").arg(jenis().tabelFaktur),
                        {TxtFaktur->text().trimmed()});
    } catch (const std::exception&) {
        // Nothing found.
    }
    // Runs for each change of the text, so the focus moves to the code box as soon as the
    // characters typed so far form an existing invoice number. The three fill methods query on
    // their own and swallow their errors; one that fails leaves its part of the window unchanged.
    if (!rows.empty()) {
        tampilkanPihak();
        tampilkanKepala();
        tampilkanBarisFaktur();
        fokuskan(TxtKode);
        return;
    }
    // A failed query ends up here too and is shown like an unknown number. The basket is left
    // alone: its rows may belong to the invoice shown before, which periksaSimpan compares at the
    // save.
    for (QLabel* l :
         {TxtPihakKode, TxtPihakNama, TxtPihakAlamat, TxtPihakTelpon, TxtFaktur2, TxtTanggalFaktur})
        l->clear();
    TxtTunaiKredit->clear();
    LVa->clear();
}

void JendelaRetur::tampilkanPihak()
{
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        const JenisRetur& j = jenis();
        const db::Rows h = k->query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE Faktur = ?")
                                        .arg(j.kolomPihakKode, j.kolomPihakNama, j.tabelFaktur),
                                    {TxtFaktur->text().trimmed()});
        if (h.empty())
            return;
        TxtPihakKode->setText(h[0].teks(j.kolomPihakKode));
        TxtPihakNama->setText(h[0].teks(j.kolomPihakNama));
        // Code and name are taken from the invoice, address and phone from the party's own record.
        // If that record is gone, the last two are emptied so that they do not show another
        // party's data.
        const db::Rows p =
            k->query(QStringLiteral("SELECT Alamat, Telpon FROM %1 WHERE Kode = ?").arg(j.tabelPihak),
                     {TxtPihakKode->text().trimmed()});
        TxtPihakAlamat->setText(p.empty() ? QString() : p[0].teks(QStringLiteral("Alamat")));
        TxtPihakTelpon->setText(p.empty() ? QString() : p[0].teks(QStringLiteral("Telpon")));
    } catch (const std::exception&) {
    }
}

void JendelaRetur::tampilkanKepala()
{
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        const db::Rows h =
            k->query(QStringLiteral("SELECT Faktur, Tanggal, TunaiKredit FROM %1 WHERE Faktur = ?")
                         .arg(jenis().tabelFaktur),
                     {TxtFaktur->text().trimmed()});
        if (h.empty())
            return;
        TxtFaktur2->setText(h[0].teks(QStringLiteral("Faktur")));
        const QDateTime t = h[0].waktu(QStringLiteral("Tanggal"));
        TxtTanggalFaktur->setText(t.isValid() ? convert::formatTanggal(t, QStringLiteral("dd-MM-yyyy"))
                                              : QString());
        // Changing this label raises teksBerubah, which shows or hides the reduction box through
        // Kredit or Tunai.
        TxtTunaiKredit->setText(h[0].teks(QStringLiteral("TunaiKredit")).toUpper());
    } catch (const std::exception&) {
    }
}

void JendelaRetur::tampilkanBarisFaktur()
{
    db::Rows rows;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // Read before the list is cleared, so a failed query keeps the rows that are already
        // shown.
        rows = BacaBarisFaktur(*k, jenis(), TxtFaktur->text());
    } catch (const std::exception&) {
        return;
    }
    LVa->clear();
    int no = 0;
    for (const db::Baris b : rows) {
        auto* it = new QTreeWidgetItem(LVa);
        it->setText(0, QString::number(++no));
        it->setText(1, b.teks(QStringLiteral("Kode")));
        it->setText(2, b.teks(QStringLiteral("Nama")));
        it->setText(3, b.teks(QStringLiteral("Jumlah")));
        it->setText(4, b.teks(QStringLiteral("Satuan")));
        if (bentuk_.denganIsi) {
            // One unit per pack, so the total in units equals the quantity: 5 × 1 = 5.
            it->setText(5, QStringLiteral("1"));
            it->setText(6, b.teks(QStringLiteral("Jumlah")));
        }
        // Price and total stand in columns 5 and 6, or in 7 and 8 when the two pack columns come
        // before them; the helpers hide that shift.
        it->setText(kolomHarga(), b.teks(QStringLiteral("HargaBersih")));
        it->setText(kolomTotal(), b.teks(QStringLiteral("Total")));
        // The row id is what identifies an invoice line from here on, since a code can stand on
        // several lines. A click passes it to the lookup, and the basket row carries it on to the
        // posting.
        it->setData(1, kIdBaris, b.nilai(QStringLiteral("rid")));
    }
}

// ---- the entry row ------------------------------------------------------------------------------

QList<QString> JendelaRetur::diKeranjang(const QVariant& idBaris) const
{
    QList<QString> hasil;
    for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = LV1->topLevelItem(i);
        // Matched by row id and not by code, so two lines with the same code are counted apart.
        if (it->data(1, kIdBaris) == idBaris)
            hasil << it->text(3);
    }
    return hasil;
}

void JendelaRetur::kosongkanBarisBarang()
{
    // Without a current line CekBarangCukup refuses any quantity until a new one is found. TxtNama
    // is emptied before TxtJumlah, so the AturHitungan that the quantity's change sets off already
    // sees an empty row. The pack boxes can be null.
    idBarisKini_.clear();
    for (QLineEdit* e : {TxtNama, TxtJumlah, TxtSatuan, TxtIsi, TxtTotalIsi, TxtHargaBersih, TxtTotal})
        if (e)
            e->clear();
}

void JendelaRetur::tampilkanBarang(bool saatEnter)
{
    const QString kode = TxtKode->text().trimmed();
    // A clicked line counts for one lookup. It is copied and cleared before the first return, so
    // it cannot steer a later lookup for another code.
    const QVariant dipilih = idBarisDipilih_;
    idBarisDipilih_.clear();
    db::Rows rows;
    QHash<qint64, double> terbuka;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        rows = BacaBarisFaktur(*k, jenis(), TxtFaktur->text());
        // Open quantities by row id after the returns already stored; what the basket takes is
        // subtracted further down.
        terbuka = TerbukaPerBaris(*k, jenis(), TxtFaktur->text(), rows);
    } catch (const std::exception& e) {
        // The entry row stays as it was; Enter says why, never as if the code were not on the invoice.
        if (saatEnter)
            ui::pesanKoneksiGagal(e, this);
        return;
    }
    const QList<db::Baris> cocok = kode.isEmpty() ? QList<db::Baris>() : *barisKode(rows, kode);
    // An empty code, or one that is not on the invoice, clears the row without a message, because
    // this also runs while the code is still being typed.
    if (cocok.isEmpty()) {
        kosongkanBarisBarang();
        return;
    }
    // Scanner safety: the row fills on its own only when no longer code of the invoice begins with
    // the one typed so far; otherwise it waits for Enter.
    if (!saatEnter && dipilih.isNull()) {
        QStringList kodeFaktur;
        for (const db::Baris b : rows)
            kodeFaktur << b.teks(QStringLiteral("Kode")).trimmed();
        // With the codes 12 and 123 on the invoice, typing 12 leaves the row empty, as 123 may
        // still follow; Enter then takes 12. A click on the list skips this test because the line
        // is already known.
        if (AdaKodeLebihPanjang(kodeFaktur, kode)) {
            kosongkanBarisBarang();
            return;
        }
    }
    // The line clicked in the list; else the first line of the code with something still open on it.
    const db::Baris* pilih = nullptr;
    // If the clicked line does not belong to this code, nothing is picked here and the next loop
    // decides.
    for (const db::Baris& b : cocok)
        if (!dipilih.isNull() && b.nilai(QStringLiteral("rid")) == dipilih)
            pilih = &b;
    for (const db::Baris& b : cocok) {
        const QVariant rid = b.nilai(QStringLiteral("rid"));
        // With lines of 5 and 3 for one code and 5 already in the basket from the first, the first
        // has 0 open and the second is taken. A row id missing from terbuka counts as 0.
        if (!pilih && JumlahTerbuka(teksAngka(terbuka.value(rid.toLongLong())), diKeranjang(rid)) > 0)
            pilih = &b;
    }
    // With nothing open on any line the first one is shown all the same; CekBarangCukup then
    // refuses the quantity and names what is open.
    if (!pilih)
        pilih = &cocok.first();
    idBarisKini_ = pilih->nilai(QStringLiteral("rid"));
    TxtNama->setText(pilih->teks(QStringLiteral("Nama")));
    // A quantity typed for the line before must not carry over to this one.
    TxtJumlah->clear();
    TxtSatuan->setText(pilih->teks(QStringLiteral("Satuan")));
    if (TxtIsi) {
        TxtIsi->setText(QStringLiteral("1"));
        TxtTotalIsi->clear();
    }
    TxtHargaBersih->setText(teksAngka(Val(pilih->teks(QStringLiteral("HargaBersih")))));
    TxtTotal->clear();
    fokuskan(TxtJumlah);
}

void JendelaRetur::CekBarangCukup()
{
    std::optional<double> terbuka;
    QString satuan;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // Read again at each Enter and not kept from the lookup, so that returns stored in the
        // meantime are counted.
        const db::Rows rows = BacaBarisFaktur(*k, jenis(), TxtFaktur->text());
        const QHash<qint64, double> buka = TerbukaPerBaris(*k, jenis(), TxtFaktur->text(), rows);
        // Both the row id and the code have to match. If the code box no longer fits the line that
        // was looked up, terbuka stays empty and the quantity is refused.
        for (const db::Baris b : rows)
            if (!idBarisKini_.isNull() && b.nilai(QStringLiteral("rid")) == idBarisKini_ &&
                b.teks(QStringLiteral("Kode"))
                        .trimmed()
                        .compare(TxtKode->text().trimmed(), Qt::CaseInsensitive) == 0) {
                terbuka = JumlahTerbuka(teksAngka(buka.value(idBarisKini_.toLongLong())),
                                        diKeranjang(idBarisKini_));
                satuan = b.teks(QStringLiteral("Satuan")).trimmed();
            }
    } catch (const std::exception&) {
    }
    const double jumlah = convert::angkaKetat(TxtJumlah->text()).value_or(0);
    // For an invoice line of 5 with 1 returned earlier and 2 in the basket, 2 are open: a quantity
    // of 2 leaves 0 and passes, 3 leaves -1 and is refused. The basket is not changed on a
    // refusal.
    if (!terbuka || Val(teksAngka(*terbuka - jumlah)) < 0) {
        ui::info(TeksJumlahMelebihi(terbuka, satuan), QString(), this);
        TxtJumlah->clear();
        fokuskan(TxtJumlah);
        return;
    }
    IsiKolomBelanja();
}

void JendelaRetur::IsiKolomBelanja()
{
    // Brings TxtTotal in line with the quantity before its text is copied into the new row.
    AturHitungan();
    // The first row ties the basket to its invoice; periksaSimpan compares this with the invoice
    // number at the save.
    if (LV1->topLevelItemCount() == 0)
        fakturKeranjang_ = TxtFaktur->text().trimmed();
    // Created without a parent; addTopLevelItem hands the finished item to LV1, which then owns
    // it.
    auto* it = new QTreeWidgetItem;
    it->setText(0, QString::number(LV1->topLevelItemCount() + 1) + QLatin1Char('.'));
    it->setText(1, TxtKode->text().trimmed());
    it->setText(2, TxtNama->text());
    // Stored as plain number text, the form in which JumlahTerbuka and the posting read it back.
    it->setText(3, teksAngka(Val(TxtJumlah->text())));
    it->setText(4, TxtSatuan->text().trimmed());
    if (bentuk_.denganIsi) {
        it->setText(5, teksAngka(Val(TxtIsi->text())));
        it->setText(6, teksAngka(Val(TxtTotalIsi->text())));
    }
    it->setText(kolomHarga(), teksAngka(Val(TxtHargaBersih->text())));
    it->setText(kolomTotal(), teksAngka(Val(TxtTotal->text())));
    // Ties the row to its invoice line. diKeranjang finds it by this id, so the next check on the
    // same line already counts this quantity.
    it->setData(1, kIdBaris, idBarisKini_);
    LV1->addTopLevelItem(it);
    if (!LV1->currentItem())
        LV1->setCurrentItem(it);

    // Emptied only after the row has been copied, because the change of the code runs the lookup
    // and clears the other boxes.
    TxtKode->clear();
    kosongkanBarisBarang();
    fokuskan(TxtKode);
}

void JendelaRetur::mnuHapus_Click()
{
    QTreeWidgetItem* it = LV1->currentItem();
    if (!it || LV1->topLevelItemCount() == 0)
        return;
    if (ui::tampilkan({it->text(2) + QString(22, QLatin1Char(' ')), bentuk_.judulHapus, ui::Ikon::Tanya,
                       ui::Tombol::YaTidak, ui::Jawaban::Ya},
                      this) == ui::Jawaban::Ya) {
        // Deleting a QTreeWidgetItem also takes it out of its tree. The return value follows at
        // the next AturHitungan.
        delete it;
        // An empty basket belongs to no invoice, so the next row may come from a different one.
        if (LV1->topLevelItemCount() == 0)
            fakturKeranjang_.clear();
    }
    fokuskan(TxtKode);
}

void JendelaRetur::AturHitungan()
{
    // A filled name is the sign that an invoice line was found. This method runs on each Timer1
    // tick as well as on quantity changes, so it has to stay free of queries and messages.
    if (!TxtNama->text().isEmpty()) {
        if (TxtTotalIsi)
            tulis(TxtTotalIsi, teksAngka(Val(TxtJumlah->text()) * Val(TxtIsi->text())));
        tulis(TxtTotal, TotalBarisRetur(TxtJumlah->text(), TxtHargaBersih->text()));
    } else {
        tulis(TxtHargaBersih, QString());
        tulis(TxtTotal, QString());
    }
    // Adds up the basket alone; the entry row counts once IsiKolomBelanja has moved it there. For
    // totals of 20000 and 30000 the label reads 50000, and without rows it is empty.
    QList<QString> total;
    for (int i = 0; i < LV1->topLevelItemCount(); ++i)
        total << LV1->topLevelItem(i)->text(kolomTotal());
    TxtSubTotal->setText(NilaiRetur(total));
}

// ---- terms and the split ------------------------------------------------------------------------

void JendelaRetur::Tunai()
{
    // Hidden but still filled by bagiDariTunai. On a cash invoice PeriksaBagian returns before it
    // reads this box, so its text has no effect on the save.
    TxtTagihan->hide();
    LblTagihan->hide();
}

void JendelaRetur::Kredit()
{
    TxtTagihan->show();
    LblTagihan->show();
}

// Each box takes the value less the other; a write runs the other box's rule once more, and the
// exchange rests as soon as a write would change nothing. The depth guard stops a pair of texts
// that never settle.
void JendelaRetur::bagiDariTunai()
{
    // With a total of 50000, typing 20000 as cash writes 30000 into the reduction; that change
    // runs bagiDariPiutang, which finds 20000 again and the exchange stops. The guard lets five
    // calls nest across both methods.
    if (bagiAktif_ > 4)
        return;
    ++bagiAktif_;
    // While the cash text is not an accepted number there is no result, and the reduction keeps
    // its last text.
    if (const std::optional<QString> sisa = SisaBagian(TxtSubTotal->text(), TxtTunai->text()))
        tulis(TxtTagihan, *sisa);
    --bagiAktif_;
}

void JendelaRetur::bagiDariPiutang()
{
    // The same rule the other way round: typing 30000 as reduction of 50000 sets the cash to
    // 20000. The depth counter is shared with bagiDariTunai, since the two call each other.
    if (bagiAktif_ > 4)
        return;
    ++bagiAktif_;
    if (const std::optional<QString> sisa = SisaBagian(TxtSubTotal->text(), TxtTagihan->text()))
        tulis(TxtTunai, *sisa);
    --bagiAktif_;
}

// ---- the save -----------------------------------------------------------------------------------

bool JendelaRetur::periksaIsian()
{
    // The fields are tested in the order in which they are filled, and a refusal puts the focus
    // where the input is missing. CmdCetak_Click uses the same test as long as there is no kept
    // receipt.
    if (TxtNoRetur->text().trimmed().isEmpty()) {
        tolak(this, kPesanNomor, TxtNoRetur);
        return false;
    }
    if (!teksMuat({{TxtNoRetur->text(), TxtNoRetur, QStringLiteral("Nomor Retur")}}, this))
        return false;
    if (TxtFaktur->text().trimmed().isEmpty()) {
        tolak(this, kPesanFaktur, TxtFaktur);
        return false;
    }
    // An empty list here means that the number typed brought up no invoice lines.
    if (LVa->topLevelItemCount() == 0) {
        tolak(this, kPesanBaris, TxtFaktur);
        return false;
    }
    if (LV1->topLevelItemCount() == 0) {
        tolak(this, kPesanKeranjang, TxtKode);
        return false;
    }
    return true;
}

bool JendelaRetur::periksaSimpan()
{
    // The total can lag behind the basket by one timer tick, and the split below is checked
    // against it.
    AturHitungan();
    if (!periksaIsian())
        return false;
    // A basket belongs to the invoice its rows were taken from.
    if (fakturKeranjang_.compare(TxtFaktur->text().trimmed(), Qt::CaseInsensitive) != 0) {
        tolak(this,
              QStringLiteral("   daftar barang retur diambil dari faktur ") + fakturKeranjang_ +
                  QStringLiteral(", tekan Baru [F5] untuk retur faktur lain     "),
              TxtFaktur);
        return false;
    }
    const bool fakturTunai = PenjualanTunai(TxtTunaiKredit->text());
    bagian_ = {};
    // Fills bagian_, from which posting takes the cash. It must therefore pass before each
    // posting, or the cash of an earlier check would be sent.
    if (const std::optional<SalahBagian> salah = PeriksaBagian(Val(TxtSubTotal->text()), TxtTunai->text(),
                                                               TxtTagihan->text(), fakturTunai, bagian_)) {
        QLineEdit* kotak = salah->kotak == SalahBagian::Kotak::Tunai ? TxtTunai : TxtTagihan;
        ui::peringatan(salah->teks, salah->judul, this);
        fokuskan(kotak);
        kotak->selectAll();
        return false;
    }
    return true;
}

std::optional<QString> JendelaRetur::posting()
{
    DataRetur data;
    data.Tanggal = TxtTanggal->date();
    data.NoRetur = TxtNoRetur->text();
    data.Faktur = TxtFaktur->text();
    // The cash is the only part of the split that is handed over; the reduction typed in the
    // window is not part of the data.
    data.Tunai = bagian_.tunai;
    data.Operator = NamaUserAktif;
    for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = LV1->topLevelItem(i);
        BarisRetur b;
        b.Kode = it->text(1);
        b.Nama = it->text(2);
        b.Jumlah = it->text(3);
        // Without pack columns JumlahStok keeps its default.
        if (bentuk_.denganIsi)
            b.JumlahStok = it->text(6);
        b.Total = it->text(kolomTotal());
        b.IdBaris = it->data(1, kIdBaris);
        data.baris << b;
    }
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // Gives back the number of the stored return, which tersimpan writes into the window.
        return SimpanRetur(*k, jenis(), data);
    } catch (const TolakRetur& e) {
        // A refusal has to leave the save button usable, so that the input can be corrected and
        // sent again. Exceptions other than TolakRetur are not handled here and go on to the
        // caller.
        CmdSimpan->setEnabled(true);
        using S = TolakRetur::Sebab;
        switch (e.sebab()) {
        case S::JumlahMelebihi:
            ui::info(e.pesan(), QString(), this);
            // data.baris was filled in the order of LV1, so the index in the refusal points at the
            // same basket row. The range test skips a refusal that names no row.
            if (e.baris() >= 0 && e.baris() < LV1->topLevelItemCount())
                LV1->setCurrentItem(LV1->topLevelItem(e.baris()));
            fokuskan(LV1);
            break;
        case S::NomorDipakai:
        case S::NomorKosong:
            ui::peringatan(e.pesan(), QStringLiteral("RETUR"), this);
            fokuskan(TxtNoRetur);
            break;
        case S::TunaiSalah:
        case S::TagihanMelebihi:
            ui::peringatan(e.pesan(), QStringLiteral("RETUR"), this);
            // Both refusals lead to the cash box, because changing the cash also changes the
            // reduction.
            fokuskan(TxtTunai);
            break;
        default:
            ui::peringatan(e.pesan(), QStringLiteral("RETUR"), this);
            fokuskan(TxtFaktur);
            break;
        }
        return std::nullopt;
    }
}

void JendelaRetur::tersimpan(const QString& nomor)
{
    TxtNoRetur->setText(nomor);
    // The receipt keeps the return as posted: the basket, the split and the invoice of this save,
    // with the party its invoice has.
    strukTersimpan_ = strukDariJendela();
    // Stored without blanks around it, the form in which the queries look the invoice up.
    strukTersimpan_->faktur = TxtFaktur->text().trimmed();
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // The party is read from the stored return itself, so the receipt names the one posted
        // with it even if the labels changed. Address and lines stay as the window gave them.
        const db::Rows r =
            k->query(QStringLiteral("SELECT %1, %2 FROM %3 WHERE NoRetur = ?")
                         .arg(jenis().kolomPihakKode, jenis().kolomPihakNama, jenis().tabelRetur),
                     {nomor});
        if (!r.empty()) {
            strukTersimpan_->pihakKode = r.at(0).teks(jenis().kolomPihakKode);
            strukTersimpan_->pihakNama = r.at(0).teks(jenis().kolomPihakNama);
        }
    } catch (const std::exception&) {
        // The labels of the saved invoice stand in for the stored party.
    }
    // Set after the receipt is complete; CmdCetak_Click asks for both the flag and the receipt.
    tersimpan_ = true;
    ui::info(QStringLiteral("Transaksi retur berhasil disimpan  "), QStringLiteral("RETUR"), this);
    fokuskan(CmdCetak);
}

// ---- the print ----------------------------------------------------------------------------------

void JendelaRetur::TxtStruk_Click()
{
    try {
        // A failure to store the size is ignored, as the print reads the size from the box and not
        // from the settings.
        settings::SaveSetting(QStringLiteral("Struk"), QStringLiteral("Ukuran"), jenis().kunciUkuranStruk,
                              TxtStruk->currentText().trimmed().toUpper());
    } catch (const std::exception&) {
    }
    fokuskan(CmdCetak);
}

void JendelaRetur::CmdCetak_Click()
{
    // A saved return prints as it was saved, whatever the window shows now.
    if (!strukTersimpan_ && !periksaIsian())
        return;
    // Reached without a kept receipt only when the input is complete, so the user is then told to
    // save first.
    if (!tersimpan_ || !strukTersimpan_) {
        tolak(this, kPesanSimpanDulu, CmdSimpan);
        return;
    }
    // The box is editable, so the size is worked out from its text and not from a list index.
    switch (PilihUkuranStruk(TxtStruk->currentText())) {
    case UkuranStruk::BESAR:
        CetakStrukBESAR();
        break;
    case UkuranStruk::SEDANG:
        CetakStrukSEDANG();
        break;
    case UkuranStruk::KECIL2:
        CetakStrukKECIL2();
        break;
    case UkuranStruk::KECIL:
        CetakStrukKECIL();
        break;
    }
}

DataStrukRetur JendelaRetur::strukDariJendela() const
{
    // Copies the window's texts as they stand. The shop's header lines are not set here; isiStruk
    // has them added by BacaHeaderStruk.
    DataStrukRetur d;
    d.pihakKode = TxtPihakKode->text();
    d.pihakNama = TxtPihakNama->text();
    d.pihakAlamat = TxtPihakAlamat->text();
    for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* it = LV1->topLevelItem(i);
        // Filled by position: name, quantity, unit, net price, total. The order has to follow the
        // members of BarisStrukRetur.
        d.baris << BarisStrukRetur{it->text(2), it->text(3), it->text(4), it->text(kolomHarga()),
                                   it->text(kolomTotal())};
    }
    d.nilai = TxtSubTotal->text();
    d.tunai = TxtTunai->text();
    d.faktur = TxtFaktur->text();
    d.operatorNama = NamaUserAktif;
    return d;
}

void JendelaRetur::isiStruk(DataStrukRetur& d) const
{
    // The kept receipt comes before the window's present contents. d is a copy, so the header read
    // next does not alter strukTersimpan_.
    d = strukTersimpan_ ? *strukTersimpan_ : strukDariJendela();
    BacaHeaderStruk(d);
}

// The four print methods differ in the size they pass on; the data comes from isiStruk in each of
// them, so a change to the contents belongs there.
void JendelaRetur::CetakStrukKECIL()
{
    DataStrukRetur d;
    isiStruk(d);
    CetakStrukRetur(UkuranStruk::KECIL, d, this);
}

void JendelaRetur::CetakStrukKECIL2()
{
    DataStrukRetur d;
    isiStruk(d);
    CetakStrukRetur(UkuranStruk::KECIL2, d, this);
}

void JendelaRetur::CetakStrukSEDANG()
{
    DataStrukRetur d;
    isiStruk(d);
    CetakStrukRetur(UkuranStruk::SEDANG, d, this);
}

void JendelaRetur::CetakStrukBESAR()
{
    DataStrukRetur d;
    isiStruk(d);
    CetakStrukRetur(UkuranStruk::BESAR, d, this);
}

// ---- the picker ---------------------------------------------------------------------------------

void JendelaRetur::CmdNoFakturBrowse_Click()
{
    // Opened by its registered name with this window as owner. Form_Unload closes it under the
    // same name, so the picker does not outlive the return window.
    ui::bukaDimiliki(bentuk_.namaPemilih, this);
}

} // namespace wp
