// The cashier's backdrop.
#include "sales/CcJualBack.h"

#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "shell/PengaturanToko.h"

#include <QLabel>

namespace wp {

namespace {
const QString kNama = QStringLiteral("CcJualBack");
const QString kKasir = QStringLiteral("CcJual");
} // namespace

CcJualBack::CcJualBack(QWidget* parent) : LatarEntri(kNama, kKasir, parent)
{
    TxtHeader1 = new QLabel(QStringLiteral("-"), this);
    TxtHeader1->setObjectName(QStringLiteral("TxtHeader1"));
    TxtHeader1->setFont(ui::hurufLayar(QStringLiteral("Verdana"), 9.75, true));
    QPalette pal = TxtHeader1->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 192));
    TxtHeader1->setPalette(pal);
    TxtHeader1->setAutoFillBackground(false);
    TxtHeader1->adjustSize();
    TxtHeader1->move(0, 0);

    Form_Load();
}

CcJualBack::~CcJualBack() = default;

void CcJualBack::Form_Load()
{
    // On the sales menu's road this loads the cashier (its own Load runs first); the sales register
    // has loaded and filled it already and it is only shown.
    muatEntri();
    MenampilkanHeaderFooter();
}

void CcJualBack::MenampilkanHeaderFooter()
{
    const std::optional<QStringList> nilai = BacaPengaturan(QStringLiteral("Header"));
    const QString sela = QStringLiteral("  ");
    if (nilai)
        TxtHeader1->setText(nilai->at(0) + sela + nilai->at(1) + sela + nilai->at(2));
    else
        TxtHeader1->setText(sela + sela);
    TxtHeader1->adjustSize();
    int kiri = 0;
    if (QWidget* kasir = ui::jendela(kKasir))
        kiri = kasir->x() - x();
    TxtHeader1->move(kiri, 0);
}

} // namespace wp
