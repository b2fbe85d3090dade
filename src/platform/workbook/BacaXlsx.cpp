// The .xlsx reader: the zip container is our own reader (Zip.h), each XML part is read as a stream
// by our byte-level XML reader (PemindaiXml.h) straight from the inflating entry, its texts made
// QString only where a cell keeps them, and the parts are walked the way the Office
// Open XML package names them, so what any spreadsheet program writes reads alike (shared or inline
// strings, absolute or relative part names, prefixed elements). A number whose cell format is a date
// format becomes a date. The cells are handed on as they are read, never held here. A part that is
// missing, cut off, larger than it declared or than the caps, or that points outside itself makes the
// whole file refused.
#include "platform/workbook/Workbook.h"
#include "platform/workbook/Zip.h"
#include "platform/workbook/FormatTanggal.h"
#include "platform/workbook/PemindaiXml.h"

#include "platform/convert/Konversi.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace wp::workbook {

namespace {

// What makes a file unreadable as a whole; bacaXlsxDari turns it into the reader's message.
struct Rusak : std::runtime_error {
    explicit Rusak(const QString& s) : std::runtime_error(s.toStdString()), alasan(s) {}
    QString alasan;
};

// Office Open XML escapes characters XML cannot hold as _xHHHH_ inside texts. The text unescaped,
// in tampung when it held an escape.
QStringView bukaEscape(QStringView t, QString& tampung)
{
    if (!t.contains(u"_x"))
        return t;
    tampung.resize(0);
    tampung.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('_') && i + 6 < t.size() && t[i + 1] == QLatin1Char('x') &&
            t[i + 6] == QLatin1Char('_')) {
            // Exactly four hex digits, as the writers escape (and as ours escapes a text like it).
            bool ok = true;
            for (qsizetype j = i + 2; j < i + 6; ++j)
                ok = ok && t[j].unicode() < 128 && std::isxdigit(int(t[j].unicode()));
            const uint kode = ok ? t.mid(i + 2, 4).toUInt(&ok, 16) : 0;
            if (ok) {
                tampung += QChar(char16_t(kode));
                i += 6;
                continue;
            }
        }
        tampung += t[i];
    }
    return tampung;
}

// A name compared with a literal of plain letters, inline: the readers compare every element's name.
template <size_t N>
bool adalah(std::string_view nama, const char (&s)[N])
{
    return nama == std::string_view(s, N - 1);
}

QString teksQ(std::string_view v)
{
    return QString::fromUtf8(v.data(), qsizetype(v.size()));
}

// The characters (UTF-16 units) of valid UTF-8: each byte that starts a sequence, and a second for
// a four-byte one.
qint64 unitUtf16(std::string_view v)
{
    qint64 n = 0;
    for (const char c : v) {
        const auto b = static_cast<unsigned char>(c);
        n += (b & 0xC0) != 0x80;
        n += b >= 0xF0;
    }
    return n;
}



// Plain decimal digits as a number, without the general conversion; false when the text is anything
// else (a sign, blanks, too many digits), which the callers then convert the general way.
bool digitSaja(std::string_view v, quint64& hasil)
{
    if (v.empty() || v.size() > 18)
        return false;
    quint64 n = 0;
    for (const char c : v) {
        if (c < '0' || c > '9')
            return false;
        n = n * 10 + quint64(c - '0');
    }
    hasil = n;
    return true;
}

// A cell's number in its usual form (-?digits[.digits][e[+-]digits]) converted without the general
// conversion, to the same nearest double; false for any other form or a value out of range, which
// the caller then converts the general way.
bool angkaBiasa(std::string_view v, double& hasil)
{
    const size_t n = v.size();
    if (n == 0 || n >= 64)
        return false;
    size_t i = 0;
    const auto digit = [&] {
        const size_t awal = i;
        while (i < n && v[i] >= '0' && v[i] <= '9')
            ++i;
        return i > awal;
    };
    if (v[0] == '-')
        ++i;
    if (!digit())
        return false;
    if (i < n && v[i] == '.') {
        ++i;
        if (!digit())
            return false;
    }
    if (i < n && (v[i] == 'e' || v[i] == 'E')) {
        ++i;
        if (i < n && (v[i] == '+' || v[i] == '-'))
            ++i;
        if (!digit())
            return false;
    }
    if (i != n)
        return false;
    const auto [akhir, ec] = std::from_chars(v.data(), v.data() + n, hasil);
    return ec == std::errc() && akhir == v.data() + n;
}

// The text without the blanks around it, as QString trims them: the ASCII ones in place, any other
// (a no-break space, an ideographic space) through the general trim.
std::string_view tanpaBlank(std::string_view v, std::string& tampung)
{
    const auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!v.empty() && blank(v.front()))
        v.remove_prefix(1);
    while (!v.empty() && blank(v.back()))
        v.remove_suffix(1);
    if (v.empty() || (static_cast<unsigned char>(v.front()) < 0x80 && static_cast<unsigned char>(v.back()) < 0x80))
        return v;
    tampung = teksQ(v).trimmed().toStdString();
    return tampung;
}

// The longest run of bytes with no '<' an XML part may hold. A cell's text is at most 32,767
// characters (under 200 KB as escaped UTF-8): a longer run (a text, an attribute, blanks between
// elements) is no spreadsheet's, and is refused before the XML reader gathers it.
constexpr qint64 kTanpaTagMaks = 1 << 20;

// The elements of a sheet (or of the shared strings) that give no cell, at most: a row each, a styled
// empty cell each (an empty entry each), and elements this reader passes over. A sheet formatted to
// 60,000 empty rows of 15 styled columns passes; a part that is markup and nothing else is refused
// within a second on a loaded machine (1 to 2 million such elements a second) instead of keeping
// the import waiting.
constexpr qint64 kMarkupTanpaSelMaks = 1000000;

// The bytes of one text gathered from its pieces; a text past the cap in characters (UTF-16 units,
// as the cell keeps it) is refused. The characters are counted only once the bytes pass the cap.
class TeksTerkumpul {
public:
    void kosongkan()
    {
        isi_.clear();
        tepat_ = false;
    }
    void tambah(std::string_view s)
    {
        isi_.append(s);
        if (qint64(isi_.size()) <= kTanpaTagMaks)
            return;
        unit_ = tepat_ ? unit_ + unitUtf16(s) : unitUtf16(isi_);
        tepat_ = true;
        if (unit_ > kTanpaTagMaks)
            throw Rusak(QStringLiteral("teks sel terlalu panjang"));
    }
    std::string_view isi() const { return isi_; }

private:
    std::string isi_;
    qint64 unit_ = 0;
    bool tepat_ = false;
};

// The run of bytes without '<' counted over the part's pieces (a piece holds none or some '<').
class PenjagaTanpaTag {
public:
    bool terima(const char* data, qint64 n)
    {
        const void* pertama = std::memchr(data, '<', size_t(n));
        if (!pertama) {
            tanpaTag_ += n;
        } else {
            tanpaTag_ += static_cast<const char*>(pertama) - data;
            if (tanpaTag_ <= kTanpaTagMaks)
                tanpaTag_ = n - 1 - (static_cast<const char*>(memrchr(data, '<', size_t(n))) - data);
        }
        return tanpaTag_ <= kTanpaTagMaks;
    }

private:
    qint64 tanpaTag_ = 0;
};

// The bytes a construct that is not complete yet (a comment or CDATA, which may hold '<') may hold.
constexpr size_t kTertahanMaks = size_t(4) << 20;

std::string_view namaLokal(std::string_view nama)
{
    const size_t titik = nama.rfind(':');
    return titik == std::string_view::npos ? nama : nama.substr(titik + 1);
}

// An attribute by its local name (a prefix dropped), the first of that name.
std::string_view atribut(const std::vector<AtributXml>& a, std::string_view nama)
{
    for (const AtributXml& x : a)
        if (namaLokal(x.nama) == nama)
            return x.nilai;
    return {};
}

// One XML part read as a stream and walked by element name (namespace prefixes dropped); a part
// whose root element never closes was cut off. A document type declaration is refused: no part of
// the package has one, and entities are a road to blow a small part up.
class PembacaXml : protected PemindaiXml::Penerima {
public:
    void baca(ArsipZip& arsip, const QString& part, PenerimaWorkbook* kemajuan = nullptr)
    {
        const int i = arsip.cari(part);
        if (i < 0)
            throw Rusak(QStringLiteral("bagian ") + part + QStringLiteral(" tidak ada"));
        std::unique_ptr<QIODevice> entri = arsip.buka(i);
        kemajuan_ = kemajuan;
        arsip_ = &arsip;
        PemindaiXml xml(*this);
        PenjagaTanpaTag jaga;
        std::vector<char> buf(1 << 16);
        PemindaiXml::Hasil h = PemindaiXml::Hasil::Lanjut;
        while (h == PemindaiXml::Hasil::Lanjut) {
            const qint64 n = entri->read(buf.data(), qint64(buf.size()));
            if (n < 0) {
                if (!arsip.galat().isEmpty())
                    throw Rusak(arsip.galat());
                throw Rusak(part + QStringLiteral(" terpotong"));
            }
            if (n == 0) {
                h = xml.selesai();
                break;
            }
            if (!jaga.terima(buf.data(), n))
                throw Rusak(QStringLiteral("bagian ") + part + QStringLiteral(" memuat teks yang terlalu panjang"));
            h = xml.terima(buf.data(), size_t(n));
            if (xml.tertahan() > kTertahanMaks)
                throw Rusak(QStringLiteral("bagian ") + part + QStringLiteral(" memuat teks yang terlalu panjang"));
        }
        if (h == PemindaiXml::Hasil::Terpotong)
            throw Rusak(part + QStringLiteral(" terpotong"));
        if (h == PemindaiXml::Hasil::Rusak) {
            qWarning().noquote() << "Workbook: bagian" << part << "rusak -" << xml.alasan();
            throw Rusak(QStringLiteral("bagian ") + part + QStringLiteral(" rusak"));
        }
    }

protected:
    virtual void mulai(std::string_view nama, const std::vector<AtributXml>& a) = 0;
    virtual void akhir(std::string_view nama) = 0;
    virtual void teks(std::string_view) {}

private:
    void elemenMulai(std::string_view nama, const std::vector<AtributXml>& a) final
    {
        mulai(namaLokal(nama), a);
        if (kemajuan_ && (++langkah_ & 0xFFF) == 0 && arsip_->besarFile() > 0)
            kemajuan_->kemajuan(int(arsip_->terbacaMampat() * 1000 / arsip_->besarFile()));
    }
    void elemenAkhir(std::string_view nama) final { akhir(namaLokal(nama)); }
    void data(std::string_view s) final { teks(s); }

    PenerimaWorkbook* kemajuan_ = nullptr;
    ArsipZip* arsip_ = nullptr;
    quint32 langkah_ = 0;
};

// The relationships part of a part ("xl/workbook.xml" -> "xl/_rels/workbook.xml.rels").
QString partRels(const QString& part)
{
    const qsizetype garis = part.lastIndexOf(QLatin1Char('/'));
    return part.left(garis + 1) + QStringLiteral("_rels/") + part.mid(garis + 1) + QStringLiteral(".rels");
}

struct Relasi {
    QString jenis;  // the last segment of the relationship type ("worksheet", "sharedStrings")
    QString target; // the part name inside the package, without a leading "/"
};

// A target is a part name relative to the part's own folder, or absolute from the package root.
class BacaRelasi : public PembacaXml {
public:
    explicit BacaRelasi(QString folder) : folder_(std::move(folder)) {}
    QHash<QString, Relasi> perId;

protected:
    void mulai(std::string_view nama, const std::vector<AtributXml>& a) override
    {
        if (!adalah(nama, "Relationship") || atribut(a, "TargetMode") == "External")
            return;
        QString target = teksQ(atribut(a, "Target")).replace(QLatin1Char('\\'), QLatin1Char('/'));
        target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : folder_ + target;
        target = QDir::cleanPath(target);
        if (target.startsWith(QLatin1String("../")) || target.startsWith(QLatin1Char('/')))
            return;
        const QString jenis = teksQ(atribut(a, "Type"));
        if (perId.size() < 100000)
            perId.insert(teksQ(atribut(a, "Id")),
                         {jenis.mid(jenis.lastIndexOf(QLatin1Char('/')) + 1), target});
    }
    void akhir(std::string_view) override {}

private:
    QString folder_;
};

QHash<QString, Relasi> relasi(ArsipZip& arsip, const QString& part)
{
    if (arsip.cari(partRels(part)) < 0)
        return {};
    BacaRelasi r(part.left(part.lastIndexOf(QLatin1Char('/')) + 1));
    r.baca(arsip, partRels(part));
    return r.perId;
}

class BacaPaket : public PembacaXml {
public:
    std::vector<std::pair<QString, QString>> lembar; // name, relationship id
    bool tahun1904 = false;

protected:
    void mulai(std::string_view nama, const std::vector<AtributXml>& a) override
    {
        if (adalah(nama, "sheet")) {
            if (lembar.size() >= size_t(kLembarMaks))
                throw Rusak(QStringLiteral("lebih dari %1 sheet").arg(kLembarMaks));
            lembar.emplace_back(teksQ(atribut(a, "name")), teksQ(atribut(a, "id")));
        } else if (adalah(nama, "workbookPr")) {
            const std::string_view d = atribut(a, "date1904");
            tahun1904 = d == "1" || d == "true";
        }
    }
    void akhir(std::string_view) override {}
};

// The texts of <si> (shared strings) or <is> (an inline string): every <t> of the entry, rich runs
// included, the phonetic guides (<rPh>) left out. An empty entry is an empty text.
class KumpulTeks {
public:
    void mulai(std::string_view nama)
    {
        if (adalah(nama, "rPh"))
            ++fonetik_;
        else if (adalah(nama, "t") && fonetik_ == 0)
            diT_ = true;
    }
    void akhir(std::string_view nama)
    {
        if (adalah(nama, "rPh"))
            --fonetik_;
        else if (adalah(nama, "t"))
            diT_ = false;
    }
    void teks(std::string_view s)
    {
        if (!diT_)
            return;
        if (diambil_) {
            isi_.kosongkan(); // its room kept for the next entry
            diambil_ = false;
        }
        isi_.tambah(s);
    }
    // The entry's text, valid until the next text is taken in.
    QStringView ambil()
    {
        fonetik_ = 0;
        diT_ = false;
        if (diambil_)
            return {};
        diambil_ = true;
        teks_ = teksQ(isi_.isi());
        return bukaEscape(teks_, lepas_);
    }

private:
    TeksTerkumpul isi_;
    QString teks_, lepas_;
    int fonetik_ = 0;
    bool diT_ = false;
    bool diambil_ = true;
};

// Which shared texts the sheets' cells use, gathered while they are read; the shared strings part is
// read after them and hands on only those.
struct PakaiBersama {
    std::vector<bool> dipakai;  // by number; its size is the largest number used + 1
    // The cell that used the largest number, for the refusal should it be past the list.
    QString part;
    int baris = 0, kolom = 0;
    QString pesan() const
    {
        QString k;
        for (int c = kolom + 1; c > 0; c = (c - 1) / 26)
            k.prepend(QChar(u'A' + (c - 1) % 26));
        return part + QStringLiteral(": sel ") + k + QString::number(baris + 1) +
               QStringLiteral(" menunjuk teks bersama yang tidak ada (") + QString::number(dipakai.size() - 1) +
               QLatin1Char(')');
    }
};

class BacaStringBersama : public PembacaXml {
public:
    BacaStringBersama(PenerimaWorkbook& ke, const PakaiBersama& pakai) : ke_(ke), pakai_(pakai) {}
    quint32 jumlah = 0;

protected:
    void mulai(std::string_view nama, const std::vector<AtributXml>&) override
    {
        // Markup of empty entries and of none has the sheets' budget: a part of empty entries only
        // keeps the reader busy.
        if (++elemen_ - elemenTeks_ > kMarkupTanpaSelMaks)
            throw Rusak(QStringLiteral("terlalu banyak teks bersama tanpa isi"));
        if (adalah(nama, "si")) {
            diSi_ = true;
            awalSi_ = elemen_ - 1;
        } else if (diSi_) {
            kumpul_.mulai(nama);
        }
    }
    void akhir(std::string_view nama) override
    {
        if (adalah(nama, "si")) {
            if (jumlah >= quint32(kSelMaks))
                throw Rusak(QStringLiteral("teks bersama terlalu banyak"));
            const QStringView t = kumpul_.ambil();
            if (!t.isEmpty())
                elemenTeks_ += elemen_ - awalSi_;
            if (jumlah < pakai_.dipakai.size() && pakai_.dipakai[jumlah])
                ke_.teksBersama(jumlah, t);
            ++jumlah;
            diSi_ = false;
        } else if (diSi_) {
            kumpul_.akhir(nama);
        }
    }
    void teks(std::string_view s) override
    {
        if (diSi_)
            kumpul_.teks(s);
    }

private:
    PenerimaWorkbook& ke_;
    const PakaiBersama& pakai_;
    bool diSi_ = false;
    KumpulTeks kumpul_;
    qint64 elemen_ = 0, elemenTeks_ = 0, awalSi_ = 0;
};

// Only the number formats and the cell formats (<cellXfs>) that name them matter here.
class BacaGaya : public PembacaXml {
public:
    std::vector<bool> xfTanggal;

protected:
    void mulai(std::string_view nama, const std::vector<AtributXml>& a) override
    {
        if (adalah(nama, "numFmts"))
            diFormat_ = true;
        else if (adalah(nama, "cellXfs"))
            diXf_ = true;
        else if (adalah(nama, "numFmt") && diFormat_ && tanggalPerId_.size() < 65536)
            tanggalPerId_.insert(teksQ(atribut(a, "numFmtId")).toUInt(), kodeTanggal(teksQ(atribut(a, "formatCode"))));
        else if (adalah(nama, "xf") && diXf_ && xfTanggal.size() < 65536) {
            // A custom format declared in the file, or one of Excel's built-in ids.
            const uint id = teksQ(atribut(a, "numFmtId")).toUInt();
            auto it = tanggalPerId_.constFind(id);
            xfTanggal.push_back(it != tanggalPerId_.cend() ? *it : idTanggalBawaan(id));
        }
    }
    void akhir(std::string_view nama) override
    {
        if (adalah(nama, "numFmts"))
            diFormat_ = false;
        else if (adalah(nama, "cellXfs"))
            diXf_ = false;
    }

private:
    bool diFormat_ = false, diXf_ = false;
    QHash<uint, bool> tanggalPerId_;
};

// A cell reference ("B12") as a 0-based row and column; false when it is none.
bool bacaAlamat(std::string_view a, int& baris, int& kolom)
{
    size_t i = 0;
    long k = 0, b = 0;
    for (; i < a.size() && k <= kKolomMaks && ((a[i] >= 'A' && a[i] <= 'Z') || (a[i] >= 'a' && a[i] <= 'z')); ++i)
        k = k * 26 + ((a[i] & ~0x20) - 'A' + 1); // a letter in either case
    const size_t awalBaris = i;
    for (; i < a.size() && a[i] >= '0' && a[i] <= '9' && b <= kBarisMaks; ++i)
        b = b * 10 + (a[i] - '0');
    if (awalBaris == 0 || i == awalBaris || i != a.size() || k < 1 || k > kKolomMaks || b < 1 || b > kBarisMaks)
        return false;
    baris = int(b - 1);
    kolom = int(k - 1);
    return true;
}

// A worksheet's cells as the file stores them: <v> values of every cell type, the inline strings of
// <is>, formulas by their last stored result. A row or cell without its reference follows the one
// before it. Each cell is handed on as soon as it closes.
class BacaLembar : public PembacaXml {
public:
    BacaLembar(PenerimaWorkbook& ke, PakaiBersama& pakai, const std::vector<bool>& xfTanggal, QDate asal,
               QString part)
        : ke_(ke), pakai_(pakai), xfTanggal_(xfTanggal), asal_(asal), part_(std::move(part))
    {
    }

protected:
    void mulai(std::string_view nama, const std::vector<AtributXml>& a) override
    {
        // Markup that gives no cell (rows, empty or styled cells, elements of no meaning here) has a
        // budget of its own: a part of such markup only keeps the reader busy.
        if (++elemen_ - elemenSel_ > kMarkupTanpaSelMaks)
            throw Rusak(part_ + QStringLiteral(": terlalu banyak markup tanpa isi sel"));
        if (diSel_) {
            if (adalah(nama, "v"))
                diV_ = true;
            else if (adalah(nama, "is"))
                diIs_ = true;
            else if (diIs_)
                inline_.mulai(nama);
            return;
        }
        if (adalah(nama, "row")) {
            const std::string_view r = atribut(a, "r");
            bool ok = true;
            quint64 nomor = 0;
            const int n = r.empty()                 ? baris_ + 1
                          : digitSaja(r, nomor)     ? int(std::min<quint64>(nomor, quint64(kBarisMaks) + 1)) - 1
                                                    : teksQ(r).toInt(&ok) - 1;
            if (!ok || n < 0 || n >= kBarisMaks)
                throw Rusak(part_ + QStringLiteral(": nomor baris tidak sah"));
            baris_ = n;
            kolom_ = -1;
            barisBerisi_ = false;
        } else if (adalah(nama, "c")) {
            // The reference, the type and the format in one pass, each by its first occurrence.
            std::string_view r, t, s;
            bool adaR = false, adaT = false, adaS = false;
            for (const AtributXml& x : a) {
                const std::string_view n = namaLokal(x.nama);
                if (n.size() != 1)
                    continue;
                if (n[0] == 'r' && !adaR) {
                    r = x.nilai;
                    adaR = true;
                } else if (n[0] == 't' && !adaT) {
                    t = x.nilai;
                    adaT = true;
                } else if (n[0] == 's' && !adaS) {
                    s = x.nilai;
                    adaS = true;
                }
            }
            int b = baris_, k = kolom_ + 1;
            if (!r.empty() && !bacaAlamat(r, b, k))
                throw Rusak(part_ + QStringLiteral(": alamat sel tidak sah ") + convert::potongKarakter(teksQ(r), 20));
            if (b < 0 || k >= kKolomMaks)
                throw Rusak(part_ + QStringLiteral(": sel di luar lembar"));
            baris_ = b;
            kolom_ = k;
            jenis_ = adalah(t, "s")           ? Jenis::Bersama
                     : adalah(t, "inlineStr") ? Jenis::Inline
                     : adalah(t, "str") || adalah(t, "e") ? Jenis::Teks
                     : adalah(t, "d")         ? Jenis::Tanggal
                                              : Jenis::Angka;
            quint64 xf = 0;
            xf_ = !adaS ? 0 : digitSaja(s, xf) ? size_t(xf > 0xFFFFFFFFu ? 0 : xf) : teksQ(s).toUInt();
            nilai_.kosongkan(); // its room kept for the next cell
            diSel_ = true;
            awalSel_ = elemen_ - 1;
        } else if (adalah(nama, "col")) {
            const int awal = teksQ(atribut(a, "min")).toInt();
            const int akhir = teksQ(atribut(a, "max")).toInt();
            bool ok = false;
            const double w = teksQ(atribut(a, "width")).toDouble(&ok);
            // A range over the whole sheet only sets the default width.
            if (ok && awal >= 1 && akhir >= awal && akhir <= kKolomMaks && akhir - awal < 1024)
                for (int c = awal; c <= akhir; ++c)
                    ke_.lebar(c - 1, w);
        }
    }
    void akhir(std::string_view nama) override
    {
        if (!diSel_)
            return;
        if (adalah(nama, "c")) {
            diserahkan_ = false;
            simpanSel();
            // A row that gives a cell is the cell's markup too: a million rows of cells are no
            // markup without cells.
            if (diserahkan_) {
                elemenSel_ += elemen_ - awalSel_ + (barisBerisi_ ? 0 : 1);
                barisBerisi_ = true;
            }
            diSel_ = diIs_ = diV_ = false;
        } else if (adalah(nama, "v")) {
            diV_ = false;
        } else if (adalah(nama, "is")) {
            diIs_ = false;
        } else if (diIs_) {
            inline_.akhir(nama);
        }
    }
    void teks(std::string_view s) override
    {
        if (diV_) {
            nilai_.tambah(s);
        } else if (diIs_) {
            inline_.teks(s);
        }
    }

private:
    void simpanSel()
    {
        const std::string_view v = tanpaBlank(nilai_.isi(), tampung_);
        switch (jenis_) {
        case Jenis::Inline: {
            QStringView t = inline_.ambil();
            if (t.isEmpty()) {
                teks_ = teksQ(nilai_.isi());
                t = bukaEscape(teks_, lepas_);
            }
            diserahkan_ = true;
            ke_.teks(baris_, kolom_, t);
            return;
        }
        case Jenis::Bersama: {
            if (v.empty())
                return;
            bool ok = true;
            quint64 i = 0;
            if (!digitSaja(v, i))
                i = teksQ(v).toULongLong(&ok);
            // No list is longer than the cells a workbook may hold; whether the number is in the list
            // is known once the list is read, after the sheets.
            if (!ok || i >= quint64(kSelMaks))
                throw Rusak(part_ + QStringLiteral(": sel ") + alamat() +
                            QStringLiteral(" menunjuk teks bersama yang tidak ada (") +
                            convert::potongKarakter(teksQ(v), 20) + QLatin1Char(')'));
            if (i >= pakai_.dipakai.size()) {
                pakai_.dipakai.resize(size_t(i) + 1, false);
                pakai_.part = part_;
                pakai_.baris = baris_;
                pakai_.kolom = kolom_;
            }
            pakai_.dipakai[size_t(i)] = true;
            diserahkan_ = true;
            ke_.teksBersamaDi(baris_, kolom_, quint32(i));
            return;
        }
        case Jenis::Teks:
            diserahkan_ = true;
            teks_ = teksQ(nilai_.isi());
            ke_.teks(baris_, kolom_, bukaEscape(teks_, lepas_));
            return;
        case Jenis::Tanggal: {
            if (v.empty())
                return;
            const QString iso = teksQ(v);
            QDateTime w = QDateTime::fromString(iso, Qt::ISODateWithMs);
            if (!w.isValid())
                w = QDateTime(QDate::fromString(iso, Qt::ISODate), QTime(0, 0));
            if (!w.isValid())
                throw Rusak(part_ + QStringLiteral(": tanggal tidak sah di sel ") + alamat());
            diserahkan_ = true;
            ke_.tanggalJam(baris_, kolom_, w.date(), w.time()); // a zone suffix is not the shop's
            return;
        }
        case Jenis::Angka: {
            // A number, or a boolean as 0/1; a cell with a format but no value holds nothing.
            if (v.empty())
                return;
            bool ok = true;
            double angka = 0;
            if (!angkaBiasa(v, angka))
                angka = teksQ(v).toDouble(&ok);
            // "INF" and "NaN" convert, but no cell holds them: refused as any bad number is.
            if (!ok || !std::isfinite(angka))
                throw Rusak(part_ + QStringLiteral(": angka tidak sah di sel ") + alamat());
            if (xf_ < xfTanggal_.size() && xfTanggal_[xf_] && serialTanggal(angka)) {
                const auto [hari, jam] = waktuDariSerial(angka, asal_);
                diserahkan_ = true;
                ke_.tanggalJam(baris_, kolom_, hari, jam);
            } else {
                diserahkan_ = true;
                ke_.angka(baris_, kolom_, angka);
            }
            return;
        }
        }
    }
    QString alamat() const
    {
        QString kolom;
        for (int k = kolom_ + 1; k > 0; k = (k - 1) / 26)
            kolom.prepend(QChar(u'A' + (k - 1) % 26));
        return kolom + QString::number(baris_ + 1);
    }

    PenerimaWorkbook& ke_;
    PakaiBersama& pakai_;
    const std::vector<bool>& xfTanggal_;
    QDate asal_;
    QString part_;
    int baris_ = -1, kolom_ = -1;
    bool diSel_ = false, diV_ = false, diIs_ = false;
    // The cell's type attribute: a shared text, an inline string, a formula's text or an error, an
    // ISO date, else a number (a boolean, a formula's number, no type at all).
    enum class Jenis { Angka, Bersama, Inline, Teks, Tanggal };
    Jenis jenis_ = Jenis::Angka;
    TeksTerkumpul nilai_;
    QString teks_, lepas_;
    std::string tampung_;
    size_t xf_ = 0;
    KumpulTeks inline_;
    // Elements seen, those of the cells handed on, and where the open cell began.
    qint64 elemen_ = 0, elemenSel_ = 0, awalSel_ = 0;
    bool diserahkan_ = false;
    bool barisBerisi_ = false;  // the open row has given a cell
};

// The part a relationship of the given type names, from the package's or the workbook's relations.
QString cariRelasi(const QHash<QString, Relasi>& r, const QString& jenis)
{
    for (const Relasi& x : r)
        if (x.jenis == jenis)
            return x.target;
    return QString();
}

} // namespace

void bacaXlsxDari(QIODevice* sumber, const QString& namaFile, PenerimaWorkbook& ke)
{
    const QString awalan = QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + namaFile;
    int lembar = 0;
    try {
        ArsipZip arsip(sumber);
        QString partWorkbook = cariRelasi(relasi(arsip, QString()), QStringLiteral("officeDocument"));
        if (partWorkbook.isEmpty())
            partWorkbook = QStringLiteral("xl/workbook.xml");
        BacaPaket paket;
        paket.baca(arsip, partWorkbook);
        const QHash<QString, Relasi> rel = relasi(arsip, partWorkbook);

        BacaGaya gaya;
        if (const QString p = cariRelasi(rel, QStringLiteral("styles")); !p.isEmpty())
            gaya.baca(arsip, p);
        const QDate asal = paket.tahun1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
        PakaiBersama pakai;

        for (const auto& [nama, id] : paket.lembar) {
            auto r = rel.constFind(id);
            if (r == rel.cend())
                throw Rusak(QStringLiteral("sheet ") + nama + QStringLiteral(" tidak ada di dalam file"));
            ke.lembar(nama);
            ++lembar;
            BacaLembar l(ke, pakai, gaya.xfTanggal, asal, r->target);
            l.baca(arsip, r->target, &ke);
        }
        // The shared texts after the sheets: only those a cell used are handed on.
        BacaStringBersama string(ke, pakai);
        if (const QString p = cariRelasi(rel, QStringLiteral("sharedStrings")); !p.isEmpty() && !pakai.dipakai.empty())
            string.baca(arsip, p);
        if (pakai.dipakai.size() > string.jumlah)
            throw Rusak(pakai.pesan());
    } catch (const GalatWorkbook&) {
        throw;
    } catch (const Rusak& e) {
        throw GalatWorkbook(awalan + QStringLiteral(" (") + e.alasan + QLatin1Char(')'));
    } catch (const GalatZip& e) {
        throw GalatWorkbook(awalan + QStringLiteral(" (") + e.alasan + QLatin1Char(')'));
    } catch (const std::bad_alloc&) {
        throw GalatWorkbook(awalan + QStringLiteral(" (memori tidak cukup untuk membacanya)"));
    } catch (const std::exception& e) {
        qWarning().noquote() << "Workbook:" << e.what();
        throw GalatWorkbook(awalan + QStringLiteral(" (isinya tidak bisa dibaca)"));
    }
    // Every workbook Excel writes has a sheet; a file that gave none lost its inner parts.
    if (lembar == 0)
        throw GalatWorkbook(awalan + QStringLiteral(" (tidak ada sheet)"));
}

void bacaXlsxKe(const QString& path, PenerimaWorkbook& ke)
{
    QFile f(path);
    if (!f.exists())
        throw GalatWorkbook(QStringLiteral("File tidak ditemukan: ") + path);
    if (!f.open(QIODevice::ReadOnly))
        throw GalatWorkbook(QStringLiteral("File tidak bisa dibuka: ") + path + QStringLiteral(" (") +
                            f.errorString() + QLatin1Char(')'));
    bacaXlsxDari(&f, path, ke);
}

} // namespace wp::workbook
