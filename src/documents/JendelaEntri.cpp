// The shared entry window: its keys, its save flow and its unload; the terms, the large display and
// the screen rule of the cashier and the purchase entry.
#include "documents/JendelaEntri.h"

#include "documents/BagianEntri.h"
#include "documents/HitunganPenjualan.h"
#include "documents/TataEntri.h"
#include "documents/Termin.h"
#include "masterdata/CariMaster.h"
#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/db/Koneksi.h"
#include "platform/ui/Bingkai.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Tema.h"
#include "startup/FrmLokasiDatabase.h"
#include "shell/HakAkses.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace wp {

using entri::aturDasar;
using entri::fokuskan;
using entri::tombolEnter;
using entri::tulis;

namespace {
const QString kTunai = QStringLiteral("TUNAI");
const QString kPolaJatuhTempo = QStringLiteral("dd-mmmm-yyyy");
} // namespace

// CustomizeWindowHint drops the default title bar buttons, so only the title and the close box
// remain. The parameter has been moved into bentuk_ by the time the body runs, so the body must
// read the member.
JendelaEntri::JendelaEntri(BentukEntri bentuk, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      bentuk_(std::move(bentuk))
{
    setObjectName(bentuk_.nama);
    // The close box unloads the window at once, asking nothing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(bentuk_.judul);
}

// Form_Unload() cannot be reached from here: the derived part is already gone and the function is
// pure virtual in this class. That is why a derived window has to call tutup() in its own
// destructor.
JendelaEntri::~JendelaEntri() = default;

// ---- the entry ----------------------------------------------------------------------------------

void JendelaEntri::aturIsian(std::initializer_list<QWidget*> kontrol)
{
    isian_ = kontrol;
}

void JendelaEntri::EnableIsian()
{
    for (QWidget* w : isian_)
        w->setEnabled(true);
}

void JendelaEntri::DisableIsian()
{
    matikan(isian_);
}

// The whole list is searched for the focus before anything is disabled, since disabling the first
// control could already move the focus to another one. isAncestorOf() covers focus held by a child
// of the control.
void JendelaEntri::matikan(const QList<QWidget*>& kontrol)
{
    // A control that is disabled hands its focus on along the tab chain, to a button that Enter would
    // then click (the invoice picker's "Cari"): the window itself keeps the focus instead.
    if (QWidget* fokus = focusWidget())
        for (QWidget* w : kontrol)
            if (w == fokus || w->isAncestorOf(fokus)) {
                setFocus();
                break;
            }
    for (QWidget* w : kontrol)
        w->setEnabled(false);
}

void JendelaEntri::TampilkanDataBarang()
{
    tampilkanBarang(false);
}

void JendelaEntri::TampilkanDataBarangENTER()
{
    tampilkanBarang(true);
}

void JendelaEntri::mnuHapus_Click()
{
    entri::hapusBaris(LV1, bentuk_.judulHapus, this);
    fokuskan(TxtKode);
}

// ---- keys ---------------------------------------------------------------------------------------

void JendelaEntri::hubungkanEntri(std::initializer_list<QWidget*> dipantau)
{
    ui::KeyPreview::lepasSemuaMnemonik(this);
    connect(mnuHapus, &QAction::triggered, this, [this] { mnuHapus_Click(); });
    connect(CmdSimpan, &QPushButton::clicked, this, &JendelaEntri::CmdSimpan_Click);
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CmdCetak_Click(); });
    connect(CmdBaru, &QPushButton::clicked, this, [this] { CmdBaru_Click(); });
    // Only the controls given here reach eventFilter(); one left out gets neither its Enter
    // handling nor its double click picker.
    for (QWidget* w : dipantau)
        w->installEventFilter(this);
    keyPreview_ = new ui::KeyPreview(this);
    keyPreview_->aturPenangan([this](QKeyEvent* e) { return Form_KeyDown(e); });
}

void JendelaEntri::aturPemilih(QWidget* kotak, std::function<void()> buka)
{
    kotakPemilih_ = kotak;
    bukaPemilih_ = std::move(buka);
}

bool JendelaEntri::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        return tanganiKunci(o, static_cast<QKeyEvent*>(e));
    case QEvent::MouseButtonDblClick:
        if (o == TxtKode && bentuk_.pemilihBarang) {
            bukaPemilihBarang();
            return true;
        }
        if (o == kotakPemilih_ && bukaPemilih_) {
            bukaPemilih_();
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (entri::klikKananDaftar(o, e, LV1, mnuMenu))
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(o, e);
}

bool JendelaEntri::tanganiKunci(QObject* o, QKeyEvent* e)
{
    if (o == LV1)
        return entri::kunciDaftar(e, LV1, [this] { mnuHapus_Click(); });
    // An event filter sees the key before the control does, so the recalculation reads the cash
    // without the character just pressed. Enter is swallowed here even when the save is closed.
    if (o == TxtTunai) {
        if (bentuk_.hitungSebelumTunai)
            AturHitungan();
        // Enter saves while the entry is open.
        if (!tombolEnter(e))
            return false;
        if (simpanTerbuka())
            CmdSimpan_Click();
        return true;
    }
    if (!tombolEnter(e))
        return false;
    if (o == TxtKode) {
        TampilkanDataBarangENTER();
        return true;
    }
    return enterLain(o);
}

// The result tells whether the key belongs to this window, not whether it did anything: F5 with
// CmdBaru disabled is still taken. F1 or F7, when switched off in bentuk_, goes to
// kunciJendelaLain() instead, so a derived window may give it another use.
bool JendelaEntri::Form_KeyDown(QKeyEvent* e)
{
    // The modifiers are not looked at: each key acts with or without Shift, Ctrl or Alt.
    switch (e->key()) {
    case Qt::Key_Escape:
        // Any answer but Ya leaves the window open. close() goes through closeEvent(), so leaving
        // by Esc runs the same unload as the close box.
        if (ui::tampilkan(
                {bentuk_.tanyaKeluar, QString(), ui::Ikon::Tanya, ui::Tombol::YaTidak, bentuk_.bawaanKeluar},
                this) == ui::Jawaban::Ya)
            close();
        return true;
    case Qt::Key_F1:
        if (!bentuk_.f1Cari)
            return kunciJendelaLain(e);
        TampilkanDataBarangENTER();
        return true;
    case Qt::Key_F5:
        if (CmdBaru->isEnabled())
            CmdBaru_Click();
        return true;
    case Qt::Key_F7:
        if (!bentuk_.f7Tunai)
            return kunciJendelaLain(e);
        fokuskan(TxtTunai);
        return true;
    case Qt::Key_F8:
        if (bentuk_.f8IkutTombol ? CmdSimpan->isEnabled() : simpanTerbuka())
            CmdSimpan_Click();
        return true;
    case Qt::Key_F9:
        if (CmdCetak->isEnabled())
            CmdCetak_Click();
        return true;
    default:
        return kunciJendelaLain(e);
    }
}

// ---- the save -----------------------------------------------------------------------------------

bool JendelaEntri::simpanTerbuka() const
{
    return entri::simpanTerbuka(CmdSimpan, this);
}

void JendelaEntri::CmdSimpan_Click()
{
    // The state is read at the press; simpan() disables the button before posting, so a second
    // press during the posting finds the save closed.
    entri::simpanSekali(this, menyimpan_, simpanTerbuka(), [this] { simpan(); });
}

// Runs in a fixed order: right, checks, button off, posting, lock, display. An exception from
// posting() comes before the lock, so the entry controls are still enabled and only the button has
// to be opened again.
void JendelaEntri::simpan()
{
    // The posting's right is read at the press itself, never taken from how the window looks.
    if (!IzinkanAksi(this, "CmdSimpan") || !periksaSimpan())
        return;
    matikan({CmdSimpan});
    std::optional<QString> nomor;
    try {
        nomor = posting();
    } catch (const std::exception& e) {
        // Nothing of the posting stays: the list and every field are kept for another try.
        pesanGagalSimpan(e, this);
        CmdSimpan->setEnabled(true);
        return;
    }
    if (!nomor)
        return;
    DisableIsian();
    CmdSimpan->setEnabled(false);
    // Comes last because TampilkanUangFormatAngkaBesar() reads simpanTerbuka(): a display
    // refreshed in tersimpan() shows the change and the saved hint only once CmdSimpan is
    // disabled.
    tersimpan(*nomor);
}

void JendelaEntri::tersimpan(const QString&)
{
    // The saved hint offers Enter for the print: the print button takes the focus.
    fokuskan(CmdCetak);
}

// ---- lifecycle ----------------------------------------------------------------------------------

void JendelaEntri::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        tutup();
}

void JendelaEntri::tutup()
{
    if (ditutup_)
        return;
    // Set before the call, so that a close or destructor reached later, or from within
    // Form_Unload() itself, does not unload twice.
    ditutup_ = true;
    Form_Unload();
}

void JendelaEntri::bukaKoneksiDiam()
{
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
    }
}

// ---- the terms, the large display and the screen rule -------------------------------------------

JendelaEntriTermin::JendelaEntriTermin(BentukEntri bentuk, QString jenis, JatuhTempo jatuhTempo,
                                       bool bawahIkutTinggi, QWidget* parent)
    : JendelaEntri(std::move(bentuk), parent), jenis_(std::move(jenis)), jatuhTempo_(jatuhTempo),
      bawahIkutTinggi_(bawahIkutTinggi)
{
    // Centred across and placed down the screen by the frame it really has, once it is known.
    ui::tataDariBingkai(this, [this] {
        ui::pusatkanSekali(this, Qt::Horizontal, dipusatkan_);
        aturTataTinggi();
    });
}

QComboBox* JendelaEntriTermin::buatTermin(const QStringList& pilihan)
{
    auto* c = new QComboBox(this);
    c->setObjectName(QStringLiteral("TxtTunaiKredit"));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr); // typed terms must reach the switch letter by letter
    c->setFont(tata::sans(9.75));
    c->addItems(pilihan);
    // Comes after addItems(), because the first item added to an empty box becomes its text.
    // Nothing is connected to the new box yet, so this does not run Tunai().
    c->setEditText(kTunai);
    return c;
}

// Tunai(), Kredit(), kepala() and the checks use these pointers, which are null until this call,
// so it has to come before the terms are first applied.
void JendelaEntriTermin::kenalkan(QLabel* ketPihak, QLineEdit* kodePihak, QLabel* grandTotal, QLabel* kembali)
{
    ketPihak_ = ketPihak;
    kodePihak_ = kodePihak;
    grandTotal_ = grandTotal;
    kembali_ = kembali;
}

void JendelaEntriTermin::hubungkanTermin()
{
    // The due date shows whole whichever month it falls in.
    muatTanggalTerlebar(TxtJatuhTempo, kPolaJatuhTempo);
    connect(TxtTanggal, &QDateEdit::dateChanged, this, [this] { TxtHari_Change(); });
    connect(TxtTunaiKredit, &QComboBox::editTextChanged, this, [this] { TxtTunaiKredit_Change(); });
    // Picking the entry that is already shown changes no text and is reported by activated alone;
    // picking another one can run the handler twice.
    connect(TxtTunaiKredit, &QComboBox::activated, this, [this] { TxtTunaiKredit_Change(); });
    connect(TxtHari, &QLineEdit::textChanged, this, [this] { TxtHari_Change(); });
}

void JendelaEntriTermin::TxtTunaiKredit_Change()
{
    entri::ikutiTermin(
        TxtTunaiKredit->currentText(), TxtHari, LblHari, [this] { Tunai(); }, [this] { Kredit(); });
}

void JendelaEntriTermin::Tunai()
{
    setWindowTitle(jenis_ + QStringLiteral(" TUNAI"));
    TxtHari->setText(QStringLiteral("0"));
    // The casts give the braced list one element type, which the loop cannot deduce from mixed
    // QLineEdit and QLabel pointers.
    for (QWidget* w : {static_cast<QWidget*>(TxtHari), static_cast<QWidget*>(LblHari),
                       static_cast<QWidget*>(TxtJatuhTempo), static_cast<QWidget*>(LblJatuhTempo)})
        w->hide();
    ketPihak_->setAutoFillBackground(false);
    aturDasar(kodePihak_, palette().color(QPalette::Window));
    for (QWidget* w : {static_cast<QWidget*>(TxtTunai), static_cast<QWidget*>(LblTunai),
                       static_cast<QWidget*>(kembali_), static_cast<QWidget*>(LblKembali)})
        w->show();
}

void JendelaEntriTermin::Kredit()
{
    setWindowTitle(jenis_ + QStringLiteral(" KREDIT"));
    TxtHari->hide();
    LblHari->hide();
    TxtJatuhTempo->show();
    LblJatuhTempo->show();
    ui::aturLatar(ketPihak_, QColor(200, 226, 255));
    aturDasar(kodePihak_, Qt::white);
    for (QWidget* w : {static_cast<QWidget*>(TxtTunai), static_cast<QWidget*>(LblTunai),
                       static_cast<QWidget*>(kembali_), static_cast<QWidget*>(LblKembali)})
        w->hide();
    // Emptied because the large display reads this box under any terms, and cash left over would
    // make it show an amount paid.
    TxtTunai->clear();
    // The due date shown follows the days kept by "Custom" too, not only a change of them.
    TxtHari_Change();
}

void JendelaEntriTermin::TxtHari_Change()
{
    // Also run by a change of the date, so the due date shown is always the one the save stores.
    tulis(TxtJatuhTempo,
          convert::formatTanggal(jatuhTempo_(TxtTanggal->date(), TxtHari->text()), kPolaJatuhTempo));
}

bool JendelaEntriTermin::kunciJendelaLain(QKeyEvent* e)
{
    if (e->key() != Qt::Key_F6 || !bentuk().f6Diskon)
        return false;
    if (TxtDiskonPersen->isEnabled())
        fokuskan(TxtDiskonPersen);
    return true;
}

bool JendelaEntriTermin::tunai() const
{
    return PenjualanTunai(TxtTunaiKredit->currentText());
}

JendelaEntriTermin::Kepala JendelaEntriTermin::kepala() const
{
    // The values follow the order of Kepala's fields. The last three are all doubles, so swapping
    // two of them would compile without a word. The total is read from the label, so the posting
    // carries the amount shown.
    return {TxtTanggal->date(),
            TxtTunaiKredit->currentText(),
            TxtHari->text(),
            convert::Val(TxtDiskonPersen->text()),
            convert::Val(grandTotal_->text()),
            tunai() ? convert::Val(TxtTunai->text()) : 0};
}

bool JendelaEntriTermin::daftarTerisi()
{
    if (LV1->topLevelItemCount() > 0)
        return true;
    entri::tolak(this,
                 QStringLiteral("    Daftar Belanja Masih Kosong, Silakan Dilengkapi Dengan Isian Anda     "),
                 QString(), TxtKode);
    return false;
}

bool JendelaEntriTermin::periksaTunaiKredit(bool pihakAda, const QString& pesanPihak)
{
    const bool t = tunai();
    if (!t && !pihakAda) {
        entri::tolak(this, pesanPihak, QString(), kodePihak_);
        return false;
    }
    // A grand total of 50000 with cash 40000 gives a change of -10000 and is refused; exact cash
    // gives 0 and passes.
    if (t && convert::Val(kembali_->text()) < 0) {
        entri::tolak(this, QStringLiteral("    Jumlah Tunai Belum Cukup     "),
                     jenis_.toUpper() + QStringLiteral(" TUNAI"), TxtTunai);
        return false;
    }
    return true;
}

bool JendelaEntriTermin::angkaTerminSah()
{
    // Typed amounts that feed the posting are read strictly; typed days feed the stored due date.
    const bool t = tunai();
    // Only the box the terms use is checked, the cash for a cash payment and the days for a
    // credit, so a leftover text in the other one cannot block the save. The invoice percent
    // counts under both.
    if (t && !entri::uangSah(this, TxtTunai))
        return false;
    if (!t && !entri::angkaSah(this, TxtHari))
        return false;
    return entri::persenSah(this, TxtDiskonPersen, false);
}

void JendelaEntriTermin::TampilkanUangFormatAngkaBesar()
{
    entri::tampilkan({LblTampil, LblTampilKet, LblCukup, LblTersimpan},
                     PilihTampilanBesar(LV1->topLevelItemCount(), grandTotal_->text(), TxtTunai->text(),
                                        kembali_->text(), TxtHari->text(), simpanTerbuka()));
}

std::optional<db::Rows> JendelaEntriTermin::barangKodeLengkap() const
{
    const QString kode = TxtKode->text().trimmed();
    if (kode.isEmpty())
        return std::nullopt;
    const std::optional<db::Rows> r = entri::bacaBarang(kode);
    const db::KoneksiPtr k = KoneksiDatabase;
    // With items 899 and 8991, typing 899 finds a row but waits, since 8991 begins with it; 8991
    // itself fills at once if nothing longer exists. The search for longer codes runs only after
    // the code itself was found.
    if (r && !r->empty() && !adaKodeLebihPanjang(*k, kode))
        return r;
    return std::nullopt;
}

void JendelaEntriTermin::aturTataTinggi()
{
    // Changing the height can bring resizeEvent() back here; the flag ends that inner call at
    // once.
    if (menataTinggi_)
        return;
    menataTinggi_ = true;
    const TinggiEntri t = aturTinggiEntri(this, LV1);
    // Takes the rest of the client area: with 600 high and the top at 450 it gets 150, and 0
    // rather than a negative height when the top lies below the edge.
    if (bawahIkutTinggi_)
        FrameBawah->setGeometry(0, t.atasBawah, width(), qMax(0, t.klien - t.atasBawah));
    else
        FrameBawah->move(FrameBawah->x(), t.atasBawah);
    menataTinggi_ = false;
}

void JendelaEntriTermin::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    aturTataTinggi();
}

void JendelaEntriTermin::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // A window shown again keeps the focus where it was; the code box gets it only when no control
    // has it.
    if (!focusWidget())
        fokuskan(TxtKode);
}

} // namespace wp
