// The legacy .xls reader over freexl, which gives texts in UTF-8 and dates as "YYYY-MM-DD" texts.
// The library lays out every sheet's declared grid and has faults of its own that a crafted file
// reaches, so a file goes to it only after our own check of its structure (periksaXls), and the shop's
// windows read an .xls only in the reading process.
#include "platform/workbook/Workbook.h"

#include <QtEndian>

#include <QDebug>
#include <QFile>

#include <freexl.h>

#include <algorithm>
#include <functional>
#include <vector>

namespace wp::workbook {

namespace {

QString sebab(int rc)
{
    switch (rc) {
    case FREEXL_FILE_NOT_FOUND:
        return QStringLiteral("file tidak ditemukan");
    case FREEXL_INSUFFICIENT_MEMORY:
        return QStringLiteral("memori tidak cukup");
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
        return QStringLiteral("tidak ada workbook di dalam file");
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER:
        return QStringLiteral("kode huruf tidak dikenal");
    case FREEXL_CRAFTED_FILE:
        return QStringLiteral("file rusak berat");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
    case FREEXL_CFBF_EMPTY_FAT_CHAIN:
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
    case FREEXL_INVALID_MINI_STREAM:
    case FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY:
        return QStringLiteral("struktur file .xls rusak atau terpotong");
    default:
        // The library's own number is for the log; the message says what the owner can act on.
        qWarning().noquote() << "freexl: kode" << rc;
        return QStringLiteral("isi file rusak");
    }
}

class Pegangan {
public:
    const void* h = nullptr;
    ~Pegangan()
    {
        if (h)
            freexl_close(h);
    }
};

QDateTime bacaWaktuXls(const char* teks, int jenis)
{
    const QString t = QString::fromLatin1(teks);
    if (jenis == FREEXL_CELL_DATE)
        return QDateTime(QDate::fromString(t, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
    if (jenis == FREEXL_CELL_DATETIME)
        return QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // A time alone sits on Excel's day 0.
    return QDateTime(QDate(1899, 12, 30), QTime::fromString(t, QStringLiteral("HH:mm:ss")));
}

}  // namespace

namespace {

quint16 u16(const QByteArray& b, qint64 i)
{
    return qFromLittleEndian<quint16>(b.constData() + i);
}
quint32 u32(const QByteArray& b, qint64 i)
{
    return qFromLittleEndian<quint32>(b.constData() + i);
}

struct Rusak {
    QString alasan;
};

// A stream of the compound document gathered by its sector chain, every sector number checked and a
// chain that loops or runs past the file refused.
QByteArray rantai(const QByteArray& isi, const std::vector<quint32>& fat, quint32 mulai, qint64 besar,
                  qint64 ukuranSektor, const std::function<qint64(quint32)>& posisi)
{
    QByteArray hasil;
    if (besar < 0 || besar > isi.size() * 2 + (1 << 20))
        throw Rusak{QStringLiteral("struktur file .xls rusak atau terpotong")};
    hasil.reserve(qsizetype(besar));
    quint32 s = mulai;
    size_t langkah = 0;
    while (hasil.size() < besar) {
        if (s >= fat.size() || ++langkah > fat.size())
            throw Rusak{QStringLiteral("struktur file .xls rusak atau terpotong")};
        const qint64 pos = posisi(s);
        if (pos < 0 || pos + ukuranSektor > isi.size())
            throw Rusak{QStringLiteral("struktur file .xls rusak atau terpotong")};
        hasil.append(isi.constData() + pos, qsizetype(std::min<qint64>(ukuranSektor, besar - hasil.size())));
        s = fat[s];
    }
    return hasil;
}

QByteArray streamWorkbook(const QByteArray& isi)
{
    const QString rusak = QStringLiteral("struktur file .xls rusak atau terpotong");
    if (isi.size() < 512 || isi.left(8) != QByteArray::fromHex("D0CF11E0A1B11AE1"))
        throw Rusak{rusak};
    const quint16 pangkat = u16(isi, 30), pangkatMini = u16(isi, 32);
    if ((pangkat != 9 && pangkat != 12) || pangkatMini != 6)
        throw Rusak{rusak};
    const qint64 ukuran = qint64(1) << pangkat;
    const auto posisi = [ukuran](quint32 s) { return (qint64(s) + 1) * ukuran; };
    const qint64 jumlahSektor = isi.size() / ukuran;
    const quint32 sektorFat = u32(isi, 44), dirAwal = u32(isi, 48), cutoff = u32(isi, 56);
    const quint32 miniFatAwal = u32(isi, 60), jumlahMiniFat = u32(isi, 64);
    quint32 difat = u32(isi, 68), jumlahDifat = u32(isi, 72);
    if (sektorFat > jumlahSektor || jumlahDifat > jumlahSektor || jumlahMiniFat > jumlahSektor)
        throw Rusak{rusak};
    // The FAT's sectors: 109 named in the header, the rest in the DIFAT chain.
    std::vector<quint32> letakFat;
    for (int i = 0; i < 109 && letakFat.size() < sektorFat; ++i)
        letakFat.push_back(u32(isi, 76 + i * 4));
    for (quint32 n = 0; n < jumlahDifat && letakFat.size() < sektorFat; ++n) {
        const qint64 pos = posisi(difat);
        if (difat >= 0xFFFFFFFA || pos + ukuran > isi.size())
            throw Rusak{rusak};
        for (qint64 i = 0; i + 4 < ukuran && letakFat.size() < sektorFat; i += 4)
            letakFat.push_back(u32(isi, pos + i));
        difat = u32(isi, pos + ukuran - 4);
    }
    if (letakFat.size() < sektorFat)
        throw Rusak{rusak};
    std::vector<quint32> fat;
    for (const quint32 s : letakFat) {
        const qint64 pos = posisi(s);
        if (s >= 0xFFFFFFFA || pos + ukuran > isi.size())
            throw Rusak{rusak};
        for (qint64 i = 0; i < ukuran; i += 4)
            fat.push_back(u32(isi, pos + i));
    }
    // The directory: its length is its chain's; every entry is 128 bytes.
    QByteArray dir;
    {
        quint32 s = dirAwal;
        size_t langkah = 0;
        while (s < 0xFFFFFFFA) {
            if (s >= fat.size() || ++langkah > fat.size() || posisi(s) + ukuran > isi.size())
                throw Rusak{rusak};
            dir.append(isi.constData() + posisi(s), qsizetype(ukuran));
            s = fat[s];
        }
    }
    qint64 akar = -1, buku = -1;
    for (qint64 i = 0; i + 128 <= dir.size(); i += 128) {
        const quint16 panjang = std::min<quint16>(u16(dir, i + 64), 64);
        QString nama;
        for (int j = 0; j + 2 <= panjang - 2; j += 2)
            nama += QChar(u16(dir, i + j));
        const quint8 jenis = quint8(dir[qsizetype(i + 66)]);
        if (jenis == 5 && akar < 0)
            akar = i;
        else if (jenis == 2 && buku < 0 &&
                 (nama.compare(QLatin1String("Workbook"), Qt::CaseInsensitive) == 0 ||
                  nama.compare(QLatin1String("Book"), Qt::CaseInsensitive) == 0))
            buku = i;
    }
    if (buku < 0)
        throw Rusak{QStringLiteral("tidak ada workbook di dalam file")};
    const quint32 mulai = u32(dir, buku + 116);
    const qint64 besar = qint64(u32(dir, buku + 120));
    if (besar >= cutoff) {
        return rantai(isi, fat, mulai, besar, ukuran, posisi);
    }
    // A small stream lies in the mini stream (the root entry's), in 64-byte sectors.
    if (akar < 0)
        throw Rusak{rusak};
    const QByteArray mini = rantai(isi, fat, u32(dir, akar + 116), qint64(u32(dir, akar + 120)), ukuran, posisi);
    const QByteArray mentahMiniFat = rantai(isi, fat, miniFatAwal, qint64(jumlahMiniFat) * ukuran, ukuran, posisi);
    std::vector<quint32> miniFat;
    for (qint64 i = 0; i + 4 <= mentahMiniFat.size(); i += 4)
        miniFat.push_back(u32(mentahMiniFat, i));
    return rantai(mini, miniFat, mulai, besar, 64, [](quint32 s) { return qint64(s) * 64; });
}

}  // namespace

QString periksaXls(const QByteArray& isi)
{
    try {
        const QByteArray w = streamWorkbook(isi);
        int lembar = 0;
        qint64 total = 0;
        for (qint64 i = 0; i + 4 <= w.size();) {
            const quint16 jenis = u16(w, i), panjang = u16(w, i + 2);
            if (i + 4 + panjang > w.size())
                break;  // the end of a stream padded to its sectors
            const qint64 d = i + 4;
            if (jenis == 0x0085 && ++lembar > kLembarMaks)
                return QStringLiteral("lebih dari %1 sheet").arg(kLembarMaks);
            if (jenis == 0x0200 && (panjang == 14 || panjang == 10)) {
                // DIMENSIONS: the first row, the row after the last, the first column, the column after
                // the last (BIFF8 counts rows in 32 bits, BIFF5 in 16).
                const qint64 baris = panjang == 14 ? qint64(u32(w, d + 4)) : qint64(u16(w, d + 2));
                const qint64 kolom = panjang == 14 ? qint64(u16(w, d + 10)) : qint64(u16(w, d + 6));
                if (baris > 0 && kolom == 0)
                    return QStringLiteral("sheet menyebut %1 baris tanpa kolom").arg(baris);
                if (baris > 65536 || kolom > 256)
                    return QStringLiteral("ukuran sheet yang tertulis di luar format .xls");
                total += baris * kolom;
                if (total > kXlsSelMaks)
                    return QStringLiteral("ukuran sheet yang tertulis terlalu besar (%1 sel)").arg(baris * kolom);
            }
            i = d + panjang;
        }
    } catch (const Rusak& r) {
        return r.alasan;
    } catch (const std::bad_alloc&) {
        return QStringLiteral("memori tidak cukup untuk memeriksanya");
    }
    return QString();
}

void bacaXlsKe(const QString& path, PenerimaWorkbook& ke)
{
    if (!QFile::exists(path))
        throw GalatWorkbook(QStringLiteral("File tidak ditemukan: ") + path);
    const QString awalan =
        QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path + QStringLiteral(" (");
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw GalatWorkbook(QStringLiteral("File tidak bisa dibuka: ") + path + QStringLiteral(" (") +
                                f.errorString() + QLatin1Char(')'));
        if (f.size() > (256LL << 20))
            throw GalatWorkbook(awalan + QStringLiteral("file .xls terlalu besar)"));
        const QString alasan = periksaXls(f.readAll());
        if (!alasan.isEmpty())
            throw GalatWorkbook(awalan + alasan + QLatin1Char(')'));
    }
    Pegangan p;
    int rc = freexl_open(QFile::encodeName(path).constData(), &p.h);
    if (rc != FREEXL_OK) {
        if (p.h) {
            freexl_close(p.h);
            p.h = nullptr;
        }
        throw GalatWorkbook(awalan + sebab(rc) + QLatin1Char(')'));
    }
    unsigned int terlindung = 0;
    if (freexl_get_info(p.h, FREEXL_BIFF_PASSWORD, &terlindung) == FREEXL_OK &&
        terlindung == FREEXL_BIFF_OBFUSCATED)
        throw GalatWorkbook(QStringLiteral("File Excel dilindungi password: ") + path);
    unsigned int jumlah = 0;
    if ((rc = freexl_get_info(p.h, FREEXL_BIFF_SHEET_COUNT, &jumlah)) != FREEXL_OK)
        throw GalatWorkbook(awalan + sebab(rc) + QLatin1Char(')'));
    if (jumlah > unsigned(kLembarMaks))
        throw GalatWorkbook(awalan + QStringLiteral("lebih dari %1 sheet)").arg(kLembarMaks));

    for (unsigned int i = 0; i < jumlah; ++i) {
        QString namaLembar;
        const char* nama = nullptr;
        if (freexl_get_worksheet_name(p.h, static_cast<unsigned short>(i), &nama) == FREEXL_OK && nama)
            namaLembar = QString::fromUtf8(nama);
        if ((rc = freexl_select_active_worksheet(p.h, static_cast<unsigned short>(i))) != FREEXL_OK)
            throw GalatWorkbook(awalan + sebab(rc) + QLatin1Char(')'));
        ke.lembar(namaLembar);
        unsigned int baris = 0;
        unsigned short kolom = 0;
        if ((rc = freexl_worksheet_dimensions(p.h, &baris, &kolom)) != FREEXL_OK)
            throw GalatWorkbook(awalan + sebab(rc) + QLatin1Char(')'));
        for (unsigned int r = 0; r < baris; ++r) {
            if ((r & 0x3FF) == 0 && baris > 0)
                ke.kemajuan(int((qint64(i) * 1000 + qint64(r) * 1000 / baris) / std::max(1u, jumlah)));
            for (unsigned short c = 0; c < kolom; ++c) {
                FreeXL_CellValue v;
                if ((rc = freexl_get_cell_value(p.h, r, c, &v)) != FREEXL_OK)
                    throw GalatWorkbook(awalan + sebab(rc) + QLatin1Char(')'));
                switch (v.type) {
                case FREEXL_CELL_INT:
                    ke.angka(int(r), c, v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    ke.angka(int(r), c, v.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    if (v.value.text_value && *v.value.text_value)
                        ke.teks(int(r), c, QString::fromUtf8(v.value.text_value));
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (v.value.text_value) {
                        const QDateTime w = bacaWaktuXls(v.value.text_value, v.type);
                        if (w.isValid())
                            ke.tanggal(int(r), c, w);
                    }
                    break;
                default:
                    break;
                }
            }
        }
    }
}

}  // namespace wp::workbook
