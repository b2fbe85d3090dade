// The number and date readers that take what a sheet or an operator typed.
#include "platform/convert/Konversi.h"

#include <cmath>

using namespace wp::convert;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString t = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double v = Val(t);
    teksAngka(v);
    if (std::isfinite(v)) {
        formatRibuan(v, 2);
        Round(v, 2);
    }
    bacaAngka(t, JenisAngka::Jumlah);
    bacaAngka(t, JenisAngka::Uang, true);
    angkaKetat(t);
    uangKetat(t, true);
    uangBerjalan(t);
    bacaTanggal(t);
    return 0;
}
