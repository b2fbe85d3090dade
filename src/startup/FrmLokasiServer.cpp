// MySQL server window.
#include "startup/FrmLokasiServer.h"

#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Bingkai.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KotakSandi.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/SandiServer.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

using ui::letakkan;

namespace {
// Asks for the MySQL server, port, user and password and prepares the database with them. The
// values live in globals: TampilkanServer copies them into the boxes, and CmdOk_Click copies the
// boxes back, calls SiapkanDatabaseMySQL and saves only if that did not throw. In between,
// ServerDiganti ties the password box to the address in the other three. Cancel and the window's
// own close box both end the process.
constexpr int kLebarFrame = 3855;
// The width, in twips, with the help shown. The help panel starts at 3840 and is 5295 wide, so it
// ends at 9135, just inside.
constexpr int kLebarBantuan = 9195;

QLabel* label(QWidget* induk, const char* nama, const QString& teks, int kiri, int atas)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(QLatin1String(nama));
    l->move(ui::twip(kiri), ui::twip(atas));
    l->adjustSize();
    return l;
}

QLineEdit* kotakTeks(QWidget* induk, const char* nama, const QString& teks, int kiri, int atas, int lebar)
{
    auto* t = new QLineEdit(teks, induk);
    t->setObjectName(QLatin1String(nama));
    t->setFont(ui::hurufLayar(QStringLiteral("Verdana"), 12));
    letakkan(t, kiri, atas, lebar, 375);
    return t;
}
}  // namespace

void SimpanServerMySQL()
{
    const QString app = NamaAplikasiRegistry;
    const QString bagian = QStringLiteral("Server");
    // Each value is saved in its own try, so one failed write does not keep the others from being
    // stored, and no failure is reported to the caller.
    try { settings::SaveSetting(app, bagian, QStringLiteral("MySQLSERVER"), ServerMySQL); } catch (...) {}
    try { settings::SaveSetting(app, bagian, QStringLiteral("MySQLPORT"), PortMySQL); } catch (...) {}
    try { settings::SaveSetting(app, bagian, QStringLiteral("MySQLUSER"), UserMySQL); } catch (...) {}
    // The password does not go through SaveSetting like the others: it is handed over together
    // with the server, port, user and socket it belongs to.
    try { SimpanSandiServer({ServerMySQL, PortMySQL, UserMySQL, SocketMySQL}, PasswordMySQL); } catch (...) {}
}

FrmLokasiServer::FrmLokasiServer(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmLokasiServer"));
    setWindowTitle(QStringLiteral("Lokasi Server MySQL"));
    const int tinggi = ui::twip(3615);
    setFixedSize(ui::twip(kLebarFrame), tinggi);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    letakkan(Frame1, 0, 0, kLebarFrame, 3615);

    auto* tanya = buatTombol(Frame1, QStringLiteral("CandyButton1"), QStringLiteral("?"));
    letakkan(tanya, 3480, 120, 255, 255);

    const QString biru = QStringLiteral("color: rgb(0,0,192); font-weight: bold;");
    const QFont verdana = ui::hurufLayar(QStringLiteral("Verdana"), 9.75, true);
    for (auto [nama, teks, atas] : {std::tuple{"Label1", "Server", 720}, std::tuple{"Label2", "Port", 1200},
                                    std::tuple{"Label3", "User", 1680}, std::tuple{"Label4", "Password", 2160}}) {
        QLabel* l = label(Frame1, nama, QString::fromLatin1(teks), 240, atas);
        l->setFont(verdana);
        l->setStyleSheet(biru);
        // label() sized the text in the default font; the bold Verdana set since then needs the
        // size worked out again.
        l->adjustSize();
    }
    TxtDatabaseServer = kotakTeks(Frame1, "TxtDatabaseServer", QStringLiteral("Localhost"), 1320, 720, 2055);
    TxtDatabasePort = kotakTeks(Frame1, "TxtDatabasePort", QStringLiteral("3306"), 1320, 1200, 1215);
    TxtDatabaseUser = kotakTeks(Frame1, "TxtDatabaseUser", QStringLiteral("root"), 1320, 1680, 2055);
    TxtDatabasePassword = kotakTeks(Frame1, "TxtDatabasePassword", QString(), 1320, 2160, 2055);
    ui::aturKotakSandi(TxtDatabasePassword, QLatin1Char('#'));

    auto* ok = buatTombol(Frame1, QStringLiteral("CmdOk"), QStringLiteral("Ok"));
    letakkan(ok, 1320, 2760, 855, 375);
    auto* batal = buatTombol(Frame1, QStringLiteral("CmdCancel"), QStringLiteral("Cancel"));
    letakkan(batal, 2520, 2760, 855, 375);
    for (QPushButton* b : {ok, batal}) {
        b->setFont(ui::hurufLayar(QStringLiteral("Tahoma"), 9.75, true));
        // Appended to the existing style sheet, since replacing it would drop the look buatTombol
        // gave the button.
        b->setStyleSheet(b->styleSheet() + QStringLiteral("QPushButton { color: rgb(0,0,192); }"));
    }

    // Its parent is the window, not Frame1, and it begins near the right edge of the narrow
    // window. It comes into view only when CandyButton1_Click widens the window; the example
    // labels further down, at 4560, work the same way.
    auto* picture1 = new QWidget(this);
    picture1->setObjectName(QStringLiteral("Picture1"));
    letakkan(picture1, 3840, 0, 5295, 1095);
    ui::aturLatar(picture1, QColor(200, 226, 255));
    auto* label5 = new QLabel(QStringLiteral("Software ini memerlukan server database MySQL yang bisa diinstal di komputer "
                                             "ini sendiri atau dalam komputer jaringan yang dijadikan server"),
                              picture1);
    label5->setObjectName(QStringLiteral("Label5"));
    label5->setWordWrap(true);
    label5->setStyleSheet(QStringLiteral("color: rgb(0,0,128);"));
    letakkan(label5, 120, 120, 5280, 435);
    auto* label6 = new QLabel(QStringLiteral("Dalam komputer ini harus diinstal MySQL Connector/ODBC versi 5.1 yang bisa "
                                             "didownload dari dev.mysql.com/downloads/ "),
                              picture1);
    label6->setObjectName(QStringLiteral("Label6"));
    label6->setWordWrap(true);
    label6->setStyleSheet(QStringLiteral("color: rgb(0,0,128);"));
    // The download site by its short address, and as wide as the note above it: the panel has room for
    // two lines only, and in the layout's 4,215 twips the note takes three.
    letakkan(label6, 120, 600, 5280, 435);
    for (auto [nama, teks, atas] : {std::tuple{"Label15", "Server, contoh: localhost", 1320},
                                    std::tuple{"Label16", "Port, contoh: 3306", 1800},
                                    std::tuple{"Label17", "User, contoh: root", 2280},
                                    std::tuple{"Label18", "Password, contoh: ", 2760}}) {
        QLabel* l = label(this, nama, QString::fromLatin1(teks), 4560, atas);
        l->setStyleSheet(QStringLiteral("color: rgb(192,192,255);"));
    }

    connect(tanya, &QPushButton::clicked, this, &FrmLokasiServer::CandyButton1_Click);
    connect(ok, &QPushButton::clicked, this, &FrmLokasiServer::CmdOk_Click);
    connect(batal, &QPushButton::clicked, this, &FrmLokasiServer::CmdCancel_Click);
    // The password box is left out, so typing a password does not trigger the rule that would
    // replace it.
    for (QLineEdit* t : {TxtDatabaseServer, TxtDatabasePort, TxtDatabaseUser})
        connect(t, &QLineEdit::textChanged, this, &FrmLokasiServer::ServerDiganti);

    ui::pusatkanDiLayar(this);
    // Runs after the connections are made, so filling the boxes already emits textChanged to
    // ServerDiganti; menampilkan_ is there for that.
    Form_Load();
}

void FrmLokasiServer::Form_Load()
{
    ui::aturLatar(this, QColor(140, 170, 220));
    KonfirmasiKeluar = 0;
    try { ui::tutupJendela(QStringLiteral("FrmUtama")); } catch (...) {}
    try { ui::tutupJendela(QStringLiteral("frmLogin")); } catch (...) {}
    // Replaces the sample values given in the constructor, such as "Localhost" and "3306", with
    // the current globals.
    TampilkanServer();
}

void FrmLokasiServer::TampilkanServer()
{
    // setText emits textChanged at once. Without this flag ServerDiganti would rewrite the
    // password box while only some of the address boxes hold their new values.
    menampilkan_ = true;
    TxtDatabaseServer->setText(ServerMySQL);
    TxtDatabasePort->setText(PortMySQL);
    TxtDatabaseUser->setText(UserMySQL);
    TxtDatabasePassword->setText(PasswordMySQL);
    menampilkan_ = false;
}

bool FrmLokasiServer::alamatTersimpan() const
{
    // All three must match, with outer blanks ignored on both sides: "root " equals "root". Case
    // counts, so "Localhost" against a stored "localhost" is another address and empties the
    // password box.
    return TxtDatabaseServer->text().trimmed() == ServerMySQL.trimmed() &&
           TxtDatabasePort->text().trimmed() == PortMySQL.trimmed() &&
           TxtDatabaseUser->text().trimmed() == UserMySQL.trimmed();
}

void FrmLokasiServer::ServerDiganti()
{
    // Whoever sits at the window may point it at a machine of their own: the stored password is
    // never sent anywhere but where it was stored for. The box follows the values it would be sent
    // to, so a value changed and changed back (or blanks typed around one) brings it back, and a
    // password typed for another server never goes to the next one.
    if (!menampilkan_)
        TxtDatabasePassword->setText(alamatTersimpan() ? PasswordMySQL : QString());
}

void FrmLokasiServer::SimpanServer() { SimpanServerMySQL(); }

void FrmLokasiServer::CandyButton1_Click()
{
    // The present width is the only record of whether the help is shown: 3855 twips goes to 9195,
    // and any other width goes back to 3855.
    const int lebar = width() == ui::twip(kLebarFrame) ? ui::twip(kLebarBantuan) : ui::twip(kLebarFrame);
    setFixedWidth(lebar);
}

void FrmLokasiServer::CmdOk_Click()
{
    // SiapkanDatabaseMySQL takes no arguments, so the globals must be set before it is called.
    // They keep the typed values even when it throws, and alamatTersimpan then compares with
    // those.
    ServerMySQL = TxtDatabaseServer->text().trimmed();
    PortMySQL = TxtDatabasePort->text().trimmed();
    UserMySQL = TxtDatabaseUser->text();
    // Taken exactly as typed, without trimming, since blanks can be part of a password.
    PasswordMySQL = TxtDatabasePassword->text();
    try {
        SiapkanDatabaseMySQL();
        // Skipped when the preparation throws, so values that failed are not written to the
        // settings. The exception ends here and the window stays open for another try.
        SimpanServerMySQL();
    } catch (const std::exception&) {
    }
}

void FrmLokasiServer::CmdCancel_Click()
{
    // Set before hiding and ending, so that a close event arriving meanwhile does not start the
    // ending a second time.
    ditutupProgram_ = true;
    hide();
    sys::proses().endNow(0);
}

void FrmLokasiServer::closeEvent(QCloseEvent* e)
{
    // Its own close box leaves nothing else on screen (main window and login are unloaded): it ends
    // the program as Cancel does. Unloading by the program itself closes it quietly.
    if (e->spontaneous() && !ditutupProgram_) {
        ditutupProgram_ = true;
        hide();
        sys::proses().endNow(0);
    }
    QWidget::closeEvent(e);
}

}  // namespace wp
