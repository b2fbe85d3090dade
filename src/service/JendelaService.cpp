// The service windows' shared frame.
#include "service/JendelaService.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/KeluarModul.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QResizeEvent>

namespace wp {

// Gives the service windows their common title, tabs and Keluar button, and moves between them by
// name. A click on a tab goes through pindah, which turns the tab into a window name with this
// function and passes it to ui::beriFokus, so no window holds a pointer to another. Positions are
// kept in twips, and each resize works out the place of Keluar again through aturTata, which a
// derived class may override.
QString namaJendelaService(TabService tab)
{
    switch (tab) {
    case TabService::Daftar:
        return QStringLiteral("CbServiceDaftar");
    case TabService::Terima:
        return QStringLiteral("CbServiceTerima");
    case TabService::Ambil:
        // Leaves the switch for the return at the end, so the function gives a name on every path.
        break;
    }
    return QStringLiteral("CbServiceAmbil");
}

JendelaService::JendelaService(const QString& nama, const QString& judul, TabService tab, QWidget* parent)
    : QWidget(parent), tab_(tab)
{
    setObjectName(nama);
    setWindowTitle(judul);

    Label7 = new QLabel(judul, this);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont fJudul(QStringLiteral("Arial Black"));
    fJudul.setPointSizeF(26.25);
    fJudul.setBold(true);
    Label7->setFont(fJudul);
    Label7->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    // Must follow the font and the style sheet, since the label's size is computed from them.
    Label7->adjustSize();
    Label7->move(ui::twip(4200), 0);

    struct Tab {
        // The address of the member pointer, so that the loop can store each new button in its own
        // field.
        QPushButton** tombol;
        const char* nama;
        const char* teks;
        int kiri;
        TabService tab;
    };
    const Tab tabs[] = {{&CmdDaftar, "CmdDaftar", "DAFTAR", 240, TabService::Daftar},
                        {&CmdTerima, "CmdTerima", "TERIMA", 1440, TabService::Terima},
                        {&CmdAmbil, "CmdAmbil", "AMBIL", 2640, TabService::Ambil}};
    // The current tab starts at 120 and is 615 high, so it reaches down to 735; the others run
    // from 240 to 615. Lefts are 1200 apart and widths 1215, so neighbours overlap by 15 twips.
    for (const Tab& t : tabs) {
        auto* b = buatTombol(this, QString::fromLatin1(t.nama), QString::fromLatin1(t.teks));
        b->setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        b->setFocusPolicy(Qt::NoFocus); // no tab stop, and a click leaves the focus in the entry
        if (t.tab == tab)
            ui::letakkan(b, t.kiri, 120, 1215, 615);
        else
            ui::letakkan(b, t.kiri, 240, 1215, 375);
        *t.tombol = b;
    }
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"));
    // Only a starting place; resizeEvent moves the button to the lower right.
    ui::letakkan(CmdKeluar, 0, 0, 1095, 375);

    connect(CmdDaftar, &QPushButton::clicked, this, &JendelaService::CmdDaftar_Click);
    connect(CmdTerima, &QPushButton::clicked, this, &JendelaService::CmdTerima_Click);
    connect(CmdAmbil, &QPushButton::clicked, this, &JendelaService::CmdAmbil_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { CmdKeluar_Click(); });

    resize(ui::twip(12000), ui::twip(8000));
}

void JendelaService::aturLatarMuat(std::initializer_list<QWidget*> bingkai)
{
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    ui::terapkanLatarUtama(this, true);
    // Runs last because it copies the window's colour as the two calls above left it.
    for (QWidget* f : bingkai) {
        QPalette pal = f->palette();
        pal.setColor(QPalette::Window, palette().color(QPalette::Window));
        f->setPalette(pal);
    }
}

void JendelaService::CmdDaftar_Click()
{
    pindah(TabService::Daftar);
}
void JendelaService::CmdTerima_Click()
{
    pindah(TabService::Terima);
}
void JendelaService::CmdAmbil_Click()
{
    pindah(TabService::Ambil);
}

void JendelaService::pindah(TabService tab)
{
    // The window's own tab changes nothing; the register is not even refilled.
    if (tab == tab_)
        return;
    ui::beriFokus(namaJendelaService(tab));
}

void JendelaService::CmdKeluar_Click()
{
    ui::keluarKeMuka(this);
}

void JendelaService::aturTata(int tinggiTwip, int lebarTwip)
{
    // With its size of 1095 by 375, the button keeps 505 twips free on the right and 625 below.
    CmdKeluar->move(ui::twip(lebarTwip - 1600), ui::twip(tinggiTwip - 1000));
}

void JendelaService::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Converts pixels at 15 twips each, height first: 800 by 600 pixels become 12000 by 9000
    // twips, and Keluar goes to 10400, 8000.
    aturTata(e->size().height() * 15, e->size().width() * 15);
}

} // namespace wp
