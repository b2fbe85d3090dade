// The instalment dialogs.
#include "debts/DialogBayar.h"

#include "debts/CetakUtang.h"
#include "masterdata/HubunganDaftar.h"
#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/print/PesanCetak.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "shell/PengaturanToko.h"
#include "startup/CahDrawer.h"
#include "startup/Global.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace wp {

using convert::teksAngka;
using convert::Val;

// What differs between the payable and the receivable dialog. DialogBayar keeps only a reference
// to its instance, so that instance has to outlive the dialog, as the two namespace-level
// constants below do. They are filled by position and nearly all members are plain strings: a
// member added or moved here must be added or moved at the same place in both constants, because
// the compiler accepts two swapped texts.
struct BentukDialogBayar {
    JenisUtang jenis;
    const char* nama;
    const char* judul;
    // Handed to isiUlangDaftar after a save and again on closing, so that the list of the same
    // side is refilled.
    const char* daftar;
    const char* namaKode;
    const char* namaNama;
    const char* namaAwal;
    const char* namaDibayar;
    const char* namaSisa;
    const char* namaSisaBaru;
    const char* labelFaktur;
    const char* labelKode;
    const char* labelNama;
    const char* labelAwal;
    const char* labelSisa;
    const char* labelSisaBaru;
    // Shown one after another in this order, and only once the posting has returned a result.
    const char* pesan[3];
    const char* kataSisa; // in the question before paying more than the remainder
};

namespace {

// The "Txt..." texts become object names, so a lookup by name finds "TxtSuplierKode" where the C++
// member is TxtPihakKode.
const BentukDialogBayar kBentukHutang{JenisUtang::Hutang,
                                      "DdHutangBayar",
                                      "Bayar Hutang",
                                      "DdHutang",
                                      "TxtSuplierKode",
                                      "TxtSuplierNama",
                                      "TxtHutangAwal",
                                      "TxtHutangDibayar",
                                      "TxtHutang",
                                      "TxtHutangBaru",
                                      "Faktur Hutang",
                                      "Kode Suplier",
                                      "Nama Suplier",
                                      "Hutang awal",
                                      "Sisa Hutang",
                                      "Sisa hutang sekarang",
                                      {"Catatan Hutang berhasil diupdate",
                                       "Saldo hutang pada suplier berhasil diupdate",
                                       "Cas flow brhasil diinput"},
                                      "hutang"};

// Same positions as in kBentukHutang; a text out of place would land on another field or label of
// this dialog alone.
const BentukDialogBayar kBentukPiutang{JenisUtang::Piutang,
                                       "DdPiutangBayar",
                                       "Bayar Piutang",
                                       "DdPiutang",
                                       "TxtPelangganKode",
                                       "TxtPelangganNama",
                                       "TxtPiutangAwal",
                                       "TxtPiutangDibayar",
                                       "TxtPiutang",
                                       "TxtPiutangBaru",
                                       "Faktur Piutang",
                                       "Kode Pelanggan",
                                       "Nama Pelanggan",
                                       "Piutang awal",
                                       "Sisa Piutang",
                                       "Sisa piutang sekarang",
                                       {"Catatan Piutang berhasil diupdate",
                                        "Saldo Piutang pada Pelanggan berhasil diupdate",
                                        "Cas flow berhasil diinput"},
                                       "piutang"};

// Reads one byte as one character, so the texts of the constants have to stay within Latin-1.
QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Labels start at 120 and are 2040 wide, so they end at 2160 and leave 120 before this left edge
// of the inputs.
constexpr int kKiriIsian = 2280;
constexpr int kJarak = 420;

// Row 0 starts at 180, row 8 at 180 + 420 * 8 = 3540. With fields 345 high, 75 stays free between
// rows.
int atasBaris(int i)
{
    return 180 + kJarak * i;
}

// A field the operator can neither edit nor reach with Tab or the mouse. Its text is still more
// than display: saving and printing read the item, the party and the payment number back from such
// fields.
QLineEdit* isianBaca(QWidget* induk, const char* nama, int baris, int lebar = 2400)
{
    QLineEdit* e = tata::kotak(induk, nama, kKiriIsian, atasBaris(baris), lebar, 345);
    e->setReadOnly(true);
    e->setFrame(false);
    e->setFocusPolicy(Qt::NoFocus);
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, QColor(255, 255, 192));
    e->setPalette(pal);
    return e;
}

// Object names count from one: row 0 gives "Label1" and row 10 gives "Label11". The buffer behind
// qPrintable lives only until the end of this statement.
void labelBaris(QWidget* induk, int baris, const QString& teks)
{
    tata::label(induk, qPrintable(QStringLiteral("Label%1").arg(baris + 1)), teks, 120, atasBaris(baris),
                2040, 345);
}

} // namespace

// Builds the widgets, wires them and starts the timer, but leaves the item's fields empty; isiDari
// has to follow before the dialog can save anything.
DialogBayar::DialogBayar(const BentukDialogBayar& bentuk, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      bentuk_(bentuk)
{
    setObjectName(L(bentuk.nama));
    // The dialog deletes itself after an accepted close, so a pointer kept by the opener is
    // dangling from then on.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(L(bentuk.judul));
    tata::ukuranTetapTengah(this, 7860, 5940);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    ui::letakkan(Frame1, 120, 60, 7620, 4920);

    const QStringList label{QStringLiteral("Faktur Pembayaran"),
                            QStringLiteral("Tangal cicilan"),
                            L(bentuk.labelFaktur),
                            L(bentuk.labelKode),
                            L(bentuk.labelNama),
                            L(bentuk.labelAwal),
                            QStringLiteral("Telah terbayar"),
                            L(bentuk.labelSisa),
                            QStringLiteral("Pembayaran Tunai "),
                            L(bentuk.labelSisaBaru)};
    // The tenth label (i = 9) skips to row 10. Row 9 stays empty because LblTunai starts at 3480
    // and is 780 high, reaching 4260, well into row 9 (3960) but still above row 10 (4380).
    for (int i = 0; i < label.size(); ++i)
        labelBaris(Frame1, i < 9 ? i : 10, label[i]);

    TxtFakturCicilan = isianBaca(Frame1, "TxtFakturCicilan", 0, 5160);
    TxtTanggal = new QDateEdit(Frame1);
    TxtTanggal->setObjectName(QStringLiteral("TxtTanggal"));
    TxtTanggal->setCalendarPopup(true);
    TxtTanggal->setDisplayFormat(QStringLiteral("dd-MMMM-yyyy"));
    TxtTanggal->setFont(tata::sans(9.75));
    ui::letakkan(TxtTanggal, kKiriIsian, atasBaris(1), 2400, 345);
    TxtFaktur = isianBaca(Frame1, "TxtFaktur", 2, 5160);
    TxtPihakKode = isianBaca(Frame1, bentuk.namaKode, 3);
    TxtPihakNama = isianBaca(Frame1, bentuk.namaNama, 4, 5160);
    TxtAwal = isianBaca(Frame1, bentuk.namaAwal, 5);
    TxtDibayar = isianBaca(Frame1, bentuk.namaDibayar, 6);
    TxtSisa = isianBaca(Frame1, bentuk.namaSisa, 7);
    TxtTunai = tata::kotak(Frame1, "TxtTunai", kKiriIsian, atasBaris(8), 2400, 345);
    LblTunai = new QLabel(QStringLiteral("-"), Frame1);
    LblTunai->setObjectName(QStringLiteral("LblTunai"));
    LblTunai->setFont(tata::sans(18, true));
    LblTunai->setStyleSheet(QStringLiteral("color: blue; background: transparent;"));
    ui::letakkan(LblTunai, 4800, atasBaris(8) - 60, 2700, 780);
    TxtSisaBaru = isianBaca(Frame1, bentuk.namaSisaBaru, 10);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Ten times a second the new remainder is worked out again from the typed amount.
    Timer1->setInterval(100);

    // The buttons are children of the dialog and not of Frame1, so kunci can disable the whole
    // frame and still leave "Cetak" and the closing button usable.
    auto tombol = [this](const char* nama, const QString& teks, int kiri) {
        QPushButton* b = ui::buatTombolDaftar(this, L(nama), teks, 9);
        ui::letakkan(b, kiri, 5100, 1335, 420);
        return b;
    };
    CmdSimpan = tombol("CmdSimpan", QStringLiteral("&Simpan"), 120);
    CmdCetak = tombol("CmdCetak", QStringLiteral("Cetak"), 1560);
    // Enabled by kunci after a successful save, so the button cannot print a payment that has not
    // been posted.
    CmdCetak->setEnabled(false);
    CmdKeluar = tombol("CmdKeluar", QStringLiteral("&Keluar"), 6405);

    // The amount comes first in the tab order although the date stands above it, matching the
    // focus set at the end of the constructor.
    setTabOrder(TxtTunai, TxtTanggal);
    setTabOrder(TxtTanggal, CmdSimpan);
    setTabOrder(CmdSimpan, CmdCetak);
    setTabOrder(CmdCetak, CmdKeluar);

    connect(CmdSimpan, &QPushButton::clicked, this, &DialogBayar::CmdSimpan_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &DialogBayar::CmdCetak_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &DialogBayar::CmdKeluar_Click);
    connect(TxtTunai, &QLineEdit::textChanged, this, [this](const QString& t) {
        // A text the money rule refuses ("150.000") shows no amount here, not its leading number.
        const std::optional<double> n = convert::uangBerjalan(t);
        LblTunai->setText(n ? convert::formatRibuan(*n) : QStringLiteral("-"));
    });
    connect(Timer1, &QTimer::timeout, this, &DialogBayar::Timer1_Timer);

    // The "&" captions' letters, and Enter on a focused push button clicks it.
    auto* kp = new ui::KeyPreview(this);
    kp->kombinasiAlt(
        Qt::Key_S, [this] { CmdSimpan_Click(); }, ui::KeyPreview::bisaDiklik(CmdSimpan));
    kp->kombinasiAlt(
        Qt::Key_K, [this] { CmdKeluar_Click(); }, ui::KeyPreview::bisaDiklik(CmdKeluar));
    // Returning false hands the key on. That happens for other keys, and for Enter while the focus
    // is on something other than an enabled button, such as the amount field.
    kp->aturPenangan([this](QKeyEvent* ke) {
        if (ke->key() != Qt::Key_Return && ke->key() != Qt::Key_Enter)
            return false;
        auto* b = qobject_cast<QPushButton*>(focusWidget());
        if (!b || !b->isEnabled())
            return false;
        b->click();
        return true;
    });

    // Load: the palette's input colour; the connection is used as it stands.
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    ui::aturLatar(Frame1, ui::warnaTema(QStringLiteral("Input")));
    Timer1->start();
    TxtTunai->setFocus();
}

JenisUtang DialogBayar::jenis() const
{
    return bentuk_.jenis;
}

// Called on a freshly built dialog. The amounts are only what was stored when the row was read;
// SimpanAngsuran reads them again under a lock before it decides anything.
void DialogBayar::isiDari(const UtangTerbuka& u)
{
    // The save finds the item by this id; the item number on screen only goes into the history row
    // and the printed note.
    idBaris_ = u.idBaris;
    // Taken once per dialog. A save repeated after a failure carries the same number, and with
    // unchanged entries therefore the same fingerprint in SimpanAngsuran.
    TxtFakturCicilan->setText(NomorAngsuran(bentuk_.jenis, u.faktur, sys::Sekarang()));
    TxtFaktur->setText(u.faktur);
    TxtTanggal->setDate(sys::HariIni());
    TxtPihakKode->setText(u.pihakKode);
    TxtPihakNama->setText(u.pihakNama);
    TxtAwal->setText(u.awal);
    TxtDibayar->setText(u.dibayar);
    TxtSisa->setText(u.sisa);
    // Works out the new remainder at once instead of waiting for the first tick.
    Timer1_Timer();
}

// With 500000 open and 200000 typed the new remainder is 300000; with 600000 typed it is -100000,
// which shows the overpayment before the save asks about it. A text that is no amount empties the
// field. The text is set only when it differs, so an idle dialog is not rewritten on each tick.
void DialogBayar::Timer1_Timer()
{
    const std::optional<double> tunai = convert::uangBerjalan(TxtTunai->text());
    const QString baru = tunai ? teksAngka(Val(TxtSisa->text()) - *tunai) : QString();
    if (TxtSisaBaru->text() != baru)
        TxtSisaBaru->setText(baru);
}

// Checks the amount, posts it, asks when it exceeds the stored remainder, and locks the dialog
// once the posting is through. Each earlier return leaves the entry editable.
void DialogBayar::CmdSimpan_Click()
{
    // The Alt+S handler calls this method directly and not through the button, so the disabled
    // state set by kunci has to be checked here as well.
    if (!CmdSimpan->isEnabled())
        return;
    // Grouped thousands and overlong amounts get the shared rule's message, with the form to use.
    const convert::BacaanAngka bacaan = convert::bacaAngka(TxtTunai->text(), convert::JenisAngka::Uang);
    // Just these two mistakes have a message of their own. An empty or otherwise unreadable text
    // falls through to bacaTunaiAngsuran, which also refuses zero and negative amounts.
    if (bacaan.salah == convert::SalahAngka::Ribuan || bacaan.salah == convert::SalahAngka::TerlaluPanjang) {
        ui::peringatan(convert::pesanAngka(bacaan), QStringLiteral("Input Salah"), this);
        TxtTunai->setFocus();
        TxtTunai->selectAll();
        return;
    }
    const std::optional<double> tunai = bacaTunaiAngsuran(TxtTunai->text());
    if (!tunai) {
        ui::tampilkan(
            {QStringLiteral("Tunai harus diisi dan harus lebih dari nol    "), QString(), ui::Ikon::Tidak},
            this);
        TxtTunai->setFocus();
        return;
    }
    // Collected once before the loop: a repeat after the question posts the same values, with only
    // sisaDisetujui added.
    DataAngsuran d;
    d.idBaris = idBaris_;
    d.nomor = TxtFakturCicilan->text();
    d.tanggal = TxtTanggal->date();
    d.faktur = TxtFaktur->text();
    d.pihakKode = TxtPihakKode->text();
    d.pihakNama = TxtPihakNama->text();
    d.tunai = *tunai;
    d.operatorNama = NamaUserAktif;
    std::optional<HasilAngsuran> h;
    // Runs again only after the operator has agreed to an overpayment. Say 100000 is open and
    // 150000 is paid: the first pass writes nothing and asks, the second posts. If another payment
    // has lowered the remainder to 80000 in between, the approval for 100000 no longer fits and
    // the question comes back with 80000.
    for (;;) {
        try {
            const db::KoneksiPtr k = KoneksiDatabase;
            h = SimpanAngsuran(*k, bentuk_.jenis, d);
        } catch (const std::exception& e) {
            pesanGagalSimpan(e, this); // rolled back: the entry stays to be saved again
            TxtTunai->setFocus();
            return;
        }
        // An empty result also leaves the loop; it means the item is no longer open and is handled
        // below.
        if (!h || !h->perluTanya)
            break;
        // More than the remainder stays possible (the item is then paid off with a negative
        // remainder), but only when the operator says so, asked on the remainder as stored now.
        const double sisa = h->sisaSebelum;
        // The field follows the remainder just read, so the timer's calculation agrees with the
        // figures in the question.
        TxtSisa->setText(teksAngka(sisa));
        // The multi-argument arg fills both places of %1 with the same word.
        if (!ui::tanya(QStringLiteral("Pembayaran melebihi sisa %1 (%2), sisa %1 menjadi %3. Tetap disimpan?")
                           .arg(L(bentuk_.kataSisa), convert::formatRibuan(sisa),
                                convert::formatRibuan(sisa - *tunai)),
                       QStringLiteral("Konfirmasi"), true, this)) {
            TxtTunai->setFocus();
            return;
        }
        // The approval holds for this remainder only and not for overpaying in general.
        d.sisaDisetujui = sisa;
    }
    // Nothing was written in this case. The dialog stays open and unlocked, and its amounts remain
    // as they were.
    if (!h) {
        pesanTidakDitemukan(this); // paid off or deleted on another workstation
        return;
    }
    // Only after the commit: the messages, the list, the saved state, the drawer.
    for (const char* p : bentuk_.pesan)
        ui::tampilkan({L(p), QString(), ui::Ikon::Informasi}, this);
    isiUlangDaftar(L(bentuk_.daftar));
    // From here on the two remainders are the posted figures and no longer a running calculation.
    Timer1->stop();
    TxtSisa->setText(teksAngka(h->sisaSebelum));
    TxtSisaBaru->setText(teksAngka(h->sisa));
    kunci();
    BukaCashDrawer();
}

// Turns the entry into a finished record. Nothing in this class unlocks it again, so a further
// instalment needs a new dialog. Disabling Frame1 already covers the fields inside it; the buttons
// are outside and are switched one by one.
void DialogBayar::kunci()
{
    CmdSimpan->setEnabled(false);
    Frame1->setEnabled(false);
    TxtTunai->setEnabled(false);
    TxtTanggal->setEnabled(false);
    CmdCetak->setEnabled(true);
    CmdKeluar->setText(QStringLiteral("Selesai"));
    ui::KeyPreview::lepasMnemonik(CmdKeluar);
}

void DialogBayar::BukaCashDrawer()
{
    BukaCashDrawerSetelahTransaksi();
}

// Prints from the fields and not from the database. After a save started from the button this
// matches the posting, because kunci has frozen them. The amount goes out as the text that was
// typed.
void DialogBayar::CetakNota()
{
    IsiNotaAngsuran isi;
    isi.nomor = TxtFakturCicilan->text();
    isi.tanggal = TxtTanggal->date();
    isi.faktur = TxtFaktur->text();
    isi.pihakKode = TxtPihakKode->text();
    isi.pihakNama = TxtPihakNama->text();
    isi.tunai = TxtTunai->text();
    // Entries 0 to 2 and 10 to 12 of the setting are used. QStringList::value gives an empty text
    // for a missing index, so a shorter list leaves lines blank; without the setting kepalaKaki
    // keeps its initial state.
    if (const std::optional<QStringList> h = BacaPengaturan(QStringLiteral("Header")))
        isi.kepalaKaki = std::array<QString, 6>{h->value(0),  h->value(1),  h->value(2),
                                                h->value(10), h->value(11), h->value(12)};
    isi.oleh = NamaUserAktif;
    // A print failure is reported and changes nothing in the dialog, so "Cetak" can be pressed
    // again.
    try {
        print::Printer p(print::Untuk::Dokumen);
        cetakNotaAngsuran(p, bentuk_.jenis, isi);
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetak(e, this);
    }
}

void DialogBayar::CmdKeluar_Click()
{
    ui::bongkarJendela(this);
}

// Runs for every way of closing, also without a save. The base class decides first: if it refuses
// the close, the window stays and neither the main window nor the list is touched. Deletion on
// close comes only after this handler, so the members are still valid here.
void DialogBayar::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (!e->isAccepted())
        return;
    utama_.kembalikan();
    isiUlangDaftar(L(bentuk_.daftar));
}

DdHutangBayar::DdHutangBayar(QWidget* parent) : DialogBayar(kBentukHutang, parent) {}

DdPiutangBayar::DdPiutangBayar(QWidget* parent) : DialogBayar(kBentukPiutang, parent) {}

} // namespace wp
