// The decoder of the database check's verdict, fed what a crashed or hostile reading process could
// write: it must refuse or decode within its bounds, never read outside what it was given. A decoded
// verdict is written again and must decode to one of the same shape.
#include "platform/db/sqlite/PeriksaDb.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray masukan(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<wp::db::VonisDb> v = wp::db::bacaVonis(masukan);
    if (!v)
        return 0;
    if (v->temuan.size() > wp::db::kBarisPeriksaMaks || v->skema.size() > size_t(wp::db::kBarisSkemaMaks))
        std::abort();
    const std::optional<wp::db::VonisDb> lagi = wp::db::bacaVonis(wp::db::tulisVonis(*v));
    if (!lagi || lagi->temuan.size() != v->temuan.size() || lagi->skema.size() != v->skema.size() || lagi->kunciKe != v->kunciKe ||
        lagi->hasil != v->hasil || lagi->keadaan != v->keadaan || lagi->statistik != v->statistik)
        std::abort();
    return 0;
}
