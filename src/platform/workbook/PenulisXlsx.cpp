// The .xlsx writer over libxlsxwriter. Cells are kept until simpan(), so a refused sheet name or a
// failing write is reported once, and no half file is left behind.
#include "platform/workbook/Workbook.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>

namespace wp::workbook {

namespace {

constexpr int batasTeks = 32767;       // Excel's longest cell text
constexpr double lebarMinimum = 8.43;  // Excel's default column width
constexpr double lebarMaksimum = 100;

struct DataLembar {
    QString nama;
    QMap<QPair<int, int>, Sel> sel;
    QMap<int, double> lebar;
    QMap<QPair<int, int>, GayaSel> gaya;
};

// One format per look and number format, made once per workbook.
class Format {
public:
    explicit Format(lxw_workbook* wb) : wb_(wb) {}
    lxw_format* untuk(const GayaSel* gaya, const char* angka)
    {
        const QString kunci = QStringLiteral("%1|%2|%3")
                                  .arg(gaya && gaya->tebal ? 1 : 0)
                                  .arg(gaya && gaya->warna ? qint64(*gaya->warna) : -1)
                                  .arg(QLatin1String(angka ? angka : ""));
        if (!gaya && !angka)
            return nullptr;
        lxw_format*& f = ada_[kunci];
        if (!f) {
            f = workbook_add_format(wb_);
            if (angka)
                format_set_num_format(f, angka);
            if (gaya && gaya->tebal)
                format_set_bold(f);
            if (gaya && gaya->warna)
                format_set_font_color(f, lxw_color_t(*gaya->warna));
        }
        return f;
    }

private:
    lxw_workbook* wb_;
    QMap<QString, lxw_format*> ada_;
};

QString cekNamaLembar(const QString& nama, const QList<DataLembar>& ada)
{
    if (nama.trimmed().isEmpty())
        return QStringLiteral("Nama sheet tidak boleh kosong");
    if (nama.size() > 31)
        return QStringLiteral("Nama sheet paling banyak 31 karakter: ") + nama;
    for (const QChar c : nama)
        if (QStringLiteral("[]:*?/\\").contains(c))
            return QStringLiteral("Nama sheet tidak boleh memuat []:*?/\\ : ") + nama;
    if (nama.startsWith(QLatin1Char('\'')) || nama.endsWith(QLatin1Char('\'')))
        return QStringLiteral("Nama sheet tidak boleh diawali atau diakhiri tanda petik: ") + nama;
    for (const DataLembar& l : ada)
        if (l.nama.compare(nama, Qt::CaseInsensitive) == 0)
            return QStringLiteral("Nama sheet sudah dipakai: ") + nama;
    return QString();
}

// The library's reason in Indonesian; its own English text goes to the log.
QString teksGalat(lxw_error e)
{
    qWarning().noquote() << "libxlsxwriter:" << QString::fromUtf8(lxw_strerror(e));
    switch (e) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return QStringLiteral("memori tidak cukup");
    case LXW_ERROR_CREATING_XLSX_FILE:
        return QStringLiteral("file tidak bisa dibuat di folder itu, periksa izin tulisnya");
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return QStringLiteral("file sementara tidak bisa dibuat atau dibaca");
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return QStringLiteral("isi file tidak bisa ditulis, mungkin disk penuh");
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return QStringLiteral("teks terlalu panjang untuk satu sel");
    default:
        return QStringLiteral("kesalahan penulis Excel nomor %1").arg(int(e));
    }
}

}  // namespace

struct PenulisXlsx::Data {
    QString path;
    QList<DataLembar> lembar;
};

PenulisXlsx::PenulisXlsx(const QString& path) : d_(std::make_unique<Data>())
{
    d_->path = path;
}

PenulisXlsx::~PenulisXlsx() = default;

int PenulisXlsx::tambahLembar(const QString& nama)
{
    const QString salah = cekNamaLembar(nama, d_->lembar);
    if (!salah.isEmpty())
        throw GalatWorkbook(salah);
    d_->lembar.append({nama, {}, {}, {}});
    return int(d_->lembar.size()) - 1;
}

void PenulisXlsx::tulis(int lembar, int baris, int kolom, const Sel& sel)
{
    if (lembar < 0 || lembar >= d_->lembar.size())
        throw GalatWorkbook(QStringLiteral("Sheet tidak ada"));
    // Excel's grid: 1,048,576 rows and 16,384 columns.
    if (baris < 0 || baris >= 1048576 || kolom < 0 || kolom >= 16384)
        throw GalatWorkbook(QStringLiteral("Sel di luar batas lembar Excel"));
    auto& isi = d_->lembar[lembar].sel;
    if (sel.isKosong())
        isi.remove({baris, kolom});
    else
        isi.insert({baris, kolom}, sel);
}

void PenulisXlsx::lebarKolom(int lembar, int kolom, double lebar)
{
    if (lembar < 0 || lembar >= d_->lembar.size() || kolom < 0 || kolom >= 16384)
        throw GalatWorkbook(QStringLiteral("Kolom tidak ada"));
    d_->lembar[lembar].lebar.insert(kolom, lebar);
}

void PenulisXlsx::gaya(int lembar, int baris, int kolomAwal, int kolomAkhir, const GayaSel& gaya)
{
    if (lembar < 0 || lembar >= d_->lembar.size())
        throw GalatWorkbook(QStringLiteral("Sheet tidak ada"));
    if (baris < 0 || baris >= 1048576 || kolomAwal < 0 || kolomAkhir >= 16384 || kolomAwal > kolomAkhir)
        throw GalatWorkbook(QStringLiteral("Sel di luar batas lembar Excel"));
    for (int c = kolomAwal; c <= kolomAkhir; ++c)
        d_->lembar[lembar].gaya.insert({baris, c}, gaya);
}

void PenulisXlsx::lebarMenurutIsi(int lembar)
{
    if (lembar < 0 || lembar >= d_->lembar.size())
        throw GalatWorkbook(QStringLiteral("Sheet tidak ada"));
    DataLembar& l = d_->lembar[lembar];
    QMap<int, double> terlebar;
    for (auto it = l.sel.cbegin(); it != l.sel.cend(); ++it) {
        double& w = terlebar[it.key().second];
        w = std::max(w, perkiraanLebar(it.value()));
    }
    // A little room beside the text, as Excel's own fit leaves.
    for (auto it = terlebar.cbegin(); it != terlebar.cend(); ++it)
        l.lebar.insert(it.key(), std::clamp(it.value() + 1.5, lebarMinimum, lebarMaksimum));
}

void PenulisXlsx::simpan()
{
    const QFileInfo info(d_->path);
    if (d_->path.isEmpty() || !info.dir().exists())
        throw GalatWorkbook(QStringLiteral("Folder tujuan tidak ada: ") + info.absolutePath());
    if (d_->lembar.isEmpty())
        throw GalatWorkbook(QStringLiteral("Workbook tanpa sheet tidak bisa disimpan"));

    // Written beside the target first, so a failure never leaves half a file under the real name.
    const QString sementara = d_->path + QStringLiteral(".menulis");
    QFile::remove(sementara);
    const QByteArray nama = QFile::encodeName(sementara);
    lxw_workbook* wb = workbook_new(nama.constData());
    if (!wb)
        throw GalatWorkbook(QStringLiteral("Workbook tidak bisa dibuat: ") + d_->path);

    Format format(wb);

    QString galat;
    for (const DataLembar& l : std::as_const(d_->lembar)) {
        const QByteArray namaLembar = l.nama.toUtf8();
        lxw_worksheet* ws = workbook_add_worksheet(wb, namaLembar.constData());
        if (!ws) {
            galat = QStringLiteral("Sheet tidak bisa dibuat: ") + l.nama;
            break;
        }
        for (auto it = l.lebar.cbegin(); it != l.lebar.cend(); ++it)
            worksheet_set_column(ws, lxw_col_t(it.key()), lxw_col_t(it.key()), it.value(), nullptr);
        // A styled cell without content is written blank with its look.
        for (auto it = l.gaya.cbegin(); it != l.gaya.cend() && galat.isEmpty(); ++it) {
            if (l.sel.contains(it.key()))
                continue;
            const lxw_error e = worksheet_write_blank(ws, lxw_row_t(it.key().first), lxw_col_t(it.key().second),
                                                      format.untuk(&it.value(), nullptr));
            if (e != LXW_NO_ERROR)
                galat = QStringLiteral("Sel tidak bisa ditulis: ") + teksGalat(e);
        }
        for (auto it = l.sel.cbegin(); it != l.sel.cend() && galat.isEmpty(); ++it) {
            const auto r = lxw_row_t(it.key().first);
            const auto c = lxw_col_t(it.key().second);
            const Sel& s = it.value();
            const auto g = l.gaya.constFind(it.key());
            const GayaSel* gaya = g == l.gaya.cend() ? nullptr : &g.value();
            lxw_format* biasa = format.untuk(gaya, nullptr);
            lxw_error e = LXW_NO_ERROR;
            switch (s.jenis()) {
            case Sel::Jenis::Teks: {
                const QByteArray t = s.teks().left(batasTeks).toUtf8();
                if (!t.isEmpty())
                    e = worksheet_write_string(ws, r, c, t.constData(), biasa);
                break;
            }
            case Sel::Jenis::Angka:
                if (std::isfinite(s.angka()))
                    e = worksheet_write_number(ws, r, c, s.angka(), biasa);
                break;
            case Sel::Jenis::Tanggal: {
                const QDateTime w = s.waktu();
                const QDate d = w.date();
                const QTime j = w.time();
                if (d.year() < 1900 || d.year() > 9999) {
                    // Excel has no dates outside these years: the date goes in as its text.
                    const QByteArray t = s.teks().toUtf8();
                    e = worksheet_write_string(ws, r, c, t.constData(), biasa);
                    break;
                }
                lxw_datetime dt{d.year(), d.month(),  d.day(),
                                j.hour(), j.minute(), j.second() + j.msec() / 1000.0};
                e = worksheet_write_datetime(ws, r, c, &dt,
                                             format.untuk(gaya, j == QTime(0, 0) ? "dd-mm-yyyy" : "dd-mm-yyyy hh:mm:ss"));
                break;
            }
            case Sel::Jenis::Kosong:
                break;
            }
            if (e != LXW_NO_ERROR)
                galat = QStringLiteral("Sel tidak bisa ditulis: ") + teksGalat(e);
        }
        if (!galat.isEmpty())
            break;
    }
    const lxw_error tutup = workbook_close(wb);  // frees the workbook whatever happened
    if (galat.isEmpty() && tutup != LXW_NO_ERROR)
        galat = QStringLiteral("File tidak bisa disimpan: ") + d_->path + QStringLiteral(" (") +
                teksGalat(tutup) + QLatin1Char(')');
    if (galat.isEmpty() && QFile::exists(d_->path) && !QFile::remove(d_->path))
        galat = QStringLiteral("File lama tidak bisa diganti: ") + d_->path;
    if (galat.isEmpty() && !QFile::rename(sementara, d_->path))
        galat = QStringLiteral("File tidak bisa disimpan: ") + d_->path;
    if (!galat.isEmpty()) {
        QFile::remove(sementara);
        throw GalatWorkbook(galat);
    }
}

}  // namespace wp::workbook
