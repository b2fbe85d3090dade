// Files that are not workbooks the readers read, told by their bytes.
#include "platform/workbook/KenaliFormat.h"

#include <QFile>

namespace wp::workbook {

namespace {

constexpr qint64 kUjung = 64 * 1024; // a zip's central directory lies at its end

QString simpanUlang(const QString& apa, const QString& path)
{
    return QStringLiteral("File ") + path + QStringLiteral(" berformat ") + apa +
           QStringLiteral(" yang tidak bisa dibaca program ini. Buka file itu lalu simpan sebagai "
                          "Excel Workbook (.xlsx) atau Excel 97-2003 (.xls), kemudian import file "
                          "hasil simpanan itu.");
}

QString dilindungi(const QString& path)
{
    return QStringLiteral("File Excel ") + path +
           QStringLiteral(" dilindungi password sehingga tidak bisa dibaca. Buka file itu di Excel, "
                          "hapus password-nya, simpan, lalu import lagi.");
}

// Whether the compound document holds a stream of that name (its directory entries are UTF-16LE).
// Read in pieces that overlap by the name's length, so a name across two pieces is seen.
bool adaStream(QFile& f, const QString& nama)
{
    QByteArray cari;
    for (const QChar c : nama)
        cari.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    cari.append('\0').append('\0');
    f.seek(0);
    QByteArray sisa;
    while (!f.atEnd()) {
        const QByteArray potong = f.read(1 << 20);
        if (potong.isEmpty())
            return false;
        const QByteArray lihat = sisa + potong;
        if (lihat.contains(cari))
            return true;
        sisa = lihat.right(cari.size() - 1);
    }
    return false;
}

}  // namespace

QString pesanFormatTakTerbaca(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray awal = f.read(kUjung);
    if (awal.startsWith("PK\x03\x04")) {
        // The names of a zip's entries stand in its local headers and again in its central directory.
        QByteArray nama = awal;
        if (f.size() > kUjung) {
            f.seek(f.size() - kUjung);
            nama += f.read(kUjung);
        }
        if (nama.contains("xl/workbook.xml"))
            return {};
        // An OpenDocument package names its kind in the "mimetype" entry that comes first, stored as
        // it is; and it has its manifest.
        auto dua = [&awal](int i) { return awal.size() > i + 1 ? quint8(awal[i]) | quint8(awal[i + 1]) << 8 : 0; };
        const int panjangNama = dua(26);
        const int panjangLain = dua(28);
        const bool mimeOdf = awal.mid(30, panjangNama) == "mimetype" &&
                             awal.mid(30 + panjangNama + panjangLain).startsWith("application/vnd.oasis.opendocument");
        if (mimeOdf || (nama.contains("META-INF/manifest.xml") && nama.contains("content.xml")))
            return simpanUlang(QStringLiteral("OpenDocument (LibreOffice, .ods)"), path);
        if (nama.contains("xl/workbook.bin"))
            return simpanUlang(QStringLiteral("Excel Binary Workbook (.xlsb)"), path);
        return {};
    }
    if (awal.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"))) {
        // An .xlsx locked with a password is a compound document holding the encrypted package.
        if (adaStream(f, QStringLiteral("EncryptedPackage")))
            return dilindungi(path);
    }
    return {};
}

}  // namespace wp::workbook
