// The exit question.
#include "shell/FrmUKeluar.h"

#include "platform/system/Sistem.h"
#include "platform/ui/Bingkai.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace wp {

// Asks whether to end the program in a small window of fixed size. Ya starts the companion
// programs and ends the process; Tidak and the title bar's close button give the main window back.
// The window deletes itself on closing, so it must be created with new and no pointer to it may be
// used afterwards.
FrmUKeluar::FrmUKeluar(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmUKeluar"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString());
    setFixedSize(ui::twip(5655), ui::twip(1455));
    ui::pusatkanDiLayar(this);
    ui::aturLatar(this, QColor(255, 192, 192));

    Label1 = new QLabel(QStringLiteral("Keluar dari program ini ?"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(ui::hurufSans(18));
    Label1->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    Label1->move(ui::twip(480), ui::twip(120));
    Label1->adjustSize();

    CmdYa = buatTombol(this, QStringLiteral("CmdYa"), QStringLiteral("Ya"));
    ui::letakkan(CmdYa, 480, 840, 1815, 495);
    CmDTidak = buatTombol(this, QStringLiteral("CmDTidak"), QStringLiteral("Tidak"));
    ui::letakkan(CmDTidak, 3360, 840, 1815, 495);
    connect(CmdYa, &QPushButton::clicked, this, &FrmUKeluar::CmdYa_Click);
    connect(CmDTidak, &QPushButton::clicked, this, &FrmUKeluar::CmDTidak_Click);

    // Load
    try {
        // Replaces the pink set above, which stays if the theme lookup throws.
        ui::aturLatar(this, ui::warnaTema(QStringLiteral("Konfirmasi")));
    } catch (...) {
    }
}

void FrmUKeluar::CmdYa_Click()
{
    // By absolute path from the program's folder, never through the search path; a missing one is
    // passed over.
    for (const char* nama : {"SalinrupaD.exe", "SalinrupaE.exe"}) {
        // Guarded inside the loop, so a program that fails to start stops neither the second one
        // nor the exit.
        try {
            const QString program = sys::cariProgramDiFolder(QString::fromLatin1(nama));
            if (!program.isEmpty())
                sys::proses().startDetached(program, {}, true);
        } catch (...) {
        }
    }
    sys::proses().endNow(0);
}

void FrmUKeluar::CmDTidak_Click()
{
    ui::aturUtamaAktif(true);
    ui::bongkarJendela(this);
}

void FrmUKeluar::closeEvent(QCloseEvent* e)
{
    try {
        // Needed here too, because the title bar's close button does not pass through
        // CmDTidak_Click. Each call has its own guard, so the close is accepted even when both
        // throw.
        ui::aturUtamaAktif(true);
    } catch (...) {
    }
    try {
        ui::beriFokus(QStringLiteral("FrmMuka"));
    } catch (...) {
    }
    e->accept();
}

}  // namespace wp
