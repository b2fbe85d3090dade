// The .xlsx reader: the zip container and the XML parts are read with liborcus's archive and SAX
// parser, and the parts are walked here the way the Office Open XML package names them, so what any
// spreadsheet program writes reads alike (shared or inline strings, absolute or relative part names,
// prefixed elements). A number whose cell format is a date format becomes a date. A part that is
// missing, cut off or points outside itself makes the whole file refused.
#include "platform/workbook/Workbook.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>

#include <orcus/sax_parser.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <cctype>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace wp::workbook {

namespace {

QString dariUtf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// What makes a file unreadable as a whole; bacaXlsx turns it into the reader's message.
struct Rusak : std::runtime_error {
    explicit Rusak(const QString& s) : std::runtime_error(s.toStdString()) {}
};

// A library's own (English) account of a failure goes to the log; the message gives our reason.
Rusak rusakDariPustaka(const QString& alasan, const std::exception& e)
{
    const QString teks = QString::fromLocal8Bit(e.what());
    qWarning().noquote() << "Workbook:"
                         << alasan + (teks.isEmpty() ? QString() : QStringLiteral(" - ") + teks);
    return Rusak(alasan);
}

// Excel's built-in number formats that show a date or a time.
bool idTanggalBawaan(size_t id)
{
    return (id >= 14 && id <= 22) || (id >= 45 && id <= 47) || (id >= 27 && id <= 36) ||
           (id >= 50 && id <= 58);
}

// A format code shows a date when, outside quoted text, escapes and [..] sections, it holds one of
// the date or time letters.
bool kodeTanggal(const QString& kode)
{
    bool kutip = false;
    int kurung = 0;
    for (qsizetype i = 0; i < kode.size(); ++i) {
        const QChar c = kode[i];
        if (kutip) {
            if (c == QLatin1Char('"'))
                kutip = false;
            continue;
        }
        if (c == QLatin1Char('"'))
            kutip = true;
        else if (c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('*'))
            ++i;
        else if (c == QLatin1Char('['))
            ++kurung;
        else if (c == QLatin1Char(']'))
            kurung = std::max(0, kurung - 1);
        else if (kurung == 0 && QStringLiteral("dmyhsDMYHS").contains(c))
            return true;
    }
    return false;
}

// Office Open XML escapes characters XML cannot hold as _xHHHH_ inside texts.
QString bukaEscape(QString t)
{
    if (!t.contains(QLatin1String("_x")))
        return t;
    QString hasil;
    hasil.reserve(t.size());
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char('_') && i + 6 < t.size() && t[i + 1] == QLatin1Char('x') &&
            t[i + 6] == QLatin1Char('_')) {
            bool ok = false;
            const uint kode = t.mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                hasil += QChar(char16_t(kode));
                i += 6;
                continue;
            }
        }
        hasil += t[i];
    }
    return hasil;
}

using Atribut = std::vector<std::pair<std::string, std::string>>;

std::string_view atribut(const Atribut& a, std::string_view nama)
{
    for (const auto& [n, v] : a)
        if (n == nama)
            return v;
    return {};
}

bool adaAtribut(const Atribut& a, std::string_view nama)
{
    for (const auto& p : a)
        if (p.first == nama)
            return true;
    return false;
}

// One XML part walked by element name (namespace prefixes dropped); a part whose root element never
// closes was cut off.
class PembacaXml {
public:
    virtual ~PembacaXml() = default;

    void baca(const std::string& isi, const QString& part)
    {
        Penangan p{*this};
        try {
            orcus::sax_parser<Penangan> parser(isi.data(), isi.size(), p);
            parser.parse();
        } catch (const Rusak&) {
            throw;
        } catch (const std::exception& e) {
            throw rusakDariPustaka(QStringLiteral("bagian ") + part + QStringLiteral(" rusak"), e);
        }
        if (!akarSelesai_ || dalam_ != 0)
            throw Rusak(part + QStringLiteral(" terpotong"));
    }

protected:
    virtual void mulai(std::string_view nama, const Atribut& a) = 0;
    virtual void akhir(std::string_view nama) = 0;
    virtual void teks(std::string_view) {}

private:
    struct Penangan : orcus::sax_handler {
        PembacaXml& r;
        explicit Penangan(PembacaXml& r) : r(r) {}
        void end_declaration(std::string_view) { r.atribut_.clear(); }
        void attribute(const orcus::sax::parser_attribute& a)
        {
            r.atribut_.emplace_back(std::string(a.name), std::string(a.value));
        }
        void start_element(const orcus::sax::parser_element& e)
        {
            if (r.akarSelesai_)
                throw Rusak(QStringLiteral("isi sesudah akhir dokumen"));
            ++r.dalam_;
            r.mulai(e.name, r.atribut_);
            r.atribut_.clear();
        }
        void end_element(const orcus::sax::parser_element& e)
        {
            r.akhir(e.name);
            if (--r.dalam_ == 0)
                r.akarSelesai_ = true;
        }
        void characters(std::string_view s, bool) { r.teks(s); }
    };

    Atribut atribut_;
    int dalam_ = 0;
    bool akarSelesai_ = false;
};

// The zip container; part names are compared exactly, then without regard to case (some writers
// name a part in another case than its relationship does).
class Arsip {
public:
    explicit Arsip(const QString& path) : stream_(QFile::encodeName(path).constData()), zip_(&stream_)
    {
        try {
            zip_.load();
            for (size_t i = 0; i < zip_.get_file_entry_count(); ++i)
                nama_.push_back(std::string(zip_.get_file_entry_name(i)));
        } catch (const std::exception& e) {
            throw rusakDariPustaka(QStringLiteral("arsip zip terpotong atau rusak"), e);
        }
    }

    std::optional<std::string> baca(const QString& part) const
    {
        const std::string dicari = part.toStdString();
        std::string nama;
        for (const std::string& n : nama_)
            if (n == dicari)
                nama = n;
        if (nama.empty())
            for (const std::string& n : nama_)
                if (QString::fromStdString(n).compare(part, Qt::CaseInsensitive) == 0)
                    nama = n;
        if (nama.empty())
            return std::nullopt;
        std::vector<unsigned char> buf;
        bool terbaca = false;
        try {
            terbaca = zip_.read_file_entry(nama, buf);
        } catch (const std::exception& e) {
            throw rusakDariPustaka(QStringLiteral("bagian ") + part + QStringLiteral(" tidak bisa dibuka"),
                                   e);
        }
        if (!terbaca)
            throw Rusak(QStringLiteral("bagian ") + part + QStringLiteral(" tidak bisa dibuka"));
        return std::string(buf.begin(), buf.end());
    }

    std::string wajib(const QString& part) const
    {
        auto isi = baca(part);
        if (!isi)
            throw Rusak(QStringLiteral("bagian ") + part + QStringLiteral(" tidak ada"));
        return *isi;
    }

private:
    orcus::zip_archive_stream_fd stream_;
    orcus::zip_archive zip_;
    std::vector<std::string> nama_;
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
    void mulai(std::string_view nama, const Atribut& a) override
    {
        if (nama != "Relationship" || atribut(a, "TargetMode") == "External")
            return;
        QString target = dariUtf8(atribut(a, "Target")).replace(QLatin1Char('\\'), QLatin1Char('/'));
        target = target.startsWith(QLatin1Char('/')) ? target.mid(1) : folder_ + target;
        target = QDir::cleanPath(target);
        if (target.startsWith(QLatin1String("../")) || target.startsWith(QLatin1Char('/')))
            return;
        const QString jenis = dariUtf8(atribut(a, "Type"));
        perId.insert(dariUtf8(atribut(a, "Id")),
                     {jenis.mid(jenis.lastIndexOf(QLatin1Char('/')) + 1), target});
    }
    void akhir(std::string_view) override {}

private:
    QString folder_;
};

QHash<QString, Relasi> relasi(const Arsip& arsip, const QString& part)
{
    const auto isi = arsip.baca(partRels(part));
    if (!isi)
        return {};
    BacaRelasi r(part.left(part.lastIndexOf(QLatin1Char('/')) + 1));
    r.baca(*isi, partRels(part));
    return r.perId;
}

class BacaPaket : public PembacaXml {
public:
    std::vector<std::pair<QString, QString>> lembar; // name, relationship id
    bool tahun1904 = false;

protected:
    void mulai(std::string_view nama, const Atribut& a) override
    {
        if (nama == "sheet")
            lembar.emplace_back(dariUtf8(atribut(a, "name")), dariUtf8(atribut(a, "id")));
        else if (nama == "workbookPr")
            tahun1904 = atribut(a, "date1904") == "1" || atribut(a, "date1904") == "true";
    }
    void akhir(std::string_view) override {}
};

// The texts of <si> (shared strings) or <is> (an inline string): every <t> of the entry, rich runs
// included, the phonetic guides (<rPh>) left out. An empty entry is an empty text.
class KumpulTeks {
public:
    void mulai(std::string_view nama)
    {
        if (nama == "rPh")
            ++fonetik_;
        else if (nama == "t" && fonetik_ == 0)
            diT_ = true;
    }
    void akhir(std::string_view nama)
    {
        if (nama == "rPh")
            --fonetik_;
        else if (nama == "t")
            diT_ = false;
    }
    void teks(std::string_view s)
    {
        if (diT_)
            isi_.append(s);
    }
    QString ambil()
    {
        const QString t = bukaEscape(dariUtf8(isi_));
        isi_.clear();
        fonetik_ = 0;
        diT_ = false;
        return t;
    }

private:
    std::string isi_;
    int fonetik_ = 0;
    bool diT_ = false;
};

class BacaStringBersama : public PembacaXml {
public:
    std::vector<QString> daftar;

protected:
    void mulai(std::string_view nama, const Atribut&) override
    {
        if (nama == "si")
            diSi_ = true;
        else if (diSi_)
            kumpul_.mulai(nama);
    }
    void akhir(std::string_view nama) override
    {
        if (nama == "si") {
            daftar.push_back(kumpul_.ambil());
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
    bool diSi_ = false;
    KumpulTeks kumpul_;
};

// Only the number formats and the cell formats (<cellXfs>) that name them matter here.
class BacaGaya : public PembacaXml {
public:
    std::vector<bool> xfTanggal;

protected:
    void mulai(std::string_view nama, const Atribut& a) override
    {
        if (nama == "numFmts")
            diFormat_ = true;
        else if (nama == "cellXfs")
            diXf_ = true;
        else if (nama == "numFmt" && diFormat_)
            tanggalPerId_.insert(dariUtf8(atribut(a, "numFmtId")).toUInt(),
                                 kodeTanggal(dariUtf8(atribut(a, "formatCode"))));
        else if (nama == "xf" && diXf_) {
            // A custom format declared in the file, or one of Excel's built-in ids.
            const uint id = dariUtf8(atribut(a, "numFmtId")).toUInt();
            auto it = tanggalPerId_.constFind(id);
            xfTanggal.push_back(it != tanggalPerId_.cend() ? *it : idTanggalBawaan(id));
        }
    }
    void akhir(std::string_view nama) override
    {
        if (nama == "numFmts")
            diFormat_ = false;
        else if (nama == "cellXfs")
            diXf_ = false;
    }

private:
    bool diFormat_ = false, diXf_ = false;
    QHash<uint, bool> tanggalPerId_;
};

struct SelMentah {
    enum Jenis { Teks, Angka, Waktu } jenis = Teks;
    QString teks;
    double angka = 0;
    QDateTime waktu;
    size_t xf = 0;
};

// A cell reference ("B12") as a 0-based row and column; false when it is none.
bool bacaAlamat(std::string_view a, int& baris, int& kolom)
{
    size_t i = 0;
    long k = 0, b = 0;
    for (; i < a.size() && std::isalpha(static_cast<unsigned char>(a[i])); ++i)
        k = k * 26 + (std::toupper(static_cast<unsigned char>(a[i])) - 'A' + 1);
    const size_t awalBaris = i;
    for (; i < a.size() && std::isdigit(static_cast<unsigned char>(a[i])) && b <= 1048576; ++i)
        b = b * 10 + (a[i] - '0');
    if (awalBaris == 0 || i == awalBaris || i != a.size() || k < 1 || k > 16384 || b < 1 || b > 1048576)
        return false;
    baris = int(b - 1);
    kolom = int(k - 1);
    return true;
}

// A worksheet's cells as the file stores them: <v> values of every cell type, the inline strings of
// <is>, formulas by their last stored result. A row or cell without its reference follows the one
// before it.
class BacaLembar : public PembacaXml {
public:
    BacaLembar(const std::vector<QString>& string, QString part) : string_(string), part_(std::move(part)) {}
    QMap<QPair<int, int>, SelMentah> sel;
    QMap<int, double> lebar;

protected:
    void mulai(std::string_view nama, const Atribut& a) override
    {
        if (diSel_) {
            if (nama == "v")
                diV_ = true;
            else if (nama == "is")
                diIs_ = true;
            else if (diIs_)
                inline_.mulai(nama);
            return;
        }
        if (nama == "row") {
            const std::string_view r = atribut(a, "r");
            bool ok = true;
            const int n = r.empty() ? baris_ + 1 : dariUtf8(r).toInt(&ok) - 1;
            if (!ok || n < 0 || n >= 1048576)
                throw Rusak(part_ + QStringLiteral(": nomor baris tidak sah"));
            baris_ = n;
            kolom_ = -1;
        } else if (nama == "c") {
            const std::string_view r = atribut(a, "r");
            int b = baris_, k = kolom_ + 1;
            if (!r.empty() && !bacaAlamat(r, b, k))
                throw Rusak(part_ + QStringLiteral(": alamat sel tidak sah ") + dariUtf8(r));
            if (b < 0 || k >= 16384)
                throw Rusak(part_ + QStringLiteral(": sel di luar lembar"));
            baris_ = b;
            kolom_ = k;
            jenis_ = std::string(atribut(a, "t"));
            xf_ = adaAtribut(a, "s") ? dariUtf8(atribut(a, "s")).toUInt() : 0;
            nilai_.clear();
            diSel_ = true;
        } else if (nama == "col") {
            const int awal = dariUtf8(atribut(a, "min")).toInt();
            const int akhir = dariUtf8(atribut(a, "max")).toInt();
            bool ok = false;
            const double w = dariUtf8(atribut(a, "width")).toDouble(&ok);
            // A range over the whole sheet only sets the default width.
            if (ok && awal >= 1 && akhir >= awal && akhir - awal < 1024)
                for (int c = awal; c <= akhir; ++c)
                    lebar.insert(c - 1, w);
        }
    }
    void akhir(std::string_view nama) override
    {
        if (!diSel_)
            return;
        if (nama == "c") {
            simpanSel();
            diSel_ = diIs_ = diV_ = false;
        } else if (nama == "v") {
            diV_ = false;
        } else if (nama == "is") {
            diIs_ = false;
        } else if (diIs_) {
            inline_.akhir(nama);
        }
    }
    void teks(std::string_view s) override
    {
        if (diV_)
            nilai_.append(s);
        else if (diIs_)
            inline_.teks(s);
    }

private:
    void simpanSel()
    {
        SelMentah m;
        m.xf = xf_;
        const QString v = dariUtf8(nilai_).trimmed();
        if (jenis_ == "inlineStr") {
            m.teks = inline_.ambil();
            if (m.teks.isEmpty())
                m.teks = bukaEscape(dariUtf8(nilai_));
        } else if (jenis_ == "s") {
            if (v.isEmpty())
                return;
            bool ok = false;
            const qulonglong i = v.toULongLong(&ok);
            if (!ok || i >= string_.size())
                throw Rusak(part_ + QStringLiteral(": sel ") + alamat() +
                            QStringLiteral(" menunjuk teks bersama yang tidak ada (") + v + QLatin1Char(')'));
            m.teks = string_[size_t(i)];
        } else if (jenis_ == "str" || jenis_ == "e") {
            m.teks = bukaEscape(dariUtf8(nilai_));
        } else if (jenis_ == "d") {
            if (v.isEmpty())
                return;
            m.jenis = SelMentah::Waktu;
            m.waktu = QDateTime::fromString(v, Qt::ISODateWithMs);
            if (!m.waktu.isValid())
                m.waktu = QDateTime(QDate::fromString(v, Qt::ISODate), QTime(0, 0));
            if (!m.waktu.isValid())
                throw Rusak(part_ + QStringLiteral(": tanggal tidak sah di sel ") + alamat());
            m.waktu = QDateTime(m.waktu.date(), m.waktu.time()); // a zone suffix is not the shop's
        } else {
            // A number, or a boolean as 0/1; a cell with a format but no value holds nothing.
            if (v.isEmpty())
                return;
            bool ok = false;
            m.jenis = SelMentah::Angka;
            m.angka = v.toDouble(&ok);
            if (!ok)
                throw Rusak(part_ + QStringLiteral(": angka tidak sah di sel ") + alamat());
        }
        sel.insert({baris_, kolom_}, std::move(m));
    }
    QString alamat() const
    {
        QString kolom;
        for (int k = kolom_ + 1; k > 0; k = (k - 1) / 26)
            kolom.prepend(QChar(u'A' + (k - 1) % 26));
        return kolom + QString::number(baris_ + 1);
    }

    const std::vector<QString>& string_;
    QString part_;
    int baris_ = -1, kolom_ = -1;
    bool diSel_ = false, diV_ = false, diIs_ = false;
    std::string jenis_, nilai_;
    size_t xf_ = 0;
    KumpulTeks inline_;
};

// The part a relationship of the given type names, from the package's or the workbook's relations.
QString cariRelasi(const QHash<QString, Relasi>& r, const QString& jenis)
{
    for (const Relasi& x : r)
        if (x.jenis == jenis)
            return x.target;
    return QString();
}

Sel jadikanSel(const SelMentah& m, const std::vector<bool>& xfTanggal, const QDate& asal)
{
    switch (m.jenis) {
    case SelMentah::Teks:
        return Sel::dariTeks(m.teks);
    case SelMentah::Waktu:
        return Sel::dariTanggal(m.waktu);
    case SelMentah::Angka:
        break;
    }
    if (m.xf < xfTanggal.size() && xfTanggal[m.xf] && std::isfinite(m.angka) && m.angka >= 0 &&
        m.angka < 2958466) {
        const double hari = std::floor(m.angka);
        qint64 ms = std::llround((m.angka - hari) * 86400000.0);
        QDate d = asal.addDays(qint64(hari));
        // Excel's 1900 system counts a 29 February 1900 that never was: serials before it start a
        // day later, and the phantom day itself reads as the 28th.
        if (asal == QDate(1899, 12, 30) && hari < 61)
            d = hari < 60 ? d.addDays(1) : QDate(1900, 2, 28);
        if (ms >= 86400000) {
            d = d.addDays(1);
            ms -= 86400000;
        }
        // Time of day to the second, as the cells were written; fractions of a second are noise.
        const int detik = int((ms + 500) / 1000);
        return Sel::dariTanggal(QDateTime(d, QTime(0, 0).addSecs(detik)));
    }
    return Sel::dariAngka(m.angka);
}

} // namespace

Workbook bacaXlsx(const QString& path)
{
    if (!QFile::exists(path))
        throw GalatWorkbook(QStringLiteral("File tidak ditemukan: ") + path);
    const QString awalan = QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path;
    Workbook wb;
    try {
        const Arsip arsip(path);
        QString partWorkbook = cariRelasi(relasi(arsip, QString()), QStringLiteral("officeDocument"));
        if (partWorkbook.isEmpty())
            partWorkbook = QStringLiteral("xl/workbook.xml");
        BacaPaket paket;
        paket.baca(arsip.wajib(partWorkbook), partWorkbook);
        const QHash<QString, Relasi> rel = relasi(arsip, partWorkbook);

        BacaStringBersama string;
        if (const QString p = cariRelasi(rel, QStringLiteral("sharedStrings")); !p.isEmpty())
            string.baca(arsip.wajib(p), p);
        BacaGaya gaya;
        if (const QString p = cariRelasi(rel, QStringLiteral("styles")); !p.isEmpty())
            gaya.baca(arsip.wajib(p), p);
        const QDate asal = paket.tahun1904 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);

        for (const auto& [nama, id] : paket.lembar) {
            auto r = rel.constFind(id);
            if (r == rel.cend())
                throw Rusak(QStringLiteral("sheet ") + nama + QStringLiteral(" tidak ada di dalam file"));
            BacaLembar l(string.daftar, r->target);
            l.baca(arsip.wajib(r->target), r->target);
            Lembar hasil;
            hasil.nama = nama;
            hasil.lebarKolom = l.lebar;
            for (auto it = l.sel.cbegin(); it != l.sel.cend(); ++it) {
                const int b = it.key().first;
                const int c = it.key().second;
                const Sel s = jadikanSel(*it, gaya.xfTanggal, asal);
                if (s.isKosong() || (s.jenis() == Sel::Jenis::Teks && s.teks().isEmpty()))
                    continue;
                while (hasil.baris.size() <= b)
                    hasil.baris.append(QList<Sel>());
                QList<Sel>& baris = hasil.baris[b];
                while (baris.size() <= c)
                    baris.append(Sel());
                baris[c] = s;
            }
            wb.lembar.append(std::move(hasil));
        }
    } catch (const Rusak& e) {
        throw GalatWorkbook(awalan + QStringLiteral(" (") + QString::fromStdString(e.what()) +
                            QLatin1Char(')'));
    } catch (const std::exception& e) {
        const Rusak r = rusakDariPustaka(QStringLiteral("isinya tidak bisa dibaca"), e);
        throw GalatWorkbook(awalan + QStringLiteral(" (") + QString::fromStdString(r.what()) +
                            QLatin1Char(')'));
    } catch (...) {
        throw GalatWorkbook(awalan);
    }
    // Every workbook Excel writes has a sheet; a file that gave none lost its inner parts.
    if (wb.lembar.isEmpty())
        throw GalatWorkbook(awalan + QStringLiteral(" (tidak ada sheet)"));
    return wb;
}

} // namespace wp::workbook
