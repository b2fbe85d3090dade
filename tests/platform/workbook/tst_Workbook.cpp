// The .xlsx writer and the workbook reader: what is written comes back with its kind, broken and
// missing files give a reason instead of a crash, what other spreadsheet programs write reads alike,
// and a legacy .xls is read.
#include "platform/workbook/Workbook.h"
#include "platform/workbook/PemindaiXml.h"
#include "platform/system/Terpisah.h"
#include "support/WorkbookBuatan.h"

#include <QElapsedTimer>

#include <atomic>
#include <limits>
#include <thread>
#include <vector>

#include <unistd.h>

#include <sys/resource.h>

#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using wp::workbook::GalatWorkbook;
using wp::workbook::Lembar;
using wp::workbook::PenulisXlsx;
using wp::workbook::Sel;
using wp::workbook::Workbook;

Q_DECLARE_METATYPE(wp::workbook::Sel)

namespace {

// ---- a small BIFF8 (.xls) writer: one compound document with a "Workbook" stream ---------------------

class Biff {
public:
    void rekam(quint16 jenis, const QByteArray& isi)
    {
        u16(data, jenis);
        u16(data, quint16(isi.size()));
        data += isi;
    }
    static void u16(QByteArray& b, quint16 v)
    {
        char t[2];
        qToLittleEndian(v, t);
        b.append(t, 2);
    }
    static void u32(QByteArray& b, quint32 v)
    {
        char t[4];
        qToLittleEndian(v, t);
        b.append(t, 4);
    }
    static void f64(QByteArray& b, double v)
    {
        quint64 bits;
        memcpy(&bits, &v, 8);
        char t[8];
        qToLittleEndian(bits, t);
        b.append(t, 8);
    }
    static QByteArray utf16(const QString& s)
    {
        QByteArray b;
        for (const QChar c : s)
            u16(b, c.unicode());
        return b;
    }
    QByteArray data;
};

QByteArray bof(quint16 jenis)
{
    QByteArray b;
    Biff::u16(b, 0x0600);
    Biff::u16(b, jenis);
    Biff::u16(b, 0x0DBB);
    Biff::u16(b, 0x07CC);
    Biff::u32(b, 0);
    Biff::u32(b, 0x06);
    return b;
}

struct SelXls {
    int baris, kolom;
    QVariant nilai; // QString, double or QDate
};

// The workbook stream: globals (BOF, code page, date mode, a font, cell formats — 15 general, 16 a
// date, 17 a date and time, 18 a time — the sheet, the strings as sstRekaman holds them), then the
// sheet's cell records as given.
QByteArray streamBiff(const QString& namaLembar, const QByteArray& sstRekaman, const QByteArray& selRekaman,
                      quint16 modeTanggal = 0)
{
    Biff g;
    g.rekam(0x0809, bof(0x0005));
    QByteArray cp;
    Biff::u16(cp, 0x04B0);
    g.rekam(0x0042, cp);
    QByteArray dm;
    Biff::u16(dm, modeTanggal);
    g.rekam(0x0022, dm);
    QByteArray font;
    Biff::u16(font, 200);
    Biff::u16(font, 0);
    Biff::u16(font, 0x7FFF);
    Biff::u16(font, 400);
    Biff::u16(font, 0);
    font.append(char(0)).append(char(0)).append(char(0)).append(char(0));
    font.append(char(5)).append(char(1));
    font += Biff::utf16(QStringLiteral("Arial"));
    for (int i = 0; i < 5; ++i)
        g.rekam(0x0031, font);
    const auto format = [&g](quint16 id, const QString& kode) {
        QByteArray fmt;
        Biff::u16(fmt, id);
        Biff::u16(fmt, quint16(kode.size()));
        fmt.append(char(1));
        fmt += Biff::utf16(kode);
        g.rekam(0x041E, fmt);
    };
    format(164, QStringLiteral("dd-mm-yyyy"));
    format(165, QStringLiteral("[$-409]m/d/yy h:mm AM/PM;@"));
    format(166, QStringLiteral("\"Rp\" #,##0"));
    auto xf = [&g](quint16 format, bool gaya) {
        QByteArray b;
        Biff::u16(b, 0);
        Biff::u16(b, format);
        Biff::u16(b, gaya ? 0xFFF5 : 0x0001);
        Biff::u16(b, 0x0020);
        Biff::u16(b, 0);
        Biff::u32(b, 0);
        Biff::u32(b, 0);
        Biff::u16(b, 0x20C0);
        g.rekam(0x00E0, b);
    };
    for (int i = 0; i < 16; ++i)
        xf(0, i < 15); // the fifteen style formats and the default cell format (index 15)
    xf(164, false);    // 16: a date of the file's own format
    xf(165, false);    // 17: a date and time
    xf(20, false);     // 18: a time (a built-in format)
    xf(166, false);    // 19: money, quoted text in the code: no date
    const qsizetype posBoundsheet = g.data.size() + 4;
    QByteArray bs;
    Biff::u32(bs, 0); // the sheet's offset, filled in below
    Biff::u16(bs, 0);
    bs.append(char(namaLembar.size())).append(char(1));
    bs += Biff::utf16(namaLembar);
    g.rekam(0x0085, bs);
    g.data += sstRekaman;
    g.rekam(0x000A, {});

    const quint32 posLembar = quint32(g.data.size());
    qToLittleEndian(posLembar, g.data.data() + posBoundsheet);
    g.rekam(0x0809, bof(0x0010));
    g.data += selRekaman;
    g.rekam(0x000A, {});
    return g.data;
}

// An SST record of the texts (wide characters), in one record.
QByteArray sstBiff(const QStringList& sst)
{
    QByteArray sstIsi;
    Biff::u32(sstIsi, quint32(sst.size()));
    Biff::u32(sstIsi, quint32(sst.size()));
    for (const QString& s : sst) {
        Biff::u16(sstIsi, quint16(s.size()));
        sstIsi.append(char(1));
        sstIsi += Biff::utf16(s);
    }
    Biff b;
    b.rekam(0x00FC, sstIsi);
    return b.data;
}

QByteArray streamWorkbook(const QString& namaLembar, const QList<SelXls>& sel)
{
    QStringList sst;
    for (const SelXls& s : sel)
        if (s.nilai.typeId() == QMetaType::QString && !sst.contains(s.nilai.toString()))
            sst << s.nilai.toString();
    int barisMaks = 0, kolomMaks = 0;
    for (const SelXls& s : sel) {
        barisMaks = std::max(barisMaks, s.baris + 1);
        kolomMaks = std::max(kolomMaks, s.kolom + 1);
    }
    Biff g;
    QByteArray dim;
    Biff::u32(dim, 0);
    Biff::u32(dim, quint32(barisMaks));
    Biff::u16(dim, 0);
    Biff::u16(dim, quint16(kolomMaks));
    Biff::u16(dim, 0);
    g.rekam(0x0200, dim);
    for (const SelXls& s : sel) {
        QByteArray b;
        Biff::u16(b, quint16(s.baris));
        Biff::u16(b, quint16(s.kolom));
        if (s.nilai.typeId() == QMetaType::QString) {
            Biff::u16(b, 15);
            Biff::u32(b, quint32(sst.indexOf(s.nilai.toString())));
            g.rekam(0x00FD, b);
        } else if (s.nilai.typeId() == QMetaType::QDate) {
            Biff::u16(b, 16);
            Biff::f64(b, double(QDate(1899, 12, 30).daysTo(s.nilai.toDate())));
            g.rekam(0x0203, b);
        } else {
            Biff::u16(b, 15);
            Biff::f64(b, s.nilai.toDouble());
            g.rekam(0x0203, b);
        }
    }
    return streamBiff(namaLembar, sstBiff(sst), g.data);
}

// One 128-byte directory entry of a compound document.
QByteArray entri(const QString& nama, quint8 jenis, quint32 anak, quint32 mulai, quint32 besar)
{
    QByteArray e = Biff::utf16(nama);
    Biff::u16(e, 0);
    e.append(QByteArray(64 - e.size(), '\0'));
    Biff::u16(e, quint16(nama.isEmpty() ? 0 : (nama.size() + 1) * 2));
    e.append(char(jenis)).append(char(1));
    Biff::u32(e, 0xFFFFFFFF);
    Biff::u32(e, 0xFFFFFFFF);
    Biff::u32(e, anak);
    e.append(QByteArray(16 + 4 + 16, '\0'));
    Biff::u32(e, mulai);
    Biff::u32(e, besar);
    Biff::u32(e, 0);
    return e;
}

// The 512-byte header of a compound document whose FAT is one sector (sector 0) and whose directory
// is sector 1; the mini FAT starts at sector miniFat (0xFFFFFFFE: none) over jumlahMiniFat sectors.
QByteArray kepalaDokumen(quint32 miniFat, quint32 jumlahMiniFat)
{
    QByteArray h = QByteArray::fromHex("D0CF11E0A1B11AE1");
    h.append(QByteArray(16, '\0'));
    Biff::u16(h, 0x003E);
    Biff::u16(h, 0x0003);
    Biff::u16(h, 0xFFFE);
    Biff::u16(h, 9);
    Biff::u16(h, 6);
    h.append(QByteArray(6, '\0'));
    Biff::u32(h, 0); // directory sectors (0 for version 3)
    Biff::u32(h, 1); // FAT sectors
    Biff::u32(h, 1); // first directory sector
    Biff::u32(h, 0);
    Biff::u32(h, 4096); // mini stream cut-off
    Biff::u32(h, miniFat);
    Biff::u32(h, jumlahMiniFat);
    Biff::u32(h, 0xFFFFFFFE); // no DIFAT sectors
    Biff::u32(h, 0);
    Biff::u32(h, 0); // DIFAT[0]: the FAT is sector 0
    for (int i = 1; i < 109; ++i)
        Biff::u32(h, 0xFFFFFFFF);
    return h;
}

// That document's FAT sector: sector 0 is the FAT, sectors 1 to awal-1 hold one sector each (the
// directory, a mini FAT), and a chain of n sectors starts at sector awal.
QByteArray fatDokumen(quint32 awal, quint32 n)
{
    QByteArray fat;
    Biff::u32(fat, 0xFFFFFFFD);
    for (quint32 i = 1; i < awal; ++i)
        Biff::u32(fat, 0xFFFFFFFE);
    for (quint32 i = 0; i < n; ++i)
        Biff::u32(fat, i + 1 < n ? awal + 1 + i : 0xFFFFFFFE);
    while (fat.size() < 512)
        Biff::u32(fat, 0xFFFFFFFF);
    return fat;
}

// A compound document of 512-byte sectors: sector 0 the FAT, 1 the directory, 2.. the stream, which
// is padded past 4096 bytes so it needs no mini stream.
QByteArray dokumenMajemuk(QByteArray stream)
{
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    const quint32 ukuran = quint32(stream.size());
    stream.append(QByteArray((512 - stream.size() % 512) % 512, '\0'));
    const quint32 sektorStream = quint32(stream.size() / 512);
    QByteArray dir = entri(QStringLiteral("Root Entry"), 5, 1, 0xFFFFFFFE, 0);
    dir += entri(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 2, ukuran);
    dir += entri(QString(), 0, 0xFFFFFFFF, 0, 0);
    dir += entri(QString(), 0, 0xFFFFFFFF, 0, 0);
    return kepalaDokumen(0xFFFFFFFE, 0) + fatDokumen(2, sektorStream) + dir + stream;
}

// The same stream in the mini stream of a compound document (a stream under 4096 bytes lives there):
// sector 0 the FAT, 1 the directory, 2 the mini FAT, 3.. the mini stream. akarPas: the root entry
// gives the mini stream's size to the byte, not rounded to its 64-byte sectors.
QByteArray dokumenMini(const QByteArray& stream, bool akarPas)
{
    const quint32 ukuran = quint32(stream.size());
    const quint32 jumlahMini = (ukuran + 63) / 64;
    QByteArray wadah = stream;
    wadah.append(QByteArray(int(jumlahMini * 64 - ukuran), '\0'));
    const quint32 besarAkar = akarPas ? ukuran : jumlahMini * 64;
    wadah.append(QByteArray((512 - wadah.size() % 512) % 512, '\0'));
    const quint32 sektorWadah = quint32(wadah.size() / 512);
    QByteArray miniFat;
    for (quint32 i = 0; i < jumlahMini; ++i)
        Biff::u32(miniFat, i + 1 < jumlahMini ? i + 1 : 0xFFFFFFFE);
    while (miniFat.size() < 512)
        Biff::u32(miniFat, 0xFFFFFFFF);
    QByteArray dir = entri(QStringLiteral("Root Entry"), 5, 1, 3, besarAkar);
    dir += entri(QStringLiteral("Workbook"), 2, 0xFFFFFFFF, 0, ukuran);
    dir += entri(QString(), 0, 0xFFFFFFFF, 0, 0);
    dir += entri(QString(), 0, 0xFFFFFFFF, 0, 0);
    return kepalaDokumen(2, 1) + fatDokumen(3, sektorWadah) + dir + miniFat + wadah;
}

// BIFF8 cell records, as real writers put them in a sheet.
QByteArray rek(quint16 jenis, const QByteArray& isi)
{
    Biff b;
    b.rekam(jenis, isi);
    return b.data;
}
QByteArray letakSel(int baris, int kolom, quint16 xf)
{
    QByteArray b;
    Biff::u16(b, quint16(baris));
    Biff::u16(b, quint16(kolom));
    Biff::u16(b, xf);
    return b;
}
QByteArray angkaXls(int baris, int kolom, quint16 xf, double v)
{
    QByteArray b = letakSel(baris, kolom, xf);
    Biff::f64(b, v);
    return rek(0x0203, b);
}
QByteArray hasilAngka(double v)
{
    QByteArray b;
    Biff::f64(b, v);
    return b;
}
// A formula's result that is not a number: 0 a text (in the STRING after it), 1 a boolean, 2 an
// error, 3 an empty text.
QByteArray hasilKhusus(quint8 jenis, quint8 nilai)
{
    QByteArray b;
    b.append(char(jenis)).append(char(0)).append(char(nilai)).append(3, char(0));
    b.append(2, char(0xFF));
    return b;
}
QByteArray rumus(int baris, int kolom, quint16 xf, const QByteArray& hasil)
{
    QByteArray b = letakSel(baris, kolom, xf) + hasil;
    Biff::u16(b, 0x0008);  // calculate on load
    Biff::u32(b, 0);
    Biff::u16(b, 3);       // the parsed formula: =1400 as an integer token
    b.append(char(0x1E));
    Biff::u16(b, 1400);
    return rek(0x0006, b);
}
QByteArray stringXls(const QString& t)
{
    QByteArray b;
    Biff::u16(b, quint16(t.size()));
    b.append(char(1));
    b += Biff::utf16(t);
    return rek(0x0207, b);
}
QByteArray labelXls(int baris, int kolom, const QByteArray& latin1)
{
    QByteArray b = letakSel(baris, kolom, 15);
    Biff::u16(b, quint16(latin1.size()));
    b.append(char(0));
    b += latin1;
    return rek(0x0204, b);
}
// A rich text: the characters, then its runs of fonts.
QByteArray rstringXls(int baris, int kolom, const QString& t)
{
    QByteArray b = letakSel(baris, kolom, 15);
    Biff::u16(b, quint16(t.size()));
    b.append(char(1));
    b += Biff::utf16(t);
    Biff::u16(b, 2);
    Biff::u32(b, 0x00010000);
    Biff::u32(b, 0x00000005);
    return rek(0x00D6, b);
}
QByteArray boolerr(int baris, int kolom, quint8 nilai, bool galat)
{
    QByteArray b = letakSel(baris, kolom, 15);
    b.append(char(nilai)).append(char(galat ? 1 : 0));
    return rek(0x0205, b);
}
QByteArray rkXls(int baris, int kolom, quint32 rk)
{
    QByteArray b = letakSel(baris, kolom, 15);
    Biff::u32(b, rk);
    return rek(0x027E, b);
}
QByteArray labelSst(int baris, int kolom, quint32 i)
{
    QByteArray b = letakSel(baris, kolom, 15);
    Biff::u32(b, i);
    return rek(0x00FD, b);
}

Workbook tulisLaluBaca(const QString& path, const QList<QList<Sel>>& baris,
                       const QString& namaLembar = "Sheet1")
{
    PenulisXlsx p(path);
    const int l = p.tambahLembar(namaLembar);
    for (int r = 0; r < baris.size(); ++r)
        for (int c = 0; c < baris[r].size(); ++c)
            p.tulis(l, r, c, baris[r][c]);
    p.lebarMenurutIsi(l);
    p.simpan();
    return wp::workbook::bacaWorkbook(path);
}

QString gagalBaca(const QString& path)
{
    try {
        wp::workbook::bacaWorkbook(path);
    } catch (const GalatWorkbook& e) {
        return e.alasan();
    }
    return QString();
}

} // namespace

class tst_Workbook : public QObject {
    Q_OBJECT

private slots:
    void selKembaliDenganJenisnya_data();
    void selKembaliDenganJenisnya();
    void beberapaLembarDanSelKosong();
    void lebarMenurutIsi();
    void fileLamaDiganti();
    void namaLembarDitolak_data();
    void namaLembarDitolak();
    void simpanKeFolderTidakAda();
    void simpanGagalDenganAlasanKita();
    void tautanDitanamSaatEkspor();
    void teksSepertiEscape();
    void fileRusak_data();
    void fileRusak();
    void fileTidakAda();
    void perkiraanLebar_data();
    void perkiraanLebar();
    void bacaXls();
    void selXls_data();
    void selXls();
    void xlsPenulisLain_data();
    void xlsPenulisLain();
    void workbookProgramLain_data();
    void workbookProgramLain();
    void stringKosongTetapKosong();
    void workbookAsingRusak_data();
    void workbookAsingRusak();
    void fileBuatan_data();
    void fileBuatan();
    void lembarJarangHemat();
    void bukanWorkbookExcel_data();
    void bukanWorkbookExcel();
    void pembacaMatiDitolak_data();
    void pembacaMatiDitolak();
    void pembacaSamaDenganDiSini();
    void teksBersamaDiBeberapaLembar();
    void bentukNilaiSel_data();
    void bentukNilaiSel();
    void xmlDiTepiPotongan_data();
    void xmlDiTepiPotongan();
    void pemindaiSamaDiSetiapPotongan();

private:
    QTemporaryDir dir_;
};

void tst_Workbook::selKembaliDenganJenisnya_data()
{
    QTest::addColumn<Sel>("sel");
    QTest::newRow("teks nol di depan") << Sel::dariTeks(QStringLiteral("0012"));
    QTest::newRow("angka sebagai teks") << Sel::dariTeks(QStringLiteral("1500"));
    QTest::newRow("teks dengan blank") << Sel::dariTeks(QStringLiteral("  Beras 5 kg "));
    QTest::newRow("unicode") << Sel::dariTeks(
        QStringLiteral("Kopi \u2615 \u00e9l\u00e8ve \u65e5\u672c \u2014 Rp"));
    QTest::newRow("angka bulat") << Sel::dariAngka(1500);
    QTest::newRow("angka pecahan negatif") << Sel::dariAngka(-2.5);
    QTest::newRow("angka besar") << Sel::dariAngka(123456789012.75);
    QTest::newRow("tanggal") << Sel::dariTanggal(QDate(2024, 3, 15));
    QTest::newRow("tanggal dan jam") << Sel::dariTanggal(QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58)));
    QTest::newRow("tanggal akhir") << Sel::dariTanggal(QDate(9999, 12, 31));
    QTest::newRow("tanggal sebelum 1 Maret 1900") << Sel::dariTanggal(QDate(1900, 2, 27));
}

void tst_Workbook::selKembaliDenganJenisnya()
{
    QFETCH(Sel, sel);
    // The cell stands between two others, so neither its row nor its column is the first.
    const Workbook wb = tulisLaluBaca(dir_.filePath(QStringLiteral("sel.xlsx")),
                                      {{Sel::dariTeks("a")}, {Sel(), sel, Sel::dariAngka(7)}});
    QCOMPARE(wb.lembar.size(), 1);
    const Lembar& l = wb.lembar[0];
    QCOMPARE(l.nama, QStringLiteral("Sheet1"));
    const Sel dibaca = l.sel(1, 1);
    QCOMPARE(int(dibaca.jenis()), int(sel.jenis()));
    QCOMPARE(dibaca.teks(), sel.teks());
    QVERIFY(dibaca == sel);
    QVERIFY(l.sel(1, 0).isKosong());
    QCOMPARE(l.sel(1, 2).angka(), 7.0);
}

void tst_Workbook::beberapaLembarDanSelKosong()
{
    const QString path = dir_.filePath(QStringLiteral("lembar.xlsx"));
    {
        PenulisXlsx p(path);
        const int a = p.tambahLembar(QStringLiteral("Data Barang"));
        const int b = p.tambahLembar(QStringLiteral("Pelanggan \u00c9"));
        p.tulis(a, 0, 0, Sel::dariTeks("B1"));
        p.tulis(a, 0, 3, Sel::dariAngka(10));
        p.tulis(a, 2, 0, Sel::dariTeks("B3"));
        p.tulis(a, 2, 1, Sel::dariTeks("dihapus"));
        p.tulis(a, 2, 1, Sel::kosong()); // writing an empty cell clears it
        p.tulis(b, 0, 0, Sel::dariTeks("PLG0001"));
        p.lebarKolom(b, 0, 20);
        p.simpan();
    }
    const Workbook wb = wp::workbook::bacaWorkbook(path);
    QCOMPARE(wb.lembar.size(), 2);
    QCOMPARE(wb.lembar[0].nama, QStringLiteral("Data Barang"));
    QCOMPARE(wb.lembar[1].nama, QStringLiteral("Pelanggan \u00c9"));
    QVERIFY(wb.cari(QStringLiteral("data barang")) == &wb.lembar[0]);
    QVERIFY(!wb.cari(QStringLiteral("Sheet1")));
    const Lembar& l = wb.lembar[0];
    QCOMPARE(l.jumlahBaris(), 3);
    QCOMPARE(l.jumlahKolom(), 4);
    QCOMPARE(l.sel(0, 0).teks(), QStringLiteral("B1"));
    QVERIFY(l.sel(0, 1).isKosong());
    QVERIFY(l.sel(0, 2).isKosong());
    QCOMPARE(l.sel(0, 3).angka(), 10.0);
    QVERIFY(l.isiBaris(1).isEmpty());
    QCOMPARE(l.isiBaris(2).size(), 1);
    QVERIFY(l.sel(99, 99).isKosong());
    QCOMPARE(wb.lembar[1].sel(0, 0).teks(), QStringLiteral("PLG0001"));
    // A width set by hand comes back (Excel adds its cell padding); unset columns set none.
    QVERIFY(wb.lembar[1].lebarKolom.value(0) >= 20 && wb.lembar[1].lebarKolom.value(0) < 21);
    QVERIFY(wb.lembar[0].lebarKolom.isEmpty());
}

void tst_Workbook::lebarMenurutIsi()
{
    const QString path = dir_.filePath(QStringLiteral("lebar.xlsx"));
    const Workbook wb =
        tulisLaluBaca(path, {{Sel::dariTeks("B1"), Sel::dariTeks(QString(40, QLatin1Char('x'))), Sel(),
                              Sel::dariTanggal(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5)))},
                             {Sel::dariTeks("B22"), Sel::dariTeks("pendek"), Sel(), Sel::dariAngka(1)},
                             {Sel(), Sel(), Sel(), Sel(), Sel::dariTeks(QString(300, QLatin1Char('y')))}});
    const QMap<int, double>& lebar = wb.lembar[0].lebarKolom;
    // Short columns keep at least Excel's default; long ones grow with their widest cell, up to a cap.
    QVERIFY(lebar.value(0) >= 8.43 && lebar.value(0) < 10);
    QVERIFY(lebar.value(1) >= 41 && lebar.value(1) < 44);
    QVERIFY(!lebar.contains(2));
    QVERIFY(lebar.value(3) >= 19 && lebar.value(3) < 22);
    QVERIFY(lebar.value(4) >= 100 && lebar.value(4) < 102);
}

void tst_Workbook::fileLamaDiganti()
{
    const QString path = dir_.filePath(QStringLiteral("ganti.xlsx"));
    tulisLaluBaca(path, {{Sel::dariTeks("lama"), Sel::dariTeks("lama")}});
    const Workbook wb = tulisLaluBaca(path, {{Sel::dariTeks("baru")}});
    QCOMPARE(wb.lembar[0].jumlahKolom(), 1);
    QCOMPARE(wb.lembar[0].sel(0, 0).teks(), QStringLiteral("baru"));
    QVERIFY(!QFile::exists(path + QStringLiteral(".menulis")));
}

void tst_Workbook::namaLembarDitolak_data()
{
    QTest::addColumn<QString>("nama");
    QTest::newRow("kosong") << "";
    QTest::newRow("blank saja") << "   ";
    QTest::newRow("32 karakter") << QString(32, QLatin1Char('x'));
    QTest::newRow("garis miring") << "a/b";
    QTest::newRow("kurung siku") << "[a]";
    QTest::newRow("petik di depan") << "'a";
    QTest::newRow("sama dengan yang ada") << "DATA";
}

void tst_Workbook::namaLembarDitolak()
{
    QFETCH(QString, nama);
    PenulisXlsx p(dir_.filePath(QStringLiteral("nama.xlsx")));
    p.tambahLembar(QStringLiteral("Data"));
    QVERIFY_THROWS_EXCEPTION(GalatWorkbook, p.tambahLembar(nama));
    QCOMPARE(p.tambahLembar(QString(31, QLatin1Char('y'))), 1);
}

void tst_Workbook::simpanKeFolderTidakAda()
{
    PenulisXlsx p(dir_.filePath(QStringLiteral("tidak/ada/x.xlsx")));
    p.tambahLembar(QStringLiteral("Sheet1"));
    try {
        p.simpan();
        QFAIL("tersimpan");
    } catch (const GalatWorkbook& e) {
        QVERIFY(e.alasan().startsWith(QStringLiteral("Folder tujuan tidak ada")));
    }
}

// A file the writer library cannot create is refused with our reason; the library's English goes
// to the log.
void tst_Workbook::simpanGagalDenganAlasanKita()
{
    // The target is a folder, or a symlink to a file someone else holds: refused with its reason,
    // and nothing is written through it.
    const QString folder = dir_.filePath(QStringLiteral("terhalang.xlsx"));
    QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("terhalang.xlsx")));
    const QString korban = dir_.filePath(QStringLiteral("korban.txt"));
    {
        QFile f(korban);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("asli");
    }
    const QString tautan = dir_.filePath(QStringLiteral("tautan.xlsx"));
    QVERIFY(QFile::link(korban, tautan));
    for (const auto& [path, jenis] : {std::pair{folder, QStringLiteral("folder")}, std::pair{tautan, QStringLiteral("tautan simbolik")}}) {
        PenulisXlsx p(path);
        p.tambahLembar(QStringLiteral("Sheet1"));
        p.tulis(0, 0, 0, Sel::dariTeks(QStringLiteral("B1")));
        try {
            p.simpan();
            QFAIL("tersimpan");
        } catch (const GalatWorkbook& e) {
            QCOMPARE(e.alasan(), QStringLiteral("File tidak bisa disimpan: ") + path + QStringLiteral(" bukan file biasa (") +
                                     jenis + QLatin1Char(')'));
        }
    }
    QFile f(korban);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("asli"));
    QCOMPARE(QDir(dir_.path()).entryList({QStringLiteral("*.tmp")}, QDir::Files | QDir::Hidden), QStringList());
}

// A symlink planted, again and again while a large export is written, under the name an export
// once wrote beside its target: the export never writes through it, and the target is whole.
void tst_Workbook::tautanDitanamSaatEkspor()
{
    const QString path = dir_.filePath(QStringLiteral("ekspor.xlsx"));
    const QString korban = dir_.filePath(QStringLiteral("korban-ekspor.txt"));
    {
        QFile f(korban);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("asli");
    }
    PenulisXlsx p(path);
    const int l = p.tambahLembar(QStringLiteral("Sheet1"));
    for (int r = 0; r < 20000; ++r) {
        p.tulis(l, r, 0, Sel::dariTeks(QStringLiteral("B%1").arg(r)));
        p.tulis(l, r, 1, Sel::dariAngka(r));
    }
    std::atomic_bool selesai = false;
    std::thread penanam([&] {
        const QByteArray nama = QFile::encodeName(path + QStringLiteral(".menulis"));
        const QByteArray ke = QFile::encodeName(korban);
        while (!selesai.load())
            ::symlink(ke.constData(), nama.constData());
    });
    try {
        p.simpan();
    } catch (const GalatWorkbook& e) {
        selesai = true;
        penanam.join();
        QFAIL(qPrintable(e.alasan()));
    }
    selesai = true;
    penanam.join();
    QFile f(korban);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("asli"));
    const Workbook wb = wp::workbook::bacaWorkbook(path);
    QCOMPARE(wb.lembar[0].jumlahBaris(), 20000);
    QCOMPARE(wb.lembar[0].sel(19999, 0).teks(), QStringLiteral("B19999"));
    QVERIFY(QFileInfo(path).isFile() && !QFileInfo(path).isSymLink());
    QCOMPARE(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), QFileDevice::Permissions());
}

// Texts that look like the format's own escapes, and a text longer than a cell holds.
void tst_Workbook::teksSepertiEscape()
{
    const QString path = dir_.filePath(QStringLiteral("escape.xlsx"));
    const QStringList teks{QStringLiteral("_x0041_"), QStringLiteral("a_x000D_b"), QStringLiteral("_x005F_x0041_"),
                           QStringLiteral("_X0041_"), QStringLiteral("_x00G1_"), QStringLiteral("_x+041_"),
                           QStringLiteral("baris\nkedua\ttab")};
    QList<QList<Sel>> baris;
    for (const QString& t : teks)
        baris.append({Sel::dariTeks(t)});
    for (const Workbook& wb : {tulisLaluBaca(path, baris), wp::workbook::bacaWorkbookTerpisah(path)})
        for (int r = 0; r < teks.size(); ++r)
            QCOMPARE(wb.lembar[0].sel(r, 0).teks(), teks[r]);

    PenulisXlsx p(path);
    const int l = p.tambahLembar(QStringLiteral("Barang"));
    p.tulis(l, 0, 0, Sel::dariTeks(QStringLiteral("lama")));
    p.tulis(l, 4, 2, Sel::dariTeks(QString(32768, QLatin1Char('x'))));
    try {
        p.simpan();
        QFAIL("tersimpan");
    } catch (const GalatWorkbook& e) {
        QCOMPARE(e.alasan(), QStringLiteral("Teks di sheet Barang sel C5 terlalu panjang untuk satu sel Excel (lebih "
                                            "dari 32.767 karakter); file tidak disimpan"));
    }
    // The file written before is as it was.
    QCOMPARE(wp::workbook::bacaWorkbook(path).lembar[0].sel(0, 0).teks(), teks[0]);
}

void tst_Workbook::fileRusak_data()
{
    QTest::addColumn<QByteArray>("isi");
    QTest::addColumn<QString>("awalAlasan");
    QTest::addColumn<QString>("sebab"); // what the message ends with: our reason, never a library's text
    const QString rusak = QStringLiteral("File Excel rusak atau tidak bisa dibaca: ");
    const QString bukan = QStringLiteral("File bukan workbook Excel");
    const QString zip = QStringLiteral(" (arsip zip terpotong atau rusak)");
    QTest::newRow("kosong") << QByteArray() << bukan << QString();
    QTest::newRow("teks biasa") << QByteArray("Kode;Nama\nB1;Beras\n") << bukan << QString();
    QTest::newRow("zip palsu") << QByteArray("PK\x03\x04 bukan zip sebenarnya") << rusak << zip;
    QTest::newRow("ole palsu") << (QByteArray::fromHex("D0CF11E0A1B11AE1") + QByteArray(600, 'x')) << rusak
                               << QStringLiteral(" (struktur file .xls rusak atau terpotong)");

    // A real workbook cut in half, and one whose bytes were overwritten in the middle.
    QTemporaryDir d;
    const QString path = d.filePath(QStringLiteral("asli.xlsx"));
    tulisLaluBaca(path, {{Sel::dariTeks("B1"), Sel::dariAngka(1)}, {Sel::dariTeks("B2"), Sel::dariAngka(2)}});
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray asli = f.readAll();
    QTest::newRow("terpotong") << asli.left(asli.size() / 2) << rusak << zip;
    QByteArray rusakTengah = asli;
    for (qsizetype i = 30; i < rusakTengah.size() - 30; ++i)
        rusakTengah[i] = char(0xA5);
    QTest::newRow("isi tertimpa") << rusakTengah << rusak << zip;
    // The .xls container with a stream that is not a workbook.
    QTest::newRow("xls tanpa workbook")
        << dokumenMajemuk(QByteArray(100, '\x01')) << rusak << QStringLiteral(" (isi file rusak)");
}

void tst_Workbook::fileRusak()
{
    QFETCH(QByteArray, isi);
    QFETCH(QString, awalAlasan);
    QFETCH(QString, sebab);
    const QString path = dir_.filePath(QStringLiteral("rusak.xlsx"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(isi);
    f.close();
    const QString alasan = gagalBaca(path);
    QVERIFY2(alasan.startsWith(awalAlasan), qPrintable(alasan));
    QVERIFY(alasan.contains(path));
    QVERIFY2(alasan.endsWith(sebab), qPrintable(alasan));
}

void tst_Workbook::fileTidakAda()
{
    const QString path = dir_.filePath(QStringLiteral("tidak-ada.xlsx"));
    QCOMPARE(gagalBaca(path), QStringLiteral("File tidak ditemukan: ") + path);
    QCOMPARE(gagalBaca(QString()), QStringLiteral("File tidak ditemukan: "));
    QCOMPARE(gagalBaca(dir_.path()), QStringLiteral("File tidak ditemukan: ") + dir_.path());
}

void tst_Workbook::perkiraanLebar_data()
{
    QTest::addColumn<Sel>("sel");
    QTest::addColumn<double>("lebar");
    QTest::newRow("kosong") << Sel() << 0.0;
    QTest::newRow("teks") << Sel::dariTeks("Beras") << 5.0;
    QTest::newRow("baris terpanjang") << Sel::dariTeks("ab\nabcd\nabc") << 4.0;
    QTest::newRow("huruf lebar") << Sel::dariTeks(QStringLiteral("\u65e5\u672ca")) << 5.0;
    QTest::newRow("angka") << Sel::dariAngka(-1500.25) << 8.0;
    QTest::newRow("tanggal") << Sel::dariTanggal(QDate(2024, 1, 2)) << 10.0;
    QTest::newRow("tanggal dan jam") << Sel::dariTanggal(QDateTime(QDate(2024, 1, 2), QTime(1, 2, 3)))
                                     << 19.0;
}

void tst_Workbook::perkiraanLebar()
{
    QFETCH(Sel, sel);
    QFETCH(double, lebar);
    QCOMPARE(wp::workbook::perkiraanLebar(sel), lebar);
}

void tst_Workbook::bacaXls()
{
    const QString path = dir_.filePath(QStringLiteral("lama.xls"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dokumenMajemuk(
        streamWorkbook(QStringLiteral("Barang \u00c9"), {{0, 0, QStringLiteral("0012")},
                                                         {0, 1, QStringLiteral("Kopi \u2615 \u65e5\u672c")},
                                                         {0, 3, 1500.5},
                                                         {1, 0, QStringLiteral("B2")},
                                                         {1, 2, QDate(2024, 3, 15)},
                                                         {2, 1, -7.0}})));
    f.close();

    const Workbook wb = wp::workbook::bacaWorkbook(path);
    QCOMPARE(wb.lembar.size(), 1);
    const Lembar& l = wb.lembar[0];
    QCOMPARE(l.nama, QStringLiteral("Barang \u00c9"));
    QCOMPARE(l.jumlahBaris(), 3);
    QVERIFY(l.sel(0, 0) == Sel::dariTeks(QStringLiteral("0012")));
    QVERIFY(l.sel(0, 1) == Sel::dariTeks(QStringLiteral("Kopi \u2615 \u65e5\u672c")));
    QVERIFY(l.sel(0, 2).isKosong());
    QVERIFY(l.sel(0, 3) == Sel::dariAngka(1500.5));
    QVERIFY(l.sel(1, 0) == Sel::dariTeks(QStringLiteral("B2")));
    QVERIFY(l.sel(1, 1).isKosong());
    QCOMPARE(l.sel(1, 2).teks(), QStringLiteral("2024-03-15"));
    QVERIFY(l.sel(1, 2) == Sel::dariTanggal(QDate(2024, 3, 15)));
    QVERIFY(l.sel(2, 1) == Sel::dariAngka(-7));
}

QString asing(const char* nama)
{
    return QStringLiteral(FOLDER_ASING "/") + QLatin1String(nama);
}

QString ringkas(const Lembar& l)
{
    QStringList baris;
    for (int r = 0; r < l.jumlahBaris(); ++r) {
        const QList<Sel> b = l.isiBaris(r);
        QStringList sel;
        for (const Sel& s : b)
            sel << QStringLiteral("%1:%2").arg(int(s.jenis())).arg(s.teks());
        baris << sel.join(QLatin1Char('|'));
    }
    return baris.join(QLatin1Char('\n'));
}

// Every cell kind a real .xls holds reads as the .xlsx road gives it; the stream in the mini stream
// too (a small workbook), with its root entry's size rounded to its sectors or to the byte.
void tst_Workbook::selXls_data()
{
    QTest::addColumn<QByteArray>("sel");  // the sheet's records
    QTest::addColumn<QByteArray>("sst");  // the globals' SST (empty: none)
    QTest::addColumn<QString>("isi");     // as ringkas() gives it
    QTest::addColumn<QString>("ditolak"); // a part of the refusal; empty when the file reads
    const QByteArray tanpa;
    QTest::newRow("rumus angka tersimpan") << rumus(0, 0, 15, hasilAngka(1400)) << tanpa << "2:1400" << QString();
    QTest::newRow("rumus teks dan STRING")
        << rumus(0, 0, 15, hasilKhusus(0, 0)) + stringXls(QStringLiteral("Teh Manis \u2615")) << tanpa
        << QStringLiteral("1:Teh Manis \u2615") << QString();
    QTest::newRow("rumus bersama sebelum STRING")
        << rumus(0, 1, 15, hasilKhusus(0, 0)) + rek(0x04BC, QByteArray(10, '\0')) + stringXls("Teh") << tanpa
        << "0:|1:Teh" << QString();
    QTest::newRow("STRING tanpa rumus") << stringXls("yatim") << tanpa << "" << QString();
    QTest::newRow("rumus boolean") << rumus(0, 0, 15, hasilKhusus(1, 1)) + rumus(0, 1, 15, hasilKhusus(1, 0))
                                   << tanpa << "2:1|2:0" << QString();
    QTest::newRow("rumus galat") << rumus(0, 0, 15, hasilKhusus(2, 0x07)) << tanpa << "1:#DIV/0!" << QString();
    QTest::newRow("rumus teks kosong") << rumus(0, 0, 15, hasilKhusus(3, 0)) << tanpa << "" << QString();
    QTest::newRow("rumus tanggal dan jam")
        << rumus(0, 0, 17, hasilAngka(46402.6041666667)) << tanpa << "3:2027-01-15 14:30:00" << QString();
    QTest::newRow("boolean dan galat") << boolerr(0, 0, 1, false) + boolerr(0, 1, 0, false) + boolerr(0, 2, 0x2A, true)
                                       << tanpa << "2:1|2:0|1:#N/A" << QString();
    QTest::newRow("teks kaya") << rstringXls(0, 0, QStringLiteral("Kopi \u65e5 Bubuk")) << tanpa
                               << QStringLiteral("1:Kopi \u65e5 Bubuk") << QString();
    QTest::newRow("LABEL satu byte sehuruf") << labelXls(0, 0, "Gula \xe9") << tanpa << QStringLiteral("1:Gula \u00e9")
                                             << QString();
    QTest::newRow("RK bulat dan per seratus") << rkXls(0, 0, (1500u << 2) | 2) + rkXls(0, 1, (1234u << 2) | 3)
                                              << tanpa << "2:1500|2:12.34" << QString();
    QByteArray mulrk;
    Biff::u16(mulrk, 0);
    Biff::u16(mulrk, 1);
    for (quint32 v : {1u, 2u, 3u}) {
        Biff::u16(mulrk, 15);
        Biff::u32(mulrk, (v << 2) | 2);
    }
    Biff::u16(mulrk, 3);
    QTest::newRow("MULRK") << rek(0x00BD, mulrk) << tanpa << "0:|2:1|2:2|2:3" << QString();
    QTest::newRow("tanggal dan jam") << angkaXls(0, 0, 17, 46402.6041666667) << tanpa << "3:2027-01-15 14:30:00" << QString();
    QTest::newRow("jam saja") << angkaXls(0, 0, 18, 0.5) << tanpa << "3:1899-12-30 12:00:00" << QString();
    QTest::newRow("format uang bukan tanggal") << angkaXls(0, 0, 19, 1500) << tanpa << "2:1500" << QString();
    QTest::newRow("tak hingga") << angkaXls(0, 1, 15, std::numeric_limits<double>::infinity()) << tanpa << ""
                                << "angka tidak sah di sel B1";
    QTest::newRow("NaN") << angkaXls(0, 0, 15, std::numeric_limits<double>::quiet_NaN()) << tanpa << ""
                         << "angka tidak sah di sel A1";
    // A shared text split by a CONTINUE, its second piece wide; the next text whole in that piece.
    QByteArray sst;
    Biff::u32(sst, 2);
    Biff::u32(sst, 2);
    Biff::u16(sst, 11);
    sst.append(char(0)).append("Beras ");
    QByteArray lanjut;
    lanjut.append(char(1));
    lanjut += Biff::utf16(QStringLiteral("Putih"));
    Biff::u16(lanjut, 2);
    lanjut.append(char(1));
    lanjut += Biff::utf16(QStringLiteral("\u65e5\u672c"));
    QTest::newRow("teks bersama bersambung") << labelSst(0, 0, 0) + labelSst(0, 1, 1)
                                             << rek(0x00FC, sst) + rek(0x003C, lanjut)
                                             << QStringLiteral("1:Beras Putih|1:\u65e5\u672c") << QString();
    QTest::newRow("teks bersama yang tidak ada") << labelSst(0, 0, 2) << rek(0x00FC, sst) + rek(0x003C, lanjut) << ""
                                                 << "teks bersama yang tidak ada";
}

void tst_Workbook::selXls()
{
    QFETCH(QByteArray, sel);
    QFETCH(QByteArray, sst);
    QFETCH(QString, isi);
    QFETCH(QString, ditolak);
    const QByteArray stream = streamBiff(QStringLiteral("Barang"), sst, sel);
    const QString path = dir_.filePath(QStringLiteral("sel.xls"));
    for (const QByteArray& file : {dokumenMajemuk(stream), dokumenMini(stream, false), dokumenMini(stream, true)}) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(file);
        f.close();
        for (const bool terpisah : {false, true}) {
            QString alasan;
            Workbook wb;
            try {
                wb = terpisah ? wp::workbook::bacaWorkbookTerpisah(path) : wp::workbook::bacaWorkbook(path);
            } catch (const GalatWorkbook& e) {
                alasan = e.alasan();
            }
            if (!ditolak.isEmpty()) {
                QVERIFY2(alasan.startsWith(QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path),
                         qPrintable(alasan));
                QVERIFY2(alasan.contains(ditolak), qPrintable(alasan));
                continue;
            }
            QVERIFY2(alasan.isEmpty(), qPrintable(alasan));
            QCOMPARE(wb.lembar.size(), 1);
            QCOMPARE(wb.lembar[0].nama, QStringLiteral("Barang"));
            QCOMPARE(ringkas(wb.lembar[0]), isi);
        }
    }
}

// Files real writers saved (see buat-js.js and buat-xlwt.py beside them) read cell for cell as the
// writer was told, alike here and through the reading process, and the .xls alike with the .xlsx of
// the same sheet.
void tst_Workbook::xlsPenulisLain_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("isi");
    const QString js = QStringLiteral("1:Kode|1:Nama|1:HargaJual|1:Qty|1:Expired\n"
                                      "1:0012|1:Kopi \u00e9 \u65e5|2:1400|2:1|3:2027-01-15 14:30:00\n"
                                      "1:B3|1:Teh|1:#DIV/0!|2:2.5|3:1899-12-30 12:00:00");
    QTest::newRow("JavaScript BIFF8 di mini stream") << asing("js-biff8.xls") << js;
    QTest::newRow("JavaScript xlsx") << asing("js.xlsx") << js;
    // BIFF5 holds 8-bit texts: the writer put "_" for what its code page lacks.
    QTest::newRow("JavaScript BIFF5") << asing("js-biff5.xls") << QString(js).replace(QStringLiteral("\u00e9 \u65e5"), "_ _");
    // Excel 2.x's bare worksheet, as the JavaScript writer saves it: one sheet, no formats.
    QTest::newRow("JavaScript BIFF2")
        << asing("js-biff2.xls")
        << QStringLiteral("1:Kode|1:Nama|1:HargaJual|1:Qty|1:Expired\n1:0012|1:Kopi _ _|2:1400|2:1|2:46402.6041666667\n"
                          "1:B3|1:Teh|1:#DIV/0!|2:2.5|2:0.5");
    // Gnumeric writes formulas with their results (a text's in a STRING record), in BIFF8 and BIFF7.
    const QString gnumeric = QString(js).replace(QStringLiteral("Kopi \u00e9 \u65e5"), QStringLiteral("Kopi Bubuk \u00e9"));
    QTest::newRow("Gnumeric BIFF8") << asing("gnumeric-biff8.xls") << gnumeric;
    QTest::newRow("Gnumeric BIFF7") << asing("gnumeric-biff7.xls") << gnumeric;
    QTest::newRow("sumber Gnumeric xlsx") << asing("sumber-gnumeric.xlsx") << gnumeric;
    QTest::newRow("xlwt")
        << asing("xlwt.xls")
        << QStringLiteral("1:Kode|1:Nama|1:HargaJual|1:Qty|1:Expired\n"
                          "1:0012|1:Kopi \u00e9 \u65e5 \U0001F600|2:1400.5|2:1|3:2027-01-15 14:30:00\n"
                          "1:B3|0:|0:|2:-7|3:1899-12-30 12:00:00\n1:B4|0:|2:123456789012");
}

void tst_Workbook::xlsPenulisLain()
{
    QFETCH(QString, path);
    QFETCH(QString, isi);
    for (const Workbook& wb : {wp::workbook::bacaWorkbook(path), wp::workbook::bacaWorkbookTerpisah(path)}) {
        QCOMPARE(wb.lembar.size(), 1);
        QCOMPARE(wb.lembar[0].nama, path.endsWith(QLatin1String("biff2.xls")) ? QStringLiteral("Sheet1") : QStringLiteral("Barang"));
        QCOMPARE(ringkas(wb.lembar[0]), isi);
    }
}

void tst_Workbook::workbookProgramLain_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("lembar");
    QTest::addColumn<QString>("isi"); // kind:text per cell, | between cells, a line a row
    // Kinds: 0 empty, 1 text, 2 number, 3 date.
    QTest::newRow("pustaka Python: string inline, nama part absolut")
        << asing("pustaka-python.xlsx") << "Barang"
        << "1:Kode|1:Nama|1:Satuan|1:HargaJual\n1:PY001|1:Beras 5 kg|1:KARUNG|2:65000\n"
           "1:PY002|1:Gula & Teh|1:PCS|2:14500\n1:PY003|1:Minyak 1 L|1:BTL|2:18250.5\n"
           "1:PY004|1:Kopi|1:PCS|2:2500\n1:PY005|1:Garam|1:PCS|2:3000";
    // A date format of the file's own and a built-in one, a row left empty, numbers stored as text,
    // empty shared strings and a rich run.
    QTest::newRow("suite kantor: string bersama, tanggal sebagai angka")
        << asing("suite-kantor.xlsx") << "Barang"
        << "1:Kode|1:Nama|1:Expired|1:HargaJual\n1:B1|1:Beras|3:2024-03-15|2:65000\n\n"
           "1:B3|1:blank2|3:2024-03-15 12:00:00|1:1500\n0:|1:tanpa kode\n1:0012|1:Gula Pasir|0:|1: Teh ";
    QTest::newRow("elemen berprefiks, sel tanpa alamat, tahun 1904")
        << asing("berprefiks.xlsx") << "Data"
        << "1:kode|1:KODE|2:1|1:#DIV/0!\n3:2024-03-15 08:30:00|3:1904-01-01|0:|2:-2500";
}

void tst_Workbook::workbookProgramLain()
{
    QFETCH(QString, path);
    QFETCH(QString, lembar);
    QFETCH(QString, isi);
    const Workbook wb = wp::workbook::bacaWorkbook(path);
    QCOMPARE(wb.lembar.value(0).nama, lembar);
    QCOMPARE(ringkas(wb.lembar[0]), isi);
}

void tst_Workbook::stringKosongTetapKosong()
{
    // Every empty entry of the shared strings is an empty cell, never the entry before it; the
    // office suite's second sheet is there, empty, and its column widths come back.
    const Workbook wb = wp::workbook::bacaWorkbook(asing("suite-kantor.xlsx"));
    QCOMPARE(wb.lembar.size(), 2);
    const Lembar& l = wb.lembar[0];
    QVERIFY(l.sel(4, 0).isKosong());
    QVERIFY(l.sel(4, 3).isKosong());
    QVERIFY(l.sel(5, 2).isKosong());
    QCOMPARE(l.sel(5, 1).teks(), QStringLiteral("Gula Pasir"));
    QCOMPARE(wb.lembar[1].nama, QStringLiteral("Sheet2"));
    QCOMPARE(wb.lembar[1].jumlahBaris(), 0);
    QCOMPARE(l.lebarKolom.value(0), 14.5);
}

void tst_Workbook::workbookAsingRusak_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("sebab");
    QTest::newRow("sheet terpotong") << asing("terpotong.xlsx") << "terpotong";
    QTest::newRow("indeks teks bersama di luar daftar") << asing("indeks-luar.xlsx") << "teks bersama";
    QTest::newRow("part sheet tidak ada") << asing("sheet-hilang.xlsx") << "tidak ada";
    // The parser's own text (English, with the quote it stumbled on) goes to the log only.
    QTest::newRow("xml sheet rusak") << asing("xml-rusak.xlsx") << "(bagian xl/worksheets/sheet1.xml rusak)";
}

void tst_Workbook::workbookAsingRusak()
{
    QFETCH(QString, path);
    QFETCH(QString, sebab);
    const QString alasan = gagalBaca(path);
    QVERIFY2(alasan.startsWith(QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path),
             qPrintable(alasan));
    QVERIFY2(alasan.contains(sebab), qPrintable(alasan));
}

// The peak resident size of the largest reading process this test has waited for, in MB.
long puncakAnakMb()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return r.ru_maxrss / 1024;
}

QString kolomXfd(int baris)
{
    return QStringLiteral("XFD%1").arg(baris);
}

// Crafted files, each read in the reading process: refused with the reader's message, or read right,
// within 2 s and 100 MB of the reading process.
void tst_Workbook::fileBuatan_data()
{
    QTest::addColumn<QByteArray>("isi");
    QTest::addColumn<QString>("ditolak"); // a part of the refusal; empty when the file reads
    QTest::addColumn<int>("jumlahSel");
    QTest::addColumn<int>("jumlahBaris");
    const QByteArray kode = "<row r=\"1\">" + buatan::selTeks("A1", "Kode") + "</row>";
    QTest::newRow("sheet menyebut 4 GB") << buatan::xlsx(kode, 0xFFFFFF00u) << "melewati batas ukuran" << 0 << 0;
    QTest::newRow("sheet lebih besar dari yang tertulis")
        << buatan::xlsx(kode, 10) << "lebih besar dari ukuran yang tertulis" << 0 << 0;
    QTest::newRow("sheet mengembang 1 GiB") << buatan::xlsxKembung(1LL << 30) << "melewati batas ukuran" << 0 << 0;
    QTest::newRow("sheet mengembang 1 GiB, tertulis 100 KB")
        << buatan::xlsxKembung(1LL << 30, 100000) << "lebih besar dari ukuran yang tertulis" << 0 << 0;
    QTest::newRow("256 MiB blank di antara dua baris")
        << buatan::xlsxKembung(256LL << 20) << "terlalu panjang" << 0 << 0;
    QByteArray kanan = kode;
    for (int r = 2; r <= 2001; ++r)
        kanan += "<row r=\"" + QByteArray::number(r) + "\">" + buatan::selAngka(kolomXfd(r), r) + "</row>";
    QTest::newRow("2000 nilai di kolom XFD") << buatan::xlsx(kanan) << QString() << 2001 << 2001;
    QTest::newRow("satu sel di XFD1048576")
        << buatan::xlsx(kode + "<row r=\"1048576\">" + buatan::selTeks(kolomXfd(1048576), "jauh") + "</row>")
        << QString() << 2 << 1048576;
    QTest::newRow("alamat di luar lembar")
        << buatan::xlsx("<row r=\"1\">" + buatan::selTeks("XFE1", "x") + "</row>") << "alamat sel tidak sah" << 0 << 0;
    // What a file holds beyond its cells: markup with no cell in it, one cell's reference repeated,
    // shared texts no cell uses, one stream named by many entries.
    const QByteArray barisKode = "<row r=\"1\">" + buatan::selTeks("A1", "Kode") + "</row>";
    QTest::newRow("64 MiB elemen kosong") << buatan::xlsxUlang(barisKode, "<x/>", 16LL << 20, {})
                                          << "markup tanpa isi sel" << 0 << 0;
    QTest::newRow("511 MiB elemen kosong") << buatan::xlsxUlang(barisKode, "<x/>", 511LL << 18, {})
                                           << "markup tanpa isi sel" << 0 << 0;
    QTest::newRow("10 juta sel bergaya tanpa nilai")
        << buatan::xlsxUlang(barisKode + "<row r=\"2\">", "<c r=\"B2\" s=\"1\"/>", 10000000, "</row>")
        << "markup tanpa isi sel" << 0 << 0;
    QTest::newRow("10 juta kali sel A1") << buatan::xlsxUlang("<row r=\"1\">", "<c r=\"A1\"><v>1</v></c>", 10000000, "</row>")
                                         << "berulang atau tidak berurutan" << 0 << 0;
    QTest::newRow("10 juta teks bersama kosong")
        << buatan::xlsxUlang("<row r=\"1\"><c t=\"s\"><v>5</v></c></row>", {}, 0, {}, "<si/>", 10000000)
        << "teks bersama tanpa isi" << 0 << 0;
    QTest::newRow("teks bersama kosong yang tidak dipakai")
        << buatan::xlsxUlang("<row r=\"1\"><c t=\"s\"><v>0</v></c></row>", {}, 0, {}, "<si><t>Kode</t></si><si/>", 100000)
        << QString() << 1 << 1;
    // A million rows of a cell each are cells, not markup without cells.
    QTest::newRow("sejuta baris bersel") << buatan::xlsxUlang({}, "<row><c><v>1</v></c></row>", 1000001, {})
                                         << QString() << 1000001 << 1000001;
    QTest::newRow("satu stream 1024 nama") << buatan::xlsxSatuStreamBanyakNama(1024, 1000000) << "saling menumpuk" << 0 << 0;
    // A declared grid costs nothing: only the cells there are read.
    QTest::newRow("xls 12 sheet 65536 x 256") << buatan::xlsDimensi(12, 65536, 256) << QString() << 12 << 1;
    QTest::newRow("xls 4,29 miliar baris tanpa kolom")
        << buatan::xlsDimensi(1, 0xFFFFFFFFu, 0) << QString() << 1 << 1;
    QTest::newRow("xls dimensi wajar") << buatan::xlsDimensi(3, 1, 1) << QString() << 3 << 1;
}

void tst_Workbook::fileBuatan()
{
    QFETCH(QByteArray, isi);
    QFETCH(QString, ditolak);
    QFETCH(int, jumlahSel);
    QFETCH(int, jumlahBaris);
    const QString path = dir_.filePath(QStringLiteral("buatan"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(isi);
    f.close();
    QElapsedTimer jam;
    jam.start();
    QString alasan;
    Workbook wb;
    try {
        wb = wp::workbook::bacaWorkbookTerpisah(path);
    } catch (const GalatWorkbook& e) {
        alasan = e.alasan();
    }
    QVERIFY2(jam.elapsed() < buatan::kBatasBacaMs, qPrintable(QString::number(jam.elapsed())));
    QVERIFY2(!buatan::kPuncakBerarti || puncakAnakMb() < 100, qPrintable(QString::number(puncakAnakMb())));
    if (!ditolak.isEmpty()) {
        QVERIFY2(alasan.startsWith(QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path), qPrintable(alasan));
        QVERIFY2(alasan.contains(ditolak), qPrintable(alasan));
        return;
    }
    QVERIFY2(alasan.isEmpty(), qPrintable(alasan));
    qsizetype sel = 0;
    for (const Lembar& l : wb.lembar)
        sel += l.jumlahSel();
    QCOMPARE(int(sel), jumlahSel);
    QCOMPARE(wb.lembar.value(0).jumlahBaris(), jumlahBaris);
}

// A sheet costs its cells, not its grid: the far corner is there, at 16 bytes a cell.
void tst_Workbook::lembarJarangHemat()
{
    const QString path = dir_.filePath(QStringLiteral("jarang.xlsx"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(buatan::xlsx("<row r=\"1\">" + buatan::selTeks("A1", "Kode") + "</row><row r=\"1048576\">" +
                         buatan::selAngka(kolomXfd(1048576), 7.5) + "</row>"));
    f.close();
    const Workbook wb = wp::workbook::bacaWorkbookTerpisah(path);
    const Lembar& l = wb.lembar[0];
    QCOMPARE(l.jumlahBaris(), 1048576);
    QCOMPARE(l.jumlahKolom(), 16384);
    QCOMPARE(l.sel(1048575, 16383).angka(), 7.5);
    QCOMPARE(l.sel(0, 0).teks(), QStringLiteral("Kode"));
    QVERIFY(l.sel(1048575, 16382).isKosong());
    QVERIFY(l.isiBaris(500).isEmpty());
    QCOMPARE(l.isiBaris(1048575).size(), 16384);
    // What a list of rows reads: only the cells asked for, in the order asked.
    QCOMPARE(l.selBaris(1048575, {16383, 0, -1, 16382, 16383}),
             (QList<Sel>{Sel::dariAngka(7.5), Sel(), Sel(), Sel(), Sel::dariAngka(7.5)}));
    QCOMPARE(l.selBaris(500, {0, 16383}), (QList<Sel>{Sel(), Sel()}));
    QCOMPARE(l.selTerisi(1048575), (QList<std::pair<int, Sel>>{{16383, Sel::dariAngka(7.5)}}));
    QCOMPARE(l.selTerisi(0), (QList<std::pair<int, Sel>>{{0, Sel::dariTeks(QStringLiteral("Kode"))}}));
    QVERIFY(l.selTerisi(1).isEmpty());
    QVERIFY2(l.bytesIsi() <= 2 * 16 + 4 * 2, qPrintable(QString::number(l.bytesIsi())));
}

// A file of another format than the readers read is named for what it is, with what to do, never
// called damaged; the reading process is not started for it.
void tst_Workbook::bukanWorkbookExcel_data()
{
    QTest::addColumn<QByteArray>("isi");
    QTest::addColumn<QString>("kata");
    const QByteArray jenis = "<?xml version=\"1.0\"?><Types/>";
    QTest::newRow("ods") << buatan::zip({{QStringLiteral("mimetype"),
                                          "application/vnd.oasis.opendocument.spreadsheet", {}},
                                         {QStringLiteral("content.xml"), "<office:document-content/>", {}},
                                         {QStringLiteral("META-INF/manifest.xml"), "<manifest:manifest/>", {}}})
                         << QStringLiteral("(LibreOffice, .ods)");
    QTest::newRow("xlsb") << buatan::zip({{QStringLiteral("[Content_Types].xml"), jenis, {}},
                                          {QStringLiteral("xl/workbook.bin"), QByteArray(64, '\1'), {}},
                                          {QStringLiteral("xl/worksheets/sheet1.bin"), QByteArray(64, '\2'), {}}})
                          << QStringLiteral("(.xlsb)");
    QTest::newRow("xlsx berpassword") << buatan::dokumenMajemuk(QByteArray(5000, '\x5a'),
                                                                QStringLiteral("EncryptedPackage"))
                                      << QStringLiteral("dilindungi password");
}

void tst_Workbook::bukanWorkbookExcel()
{
    QFETCH(QByteArray, isi);
    QFETCH(QString, kata);
    const QString path = dir_.filePath(QStringLiteral("lain.xlsx"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(isi);
    f.close();
    // A reader that would call anything damaged: the format is told before it runs.
    const QString program = dir_.filePath(QStringLiteral("pembaca-tak-dipanggil"));
    QFile p(program);
    QVERIFY(p.open(QIODevice::WriteOnly | QIODevice::Truncate));
    p.write("#!/bin/sh\necho dipanggil >&2\nexit 1\n");
    p.close();
    QVERIFY(p.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    wp::sys::aturProgramPembaca(program);
    QString alasan;
    try {
        wp::workbook::bacaWorkbookTerpisah(path);
    } catch (const GalatWorkbook& e) {
        alasan = e.alasan();
    }
    wp::sys::aturProgramPembaca(QString());
    QVERIFY2(alasan.contains(kata), qPrintable(alasan));
    QVERIFY2(alasan.contains(path), qPrintable(alasan));
    QVERIFY2(!alasan.contains(QStringLiteral("rusak")) && !alasan.contains(QStringLiteral("dipanggil")),
             qPrintable(alasan));
    if (!kata.contains(QStringLiteral("password")))
        QVERIFY2(alasan.contains(QStringLiteral("(.xlsx)")) && alasan.contains(QStringLiteral("(.xls)")),
                 qPrintable(alasan));
}

// A reading process that dies, or one whose output is not ours, is refused as a damaged file.
void tst_Workbook::pembacaMatiDitolak_data()
{
    QTest::addColumn<QByteArray>("skrip");
    QTest::newRow("mati oleh SIGKILL") << QByteArray("#!/bin/sh\nkill -9 $$\n");
    QTest::newRow("mati di tengah keluaran") << QByteArray("#!/bin/sh\nprintf 'WBK1L'\nkill -SEGV $$\n");
    QTest::newRow("keluaran bukan milik kita") << QByteArray("#!/bin/sh\nprintf 'WBK1N\\377\\377\\377\\377'\nprintf '\\000%.0s' 1 2 3 4 5 6 7 8 9 10\nprintf E\n");
    QTest::newRow("berhenti tanpa akhir") << QByteArray("#!/bin/sh\nprintf 'WBK1'\n");
}

void tst_Workbook::pembacaMatiDitolak()
{
    QFETCH(QByteArray, skrip);
    const QString program = dir_.filePath(QStringLiteral("pembaca-palsu"));
    QFile p(program);
    QVERIFY(p.open(QIODevice::WriteOnly | QIODevice::Truncate));
    p.write(skrip);
    p.close();
    QVERIFY(p.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    const QString path = dir_.filePath(QStringLiteral("biasa.xlsx"));
    tulisLaluBaca(path, {{Sel::dariTeks("Kode")}, {Sel::dariTeks("B1")}});
    wp::sys::aturProgramPembaca(program);
    QString alasan;
    try {
        wp::workbook::bacaWorkbookTerpisah(path);
    } catch (const GalatWorkbook& e) {
        alasan = e.alasan();
    }
    wp::sys::aturProgramPembaca(QString());
    QVERIFY2(alasan.startsWith(QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path), qPrintable(alasan));
}

// What the reading process hands back is what this process reads itself.
void tst_Workbook::pembacaSamaDenganDiSini()
{
    for (const char* nama : {"pustaka-python.xlsx", "suite-kantor.xlsx", "berprefiks.xlsx"}) {
        const Workbook sini = wp::workbook::bacaWorkbook(asing(nama));
        const Workbook sana = wp::workbook::bacaWorkbookTerpisah(asing(nama));
        QCOMPARE(sana.lembar.size(), sini.lembar.size());
        for (int i = 0; i < sini.lembar.size(); ++i) {
            QCOMPARE(sana.lembar[i].nama, sini.lembar[i].nama);
            QCOMPARE(ringkas(sana.lembar[i]), ringkas(sini.lembar[i]));
            QCOMPARE(sana.lembar[i].lebarKolom, sini.lembar[i].lebarKolom);
        }
    }
}

// The same shared texts in several sheets, in other orders: each sheet reads its own cells.
void tst_Workbook::teksBersamaDiBeberapaLembar()
{
    const QString path = dir_.filePath(QStringLiteral("bersama.xlsx"));
    {
        PenulisXlsx p(path);
        const int a = p.tambahLembar(QStringLiteral("A"));
        const int b = p.tambahLembar(QStringLiteral("B"));
        const int c = p.tambahLembar(QStringLiteral("C"));
        p.tulis(a, 0, 0, Sel::dariTeks("satu"));
        p.tulis(a, 0, 1, Sel::dariTeks("dua"));
        p.tulis(b, 0, 0, Sel::dariTeks("dua"));
        p.tulis(b, 1, 0, Sel::dariTeks("tiga"));
        p.tulis(b, 2, 0, Sel::dariTeks("satu"));
        p.tulis(c, 0, 3, Sel::dariTeks("satu"));
        p.simpan();
    }
    for (const Workbook& wb : {wp::workbook::bacaWorkbook(path), wp::workbook::bacaWorkbookTerpisah(path)}) {
        QCOMPARE(ringkas(wb.lembar[0]), QStringLiteral("1:satu|1:dua"));
        QCOMPARE(ringkas(wb.lembar[1]), QStringLiteral("1:dua\n1:tiga\n1:satu"));
        QCOMPARE(ringkas(wb.lembar[2]), QStringLiteral("0:|0:|0:|1:satu"));
    }
}


// The workbook read in this process or through the reading process; the refusal's reason, empty when
// it read.
QString bacaDiSiniAtauTerpisah(const QString& path, bool terpisah, Workbook& wb)
{
    try {
        wb = terpisah ? wp::workbook::bacaWorkbookTerpisah(path) : wp::workbook::bacaWorkbook(path);
    } catch (const GalatWorkbook& e) {
        return e.alasan();
    }
    return QString();
}

// isi written to path and read in this process and through the reading process: when ditolak is
// given, both refuse it with a reason that holds it; otherwise both read it, and dibaca gets both.
void bacaKeduaJalan(const QString& path, const QByteArray& isi, const QString& ditolak, std::vector<Workbook>& dibaca)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(isi);
    f.close();
    for (const bool terpisah : {false, true}) {
        Workbook wb;
        const QString alasan = bacaDiSiniAtauTerpisah(path, terpisah, wb);
        if (!ditolak.isEmpty()) {
            QVERIFY2(alasan.contains(ditolak), qPrintable(alasan));
            continue;
        }
        QVERIFY2(alasan.isEmpty(), qPrintable(alasan));
        dibaca.push_back(std::move(wb));
    }
}

// A cell's number and its row's number in the forms files write them, and in the rarer forms the
// general conversion takes: each reads alike in this process and through the reading process.
void tst_Workbook::bentukNilaiSel_data()
{
    QTest::addColumn<QByteArray>("baris"); // a <row> of the sheet
    QTest::addColumn<int>("nomorBaris");   // 0-based row of the cell read
    QTest::addColumn<int>("kolom");
    QTest::addColumn<double>("angka");
    QTest::addColumn<QString>("ditolak"); // a part of the refusal; empty when the file reads
    const auto sel = [](const char* v) { return QByteArray("<row r=\"1\"><c r=\"B1\"><v>") + v + "</v></c></row>"; };
    QTest::newRow("bulat") << sel("1500") << 0 << 1 << 1500.0 << QString();
    QTest::newRow("negatif pecahan") << sel("-2.5") << 0 << 1 << -2.5 << QString();
    QTest::newRow("pecahan tak tepat") << sel("0.1") << 0 << 1 << 0.1 << QString();
    QTest::newRow("digit lebih dari double") << sel("3.14159265358979323846") << 0 << 1 << 3.141592653589793 << QString();
    QTest::newRow("23 digit") << sel("12345678901234567890123") << 0 << 1 << 1.2345678901234568e22 << QString();
    QTest::newRow("eksponen") << sel("1E+3") << 0 << 1 << 1000.0 << QString();
    QTest::newRow("eksponen negatif") << sel("25e-3") << 0 << 1 << 0.025 << QString();
    QTest::newRow("blank di sekitar") << sel(" 7 ") << 0 << 1 << 7.0 << QString();
    QTest::newRow("tanda plus") << sel("+5") << 0 << 1 << 5.0 << QString();
    QTest::newRow("tanpa nol di depan") << sel(".5") << 0 << 1 << 0.5 << QString();
    QTest::newRow("dua titik") << sel("1.5.5") << 0 << 0 << 0.0 << "angka tidak sah di sel B1";
    QTest::newRow("eksponen tanpa digit") << sel("1e") << 0 << 0 << 0.0 << "angka tidak sah di sel B1";
    QTest::newRow("heksadesimal") << sel("0x10") << 0 << 0 << 0.0 << "angka tidak sah di sel B1";
    QTest::newRow("koma") << sel("1,5") << 0 << 0 << 0.0 << "angka tidak sah di sel B1";
    QTest::newRow("tak hingga") << sel("INF") << 0 << 0 << 0.0 << "angka tidak sah di sel B1";
    QTest::newRow("NaN") << sel("NaN") << 0 << 0 << 0.0 << "angka tidak sah di sel B1";
    QTest::newRow("di luar double") << sel("1e309") << 0 << 0 << 0.0 << "angka tidak sah di sel B1";
    QTest::newRow("di luar double negatif") << sel("-1e309") << 0 << 0 << 0.0 << "angka tidak sah di sel B1";
    QTest::newRow("nomor baris dengan nol di depan")
        << QByteArray("<row r=\"00003\"><c><v>4</v></c></row>") << 2 << 0 << 4.0 << QString();
    QTest::newRow("nomor baris terlalu besar")
        << QByteArray("<row r=\"1048577\"><c><v>4</v></c></row>") << 0 << 0 << 0.0 << "nomor baris tidak sah";
    QTest::newRow("nomor baris 20 digit")
        << QByteArray("<row r=\"99999999999999999999\"><c><v>4</v></c></row>") << 0 << 0 << 0.0 << "nomor baris tidak sah";
    // An attribute is taken by its local name, the first of that name.
    QTest::newRow("alamat berprefiks lebih dulu")
        << QByteArray("<row r=\"1\"><c xmlns:x=\"x\" x:r=\"C1\" r=\"A1\"><v>9</v></c></row>") << 0 << 2 << 9.0 << QString();
}

void tst_Workbook::bentukNilaiSel()
{
    QFETCH(QByteArray, baris);
    QFETCH(int, nomorBaris);
    QFETCH(int, kolom);
    QFETCH(double, angka);
    QFETCH(QString, ditolak);
    std::vector<Workbook> dibaca;
    bacaKeduaJalan(dir_.filePath(QStringLiteral("bentuk.xlsx")), buatan::xlsx(baris), ditolak, dibaca);
    if (QTest::currentTestFailed())
        return;
    for (const Workbook& wb : dibaca) {
        const Lembar& l = wb.lembar.value(0);
        QCOMPARE(l.jumlahSel(), 1);
        QCOMPARE(int(l.sel(nomorBaris, kolom).jenis()), int(Sel::dariAngka(0).jenis()));
        QCOMPARE(l.sel(nomorBaris, kolom).angka(), angka);
    }
}

// The sheet part is read in pieces of 64 KiB: each construct here is cut at that edge, between
// sebelum and sesudah, and reads as if it had come whole (or is refused as it would be whole), in
// this process and through the reading process.
void tst_Workbook::xmlDiTepiPotongan_data()
{
    QTest::addColumn<QByteArray>("awal");    // bytes before the XML declaration (a byte order mark)
    QTest::addColumn<QByteArray>("sebelum"); // ends at the edge of the first piece
    QTest::addColumn<QByteArray>("sesudah");
    QTest::addColumn<QString>("isi");        // as ringkas() gives it
    QTest::addColumn<QString>("ditolak");    // a part of the refusal; empty when the file reads
    const QByteArray teks = "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>";
    const QByteArray akhirTeks = "</t></is></c></row>";
    const QString rusak = QStringLiteral("(bagian xl/worksheets/sheet1.xml rusak)");
    QTest::newRow("entitas terbelah") << QByteArray() << teks + "Gula &am" << "p; Teh" + akhirTeks
                                      << QStringLiteral("1:Gula & Teh") << QString();
    QTest::newRow("referensi heksadesimal terbelah") << QByteArray() << teks + "Kopi &#x4" << "1;" + akhirTeks
                                                     << QStringLiteral("1:Kopi A") << QString();
    QTest::newRow("referensi desimal terbelah") << QByteArray() << teks + "&#23" << "47;" + akhirTeks
                                                << QStringLiteral("1:\u092b") << QString();
    QTest::newRow("UTF-8 dua byte terbelah") << QByteArray() << teks + "Caf\xC3" << "\xA9" + akhirTeks
                                             << QStringLiteral("1:Caf\u00e9") << QString();
    QTest::newRow("UTF-8 empat byte terbelah") << QByteArray() << teks + "Teh \xF0\x9F" << "\x8D\xB5" + akhirTeks
                                               << QStringLiteral("1:Teh \U0001F375") << QString();
    QTest::newRow("CRLF terbelah") << QByteArray() << teks + "baris satu\r" << "\nbaris dua\rtiga" + akhirTeks
                                   << QStringLiteral("1:baris satu\nbaris dua\ntiga") << QString();
    QTest::newRow("tag terbelah di atribut") << QByteArray() << QByteArray("<row r=\"1\"><c r=\"B1\" t=\"inline")
                                             << QByteArray("Str\"><is><t>x</t></is></c></row>") << QStringLiteral("0:|1:x") << QString();
    QTest::newRow("CDATA terbelah") << QByteArray() << teks + "<![CDATA[<b>&amp;]" << "] ]]>" + akhirTeks
                                    << QStringLiteral("1:<b>&amp;]] ") << QString();
    QTest::newRow("komentar di dalam sel") << QByteArray() << QByteArray("<row r=\"1\"><c r=\"A1\"><!-- catatan <c> -")
                                           << QByteArray("-><v>4<!---->2</v></c></row>")
                                           << QStringLiteral("2:42") << QString();
    QTest::newRow("awalan namespace lain")
        << QByteArray() << QByteArray("<x:row r=\"1\"><x:c r=\"A1\" t=\"inlineStr\"><x:is><x:t>Beras</x:t></x:is></x")
        << QByteArray(":c><x:c r=\"B1\"><x:v>7</x:v></x:c></x:row>") << QStringLiteral("1:Beras|2:7") << QString();
    QTest::newRow("instruksi pemrosesan") << QByteArray() << QByteArray("<?mso-application progid=\"Excel.She") << "et\"?>" + teks + "a" + akhirTeks
                                          << QStringLiteral("1:a") << QString();
    QTest::newRow("xml:space dan blank") << QByteArray() << QByteArray("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t xml:space=\"preserve\">  Te")
                                         << QByteArray("h </t></is></c></row>") << QStringLiteral("1:  Teh ") << QString();
    QTest::newRow("tanda urutan byte") << QByteArray("\xEF\xBB\xBF") << teks + "Gar" << "am" + akhirTeks << QStringLiteral("1:Garam") << QString();
    QTest::newRow("entitas tidak dikenal") << QByteArray() << teks + "&nb" << "sp;" + akhirTeks << QString() << rusak;
    QTest::newRow("referensi ke karakter nol") << QByteArray() << teks + "&#x" << "0;" + akhirTeks << QString() << rusak;
    QTest::newRow("UTF-8 tidak sah") << QByteArray() << teks + "\xC3" << "(" + akhirTeks << QString() << rusak;
    QTest::newRow("deklarasi tipe dokumen") << QByteArray() << QByteArray("<!DOC") << QByteArray("TYPE x [<!ENTITY a \"b\">]>") << QString() << rusak;
    QTest::newRow("tag penutup tidak cocok") << QByteArray() << teks + "x</" << QByteArray("tt></is></c></row>") << QString() << rusak;
}

void tst_Workbook::xmlDiTepiPotongan()
{
    QFETCH(QByteArray, awal);
    QFETCH(QByteArray, sebelum);
    QFETCH(QByteArray, sesudah);
    QFETCH(QString, isi);
    QFETCH(QString, ditolak);
    const QByteArray kepala = awal + "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<worksheet xmlns=\"http://schemas."
                              "openxmlformats.org/spreadsheetml/2006/main\" xmlns:x=\"http://schemas.openxmlformats.org/"
                              "spreadsheetml/2006/main\"><sheetData>";
    const qsizetype isian = (1 << 16) - kepala.size() - sebelum.size();
    QVERIFY(isian > 0);
    QList<buatan::EntriZip> e = buatan::paketSatuLembar();
    e.append({QStringLiteral("xl/worksheets/sheet1.xml"),
              kepala + QByteArray(isian, ' ') + sebelum + sesudah + "</sheetData></worksheet>", {}});
    std::vector<Workbook> dibaca;
    bacaKeduaJalan(dir_.filePath(QStringLiteral("tepi.xlsx")), buatan::zip(e), ditolak, dibaca);
    for (const Workbook& wb : dibaca)
        QCOMPARE(ringkas(wb.lembar.value(0)), isi);
}

// What the XML reader hands on does not depend on where its pieces end.
void tst_Workbook::pemindaiSamaDiSetiapPotongan()
{
    struct Jejak : wp::workbook::PemindaiXml::Penerima {
        std::string isi;
        void elemenMulai(std::string_view nama, const std::vector<wp::workbook::AtributXml>& a) override
        {
            isi += "<" + std::string(nama);
            for (const wp::workbook::AtributXml& x : a)
                isi += " " + std::string(x.nama) + "=[" + std::string(x.nilai) + "]";
            isi += ">";
        }
        void elemenAkhir(std::string_view nama) override { isi += "</" + std::string(nama) + ">"; }
        void data(std::string_view s) override { isi += "{" + std::string(s) + "}"; }
    };
    const QByteArray dokumen =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n<!-- awal -->"
        "<x:sst xmlns:x=\"u\" count='2'><x:si><x:t xml:space=\"preserve\">a &amp; b\r\n&#x1F375;&#233;\xC3\xA9</x:t></x:si>"
        "<x:si><x:r><x:t><![CDATA[<c>\r\n]]]]></x:t></x:r><?pi isi?><x:rPh><x:t>fonetik</x:t></x:rPh></x:si>"
        "<x:si b=\"1\r\n2\t3&#10;&lt;\" c = 'd' /></x:sst>\n<!-- akhir -->\n";
    const auto baca = [&](qsizetype potong) {
        Jejak j;
        wp::workbook::PemindaiXml xml(j);
        auto h = wp::workbook::PemindaiXml::Hasil::Lanjut;
        for (qsizetype i = 0; i < dokumen.size() && h == wp::workbook::PemindaiXml::Hasil::Lanjut; i += potong)
            h = xml.terima(dokumen.constData() + i, size_t(std::min(potong, dokumen.size() - i)));
        if (h == wp::workbook::PemindaiXml::Hasil::Lanjut)
            h = xml.selesai();
        return std::make_pair(int(h), j.isi);
    };
    const auto utuh = baca(dokumen.size());
    QCOMPARE(utuh.first, int(wp::workbook::PemindaiXml::Hasil::Selesai));
    QCOMPARE(QString::fromStdString(utuh.second),
             QStringLiteral("<x:sst xmlns:x=[u] count=[2]><x:si><x:t xml:space=[preserve]>{a & b\n\U0001F375\u00e9\u00e9}</x:t></x:si>"
                            "<x:si><x:r><x:t>{<c>\n]]}</x:t></x:r><x:rPh><x:t>{fonetik}</x:t></x:rPh></x:si>"
                            "<x:si b=[1 2 3\n<] c=[d]></x:si></x:sst>"));
    for (qsizetype potong = 1; potong < 40; ++potong) {
        const auto sebagian = baca(potong);
        QCOMPARE(sebagian.first, utuh.first);
        // Texts may come in more pieces; joined, they are the same.
        QString a = QString::fromStdString(sebagian.second).replace(QLatin1String("}{"), QString());
        QCOMPARE(a, QString::fromStdString(utuh.second));
    }
}

QTEST_GUILESS_MAIN(tst_Workbook)
#include "tst_Workbook.moc"
