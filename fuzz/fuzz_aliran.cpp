// The decoder of the reading process's output on any bytes, taken in pieces of any size.
#include "platform/workbook/Aliran.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const size_t potong = 1 + data[0] % 64;
    wp::workbook::PembangunWorkbook p;
    wp::workbook::PembacaAliran a(p, [](int) {});
    try {
        for (size_t i = 1; i < size; i += potong)
            a.terima(reinterpret_cast<const char*>(data) + i, qsizetype(std::min(potong, size - i)));
        if (a.selesai())
            p.ambil();
    } catch (const wp::workbook::GalatWorkbook&) {
    }
    return 0;
}
