// The entry forms' link to their list window, through the registry.
#include "masterdata/HubunganDaftar.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"

#include <QTreeWidget>

namespace wp {

std::optional<QString> kodeTerpilihDaftar(const QString& namaJendela)
{
    QWidget* daftar = ui::jendela(namaJendela);
    auto* lv = daftar ? daftar->findChild<QTreeWidget*>(QStringLiteral("LV1")) : nullptr;
    if (!lv || lv->topLevelItemCount() == 0)
        return std::nullopt;
    QTreeWidgetItem* item = lv->currentItem() ? lv->currentItem() : lv->topLevelItem(0);
    return item->text(1);
}

void isiUlangDaftar(const QString& namaJendela)
{
    if (auto* daftar = ui::jendela<ui::JendelaDaftar>(namaJendela))
        daftar->IsiLV1();
}

}  // namespace wp
