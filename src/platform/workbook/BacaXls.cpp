// The legacy .xls reader, our own: the compound document's sectors (the big stream and the mini
// stream) are walked with every sector number checked, then the BIFF records of the workbook stream
// (BIFF8, and BIFF5/7 as older programs and Gnumeric write it) are read with every length checked
// against its record. Every cell kind a writer puts there reads as the .xlsx road gives it: numbers
// (NUMBER, RK, MULRK), texts plain, shared or rich (LABEL, LABELSST, RSTRING), a formula by its cached
// result (a number, its STRING record's text, a boolean, an error), booleans and errors (BOOLERR),
// and dates by their cell format. A declared grid costs nothing: only the cells there are handed on.
// The shop's windows read an .xls only in the reading process.
#include "platform/workbook/FormatTanggal.h"
#include "platform/workbook/Workbook.h"

#include <QtEndian>

#include <QFile>
#include <QHash>
#include <QStringDecoder>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace wp::workbook {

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

const QString& teksRusak()
{
    static const QString t = QStringLiteral("struktur file .xls rusak atau terpotong");
    return t;
}

// A stream of the compound document gathered by its sector chain, every sector number checked and a
// chain that loops or runs past the file refused. The last sector of a stream may end with the file
// (or the mini stream): only the bytes the stream needs must be there.
QByteArray rantai(const QByteArray& isi, const std::vector<quint32>& fat, quint32 mulai, qint64 besar,
                  qint64 ukuranSektor, const std::function<qint64(quint32)>& posisi)
{
    QByteArray hasil;
    if (besar < 0 || besar > isi.size() + ukuranSektor)
        throw Rusak{teksRusak()};
    hasil.reserve(qsizetype(besar));
    quint32 s = mulai;
    size_t langkah = 0;
    while (hasil.size() < besar) {
        if (s >= fat.size() || ++langkah > fat.size())
            throw Rusak{teksRusak()};
        const qint64 pos = posisi(s);
        const qint64 perlu = std::min<qint64>(ukuranSektor, besar - hasil.size());
        if (pos < 0 || pos + perlu > isi.size())
            throw Rusak{teksRusak()};
        hasil.append(isi.constData() + pos, qsizetype(perlu));
        s = fat[s];
    }
    return hasil;
}

QByteArray streamWorkbook(const QByteArray& isi)
{
    const QString& rusak = teksRusak();
    if (isi.size() < 512 || isi.left(8) != QByteArray::fromHex("D0CF11E0A1B11AE1"))
        throw Rusak{rusak};
    const quint16 pangkat = u16(isi, 30), pangkatMini = u16(isi, 32);
    if ((pangkat != 9 && pangkat != 12) || pangkatMini != 6)
        throw Rusak{rusak};
    const qint64 ukuran = qint64(1) << pangkat;
    const auto posisi = [ukuran](quint32 s) { return (qint64(s) + 1) * ukuran; };
    // A file cut inside its last sector still holds that sector's first bytes.
    const qint64 jumlahSektor = (isi.size() + ukuran - 1) / ukuran;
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
        if (s >= 0xFFFFFFFA || pos >= isi.size())
            throw Rusak{rusak};
        for (qint64 i = 0; i < ukuran && pos + i + 4 <= isi.size(); i += 4)
            fat.push_back(u32(isi, pos + i));
    }
    // The directory: its length is its chain's; every entry is 128 bytes.
    QByteArray dir;
    {
        quint32 s = dirAwal;
        size_t langkah = 0;
        while (s < 0xFFFFFFFA) {
            if (s >= fat.size() || ++langkah > fat.size() || posisi(s) + 128 > isi.size())
                throw Rusak{rusak};
            dir.append(isi.constData() + posisi(s), qsizetype(std::min<qint64>(ukuran, isi.size() - posisi(s))));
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
    if (besar >= cutoff)
        return rantai(isi, fat, mulai, besar, ukuran, posisi);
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

// ---- the BIFF records -----------------------------------------------------------------------------

enum : quint16 {
    kBof = 0x0809, kEof = 0x000A, kContinue = 0x003C, kCodepage = 0x0042, kDatemode = 0x0022,
    kFilepass = 0x002F, kFormat = 0x041E, kXf = 0x00E0, kBoundsheet = 0x0085, kSst = 0x00FC,
    kNumber = 0x0203, kRk = 0x027E, kMulrk = 0x00BD, kLabelSst = 0x00FD, kLabel = 0x0204,
    kRstring = 0x00D6, kBoolerr = 0x0205, kFormula = 0x0006, kString = 0x0207, kColinfo = 0x007D,
    kBof2 = 0x0009, kBof3 = 0x0209, kBof4 = 0x0409,
};

// One record's body, joined with the CONTINUE records after it for the records whose texts run on
// (a text split there starts its next piece with a fresh options byte, so where each piece began is
// kept).
struct Rekaman {
    quint16 jenis = 0;
    const char* p = nullptr;
    qsizetype n = 0;
    std::vector<qsizetype> sambung;  // where each CONTINUE's bytes begin in the body
};

// A cursor over a record's body: every read is checked against its end.
class Kursor {
public:
    explicit Kursor(const Rekaman& r, qsizetype pos = 0) : r_(r), pos_(pos) {}
    qsizetype pos() const { return pos_; }
    qsizetype sisa() const { return r_.n - pos_; }
    void perlu(qsizetype n) const
    {
        if (n < 0 || pos_ + n > r_.n)
            throw Rusak{teksRusak()};
    }
    quint8 u8()
    {
        perlu(1);
        return quint8(r_.p[pos_++]);
    }
    quint16 u16()
    {
        perlu(2);
        const quint16 v = qFromLittleEndian<quint16>(r_.p + pos_);
        pos_ += 2;
        return v;
    }
    quint32 u32()
    {
        perlu(4);
        const quint32 v = qFromLittleEndian<quint32>(r_.p + pos_);
        pos_ += 4;
        return v;
    }
    double f64()
    {
        perlu(8);
        quint64 b = qFromLittleEndian<quint64>(r_.p + pos_);
        pos_ += 8;
        double d;
        std::memcpy(&d, &b, 8);
        return d;
    }
    void lewati(qsizetype n)
    {
        perlu(n);
        pos_ += n;
    }
    const char* di() const { return r_.p + pos_; }
    // Where the next CONTINUE piece begins after the cursor (the body's end when none).
    qsizetype batasBerikut() const
    {
        const auto it = std::upper_bound(r_.sambung.begin(), r_.sambung.end(), pos_);
        return it == r_.sambung.end() ? r_.n : *it;
    }
    bool diAwalSambungan() const { return std::binary_search(r_.sambung.begin(), r_.sambung.end(), pos_); }

private:
    const Rekaman& r_;
    qsizetype pos_;
};

// The characters of a BIFF8 text (compressed: one byte a character, the Latin-1 range; else UTF-16),
// across CONTINUE pieces, each of which begins with its own options byte.
QString karakter8(Kursor& k, qsizetype jumlah, bool lebar)
{
    QString hasil;
    hasil.reserve(std::min<qsizetype>(jumlah, k.sisa()));
    while (hasil.size() < jumlah) {
        // Characters that go on in the next piece (or begin there, after a header that ended the
        // last one) start with that piece's options byte.
        if (k.diAwalSambungan())
            lebar = k.u8() & 0x01;
        const qsizetype ada = k.batasBerikut() - k.pos();
        const qsizetype m = std::min<qsizetype>(jumlah - hasil.size(), lebar ? ada / 2 : ada);
        if (m <= 0)
            throw Rusak{teksRusak()};
        const char* p = k.di();
        if (lebar) {
            for (qsizetype i = 0; i < m; ++i)
                hasil += QChar(qFromLittleEndian<quint16>(p + 2 * i));
        } else {
            for (qsizetype i = 0; i < m; ++i)
                hasil += QChar(char16_t(quint8(p[i])));
        }
        k.lewati(lebar ? 2 * m : m);
    }
    return hasil;
}

// A workbook protected by a password: its records are encrypted.
struct Terlindung {};

class BacaBiff {
public:
    BacaBiff(const QByteArray& w, PenerimaWorkbook& ke) : w_(w), ke_(ke) {}

    void baca()
    {
        qsizetype i = 0;
        Rekaman r;
        if (!berikut(i, r))
            throw Rusak{teksRusak()};
        if (r.jenis == kBof2 || r.jenis == kBof3 || r.jenis == kBof4) {
            lama(r.jenis == kBof2 ? 2 : r.jenis == kBof3 ? 3 : 4);
            return;
        }
        if (r.jenis != kBof || r.n < 4)
            throw Rusak{QStringLiteral("isi file rusak")};
        {
            Kursor k(r);
            const quint16 versi = k.u16();
            biff8_ = versi == 0x0600;
            if (versi != 0x0600 && versi != 0x0500)
                throw Rusak{QStringLiteral("isi file rusak")};
        }
        globals(i);
        if (lembar_.size() > size_t(kLembarMaks))
            throw Rusak{QStringLiteral("lebih dari %1 sheet").arg(kLembarMaks)};
        std::set<quint32> dibaca;
        qint64 terbaca = 0;
        for (size_t n = 0; n < lembar_.size(); ++n) {
            const auto& [pos, nama] = lembar_[n];
            // Sheets never share their records: each is read once, and all of them at most the
            // stream's bytes in all.
            if (pos >= quint32(w_.size()) || !dibaca.insert(pos).second)
                throw Rusak{teksRusak()};
            ke_.lembar(nama);
            terbaca += lembarIni(qsizetype(pos), int(n));
            if (terbaca > w_.size())
                throw Rusak{teksRusak()};
        }
        if (!dipakai_.empty()) {
            qsizetype i = posSst_;
            Rekaman sstLagi;
            if (berikut(i, sstLagi) && sstLagi.jenis == kSst)
                sst(sstLagi, true);
        }
    }

private:
    // The record at i, its CONTINUEs joined when its kind's texts run on; false at the stream's end
    // (a stream padded to its sectors ends in a partial or zero record).
    bool berikut(qsizetype& i, Rekaman& r)
    {
        if (i + 4 > w_.size())
            return false;
        r.jenis = u16(w_, i);
        const qsizetype n = u16(w_, i + 2);
        if (i + 4 + n > w_.size())
            return false;
        r.p = w_.constData() + i + 4;
        r.n = n;
        r.sambung.clear();
        i += 4 + n;
        const bool bersambung = r.jenis == kSst || r.jenis == kString || r.jenis == kLabel ||
                                r.jenis == kRstring || r.jenis == kFormat;
        if (!bersambung || i + 4 > w_.size() || u16(w_, i) != kContinue)
            return true;
        gabung_.assign(r.p, size_t(n));
        while (i + 4 <= w_.size() && u16(w_, i) == kContinue) {
            const qsizetype m = u16(w_, i + 2);
            if (i + 4 + m > w_.size())
                break;
            r.sambung.push_back(qsizetype(gabung_.size()));
            gabung_.append(w_.constData() + i + 4, size_t(m));
            i += 4 + m;
        }
        r.p = gabung_.data();
        r.n = qsizetype(gabung_.size());
        return true;
    }

    // An 8-bit text of a BIFF5 workbook, in its code page.
    QString kodeHalaman(const char* p, qsizetype n)
    {
        if (!dekoder_) {
            const char* nama = "windows-1252";
            switch (kodeHalaman_) {
            case 367: nama = "US-ASCII"; break;
            case 437: nama = "IBM437"; break;
            case 850: nama = "IBM850"; break;
            case 852: nama = "IBM852"; break;
            case 866: nama = "IBM866"; break;
            case 874: nama = "windows-874"; break;
            case 932: nama = "Shift_JIS"; break;
            case 936: nama = "GBK"; break;
            case 949: nama = "EUC-KR"; break;
            case 950: nama = "Big5"; break;
            case 1250: nama = "windows-1250"; break;
            case 1251: nama = "windows-1251"; break;
            case 1253: nama = "windows-1253"; break;
            case 1254: nama = "windows-1254"; break;
            case 1255: nama = "windows-1255"; break;
            case 1256: nama = "windows-1256"; break;
            case 1257: nama = "windows-1257"; break;
            case 1258: nama = "windows-1258"; break;
            case 10000: nama = "macintosh"; break;
            default: break;
            }
            dekoder_.emplace(nama);
            if (!dekoder_->isValid())
                dekoder_.emplace(QStringConverter::Latin1);
        }
        return (*dekoder_)(QByteArrayView(p, n));
    }

    // A text as a record holds it: BIFF8 a length (8 or 16 bits), options and characters; BIFF5 a
    // length and bytes of the code page.
    QString teks(Kursor& k, bool panjang16)
    {
        const qsizetype n = panjang16 ? k.u16() : k.u8();
        if (!biff8_) {
            k.perlu(n);
            const QString t = kodeHalaman(k.di(), n);
            k.lewati(n);
            return t;
        }
        const quint8 opsi = k.u8();
        return karakter8(k, n, opsi & 0x01);
    }

    // Records that hold for the whole workbook, in every BIFF version: protection, code page, date origin.
    void rekamanBuku(quint16 jenis, Kursor& k)
    {
        switch (jenis) {
        case kFilepass:
            throw Terlindung{};
        case kCodepage:
            kodeHalaman_ = k.u16();
            dekoder_.reset();
            break;
        case kDatemode:
            asal_ = k.u16() == 1 ? QDate(1904, 1, 1) : QDate(1899, 12, 30);
            break;
        }
    }

    void globals(qsizetype& i)
    {
        Rekaman r;
        std::vector<quint16> formatXf;
        QHash<quint16, bool> tanggalPerFormat;
        for (qsizetype awal = i; berikut(i, r); awal = i) {
            Kursor k(r);
            switch (r.jenis) {
            case kEof:
                selesaiGlobals(formatXf, tanggalPerFormat);
                return;
            case kFilepass:
            case kCodepage:
            case kDatemode:
                rekamanBuku(r.jenis, k);
                break;
            case kFormat: {
                const quint16 id = k.u16();
                if (tanggalPerFormat.size() < 65536)
                    tanggalPerFormat.insert(id, kodeTanggal(teks(k, biff8_)));
                break;
            }
            case kXf:
                k.lewati(2);
                if (formatXf.size() < 65536)
                    formatXf.push_back(k.u16());
                break;
            case kBoundsheet: {
                const quint32 pos = k.u32();
                k.lewati(1);
                const quint8 jenis = k.u8();
                const QString nama = teks(k, false);
                if (lembar_.size() > size_t(kLembarMaks))
                    throw Rusak{QStringLiteral("lebih dari %1 sheet").arg(kLembarMaks)};
                // Worksheets (and dialog sheets) only: chart and macro sheets hold no cells.
                if (jenis == 0)
                    lembar_.emplace_back(pos, nama);
                break;
            }
            case kSst:
                // Counted now, handed on after the sheets: only the texts a cell used.
                if (posSst_ < 0) {
                    posSst_ = awal;
                    sst(r, false);
                }
                break;
            default:
                break;
            }
        }
        throw Rusak{teksRusak()};
    }

    void selesaiGlobals(const std::vector<quint16>& formatXf, const QHash<quint16, bool>& tanggalPerFormat)
    {
        xfTanggal_.reserve(formatXf.size());
        for (const quint16 f : formatXf) {
            const auto it = tanggalPerFormat.constFind(f);
            xfTanggal_.push_back(it != tanggalPerFormat.cend() ? *it : idTanggalBawaan(f));
        }
    }

    // The shared texts, each handed on as read: a length, options, the run and phonetic counts when
    // the options say so, the characters, then the runs and phonetic bytes skipped.
    // kirim: hand on the texts the cells used (after the sheets); else only count them.
    void sst(const Rekaman& r, bool kirim)
    {
        Kursor k(r);
        k.lewati(4);
        const quint32 unik = k.u32();
        quint32 nomor = 0;
        while (nomor < unik && k.sisa() > 0) {
            const quint16 n = k.u16();
            const quint8 opsi = k.u8();
            const quint16 run = (opsi & 0x08) ? k.u16() : 0;
            const quint32 ekstra = (opsi & 0x04) ? k.u32() : 0;
            const QString t = karakter8(k, n, opsi & 0x01);
            k.lewati(qsizetype(run) * 4);
            k.lewati(qsizetype(ekstra));
            if (kirim && nomor < dipakai_.size() && dipakai_[nomor])
                ke_.teksBersama(nomor, t);
            ++nomor;
        }
        if (!kirim)
            jumlahSst_ = nomor;
    }

    static double dariRk(quint32 v)
    {
        double d;
        if (v & 0x02) {
            d = double(qint32(v) >> 2);
        } else {
            const quint64 b = quint64(v & 0xFFFFFFFCu) << 32;
            std::memcpy(&d, &b, 8);
        }
        return (v & 0x01) ? d / 100 : d;
    }

    static QString alamat(int baris, int kolom)
    {
        QString k;
        for (int c = kolom + 1; c > 0; c = (c - 1) / 26)
            k.prepend(QChar(u'A' + (c - 1) % 26));
        return k + QString::number(baris + 1);
    }

    void angka(int baris, int kolom, quint16 xf, double v)
    {
        if (!std::isfinite(v))
            throw Rusak{QStringLiteral("angka tidak sah di sel ") + alamat(baris, kolom)};
        if (xf < xfTanggal_.size() && xfTanggal_[xf] && serialTanggal(v)) {
            const auto [hari, jam] = waktuDariSerial(v, asal_);
            ke_.tanggalJam(baris, kolom, hari, jam);
        } else {
            ke_.angka(baris, kolom, v);
        }
    }

    // The texts Excel shows for its error codes.
    static QString teksGalat(quint8 kode)
    {
        switch (kode) {
        case 0x00: return QStringLiteral("#NULL!");
        case 0x07: return QStringLiteral("#DIV/0!");
        case 0x0F: return QStringLiteral("#VALUE!");
        case 0x17: return QStringLiteral("#REF!");
        case 0x1D: return QStringLiteral("#NAME?");
        case 0x24: return QStringLiteral("#NUM!");
        case 0x2A: return QStringLiteral("#N/A");
        default: return QStringLiteral("#N/A");
        }
    }

    // A boolean or an error value (a BOOLERR cell, a formula's last result): the error as the text
    // Excel shows for it, the boolean as 1 or 0.
    void boolAtauGalat(int baris, int kolom, quint8 nilai, bool galat)
    {
        if (galat)
            ke_.teks(baris, kolom, teksGalat(nilai));
        else
            ke_.angka(baris, kolom, nilai ? 1 : 0);
    }

    // A formula's last result, its 8 bytes at hasil, when it is not a number: the first byte says which
    // it was. A text comes in the STRING record after it, so its cell is kept in barisTeks/kolomTeks;
    // a boolean or an error is the cell's value; an empty text gives nothing. False for a number,
    // which the caller reads in its own version's way.
    bool hasilBukanAngka(int baris, int kolom, const char* hasil, int& barisTeks, int& kolomTeks)
    {
        barisTeks = kolomTeks = -1;
        if (quint8(hasil[6]) != 0xFF || quint8(hasil[7]) != 0xFF)
            return false;
        switch (quint8(hasil[0])) {
        case 0:
            barisTeks = baris;
            kolomTeks = kolom;
            break;
        case 1:
            boolAtauGalat(baris, kolom, quint8(hasil[2]), false);
            break;
        case 2:
            boolAtauGalat(baris, kolom, quint8(hasil[2]), true);
            break;
        default:  // an empty text
            break;
        }
        return true;
    }

    // A worksheet of Excel 2.x to 4.0 (one sheet, the whole stream; older writers and some JavaScript
    // ones still save it): its number formats in order (4.0 numbers them), its cell formats naming
    // them, and its cells. BIFF2's cells carry their format in their own attribute bytes, the later
    // ones an XF number; texts are bytes of the code page.
    void lama(int versi)
    {
        biff8_ = false;
        ke_.lembar(QStringLiteral("Sheet1"));
        std::vector<bool> formatTanggal;  // by format number
        QHash<quint16, bool> tanggalPerFormat;
        std::vector<quint16> formatXf;
        const auto tanggalDariFormat = [&](quint16 f) {
            const auto it = tanggalPerFormat.constFind(f);
            return it != tanggalPerFormat.cend() && *it;
        };
        int barisTeks = -1, kolomTeks = -1;
        qsizetype i = 0;
        Rekaman r;
        berikut(i, r);  // the BOF
        quint32 langkah = 0;
        while (berikut(i, r)) {
            if ((++langkah & 0xFFF) == 0)
                ke_.kemajuan(int(qint64(i) * 1000 / std::max<qsizetype>(1, w_.size())));
            if (r.jenis == kEof)
                break;
            Kursor k(r);
            int b = 0, c = 0;
            // The cell's place and whether its format shows a date.
            const auto sel = [&]() {
                b = k.u16();
                c = k.u16();
                if (versi == 2) {
                    k.lewati(1);
                    const quint8 format = k.u8() & 0x3F;
                    k.lewati(1);
                    return tanggalDariFormat(format);
                }
                const quint16 xf = k.u16();
                return xf < formatXf.size() && tanggalDariFormat(formatXf[xf]);
            };
            const auto angkaLama = [&](bool tanggal, double v) {
                if (!std::isfinite(v))
                    throw Rusak{QStringLiteral("angka tidak sah di sel ") + alamat(b, c)};
                if (tanggal && serialTanggal(v)) {
                    const auto [hari, jam] = waktuDariSerial(v, asal_);
                    ke_.tanggalJam(b, c, hari, jam);
                } else {
                    ke_.angka(b, c, v);
                }
            };
            switch (r.jenis) {
            case kFilepass:
            case kCodepage:
            case kDatemode:
                rekamanBuku(r.jenis, k);
                break;
            case 0x001E:    // FORMAT of 2.x and 3.0, numbered in order
            case kFormat: { // FORMAT of 4.0, with its number
                const quint16 nomor = r.jenis == kFormat ? k.u16() : quint16(tanggalPerFormat.size());
                k.perlu(1);
                const qsizetype n = k.u8();
                k.perlu(n);
                if (tanggalPerFormat.size() < 65536)
                    tanggalPerFormat.insert(nomor, kodeTanggal(kodeHalaman(k.di(), n)));
                break;
            }
            case 0x0243:  // XF of 3.0 and 4.0: the font, then the format
            case 0x0443:
                k.lewati(1);
                if (formatXf.size() < 65536)
                    formatXf.push_back(k.u8());
                break;
            case 0x0002: {  // INTEGER (2.x)
                const bool t = sel();
                angkaLama(t, k.u16());
                break;
            }
            case 0x0003:  // NUMBER (2.x)
            case kNumber: {
                const bool t = sel();
                angkaLama(t, k.f64());
                break;
            }
            case kRk: {
                const bool t = sel();
                angkaLama(t, dariRk(k.u32()));
                break;
            }
            case 0x0004:  // LABEL (2.x): a length of one byte
            case kLabel: {
                sel();
                const qsizetype n = r.jenis == 0x0004 ? k.u8() : k.u16();
                k.perlu(n);
                const QString t = kodeHalaman(k.di(), n);
                if (!t.isEmpty())
                    ke_.teks(b, c, t);
                break;
            }
            case 0x0005:  // BOOLERR (2.x)
            case kBoolerr: {
                sel();
                const quint8 nilai = k.u8();
                boolAtauGalat(b, c, nilai, k.u8() != 0);
                break;
            }
            case kFormula:  // FORMULA of 2.x, 3.0 (0x0206) and 4.0 (0x0406): the result first
            case 0x0206:
            case 0x0406: {
                const bool t = sel();
                k.perlu(8);
                if (!hasilBukanAngka(b, c, k.di(), barisTeks, kolomTeks))
                    angkaLama(t, k.f64());
                break;
            }
            case 0x0007:  // STRING (2.x): a length of one byte
            case kString:
                if (barisTeks >= 0) {
                    const qsizetype n = r.jenis == 0x0007 ? k.u8() : k.u16();
                    k.perlu(n);
                    const QString t = kodeHalaman(k.di(), n);
                    if (!t.isEmpty())
                        ke_.teks(barisTeks, kolomTeks, t);
                    barisTeks = kolomTeks = -1;
                }
                break;
            default:
                break;
            }
        }
    }

    // One sheet's substream from its BOF to its EOF, the substreams inside it (an embedded chart)
    // passed over. The bytes of records read.
    qint64 lembarIni(qsizetype awal, int nomor)
    {
        qsizetype i = awal;
        Rekaman r;
        if (!berikut(i, r) || r.jenis != kBof)
            throw Rusak{teksRusak()};
        int dalam = 1;
        int barisTeks = -1, kolomTeks = -1;  // a formula whose text result the next STRING holds
        quint32 langkah = 0;
        const qsizetype besar = w_.size();
        while (dalam > 0) {
            if (!berikut(i, r))
                break;  // a sheet cut before its EOF keeps what it held
            if ((++langkah & 0xFFF) == 0)
                ke_.kemajuan(int((qint64(nomor) * 1000 + qint64(i - awal) * 1000 / std::max<qsizetype>(1, besar - awal)) /
                                 qint64(std::max<size_t>(1, lembar_.size()))));
            if (r.jenis == kBof) {
                ++dalam;
                continue;
            }
            if (r.jenis == kEof) {
                --dalam;
                continue;
            }
            if (dalam != 1)
                continue;
            Kursor k(r);
            const auto letak = [&](int& b, int& c) {
                b = k.u16();
                c = k.u16();
            };
            int b = 0, c = 0;
            switch (r.jenis) {
            case kNumber: {
                letak(b, c);
                const quint16 xf = k.u16();
                angka(b, c, xf, k.f64());
                break;
            }
            case kRk: {
                letak(b, c);
                const quint16 xf = k.u16();
                angka(b, c, xf, dariRk(k.u32()));
                break;
            }
            case kMulrk: {
                letak(b, c);
                // (format, RK) pairs up to the last column, which ends the record.
                const qsizetype pasang = (k.sisa() - 2) / 6;
                for (qsizetype j = 0; j < pasang; ++j) {
                    const quint16 xf = k.u16();
                    angka(b, c + int(j), xf, dariRk(k.u32()));
                }
                break;
            }
            case kLabelSst: {
                letak(b, c);
                k.lewati(2);
                const quint32 indeks = k.u32();
                if (indeks >= jumlahSst_)
                    throw Rusak{QStringLiteral("sel ") + alamat(b, c) + QStringLiteral(" menunjuk teks bersama yang tidak ada")};
                if (dipakai_.empty())
                    dipakai_.resize(jumlahSst_, false);
                dipakai_[indeks] = true;
                ke_.teksBersamaDi(b, c, indeks);
                break;
            }
            case kLabel:
            case kRstring: {
                letak(b, c);
                k.lewati(2);
                const QString t = teks(k, true);  // a rich text's runs (after it) only style it
                if (!t.isEmpty())
                    ke_.teks(b, c, t);
                break;
            }
            case kBoolerr: {
                letak(b, c);
                k.lewati(2);
                const quint8 nilai = k.u8();
                boolAtauGalat(b, c, nilai, k.u8() != 0);
                break;
            }
            case kFormula: {
                letak(b, c);
                const quint16 xf = k.u16();
                k.perlu(8);
                if (!hasilBukanAngka(b, c, k.di(), barisTeks, kolomTeks))
                    angka(b, c, xf, k.f64());
                break;
            }
            case kString:
                if (barisTeks >= 0) {
                    const QString t = teks(k, true);
                    if (!t.isEmpty())
                        ke_.teks(barisTeks, kolomTeks, t);
                    barisTeks = kolomTeks = -1;
                }
                break;
            case kColinfo: {
                const quint16 pertama = k.u16(), akhir = k.u16(), lebar = k.u16();
                // A range over the whole sheet only sets the default width.
                if (akhir >= pertama && akhir < 256 && akhir - pertama < 256)
                    for (int kol = pertama; kol <= akhir; ++kol)
                        ke_.lebar(kol, lebar / 256.0);
                break;
            }
            case 0x0221:  // ARRAY and SHRFMLA stand between a formula and its STRING
            case 0x04BC:
                break;
            default:
                // Any other cell record in between ends the wait for a formula's text.
                if (r.jenis == 0x0201 || r.jenis == 0x00BE)
                    barisTeks = kolomTeks = -1;
                break;
            }
        }
        return i - awal;
    }

    const QByteArray& w_;
    PenerimaWorkbook& ke_;
    bool biff8_ = true;
    quint16 kodeHalaman_ = 1252;
    std::optional<QStringDecoder> dekoder_;
    QDate asal_ = QDate(1899, 12, 30);
    std::vector<bool> xfTanggal_;
    std::vector<std::pair<quint32, QString>> lembar_;
    quint32 jumlahSst_ = 0;
    qsizetype posSst_ = -1;       // where the SST record begins
    std::vector<bool> dipakai_;   // by shared text number: used by a cell
    std::string gabung_;
};

}  // namespace

QString periksaXls(const QByteArray& isi)
{
    try {
        const QByteArray w = streamWorkbook(isi);
        int lembar = 0;
        for (qint64 i = 0; i + 4 <= w.size();) {
            const quint16 jenis = u16(w, i), panjang = u16(w, i + 2);
            if (i + 4 + panjang > w.size())
                break;  // the end of a stream padded to its sectors
            if (jenis == kBoundsheet && ++lembar > kLembarMaks)
                return QStringLiteral("lebih dari %1 sheet").arg(kLembarMaks);
            i += 4 + panjang;
        }
    } catch (const Rusak& r) {
        return r.alasan;
    } catch (const std::bad_alloc&) {
        return QStringLiteral("memori tidak cukup untuk memeriksanya");
    }
    return QString();
}

bool biffLama(const QByteArray& awal)
{
    if (awal.size() < 8)
        return false;
    const quint16 jenis = u16(awal, 0), panjang = u16(awal, 2);
    // A worksheet's BOF of Excel 2.x, 3.0 or 4.0 (its version, then its kind) at the very start.
    return (jenis == kBof2 || jenis == kBof3 || jenis == kBof4) && panjang >= 4 && panjang <= 16 &&
           u16(awal, 6) == 0x0010;
}

void bacaXlsDari(const QByteArray& isi, const QString& namaFile, PenerimaWorkbook& ke)
{
    const QString awalan =
        QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + namaFile + QStringLiteral(" (");
    try {
        // Excel 2.x to 4.0 saved a worksheet as its bare records, without the compound document.
        const QByteArray w = biffLama(isi) ? isi : streamWorkbook(isi);
        BacaBiff(w, ke).baca();
    } catch (const Rusak& r) {
        throw GalatWorkbook(awalan + r.alasan + QLatin1Char(')'));
    } catch (const Terlindung&) {
        throw GalatWorkbook(QStringLiteral("File Excel dilindungi password: ") + namaFile);
    } catch (const std::bad_alloc&) {
        throw GalatWorkbook(QStringLiteral("File Excel terlalu besar untuk diimport: ") + namaFile +
                            QStringLiteral(" (memori tidak cukup untuk membacanya)"));
    }
}

void bacaXlsKe(const QString& path, PenerimaWorkbook& ke)
{
    if (!QFile::exists(path))
        throw GalatWorkbook(QStringLiteral("File tidak ditemukan: ") + path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw GalatWorkbook(QStringLiteral("File tidak bisa dibuka: ") + path + QStringLiteral(" (") +
                            f.errorString() + QLatin1Char(')'));
    if (f.size() > (256LL << 20))
        throw GalatWorkbook(QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path +
                            QStringLiteral(" (file .xls terlalu besar)"));
    bacaXlsDari(f.readAll(), path, ke);
}

}  // namespace wp::workbook
