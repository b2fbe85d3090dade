// The compact held result of a streamed read.
#include "platform/db/TabelSel.h"

#include "platform/db/TeksWaktu.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace wp::db {

// The blocks change owner but not address, so ujungSel_ still points into the last cell block. The
// source's counters and pointer are reset with its lists; otherwise a later append to it would
// write into blocks it no longer owns.
TabelSel& TabelSel::operator=(TabelSel&& lain) noexcept
{
    if (this == &lain)
        return *this;
    kepala_ = std::move(lain.kepala_);
    lebar_ = std::exchange(lain.lebar_, 0);
    jumlahSel_ = std::exchange(lain.jumlahSel_, 0);
    sel_ = std::exchange(lain.sel_, {});
    ujungSel_ = std::exchange(lain.ujungSel_, nullptr);
    sisaSel_ = std::exchange(lain.sisaSel_, 0);
    data_ = std::exchange(lain.data_, {});
    isiData_ = std::exchange(lain.isiData_, 0);
    muatData_ = std::exchange(lain.muatData_, 0);
    varian_ = std::exchange(lain.varian_, {});
    return *this;
}

void TabelSel::tambah(const SelAlir* s)
{
    // The row above, cell by cell: its blocks never move.
    const size_t atas = jumlahSel_ >= size_t(lebar_) ? jumlahSel_ - size_t(lebar_) : SIZE_MAX;
    // Each cell is offered the one above it for sharing. With 3 columns and 6 cells held, atas is
    // 3, so the new row is compared with cells 3, 4 and 5; the first row has nothing above and
    // passes null.
    for (int c = 0; c < lebar_; ++c)
        tambahSel(s[c], atas == SIZE_MAX ? nullptr : &sel(atas + size_t(c)));
}

QVariant TabelSel::nilai(int r, int c) const
{
    const Sel& s = sel(size_t(r) * size_t(lebar_) + size_t(c));
    // An empty value has no bytes in the data blocks, so its awal must not be turned into an
    // address. Its kind is still kept, which tells an empty text from a NULL.
    const char* p = s.n == 0 ? "" : alamat(s.awal);
    switch (Jenis(s.jenis)) {
    case Jenis::Null:
        return QVariant();
    case Jenis::Teks:
        return QVariant(QString::fromUtf8(p, s.n));
    case Jenis::TeksQ:
        // The length is in bytes and UTF-16 takes two for each unit, so 10 bytes are 5 units.
        return QVariant(QString(reinterpret_cast<const QChar*>(p), s.n / 2));
    case Jenis::Bulat: {
        qint64 v;
        // Copied out rather than read through a cast pointer, as values are packed one after
        // another and may start at any byte.
        std::memcpy(&v, p, sizeof v);
        return QVariant(v);
    }
    case Jenis::Pecahan: {
        double v;
        std::memcpy(&v, p, sizeof v);
        return QVariant(v);
    }
    case Jenis::Waktu: {
        qint64 hari;
        int ms;
        // The same 12 bytes tambahSel packs: the Julian day first, then the milliseconds of the
        // day. Both places must change together.
        std::memcpy(&hari, p, sizeof hari);
        std::memcpy(&ms, p + sizeof hari, sizeof ms);
        return QVariant(
            detail::waktuDinding(QDate::fromJulianDay(hari), QTime::fromMSecsSinceStartOfDay(ms)));
    }
    case Jenis::Biner:
        return QVariant(QByteArray(p, s.n));
    case Jenis::Varian:
        // For this kind awal is a position in varian_, not an address in the data blocks.
        return varian_.at(s.awal);
    }
    return QVariant();
}

// Accepts only a whole number in its shortest form, with at most 15 digits, which a double holds
// exactly. "-12" gives -12, while "007", "-0", "+5" and "1.5" are refused. nilai may have been
// written even when the answer is false, so the result must be tested first.
bool angkaPolosAscii(const char* p, int n, double& nilai)
{
    int i = n > 0 && p[0] == '-' ? 1 : 0;
    if (n - i < 1 || n - i > 15)
        return false;
    if (p[i] == '0') {
        nilai = 0;
        return n == 1;
    }
    qint64 v = 0;
    for (int j = i; j < n; ++j) {
        if (p[j] < '0' || p[j] > '9')
            return false;
        v = v * 10 + (p[j] - '0');
    }
    nilai = double(i ? -v : v);
    return true;
}

// Tells whether the first character after leading blanks is an ASCII letter: true for "  Abc",
// false for "12a", for blanks alone and for a letter outside ASCII.
bool hurufDulu(const char* p, int n)
{
    int i = 0;
    while (i < n && (p[i] == ' ' || p[i] == '\t' || p[i] == '\n' || p[i] == '\r'))
        ++i;
    return i < n && ((p[i] >= 'A' && p[i] <= 'Z') || (p[i] >= 'a' && p[i] <= 'z'));
}

std::optional<double> TabelSel::angkaPolos(int r, int c) const
{
    const Sel& s = sel(size_t(r) * size_t(lebar_) + size_t(c));
    switch (Jenis(s.jenis)) {
    case Jenis::Teks: {
        double v;
        // Sixteen bytes are a minus sign and 15 digits. The empty case comes first because it has
        // no stored bytes to look at.
        if (s.n == 0 || s.n > 16 || !angkaPolosAscii(alamat(s.awal), int(s.n), v))
            return std::nullopt;
        return v;
    }
    case Jenis::Bulat: {
        qint64 v;
        std::memcpy(&v, alamat(s.awal), sizeof v);
        // The same bound as for text: up to 15 digits either way, so a number gets the same answer
        // whether it came as text or as an integer.
        if (v <= -1'000'000'000'000'000 || v >= 1'000'000'000'000'000)
            return std::nullopt;
        return double(v);
    }
    default:
        return std::nullopt;
    }
}

void TabelSel::tambahSel(const SelAlir& s, const Sel* atas)
{
    using J = SelAlir::Jenis;
    switch (s.jenis) {
    case J::Null:
        taruh(Sel{0, 0, quint32(Jenis::Null)});
        return;
    case J::Teks:
        simpan(Jenis::Teks, s.p, size_t(s.n), atas);
        return;
    case J::Biner:
        simpan(Jenis::Biner, s.p, size_t(s.n), atas);
        return;
    case J::Bulat:
        simpan(Jenis::Bulat, reinterpret_cast<const char*>(&s.bulat), sizeof s.bulat, atas);
        return;
    case J::Pecahan:
        simpan(Jenis::Pecahan, reinterpret_cast<const char*>(&s.pecahan), sizeof s.pecahan, atas);
        return;
    case J::Waktu: {
        // Packed without the padding a struct could have, so that equal times have equal bytes and
        // simpan can compare them with the cell above.
        char b[sizeof(qint64) + sizeof(int)];
        std::memcpy(b, &s.hari, sizeof s.hari);
        std::memcpy(b + sizeof s.hari, &s.ms, sizeof s.ms);
        simpan(Jenis::Waktu, b, sizeof b, atas);
        return;
    }
    case J::Varian:
        // A string held in a variant is stored as its UTF-16 bytes in the data blocks, where a
        // repeated value can be shared; other variants are kept whole in varian_.
        if (s.varian->typeId() == QMetaType::QString) {
            const QString t = s.varian->toString();
            simpan(Jenis::TeksQ, reinterpret_cast<const char*>(t.constData()), size_t(t.size()) * 2,
                   atas);
            return;
        }
        // The position is taken before the append, so it is the index the value is about to get.
        taruh(Sel{quint32(varian_.size()), 0, quint32(Jenis::Varian)});
        varian_ << *s.varian;
        return;
    }
}

void TabelSel::blokSelBaru()
{
    const size_t b = sel_.size();
    // The first two blocks are equal and each later one doubles, up to kBlokSel. Thus block b,
    // from 1 until the doubling ends, starts at cell 2^(kBitSelAwal + b - 1): were kBitSelAwal 4,
    // the sizes would be 16, 16, 32, 64 and the starts 0, 16, 32, 64. A small result therefore
    // takes little memory.
    const size_t n = b == 0 ? size_t(1) << kBitSelAwal
                     : b <= size_t(kBitSel - kBitSelAwal) ? size_t(1) << (kBitSelAwal + b - 1)
                                                            : kBlokSel;
    sel_.emplace_back(new Sel[n]); // its pages are touched as the cells come
    ujungSel_ = sel_.back().get();
    sisaSel_ = n;
}

namespace {

// The short values most cells hold compared and copied in a few loads and stores, where a call to
// the library for each cost a tenth of a year's read; at most 16 bytes. For sizeof(T) <= n <=
// 2 * sizeof(T), the first and the last sizeof(T) bytes (overlapping) cover all n.
template <class T> bool samaUjung(const char* a, const char* b, size_t n)
{
    // With 8-byte loads and n = 11, the pairs cover bytes 0 to 7 and 3 to 10. A shorter n would
    // reach before the start, and one over twice the size would leave a gap in the middle.
    T a1, a2, b1, b2;
    std::memcpy(&a1, a, sizeof(T));
    std::memcpy(&b1, b, sizeof(T));
    std::memcpy(&a2, a + n - sizeof(T), sizeof(T));
    std::memcpy(&b2, b + n - sizeof(T), sizeof(T));
    return a1 == b1 && a2 == b2;
}

template <class T> void salinUjung(char* d, const char* s, size_t n)
{
    T s1, s2;
    std::memcpy(&s1, s, sizeof(T));
    std::memcpy(&s2, s + n - sizeof(T), sizeof(T));
    std::memcpy(d, &s1, sizeof(T));
    std::memcpy(d + n - sizeof(T), &s2, sizeof(T));
}

bool samaPendek(const char* a, const char* b, size_t n)
{
    if (n >= 8)
        return samaUjung<quint64>(a, b, n);
    if (n >= 4)
        return samaUjung<quint32>(a, b, n);
    // Each length test guards its byte, so nothing past n is read; n = 0 counts as equal.
    return (n < 1 || a[0] == b[0]) && (n < 2 || a[1] == b[1]) && (n < 3 || a[2] == b[2]);
}

void salinPendek(char* d, const char* s, size_t n)
{
    if (n >= 8)
        salinUjung<quint64>(d, s, n);
    else if (n >= 4)
        salinUjung<quint32>(d, s, n);
    else
        for (size_t i = 0; i < n; ++i)
            d[i] = s[i];
}

} // namespace

// Stores the bytes of one value and adds its cell, or shares the bytes of the cell above when
// kind, length and content agree. A date repeated down a thousand rows is then held once; only the
// row directly above is compared, so A, B, A is stored three times.
void TabelSel::simpan(Jenis jenis, const char* p, size_t n, const Sel* atas)
{
    if (atas && atas->jenis == quint32(jenis) && atas->n == n &&
        (n == 0 || (n <= 16 ? samaPendek(alamat(atas->awal), p, n)
                            : std::memcmp(alamat(atas->awal), p, n) == 0))) {
        taruh(*atas);
        return;
    }
    if (n == 0) {
        taruh(Sel{0, 0, quint32(jenis)});
        return;
    }
    // A value is never split: when it does not fit in what is left, that space stays unused and a
    // new block begins.
    const bool blokBaru = data_.empty() || isiData_ + n > muatData_;
    // A block number has to fit in the bits above kBitData. Tested before anything is changed, so
    // a refused value leaves the blocks as they were.
    if (n >= (1u << 29) || (blokBaru && data_.size() >= (size_t(1) << (32 - kBitData))))
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("Hasil terlalu besar untuk ditampilkan"));
    if (blokBaru) {
        // Twice the last block, up to a whole one; a value longer than that has one of its own.
        const size_t muat = std::max(data_.empty() ? kBlokDataAwal : std::min(2 * muatData_, kBlokData), n);
        data_.emplace_back(new char[muat]); // its pages are touched as the bytes come
        isiData_ = 0;
        muatData_ = muat;
    }
    // Block number in the high bits, offset in the low kBitData bits. A value longer than
    // kBlokData fills a block of its own from offset 0, so no offset outgrows its bits.
    const quint32 awal = quint32((data_.size() - 1) << kBitData) | quint32(isiData_);
    char* ke = data_.back().get() + isiData_;
    if (n <= 16)
        salinPendek(ke, p, n);
    else
        std::memcpy(ke, p, n);
    isiData_ += n;
    taruh(Sel{awal, quint32(n), quint32(jenis)});
}

// The streamed counterpart of TabelSel::nilai, for a cell that was not stored. Text and bytes are
// copied, so the result stays valid after the row's buffer is reused.
QVariant nilaiAlir(const SelAlir& s)
{
    using J = SelAlir::Jenis;
    switch (s.jenis) {
    case J::Null:
        return QVariant();
    case J::Teks:
        return QVariant(QString::fromUtf8(s.p, s.n));
    case J::Bulat:
        return QVariant(s.bulat);
    case J::Pecahan:
        return QVariant(s.pecahan);
    case J::Waktu:
        return QVariant(s.waktu());
    case J::Biner:
        return QVariant(QByteArray(s.p, s.n));
    case J::Varian:
        return *s.varian;
    }
    return QVariant();
}

} // namespace wp::db
