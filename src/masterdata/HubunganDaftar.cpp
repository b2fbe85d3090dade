// The entry forms' link to their list window, through the registry.
#include "masterdata/HubunganDaftar.h"

#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"

#include <QAbstractItemView>

namespace wp {

std::optional<QString> kodeTerpilihDaftar(const QString& namaJendela)
{
    QWidget* daftar = ui::jendela(namaJendela);
    // Through the list's model: the list windows' view and a list widget read alike.
    auto* lv = daftar ? daftar->findChild<QAbstractItemView*>(QStringLiteral("LV1")) : nullptr;
    QAbstractItemModel* m = lv ? lv->model() : nullptr;
    if (!m || m->rowCount() == 0)
        return std::nullopt;
    const int r = lv->currentIndex().isValid() ? lv->currentIndex().row() : 0;
    return m->index(r, 1).data().toString();
}

void isiUlangDaftar(const QString& namaJendela)
{
    if (auto* daftar = ui::jendela<ui::JendelaDaftar>(namaJendela))
        daftar->IsiLV1();
}

}  // namespace wp
