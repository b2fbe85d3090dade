// The login window.
#include "shell/FrmLogin.h"

#include "platform/db/Koneksi.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Bingkai.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KotakSandi.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/Twips.h"
#include "shell/HakAkses.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/Regional.h"
#include "startup/Skema.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace wp {

using ui::letakkan;

// ---- themed backgrounds ---------------------------------------------------------------------------

PanelBergambar::PanelBergambar(QWidget* parent) : QWidget(parent) {}

// The colour is kept twice: warna_ is what paintEvent fills with, and the palette's Window role
// tells the same colour to code that reads the palette.
void PanelBergambar::aturWarna(const QColor& warna)
{
    warna_ = warna;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, warna);
    setPalette(pal);
    update();
}

void PanelBergambar::aturGambar(const QPixmap& gambar)
{
    gambar_ = gambar;
    update();
}

// Either part may be unset and is then skipped. Example: a 300 x 100 picture on a 400 x 90 panel
// leaves the right 100 pixels in the plain colour and loses its bottom 10 rows.
void PanelBergambar::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (warna_.isValid())
        p.fillRect(rect(), warna_);
    if (!gambar_.isNull())
        p.drawPixmap(0, 0, gambar_);
}

namespace {

// setStyleSheet replaces whatever sheet the button had, so this has to run after the button is
// built, and a later call recolours it completely.
void warnaiTombol(QPushButton* b, const QColor& c)
{
    QPalette pal = b->palette();
    pal.setColor(QPalette::Button, c);
    b->setPalette(pal);
    b->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid rgb(80,153,233);"
                                    " border-radius: 4px; color: black; padding: 2px 6px; }"
                                    "QPushButton:pressed { background: rgb(80,153,233); }")
                         .arg(c.name()));
}

QFont fontSansSerif(double ukuran, bool tebal)
{
    return ui::hurufSans(ukuran, tebal);
}

const QColor kHijauMuda(192, 255, 192);
const QColor kHijau(0, 192, 0);
const QColor kHijauTombol(128, 255, 128);

}  // namespace

namespace {
// Gives o itself when it is a ribbon, else its descendant "ACPRibbon1" at any depth, else null.
ui::Ribbon* pitaDari(QObject* o)
{
    if (auto* r = qobject_cast<ui::Ribbon*>(o))
        return r;
    return o ? o->findChild<ui::Ribbon*>(QStringLiteral("ACPRibbon1")) : nullptr;
}
}  // namespace

// A ribbon's colour is passed on without a validity test, so a result that is present can still be
// an invalid colour; AturSKIN checks both.
std::optional<QColor> warnaLatarDari(QObject* o)
{
    if (!o)
        return std::nullopt;
    if (auto* r = qobject_cast<ui::Ribbon*>(o))
        return r->BackColor();
    // property() yields an invalid QVariant for an unknown name; a BackColor holding an invalid
    // colour falls through to the inner ribbon as well.
    if (const QVariant v = o->property("BackColor"); v.isValid() && v.value<QColor>().isValid())
        return v.value<QColor>();
    if (ui::Ribbon* r = pitaDari(o))
        return r->BackColor();
    if (auto* w = qobject_cast<QWidget*>(o))
        return w->palette().color(QPalette::Window);
    return std::nullopt;
}

// Unlike the colour, the picture has no last resort in the palette. A present result may still be
// a null pixmap, which the paint methods skip.
std::optional<QPixmap> gambarLatarDari(QObject* o)
{
    if (!o)
        return std::nullopt;
    if (auto* r = qobject_cast<ui::Ribbon*>(o))
        return r->LoadBackground();
    if (const QVariant v = o->property("Picture"); v.isValid() && v.canConvert<QPixmap>())
        return v.value<QPixmap>();
    if (ui::Ribbon* r = pitaDari(o))
        return r->LoadBackground();
    return std::nullopt;
}

// Colour and picture are copied once, after the theme is set and the ribbon refreshed. A later
// change of NomorTema does not reach this instance; the skin has to be loaded anew.
FrmLogin2::FrmLogin2(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmLogin2"));
    auto* pita = new ui::Ribbon(this);
    pita->setObjectName(QStringLiteral("ACPRibbon1"));
    pita->setTheme(NomorTema);
    pita->Refresh();
    gambar_ = pita->LoadBackground();
    warna_ = pita->BackColor();
}

// ---- the window -----------------------------------------------------------------------------------

frmLogin::frmLogin(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Login User"));
    setFixedSize(ui::twip(6870), ui::twip(2685));
    warna_ = kHijauMuda;

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    Frame1->setAutoFillBackground(true);
    {
        QPalette pal = Frame1->palette();
        pal.setColor(QPalette::Window, QColor(255, 128, 0));
        Frame1->setPalette(pal);
    }
    // Leaves a strip of the window uncovered, 120 twips at the left and 6870 - 120 - 6615 = 135 at
    // the right; there the window's own colour and picture show.
    letakkan(Frame1, 120, 120, 6615, 2415);

    Picture1 = new PanelBergambar(Frame1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->aturWarna(kHijau);
    letakkan(Picture1, 120, 120, 6405, 2175);

    Picture2 = new PanelBergambar(Picture1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->aturWarna(kHijauMuda);
    letakkan(Picture2, 0, 240, 6375, 1335);

    auto buatLabel = [this](const char* nama, const char* teks) {
        auto* l = new QLabel(QString::fromLatin1(teks), Picture2);
        l->setObjectName(QString::fromLatin1(nama));
        l->setFont(fontSansSerif(9.75, true));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
        l->setPalette(pal);
        l->setAttribute(Qt::WA_TranslucentBackground);
        return l;
    };
    Label2 = buatLabel("Label2", "User Name");
    letakkan(Label2, 480, 240, 1335, 375);
    Label3 = buatLabel("Label3", "Password");
    letakkan(Label3, 480, 720, 1215, 375);

    TxtNama = new QComboBox(Picture2);
    TxtNama->setObjectName(QStringLiteral("TxtNama"));
    TxtNama->setEditable(true);
    TxtNama->setInsertPolicy(QComboBox::NoInsert);
    TxtNama->setFont(fontSansSerif(12, true));
    letakkan(TxtNama, 1920, 120, 2775, 420);
    // Enter in the name box does nothing: an editable combo would otherwise pick the matching entry.
    TxtNama->installEventFilter(this);
    // Key presses can arrive at the inner line edit as well as at the combo, so both are filtered.
    TxtNama->lineEdit()->installEventFilter(this);

    TxtPassword = new QLineEdit(Picture2);
    TxtPassword->setObjectName(QStringLiteral("TxtPassword"));
    ui::aturKotakSandi(TxtPassword);
    TxtPassword->setFont(fontSansSerif(13.5, false));
    letakkan(TxtPassword, 1920, 720, 2775, 400);

    CmdLogin = buatTombol(Picture1, QStringLiteral("CmdLogin"), QStringLiteral("Login"));
    CmdLogin->setFont(fontSansSerif(9.75, false));
    letakkan(CmdLogin, 1920, 1680, 1215, 375);
    CmdBatal = buatTombol(Picture1, QStringLiteral("CmdBatal"), QStringLiteral("Batal"));
    CmdBatal->setFont(fontSansSerif(9.75, false));
    letakkan(CmdBatal, 3360, 1680, 1215, 375);
    warnaiTombol(CmdLogin, kHijauTombol);
    warnaiTombol(CmdBatal, kHijauTombol);

    setTabOrder(TxtNama, TxtPassword);
    setTabOrder(TxtPassword, CmdLogin);
    setTabOrder(CmdLogin, CmdBatal);

    // activated reports a choice by the user, not a setCurrentIndex call, so filling the list does
    // not move the focus.
    connect(TxtNama, &QComboBox::activated, this, [this] { TxtPassword->setFocus(); });
    connect(TxtPassword, &QLineEdit::returnPressed, CmdLogin, &QPushButton::click);
    connect(CmdLogin, &QPushButton::clicked, this, &frmLogin::CmdLogin_Click);
    connect(CmdBatal, &QPushButton::clicked, this, &frmLogin::CmdBatal_Click);

    ui::pusatkanDiLayar(this);
}

void frmLogin::setVisible(bool visible)
{
    // The registry creates the window hidden; the load runs when it is first shown, so that the main
    // window opened on the road without operators already finds this window in the registry.
    if (visible && !dimuat_) {
        // Set before the load, so that another show during Form_Load does not start it again.
        dimuat_ = true;
        Form_Load();
    }
    if (visible && tanpaOperator_)
        return;  // on the road without operators this window is never shown
    QWidget::setVisible(visible);
    if (visible)
        TxtPassword->setFocus();
}

// The order matters: the connection is opened before TampilkanUserName queries it, and the schema
// steps follow the point where the main window may already be up. A std::exception in one step is
// dropped and the next step runs.
void frmLogin::Form_Load()
{
    // Each step goes on after a failure of the one before.
    const auto langkah = [](auto&& kerja) {
        try {
            kerja();
        } catch (const std::exception&) {
        }
    };
    langkah([this] { AturSKIN(); });
    langkah([] { CekRegionalSetting(); });
    langkah([] { BukaKoneksi(); });
    langkah([this] { TampilkanUserName(); });
    // On the road without operators the main window has loaded by now: only then the schema.
    langkah([] { BuatTabel(); });
    langkah([] { TambahKolom(); });
}

// Copies the look of the skin window into this one. Leaving early keeps what was already applied
// and leaves FrmLogin2 loaded; closeEvent then closes it.
void frmLogin::AturSKIN()
{
    QWidget* kulit = ui::muatJendela(QStringLiteral("FrmLogin2"));
    if (!kulit)
        return;
    // Step by step as the skin window offers them; the first that it cannot give ends the skin.
    const std::optional<QColor> warna = warnaLatarDari(kulit);
    if (!warna || !warna->isValid())
        return;
    warna_ = *warna;
    // From here the window has the new colour even if no picture follows; the panels and buttons
    // change only once the picture is there too.
    update();
    const std::optional<QPixmap> gambar = gambarLatarDari(kulit);
    if (!gambar)
        return;
    gambar_ = *gambar;
    Picture1->aturWarna(*warna);
    Picture2->aturWarna(*warna);
    Picture2->aturGambar(*gambar);
    warnaiTombol(CmdLogin, *warna);
    warnaiTombol(CmdBatal, *warna);
    ui::tutupJendela(QStringLiteral("FrmLogin2"));
}

// Fills the name box and decides whether a login is needed: an empty or absent table leads to
// masukTanpaOperator. After another failure the box stays empty, and CekNamaDanPassword queries
// again when the user tries.
void frmLogin::TampilkanUserName()
{
    StrSQL = QStringLiteral("SELECT * FROM MASTERUSER");
    TxtNama->clear();
    db::Rows rows;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        rows = k->query(StrSQL);
    } catch (const db::DbError& e) {
        // Only a table that does not exist yet means "no operators"; any other failure waits for a login.
        if (e.jenis() == db::JenisGalat::TidakAdaTabelKolom)
            masukTanpaOperator();
        return;
    } catch (const std::exception&) {
        return;
    }
    if (rows.empty()) {
        masukTanpaOperator();
        return;
    }
    for (const db::Baris b : rows)
        TxtNama->addItem(b.teks(QStringLiteral("Nama")));
    // Preselects the last name read: with three operators count() is 3 and the index 2.
    TxtNama->setCurrentIndex(TxtNama->count() - 1);
}

// Runs inside setVisible, by way of Form_Load. The flag makes setVisible drop the pending show
// when the load returns; the hide goes straight to QWidget, past the override. The window is
// hidden here, not closed, and the active user name is empty.
void frmLogin::masukTanpaOperator()
{
    tanpaOperator_ = true;
    NamaUserAktif.clear();
    QWidget::setVisible(false);
    ui::tampilkanJendela(QStringLiteral("FrmUtama"));
    SelesaiMembukaDatabase();
}

// Trimming serves only the test for a blank name; the query gets the text as typed, outer blanks
// included.
void frmLogin::CekNamaDanPassword()
{
    const QString nama = TxtNama->currentText();
    if (nama.trimmed().isEmpty()) {
        ui::tampilkan({QStringLiteral("        Isikan Username Anda         "), QString(), ui::Ikon::Tidak}, this);
        return;
    }
    bool cocok = false;
    QString namaTersimpan;
    // The login's reads and the main window's first ones stand under the start's mark: a file that
    // kills the program here counts as one that ends a start.
    TandaiMembukaDatabase();
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        const db::Rows rows = k->query(QStringLiteral("SELECT * FROM MASTERUSER WHERE Nama = ?"), {nama});
        if (!rows.empty()) {
            const db::Baris b = rows.at(0);
            namaTersimpan = b.teks(QStringLiteral("Nama"));
            // The password is checked only if the names agree apart from case. Typing "BUDI" for a
            // stored "Budi" passes, and NamaUserAktif then takes the stored spelling.
            cocok = namaTersimpan.compare(nama, Qt::CaseInsensitive) == 0 &&
                    CocokkanPassword(TxtPassword->text(), b.nilai(QStringLiteral("Password")));
        }
    } catch (const std::exception&) {
        // A failed read ends like a wrong password: same message, and the window stays for another
        // try.
        cocok = false;
    }
    if (!cocok) {
        // Taken off before the message box opens, so the start's mark does not stand while the box
        // waits for the user.
        LepasTandaMembuka();
        ui::tampilkan({QStringLiteral("         Kombinasi Nama dan Password Salah        "), QString(), ui::Ikon::Tidak},
                      this);
        TxtPassword->setFocus();
        return;
    }
    NamaUserAktif = namaTersimpan;
    // The main window comes up before this one closes, so a window is open throughout; by default
    // Qt ends the program with its last window.
    ui::tampilkanJendela(QStringLiteral("FrmUtama"));
    SelesaiMembukaDatabase();
    ui::tutupJendela(QStringLiteral("frmLogin"));
}

void frmLogin::CmdLogin_Click() { CekNamaDanPassword(); }

void frmLogin::CmdBatal_Click() { sys::proses().endNow(0); }

// Each activation puts the cursor in the password box, also on return from another window or a
// message box.
bool frmLogin::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        TxtPassword->setFocus();
    return QWidget::event(e);
}

// Returning true swallows the key press. Key_Enter is the keypad's key, so both have to be tested;
// other keys go on as usual.
bool frmLogin::eventFilter(QObject* o, QEvent* e)
{
    if ((o == TxtNama || o == TxtNama->lineEdit()) && e->type() == QEvent::KeyPress) {
        const int kunci = static_cast<QKeyEvent*>(e)->key();
        if (kunci == Qt::Key_Return || kunci == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(o, e);
}

// The skin window is still loaded here when AturSKIN stopped before its last line.
void frmLogin::closeEvent(QCloseEvent* e)
{
    if (ui::termuat(QStringLiteral("FrmLogin2")))
        ui::tutupJendela(QStringLiteral("FrmLogin2"));
    QWidget::closeEvent(e);
}

void frmLogin::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), warna_);
    if (!gambar_.isNull())
        p.drawPixmap(0, 0, gambar_);
}

}  // namespace wp
