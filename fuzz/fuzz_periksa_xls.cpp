// The check of a legacy .xls before its library sees it, on any bytes.
#include "platform/workbook/Workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    wp::workbook::periksaXls(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
