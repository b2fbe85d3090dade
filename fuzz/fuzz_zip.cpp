// The zip reader on any bytes: the central directory and every entry read to its end.
#include "platform/workbook/Zip.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray isi(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer b(&isi);
    b.open(QIODevice::ReadOnly);
    try {
        wp::workbook::BatasZip batas;
        // Small caps keep one input from using up memory or time: 16 << 20 is 16777216 and 64 <<
        // 20 is 67108864.
        batas.entriMaks = 16 << 20;
        batas.totalMaks = 64 << 20;
        wp::workbook::ArsipZip arsip(&b, batas);
        char buf[4096];
        for (int i = 0; i < arsip.jumlah() && i < 32; ++i) {
            // A GalatZip from one entry skips only that entry, while one from opening the archive
            // ends the input; another exception type escapes and counts as a finding.
            try {
                auto e = arsip.buka(i);
                while (e->read(buf, sizeof buf) > 0) {
                }
            } catch (const wp::workbook::GalatZip&) {
            }
        }
        arsip.cari(QStringLiteral("xl/workbook.xml"));
    } catch (const wp::workbook::GalatZip&) {
    }
    return 0;
}
