/*
 * Builds small .xlsx and .xls files in memory, byte by byte, so that what a file declares can
 * differ from what it holds. The .xlsx builders start from a fixed set of package parts, compress
 * them into records, add a sheet part and lay the archive out in one shared function that writes
 * local headers, central directory and end record. Small parts are deflated in one call, while
 * repeated content goes through a streaming compressor that never holds the whole expansion. The
 * .xls builder writes its records into one stream and wraps that in a compound document of
 * 512-byte sectors. No state is kept between calls.
 */
#include "support/WorkbookBuatan.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace buatan {

namespace {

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

// Negative window bits give a raw deflate stream, which is what a zip entry holds, with no zlib
// header or checksum around it. The buffer is sized by deflateBound, so a single call with
// Z_FINISH can take all the input, and total_out then trims it.
QByteArray deflasi(const QByteArray& isi)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray keluar(qsizetype(deflateBound(&z, uLong(isi.size()))), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(isi.constData()));
    z.avail_in = uInt(isi.size());
    z.next_out = reinterpret_cast<Bytef*>(keluar.data());
    z.avail_out = uInt(keluar.size());
    deflate(&z, Z_FINISH);
    keluar.resize(qsizetype(z.total_out));
    deflateEnd(&z);
    return keluar;
}

// One entry ready to be laid out: data is already deflated, while crc belongs to the uncompressed
// bytes. asli is the uncompressed size the headers will declare, which a caller may set to
// something untrue.
struct Mampat {
    QString nama;
    QByteArray data;
    quint32 crc = 0;
    quint32 asli = 0;
};

QByteArray susun(const QList<Mampat>& entri)
{
    QByteArray z, dir;
    for (const Mampat& e : entri) {
        const QByteArray nama = e.nama.toUtf8();
        // Taken before this entry's local header is appended, since the central directory must
        // point at that header.
        const quint32 offset = quint32(z.size());
        // The two headers share most of their fields, so one pass writes both, and a false size
        // reaches both alike. The central one has extra fields, which bring its fixed part to 46
        // bytes; extra field and comment stay empty.
        for (QByteArray* b : {&z, &dir}) {
            const bool pusat = b == &dir;
            u32(*b, pusat ? 0x02014b50 : 0x04034b50);
            if (pusat)
                u16(*b, 20);
            u16(*b, 20);
            u16(*b, 0);
            u16(*b, 8);
            u16(*b, 0);
            u16(*b, 0x21);
            u32(*b, e.crc);
            u32(*b, quint32(e.data.size()));
            u32(*b, e.asli);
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
        z.append(e.data);
    }
    const quint32 awalDir = quint32(z.size());
    z.append(dir);
    u32(z, 0x06054b50);
    u16(z, 0);
    u16(z, 0);
    u16(z, quint16(entri.size()));
    u16(z, quint16(entri.size()));
    u32(z, quint32(dir.size()));
    u32(z, awalDir);
    // With an empty comment the end record is 22 bytes long and the directory's offset lies 6
    // bytes before the end of the file; xlsxSatuStreamBanyakNama reads it there.
    u16(z, 0);
    return z;
}

}  // namespace

// A written size replaces only the declared length; the checksum and the compressed size still
// describe the real content.
QByteArray zip(const QList<EntriZip>& entri)
{
    QList<Mampat> m;
    for (const EntriZip& e : entri)
        m.append({e.nama, deflasi(e.isi),
                  quint32(crc32(0, reinterpret_cast<const Bytef*>(e.isi.constData()), uInt(e.isi.size()))),
                  e.ukuranTertulis.value_or(quint32(e.isi.size()))});
    return susun(m);
}

// The order matters: xlsxUlang and xlsxSatuStreamBanyakNama edit the workbook part as index 2 and
// its relationships as index 3, by replacing exact pieces of this text. A changed spelling here
// would make those replacements silently do nothing.
QList<EntriZip> paketSatuLembar()
{
    return {
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>",
         {}},
        {QStringLiteral("_rels/.rels"),
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>",
         {}},
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
         "<sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>",
         {}},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/"
         "worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>",
         {}},
    };
}

namespace {
const QByteArray kAwalSheet = "<?xml version=\"1.0\"?><worksheet "
                              "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData>";
const QByteArray kAkhirSheet = "</sheetData></worksheet>";
}  // namespace

QByteArray xlsx(const QByteArray& isiSheetData, std::optional<quint32> ukuranTertulis)
{
    QList<EntriZip> e = paketSatuLembar();
    e.append({QStringLiteral("xl/worksheets/sheet1.xml"), kAwalSheet + isiSheetData + kAkhirSheet, ukuranTertulis});
    return zip(e);
}

// Neither argument is escaped, so both must already be valid inside XML; a bare ampersand would
// make the sheet malformed.
QByteArray selTeks(const QString& ref, const QString& teks)
{
    return "<c r=\"" + ref.toUtf8() + "\" t=\"inlineStr\"><is><t>" + teks.toUtf8() + "</t></is></c>";
}

// Seventeen significant digits let a double be read back exactly: 0.1 is written as
// 0.10000000000000001.
QByteArray selAngka(const QString& ref, double angka)
{
    return "<c r=\"" + ref.toUtf8() + "\"><v>" + QByteArray::number(angka, 'g', 17) + "</v></c>";
}

namespace {

// awal, then pola kali times, then akhir, deflated a piece at a time.
Mampat mampatUlang(const QString& nama, const QByteArray& awal, const QByteArray& pola, qint64 kali,
                   const QByteArray& akhir)
{
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray keluar;
    uLong crc = crc32(0, nullptr, 0);
    QByteArray buf(1 << 16, '\0');
    // Feeds one piece to the running stream. z and crc carry over from piece to piece, so the
    // result is one deflate stream with one checksum over all of them.
    const auto makan = [&](const QByteArray& isi, int flush) {
        crc = crc32(crc, reinterpret_cast<const Bytef*>(isi.constData()), uInt(isi.size()));
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(isi.constData()));
        z.avail_in = uInt(isi.size());
        // A full output buffer means deflate may have more to give, so it is called again until it
        // leaves room; stopping earlier would lose compressed bytes.
        do {
            z.next_out = reinterpret_cast<Bytef*>(buf.data());
            z.avail_out = uInt(buf.size());
            deflate(&z, flush);
            keluar.append(buf.constData(), buf.size() - qsizetype(z.avail_out));
        } while (z.avail_out == 0);
    };
    makan(awal, Z_NO_FLUSH);
    // How many repeats fit in about 1 MiB, at least one, and never a division by zero for an empty
    // pattern. A 15-byte pattern gives 69905, so 200000 repeats become two full pieces and a
    // remainder of 60190.
    const qint64 perPotong = std::max<qint64>(1, (1 << 20) / std::max<qsizetype>(1, pola.size()));
    const QByteArray potong = pola.repeated(qsizetype(std::min(perPotong, std::max<qint64>(kali, 1))));
    qint64 sisa = kali;
    for (; sisa >= perPotong; sisa -= perPotong)
        makan(potong, Z_NO_FLUSH);
    if (sisa > 0)
        makan(pola.repeated(qsizetype(sisa)), Z_NO_FLUSH);
    // Z_FINISH must come with the last piece, even an empty one, or the stream would lack its
    // final block.
    makan(akhir, Z_FINISH);
    deflateEnd(&z);
    // Counted in 64 bits and then capped, because the size field in the zip headers has only 32.
    const qint64 asli = awal.size() + pola.size() * kali + akhir.size();
    return {nama, keluar, quint32(crc), quint32(std::min<qint64>(asli, 0xFFFFFFFFLL))};
}

// Compresses as zip does but returns the records, so that a streamed part can be added before
// susun. It declares the true sizes and ignores ukuranTertulis.
QList<Mampat> mampatSemua(const QList<EntriZip>& entri)
{
    QList<Mampat> m;
    for (const EntriZip& e : entri)
        m.append({e.nama, deflasi(e.isi),
                  quint32(crc32(0, reinterpret_cast<const Bytef*>(e.isi.constData()), uInt(e.isi.size()))),
                  quint32(e.isi.size())});
    return m;
}

}  // namespace

// The blanks lie between the two rows, inside sheetData, so a reader has to get through them all
// to reach A2.
QByteArray xlsxKembung(qint64 blank, std::optional<quint32> ukuranTertulis)
{
    const QByteArray awal = kAwalSheet + "<row r=\"1\">" + selTeks(QStringLiteral("A1"), QStringLiteral("Kode")) + "</row>";
    const QByteArray akhir = "<row r=\"2\">" + selTeks(QStringLiteral("A2"), QStringLiteral("B1")) + "</row>" + kAkhirSheet;
    QList<Mampat> m = mampatSemua(paketSatuLembar());
    Mampat lembar = mampatUlang(QStringLiteral("xl/worksheets/sheet1.xml"), awal, " ", blank, akhir);
    if (ukuranTertulis)
        lembar.asli = *ukuranTertulis;
    m.append(lembar);
    return susun(m);
}

QByteArray xlsxUlang(const QByteArray& awal, const QByteArray& pola, qint64 kali, const QByteArray& akhir,
                     const QByteArray& polaTeksBersama, qint64 kaliTeksBersama)
{
    // The pattern lands directly inside sheetData, so awal and akhir must open and close whatever
    // rows it needs. The relationship and the shared strings part hang on the same condition, so
    // that the link never names an absent part.
    QList<EntriZip> paket = paketSatuLembar();
    if (kaliTeksBersama > 0)
        paket[3].isi.replace("</Relationships>",
                             "<Relationship Id=\"rId2\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                             "relationships/sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>");
    QList<Mampat> m = mampatSemua(paket);
    if (kaliTeksBersama > 0)
        m.append(mampatUlang(QStringLiteral("xl/sharedStrings.xml"),
                             "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">",
                             polaTeksBersama, kaliTeksBersama, "</sst>"));
    m.append(mampatUlang(QStringLiteral("xl/worksheets/sheet1.xml"), kAwalSheet + awal, pola, kali, akhir + kAkhirSheet));
    return susun(m);
}

QByteArray xlsxSatuStreamBanyakNama(int jumlahNama, qint64 kaliSel)
{
    QList<EntriZip> paket = paketSatuLembar();
    QByteArray lembar, rel;
    for (int i = 1; i <= jumlahNama; ++i) {
        lembar += "<sheet name=\"S" + QByteArray::number(i) + "\" sheetId=\"" + QByteArray::number(i) + "\" r:id=\"rId" +
                  QByteArray::number(i) + "\"/>";
        rel += "<Relationship Id=\"rId" + QByteArray::number(i) +
               "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
               "Target=\"worksheets/sheet" + QByteArray::number(i) + ".xml\"/>";
    }
    paket[2].isi.replace("<sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/>", lembar);
    paket[3].isi = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/"
                   "relationships\">" + rel + "</Relationships>";
    QList<Mampat> m = mampatSemua(paket);
    m.append(mampatUlang(QStringLiteral("xl/worksheets/sheet1.xml"), kAwalSheet + "<row r=\"1\">",
                         "<c><v>1</v></c>", kaliSel, "</row>" + kAkhirSheet));
    // At this point the archive holds one sheet part, though the workbook already lists jumlahNama
    // of them; the missing names are added to the directory below.
    QByteArray z = susun(m);
    // Every other sheet's central directory entry points at the first sheet's local header.
    const qsizetype awalDir = qFromLittleEndian<quint32>(z.constData() + z.size() - 6);
    QByteArray dir = z.mid(awalDir, z.size() - 22 - awalDir);
    QByteArray entriLembar;
    // Steps from entry to entry by 46 bytes plus the name length at offset 28, which works because
    // susun writes no extra field or comment.
    for (qsizetype j = 0; j < dir.size();) {
        const quint16 n = qFromLittleEndian<quint16>(dir.constData() + j + 28);
        if (dir.mid(j + 46, n) == "xl/worksheets/sheet1.xml")
            entriLembar = dir.mid(j, 46 + n);
        j += 46 + n;
    }
    QByteArray tambahan;
    for (int k = 2; k <= jumlahNama; ++k) {
        QByteArray e = entriLembar.left(46) + "xl/worksheets/sheet" + QByteArray::number(k) + ".xml";
        // The name may have grown, from 24 bytes for sheet1.xml to 25 for sheet10.xml, so its
        // length is rewritten. The local header offset in the copied 46 bytes stays, which is what
        // makes the entries share one stream.
        qToLittleEndian(quint16(e.size() - 46), e.data() + 28);
        tambahan += e;
    }
    QByteArray hasil = z.left(awalDir) + dir + tambahan;
    u32(hasil, 0x06054b50);
    u16(hasil, 0);
    u16(hasil, 0);
    // m already counts the first sheet: five parts and three names make 5 + 3 - 1 = 7 entries. The
    // field has 16 bits, so jumlahNama can be at most 65531.
    u16(hasil, quint16(m.size() + jumlahNama - 1));
    u16(hasil, quint16(m.size() + jumlahNama - 1));
    u32(hasil, quint32(dir.size() + tambahan.size()));
    u32(hasil, quint32(awalDir));
    u16(hasil, 0);
    return hasil;
}

// 512-byte sectors: sector 0 the FAT, 1 the directory, 2.. the stream, padded past 4096 bytes so that
// it needs no mini stream.
QByteArray dokumenMajemuk(QByteArray stream, const QString& nama)
{
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    // Taken after the padding to 4096 but before the padding to whole sectors: a stream of 5000
    // bytes is declared as 5000 and fills ten sectors.
    const quint32 ukuran = quint32(stream.size());
    stream.append(QByteArray((512 - stream.size() % 512) % 512, '\0'));
    const quint32 sektorStream = quint32(stream.size() / 512);
    // One FAT sector holds 128 entries of 4 bytes, two of them used by the FAT and the directory,
    // so the stream may take up to 126 sectors, or 64512 bytes.
    if (sektorStream + 2 > 128)
        throw std::length_error("stream too long for one FAT sector");

    QByteArray h = QByteArray::fromHex("D0CF11E0A1B11AE1");
    h.append(QByteArray(16, '\0'));
    u16(h, 0x003E);
    u16(h, 0x0003);
    u16(h, 0xFFFE);
    u16(h, 9);
    u16(h, 6);
    h.append(QByteArray(6, '\0'));
    u32(h, 0);
    u32(h, 1);
    u32(h, 1);
    u32(h, 0);
    u32(h, 4096);
    u32(h, 0xFFFFFFFE);
    u32(h, 0);
    u32(h, 0xFFFFFFFE);
    u32(h, 0);
    // The first slot of the FAT sector list names sector 0, and the 108 after it are free;
    // together they bring the header to exactly 512 bytes.
    u32(h, 0);
    for (int i = 1; i < 109; ++i)
        u32(h, 0xFFFFFFFF);

    QByteArray fat;
    u32(fat, 0xFFFFFFFD);
    u32(fat, 0xFFFFFFFE);
    // Each stream sector points to the next. For 4096 bytes the stream is sectors 2 to 9: entries
    // 2 to 8 hold 3 to 9, and entry 9 ends the chain.
    for (quint32 i = 0; i < sektorStream; ++i)
        u32(fat, i + 1 < sektorStream ? 3 + i : 0xFFFFFFFE);
    while (fat.size() < 512)
        u32(fat, 0xFFFFFFFF);

    // Makes one directory entry of 128 bytes. The name takes a fixed 64 bytes with its terminator,
    // so it must not exceed 31 characters; its stored length counts the terminator, 18 for
    // "Workbook".
    auto entri = [](const QString& nama, quint8 jenis, quint32 anak, quint32 mulai, quint32 besar) {
        QByteArray e;
        for (const QChar c : nama)
            u16(e, c.unicode());
        u16(e, 0);
        e.append(QByteArray(64 - e.size(), '\0'));
        u16(e, quint16(nama.isEmpty() ? 0 : (nama.size() + 1) * 2));
        e.append(char(jenis)).append(char(1));
        u32(e, 0xFFFFFFFF);
        u32(e, 0xFFFFFFFF);
        u32(e, anak);
        e.append(QByteArray(16 + 4 + 16, '\0'));
        u32(e, mulai);
        u32(e, besar);
        u32(e, 0);
        return e;
    };
    QByteArray dir = entri(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0);
    dir += entri(nama, 2, 0xFFFFFFFF, 2, ukuran);
    // Two unused entries fill the directory up to four, which is one whole sector; without them
    // the stream would not begin at sector 2.
    dir += entri(QString(), 0, 0xFFFFFFFF, 0, 0);
    dir += entri(QString(), 0, 0xFFFFFFFF, 0, 0);
    return h + fat + dir + stream;
}

QByteArray xlsDimensi(int jumlahLembar, quint32 baris, quint16 kolom)
{
    QByteArray w;
    const auto rekam = [&w](quint16 jenis, const QByteArray& isi) {
        u16(w, jenis);
        u16(w, quint16(isi.size()));
        w += isi;
    };
    const auto bof = [](quint16 jenis) {
        QByteArray b;
        u16(b, 0x0600);
        u16(b, jenis);
        u16(b, 0x0DBB);
        u16(b, 0x07CC);
        u32(b, 0);
        u32(b, 0x06);
        return b;
    };
    rekam(0x0809, bof(0x0005));
    QByteArray cp;
    u16(cp, 0x04B0);
    rekam(0x0042, cp);
    QList<qsizetype> letak;
    for (int i = 0; i < jumlahLembar; ++i) {
        // Where this sheet's offset field will stand, past the 4-byte record header. The offset is
        // unknown until the sheet is written, so zero holds its place.
        letak.append(w.size() + 4);
        QByteArray bs;
        u32(bs, 0);
        u16(bs, 0);
        const QByteArray nama = "S" + QByteArray::number(i + 1);
        bs.append(char(nama.size())).append(char(0)).append(nama);
        rekam(0x0085, bs);
    }
    rekam(0x000A, {});
    for (int i = 0; i < jumlahLembar; ++i) {
        // Fills in the place kept above with the position of the sheet's opening record, counted
        // from the start of the stream. With a single sheet, 44 is written at byte 30.
        qToLittleEndian(quint32(w.size()), w.data() + letak[i]);
        rekam(0x0809, bof(0x0010));
        QByteArray dim;
        u32(dim, 0);
        // Only the declared extent follows baris and kolom; the sheet still stores a single cell,
        // so a huge grid costs no bytes.
        u32(dim, baris);
        u16(dim, 0);
        u16(dim, kolom);
        u16(dim, 0);
        rekam(0x0200, dim);
        QByteArray n;
        u16(n, 0);
        u16(n, 0);
        u16(n, 15);
        const double v = 1;
        quint64 bit;
        std::memcpy(&bit, &v, 8);
        char t[8];
        qToLittleEndian(bit, t);
        n.append(t, 8);
        rekam(0x0203, n);
        rekam(0x000A, {});
    }
    // Many sheets can outgrow the single FAT sector, in which case this call throws
    // std::length_error.
    return dokumenMajemuk(w);
}

}  // namespace buatan
