// The .xlsx writer over libxlsxwriter. Cells are kept until simpan(), so a refused sheet name or a
// failing write is reported once, and no half file is left behind.
#include "platform/workbook/Workbook.h"

#include "platform/system/FileAman.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace wp::workbook {

namespace {

// Keeps sheets of cells, column widths and looks in memory and turns them into an .xlsx only in
// simpan(). tambahLembar() hands out the index by which the other calls reach a sheet's maps, so a
// sheet has to be added before anything is put in it. simpan() checks the folder and encodes the
// texts, then replays the maps into libxlsxwriter from a callback that fills a temporary file.
// Refusals and write failures reach the caller as GalatWorkbook.
constexpr int batasTeks = 32767;       // Excel's longest cell text
constexpr double lebarMinimum = 8.43;  // Excel's default column width
constexpr double lebarMaksimum = 100;

// Keys of sel and gaya are (row, column) from 0, so the maps run row by row and a second insert at
// one place replaces the first. The two are independent: a place may have a look without content,
// or content without a look.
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
    // Null means neither a look nor a number format, which libxlsxwriter takes as its default
    // format.
    lxw_format* untuk(const GayaSel* gaya, const char* angka)
    {
        // Bold in colour 0xFF0000 without a number format gives "1|16711680|". No colour is -1,
        // which keeps it apart from black, 0. The number format is filled in last, so a "%" in it
        // is not taken for a placeholder.
        const QString kunci = QStringLiteral("%1|%2|%3")
                                  .arg(gaya && gaya->tebal ? 1 : 0)
                                  .arg(gaya && gaya->warna ? qint64(*gaya->warna) : -1)
                                  .arg(QLatin1String(angka ? angka : ""));
        if (!gaya && !angka)
            return nullptr;
        // A new key gets a null entry, and the reference lets the format made below land in the
        // map itself.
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
    // Borrowed: the formats belong to this workbook and go with it in workbook_close(), so none
    // may be used after that.
    lxw_workbook* wb_;
    QMap<QString, lxw_format*> ada_;
};

// Returns the message to show, or an empty string when the name can be used.
QString cekNamaLembar(const QString& nama, const QList<DataLembar>& ada)
{
    if (nama.trimmed().isEmpty())
        return QStringLiteral("Nama sheet tidak boleh kosong");
    // The size is in UTF-16 units, so a character outside the basic plane, such as an emoji, takes
    // two of the 31.
    if (nama.size() > 31)
        return QStringLiteral("Nama sheet paling banyak 31 karakter: ") + nama;
    for (const QChar c : nama)
        if (QStringLiteral("[]:*?/\\").contains(c))
            return QStringLiteral("Nama sheet tidak boleh memuat []:*?/\\ : ") + nama;
    if (nama.startsWith(QLatin1Char('\'')) || nama.endsWith(QLatin1Char('\'')))
        return QStringLiteral("Nama sheet tidak boleh diawali atau diakhiri tanda petik: ") + nama;
    // Excel takes "Data" and "DATA" for the same sheet, hence the comparison without case.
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
    // A code without a text of its own still shows its number, so it can be looked up.
    default:
        return QStringLiteral("kesalahan penulis Excel nomor %1").arg(int(e));
    }
}

// A text as the format holds it: what looks like the format's own escape of a character
// ("_x0041_") has its "_" escaped ("_x005F_x0041_"), so that it reads back as it was written.
QString escapeTeks(const QString& t)
{
    if (!t.contains(QLatin1String("_x"), Qt::CaseInsensitive))
        return t;
    QString hasil;
    hasil.reserve(t.size() + 14);
    for (qsizetype i = 0; i < t.size(); ++i) {
        // The pattern is seven characters long; i + 6 must lie inside the text before its closing
        // "_" is looked at.
        if (t[i] == QLatin1Char('_') && i + 6 < t.size() && (t[i + 1] == QLatin1Char('x') || t[i + 1] == QLatin1Char('X')) &&
            t[i + 6] == QLatin1Char('_')) {
            bool heksa = true;
            // isxdigit() is defined only for unsigned char values and EOF, so a character beyond
            // ASCII is passed as 0, which is no hex digit.
            for (int j = 2; j < 6; ++j)
                heksa = heksa && isxdigit(t[i + j].unicode() < 128 ? int(t[i + j].unicode()) : 0);
            if (heksa) {
                // Only the "_" is replaced and the loop goes on at the "x", so a closing "_" can
                // itself open the next escape: "_x0041_x0042_" becomes
                // "_x005F_x0041_x005F_x0042_".
                hasil += QLatin1String("_x005F_");
                continue;
            }
        }
        hasil += t[i];
    }
    return hasil;
}

// Turns a place counted from 0 into the address a user sees, for the message about a text that is
// too long.
QString alamatSel(int baris, int kolom)
{
    QString k;
    // Column letters count in 26s without a zero digit, hence the c - 1. Column 27 starts with c =
    // 28 and gives "B", then c = 1 gives "A": "AB".
    for (int c = kolom + 1; c > 0; c = (c - 1) / 26)
        k.prepend(QChar(u'A' + (c - 1) % 26));
    return k + QString::number(baris + 1);
}

}  // namespace

struct PenulisXlsx::Data {
    QString path;
    QList<DataLembar> lembar;
};

PenulisXlsx::PenulisXlsx(const QString& path) : d_(std::make_unique<Data>())
{
    // The path is only stored; simpan() checks that its folder exists.
    d_->path = path;
}

// Defined here, where Data is a complete type, as the owning pointer needs that to delete it.
PenulisXlsx::~PenulisXlsx() = default;

// A bad name throws at once and adds nothing. The index returned counts from 0 in the order of
// adding, which is also the order of the sheets in the file.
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
    // An empty cell removes what was written there before, so this map holds no cells of kind
    // Kosong. A look set for the place stays.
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
    // The last width set for a column wins, whether it comes from here or from lebarMenurutIsi().
    d_->lembar[lembar].lebar.insert(kolom, lebar);
}

void PenulisXlsx::gaya(int lembar, int baris, int kolomAwal, int kolomAkhir, const GayaSel& gaya)
{
    if (lembar < 0 || lembar >= d_->lembar.size())
        throw GalatWorkbook(QStringLiteral("Sheet tidak ada"));
    // kolomAkhir is included in the range. With kolomAwal not above it, checking one end against
    // each edge of the grid bounds both columns.
    if (baris < 0 || baris >= 1048576 || kolomAwal < 0 || kolomAkhir >= 16384 || kolomAwal > kolomAkhir)
        throw GalatWorkbook(QStringLiteral("Sel di luar batas lembar Excel"));
    // The new look replaces the one a cell had; the two are not merged.
    for (int c = kolomAwal; c <= kolomAkhir; ++c)
        d_->lembar[lembar].gaya.insert({baris, c}, gaya);
}

// Measures the cells present at the time of the call, so it belongs after the tulis() calls. It
// overrides earlier widths of columns that hold cells and leaves the other columns alone. A widest
// text of 20 places gives 21.5, one of 3 is raised to 8.43 and one of 300 is cut to 100.
void PenulisXlsx::lebarMenurutIsi(int lembar)
{
    if (lembar < 0 || lembar >= d_->lembar.size())
        throw GalatWorkbook(QStringLiteral("Sheet tidak ada"));
    DataLembar& l = d_->lembar[lembar];
    QMap<int, double> terlebar;
    for (auto it = l.sel.cbegin(); it != l.sel.cend(); ++it) {
        // A column met for the first time starts at 0.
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

    // Every text as the file holds it, checked before a byte is written: one longer than a cell
    // holds is refused with its place, never cut unsaid.
    QList<QMap<QPair<int, int>, QByteArray>> teks;
    // teks gets one map per sheet in the same order as lembar, since the writing below looks it up
    // by sheet index.
    for (const DataLembar& l : std::as_const(d_->lembar)) {
        QMap<QPair<int, int>, QByteArray> t;
        for (auto it = l.sel.cbegin(); it != l.sel.cend(); ++it) {
            if (it.value().jenis() != Sel::Jenis::Teks)
                continue;
            // The length is checked after escaping: a text of 32,765 characters with one "_x0041_"
            // in it grows by six to 32,771 and is refused.
            const QString escape = escapeTeks(it.value().teks());
            // The UTF-8 length can refuse a text the character count lets through: 20,000
            // characters of two bytes each make 40,000 bytes.
            const QByteArray u = escape.toUtf8();
            // Excel's own limit is in characters, the writer's in bytes: both hold.
            if (escape.size() > batasTeks || u.size() > batasTeks)
                throw GalatWorkbook(QStringLiteral("Teks di sheet ") + l.nama + QStringLiteral(" sel ") +
                                    alamatSel(it.key().first, it.key().second) +
                                    QStringLiteral(" terlalu panjang untuk satu sel Excel (lebih dari 32.767 karakter); "
                                                   "file tidak disimpan"));
            t.insert(it.key(), u);
        }
        teks.append(t);
    }

    // Written exclusively under a random name beside the target (never through an existing name or
    // a symlink), synced, then renamed into place: a failure never leaves half a file, and a name
    // planted meanwhile is never written through.
    QString galat;
    // The callback fills the file and returns whether that worked, with the reason in *g.
    const bool tersimpan = sys::tulisFileAmanDengan(
        d_->path,
        [&](int fd, const QString& sementara, QString* g) {
#ifdef __linux__
            // The writer opens its file by name: it gets the file already made, through our descriptor.
            Q_UNUSED(sementara);
            // This name leads to the file only while fd is open, and libxlsxwriter opens its
            // output in workbook_close(), so that call has to stay inside the callback.
            const QByteArray nama = "/proc/self/fd/" + QByteArray::number(fd);
#else
            Q_UNUSED(fd);
            const QByteArray nama = QFile::encodeName(sementara);
#endif
            lxw_workbook* wb = workbook_new(nama.constData());
            if (!wb) {
                *g = QStringLiteral("Workbook tidak bisa dibuat: ") + d_->path;
                return false;
            }
            Format format(wb);
            // Holds the first failure. Once set it stops the loops, but control still runs on to
            // workbook_close(), which has to free the workbook; that is why the loops break
            // instead of returning.
            QString salah;
            for (qsizetype n = 0; n < d_->lembar.size() && salah.isEmpty(); ++n) {
                const DataLembar& l = d_->lembar[n];
                const QByteArray namaLembar = l.nama.toUtf8();
                lxw_worksheet* ws = workbook_add_worksheet(wb, namaLembar.constData());
                if (!ws) {
                    salah = QStringLiteral("Sheet tidak bisa dibuat: ") + l.nama;
                    break;
                }
                for (auto it = l.lebar.cbegin(); it != l.lebar.cend(); ++it)
                    worksheet_set_column(ws, lxw_col_t(it.key()), lxw_col_t(it.key()), it.value(), nullptr);
                // A styled cell without content is written blank with its look.
                for (auto it = l.gaya.cbegin(); it != l.gaya.cend() && salah.isEmpty(); ++it) {
                    // A cell with content gets its look together with that content in the next
                    // loop.
                    if (l.sel.contains(it.key()))
                        continue;
                    const lxw_error e = worksheet_write_blank(ws, lxw_row_t(it.key().first),
                                                              lxw_col_t(it.key().second),
                                                              format.untuk(&it.value(), nullptr));
                    if (e != LXW_NO_ERROR)
                        salah = QStringLiteral("Sel tidak bisa ditulis: ") + teksGalat(e);
                }
                for (auto it = l.sel.cbegin(); it != l.sel.cend() && salah.isEmpty(); ++it) {
                    const auto r = lxw_row_t(it.key().first);
                    const auto c = lxw_col_t(it.key().second);
                    const Sel& sel = it.value();
                    const auto gi = l.gaya.constFind(it.key());
                    // Points into the sheet's own map, which does not change while saving.
                    const GayaSel* gaya = gi == l.gaya.cend() ? nullptr : &gi.value();
                    lxw_format* biasa = format.untuk(gaya, nullptr);
                    lxw_error e = LXW_NO_ERROR;
                    switch (sel.jenis()) {
                    case Sel::Jenis::Teks: {
                        // Filled above for each text cell of the same maps, so the entry is there.
                        const QByteArray& t = teks[n][it.key()];
                        if (!t.isEmpty())
                            e = worksheet_write_string(ws, r, c, t.constData(), biasa);
                        break;
                    }
                    case Sel::Jenis::Angka:
                        // A number cell cannot hold NaN or infinity: such a value writes nothing
                        // and raises no error.
                        if (std::isfinite(sel.angka()))
                            e = worksheet_write_number(ws, r, c, sel.angka(), biasa);
                        break;
                    case Sel::Jenis::Tanggal: {
                        // The cell's own fields: no local date-time made for each.
                        const QDate d = sel.tanggal();
                        const QTime j = sel.jam();
                        if (d.year() < 1900 || d.year() > 9999) {
                            // Excel has no dates outside these years: the date goes in as its text.
                            const QByteArray t = sel.teks().toUtf8();
                            e = worksheet_write_string(ws, r, c, t.constData(), biasa);
                            break;
                        }
                        // Milliseconds go into the fraction of the seconds: 30 s and 250 ms become
                        // 30.25.
                        lxw_datetime dt{d.year(), d.month(),  d.day(),
                                        j.hour(), j.minute(), j.second() + j.msec() / 1000.0};
                        // A date is stored as a serial number and needs a number format to show as
                        // one. Midnight counts as "no time", so 5 March 2024 at 00:00 shows as
                        // 05-03-2024.
                        e = worksheet_write_datetime(
                            ws, r, c, &dt, format.untuk(gaya, j == QTime(0, 0) ? "dd-mm-yyyy" : "dd-mm-yyyy hh:mm:ss"));
                        break;
                    }
                    case Sel::Jenis::Kosong:
                        break;
                    }
                    if (e != LXW_NO_ERROR)
                        salah = QStringLiteral("Sel tidak bisa ditulis: ") + teksGalat(e);
                }
            }
            // This call also writes the file, so its own error matters, but it is reported only
            // when nothing failed earlier.
            const lxw_error tutup = workbook_close(wb);  // frees the workbook whatever happened
            if (salah.isEmpty() && tutup != LXW_NO_ERROR)
                salah = QStringLiteral("File tidak bisa disimpan: ") + d_->path + QStringLiteral(" (") +
                        teksGalat(tutup) + QLatin1Char(')');
            *g = salah;
            return salah.isEmpty();
        },
        &galat);
    // The reasons set in the callback begin with one of these words and are whole sentences
    // already; other reasons get the prefix. A new message in the callback has to begin with one
    // of them too, or it is prefixed as well.
    if (!tersimpan)
        throw GalatWorkbook(galat.startsWith(QLatin1String("File ")) || galat.startsWith(QLatin1String("Sel ")) ||
                                    galat.startsWith(QLatin1String("Sheet ")) || galat.startsWith(QLatin1String("Workbook "))
                                ? galat
                                : QStringLiteral("File tidak bisa disimpan: ") + galat);
}

}  // namespace wp::workbook
