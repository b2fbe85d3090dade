// The sheet's XML on any bytes: put in a package of its own (stored, no compression) and read as the
// import reads it.
#include "Penerima.h"

#include <QBuffer>
#include <QtEndian>

#include <zlib.h>

namespace {

// Appends the value low byte first, as ZIP requires, whatever the byte order of the host.
void u16(QByteArray& b, quint16 v)
{
    char t[2];
    qToLittleEndian(v, t);
    b.append(t, 2);
}
void u32(QByteArray& b, quint32 v)
{
    char t[4];
    qToLittleEndian(v, t);
    b.append(t, 4);
}

// Builds the archive in memory. Each entry puts a local header and its contents in z and a
// matching directory header in dir; the directory and the end record follow once all entries are
// placed.
QByteArray zipSimpan(const QList<QPair<QByteArray, QByteArray>>& entri)
{
    QByteArray z, dir;
    for (const auto& [nama, isi] : entri) {
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(isi.constData()), uInt(isi.size())));
        // Taken before the local header is appended, since the directory must point at that
        // header. The first entry gets 0; one with a 15-byte name and 67 bytes of contents puts
        // the next at 30 + 15 + 67 = 112.
        const quint32 offset = quint32(z.size());
        // Both headers share most fields in the same order, so one pass writes both and pusat adds
        // what only the directory holds.
        for (QByteArray* b : {&z, &dir}) {
            const bool pusat = b == &dir;
            u32(*b, pusat ? 0x02014b50 : 0x04034b50);
            if (pusat)
                u16(*b, 20);
            u16(*b, 20);
            u16(*b, 0);
            u16(*b, 0);
            u16(*b, 0);
            u16(*b, 0x21);
            u32(*b, crc);
            // Stored contents have equal packed and unpacked sizes, hence the same value twice.
            u32(*b, quint32(isi.size()));
            u32(*b, quint32(isi.size()));
            u16(*b, quint16(nama.size()));
            u16(*b, 0);
            if (pusat) {
                u16(*b, 0);
                u16(*b, 0);
                u16(*b, 0);
                u32(*b, 0);
                u32(*b, offset);
            }
            b->append(nama);
        }
        z.append(isi);
    }
    // The end record needs the place where the directory starts, so it is read before dir is
    // appended.
    const quint32 awal = quint32(z.size());
    z.append(dir);
    u32(z, 0x06054b50);
    u16(z, 0);
    u16(z, 0);
    u16(z, quint16(entri.size()));
    u16(z, quint16(entri.size()));
    u32(z, quint32(dir.size()));
    u32(z, awal);
    u16(z, 0);
    return z;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The first byte picks the part the bytes stand for: the sheet, the shared strings or the styles.
    if (size < 1)
        return 0;
    const QByteArray xml(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    // The cell refers to shared string 0, the single entry of the default table below, so the
    // default parts fit together.
    const QByteArray lembar = "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row></sheetData></worksheet>";
    const QByteArray string = "<sst><si><t>a</t></si></sst>";
    const QByteArray gaya = "<styleSheet/>";
    // Only the chosen part is fuzzed and the other two keep their small defaults: a first byte of
    // 4 gives 1, the shared strings.
    const int pilih = data[0] % 3;
    QByteArray isi = zipSimpan({
        {"xl/workbook.xml", "<workbook><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"x/sharedStrings\" Target=\"sharedStrings.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"x/styles\" Target=\"styles.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml", pilih == 0 ? xml : lembar},
        {"xl/sharedStrings.xml", pilih == 1 ? xml : string},
        {"xl/styles.xml", pilih == 2 ? xml : gaya},
    });
    QBuffer b(&isi);
    b.open(QIODevice::ReadOnly);
    PenerimaHitung p;
    // GalatWorkbook is the accepted way to refuse a part; an exception of another type escapes and
    // ends the run as a failure.
    try {
        wp::workbook::bacaXlsxDari(&b, QStringLiteral("fuzz.xlsx"), p);
    } catch (const wp::workbook::GalatWorkbook&) {
    }
    return 0;
}
