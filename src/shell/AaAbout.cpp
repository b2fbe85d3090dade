// The about window.
#include "shell/AaAbout.h"

#include "platform/ui/Bingkai.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wp {

namespace {
// Shows a small fixed-size window with the program's title, two fixed lines, a read-only text and
// an OK button. The constructor builds everything, and closeEvent enables the main window again
// when the window closes. The labels share one look through this helper, which hands each to its
// parent, so Qt frees them with the window.
QLabel* buatLabel(QWidget* induk, const QString& nama, const QString& teks)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(nama);
    l->setFont(ui::hurufSans(9.75, true));
    l->setStyleSheet(QStringLiteral("color: blue; background: transparent;"));
    l->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    return l;
}
}  // namespace

AaAbout::AaAbout(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AaAbout"));
    // Qt deletes the object once a close is accepted, so it must be created with new and not used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About"));
    setFixedSize(ui::twip(4335), ui::twip(1800));
    ui::pusatkanDiLayar(this);
    // A fixed colour first: it stays if reading the theme colour further down throws.
    ui::aturLatar(this, QColor(142, 176, 218));

    // Created empty; the constructor's last line fills in JudulDefault.
    TxtJudul = buatLabel(this, QStringLiteral("TxtJudul"), QString());
    // The three labels are 240 high and start at 30, 270 and 510, so they touch and end at 750,
    // just above the text box at 780.
    ui::letakkan(TxtJudul, 60, 30, 4215, 240);
    Label1 = buatLabel(this, QStringLiteral("Label1"), QStringLiteral("www.wirapasar.example"));
    ui::letakkan(Label1, 60, 270, 4215, 240);
    Label2 = buatLabel(this, QStringLiteral("Label2"), QStringLiteral("Hak cipta pengembang Wirapasar"));
    ui::letakkan(Label2, 60, 510, 4215, 240);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(ui::hurufSans(7));
    Text1->setPlainText(QStringLiteral("Program ini boleh dipakai untuk mengelola toko anda sendiri. Data "
                                       "yang anda simpan adalah milik anda. "
                                       "Program diberikan apa adanya; buatlah salinan database secara "
                                       "berkala. Dilarang menjual ulang program "
                                       "ini tanpa izin pengembang."));
    ui::letakkan(Text1, 120, 780, 4095, 570);

    CmdOK = buatTombol(this, QStringLiteral("CmdOK"), QStringLiteral("OK"));
    // Centred: (4335 - 1200) / 2 is 1567.5, cut to 1567. The bottom edge at 1740 leaves 60 twips
    // of the 1800.
    ui::letakkan(CmdOK, 1567, 1395, 1200, 345);
    connect(CmdOK, &QPushButton::clicked, this, &AaAbout::CmdOK_Click);

    // Load
    try {
        ui::aturLatar(this, ui::warnaTema(QStringLiteral("Transaksi")));
    } catch (...) {
    }
    TxtJudul->setText(JudulDefault);
}

void AaAbout::CmdOK_Click()
{
    ui::bongkarJendela(this);
}

void AaAbout::closeEvent(QCloseEvent* e)
{
    // Its opening never disabled the main window; its unload enables it all the same.
    ui::aturUtamaAktif(true);
    e->accept();
}

}  // namespace wp
