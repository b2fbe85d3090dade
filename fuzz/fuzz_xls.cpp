// The whole .xls reader (compound document, BIFF records, every cell kind) on any bytes.
#include "Penerima.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PenerimaHitung ke;
    try {
        wp::workbook::bacaXlsDari(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
                                  QStringLiteral("fuzz.xls"), ke);
    } catch (const wp::workbook::GalatWorkbook&) {
    }
    return 0;
}
