// A whole .xlsx on any bytes, built into sheets as the shop's process builds them.
#include "platform/workbook/Workbook.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray isi(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer b(&isi);
    b.open(QIODevice::ReadOnly);
    wp::workbook::PembangunWorkbook p;
    try {
        wp::workbook::bacaXlsxDari(&b, QStringLiteral("fuzz.xlsx"), p);
        const wp::workbook::Workbook wb = p.ambil();
        for (const auto& l : wb.lembar)
            for (int r = 0; r < std::min(l.jumlahBaris(), 50); ++r)
                l.isiBaris(r);
    } catch (const wp::workbook::GalatWorkbook&) {
    }
    return 0;
}
