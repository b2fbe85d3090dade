// The legacy .xls reader over freexl, which gives texts in UTF-8 and dates as "YYYY-MM-DD" texts.
#include "platform/workbook/Workbook.h"

#include <QDebug>
#include <QFile>

#include <freexl.h>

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

Workbook bacaXls(const QString& path)
{
    if (!QFile::exists(path))
        throw GalatWorkbook(QStringLiteral("File tidak ditemukan: ") + path);
    const QString awalan =
        QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path + QStringLiteral(" (");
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

    Workbook wb;
    for (unsigned int i = 0; i < jumlah; ++i) {
        Lembar l;
        const char* nama = nullptr;
        if (freexl_get_worksheet_name(p.h, static_cast<unsigned short>(i), &nama) == FREEXL_OK && nama)
            l.nama = QString::fromUtf8(nama);
        if ((rc = freexl_select_active_worksheet(p.h, static_cast<unsigned short>(i))) != FREEXL_OK)
            throw GalatWorkbook(awalan + sebab(rc) + QLatin1Char(')'));
        unsigned int baris = 0;
        unsigned short kolom = 0;
        if ((rc = freexl_worksheet_dimensions(p.h, &baris, &kolom)) != FREEXL_OK)
            throw GalatWorkbook(awalan + sebab(rc) + QLatin1Char(')'));
        for (unsigned int r = 0; r < baris; ++r) {
            QList<Sel> isi;
            for (unsigned short c = 0; c < kolom; ++c) {
                FreeXL_CellValue v;
                if ((rc = freexl_get_cell_value(p.h, r, c, &v)) != FREEXL_OK)
                    throw GalatWorkbook(awalan + sebab(rc) + QLatin1Char(')'));
                Sel s;
                switch (v.type) {
                case FREEXL_CELL_INT:
                    s = Sel::dariAngka(v.value.int_value);
                    break;
                case FREEXL_CELL_DOUBLE:
                    s = Sel::dariAngka(v.value.double_value);
                    break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                    if (v.value.text_value && *v.value.text_value)
                        s = Sel::dariTeks(QString::fromUtf8(v.value.text_value));
                    break;
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME:
                    if (v.value.text_value)
                        s = Sel::dariTanggal(bacaWaktuXls(v.value.text_value, v.type));
                    break;
                default:
                    break;
                }
                isi.append(s);
            }
            while (!isi.isEmpty() && isi.last().isKosong())
                isi.removeLast();
            l.baris.append(isi);
        }
        while (!l.baris.isEmpty() && l.baris.last().isEmpty())
            l.baris.removeLast();
        wb.lembar.append(std::move(l));
    }
    return wb;
}

}  // namespace wp::workbook
