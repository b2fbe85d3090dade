// A module window's way out.
#include "platform/ui/KeluarModul.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Twips.h"

#include <QSize>
#include <QWidget>

namespace wp::ui {

// Leaves a module window by moving the focus to FrmMuka before unloading it, and places its exit
// button.
void keluarKeMuka(QWidget* jendela)
{
    beriFokus(QStringLiteral("FrmMuka"));
    bongkarJendela(jendela);
}

void letakkanKeluar(QWidget* keluar, const QSize& ukuran)
{
    // Pixels become twips at 15 each: 800 by 600 gives 10400 and 8000.
    keluar->move(twip(ukuran.width() * 15 - 1600), twip(ukuran.height() * 15 - 1000));
}

} // namespace wp::ui
