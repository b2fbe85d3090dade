// The compact held result of a streamed read.
#include "platform/db/TabelSel.h"

#include "platform/db/TeksWaktu.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace wp::db {

void TabelSel::tambah(const SelAlir* s)
{
    const size_t atas = jumlahSel_ >= size_t(lebar_) ? jumlahSel_ - size_t(lebar_) : SIZE_MAX;
    for (int c = 0; c < lebar_; ++c) {
        if (atas == SIZE_MAX) {
            tambahSel(s[c], nullptr);
        } else {
            tambahSel(s[c], &sel(atas + size_t(c))); // a block never moves
        }
    }
}

QVariant TabelSel::nilai(int r, int c) const
{
    const Sel& s = sel(size_t(r) * size_t(lebar_) + size_t(c));
    const char* p = s.n == 0 ? "" : alamat(s.awal);
    switch (Jenis(s.jenis)) {
    case Jenis::Null:
        return QVariant();
    case Jenis::Teks:
        return QVariant(QString::fromUtf8(p, s.n));
    case Jenis::TeksQ:
        return QVariant(QString(reinterpret_cast<const QChar*>(p), s.n / 2));
    case Jenis::Bulat: {
        qint64 v;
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
        std::memcpy(&hari, p, sizeof hari);
        std::memcpy(&ms, p + sizeof hari, sizeof ms);
        return QVariant(
            detail::waktuDinding(QDate::fromJulianDay(hari), QTime::fromMSecsSinceStartOfDay(ms)));
    }
    case Jenis::Biner:
        return QVariant(QByteArray(p, s.n));
    case Jenis::Varian:
        return varian_.at(s.awal);
    }
    return QVariant();
}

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
        if (s.n == 0 || s.n > 16 || !angkaPolosAscii(alamat(s.awal), int(s.n), v))
            return std::nullopt;
        return v;
    }
    case Jenis::Bulat: {
        qint64 v;
        std::memcpy(&v, alamat(s.awal), sizeof v);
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
        char b[sizeof(qint64) + sizeof(int)];
        const qint64 hari = s.waktu.date().toJulianDay();
        const int ms = s.waktu.time().msecsSinceStartOfDay();
        std::memcpy(b, &hari, sizeof hari);
        std::memcpy(b + sizeof hari, &ms, sizeof ms);
        simpan(Jenis::Waktu, b, sizeof b, atas);
        return;
    }
    case J::Varian:
        if (s.varian->typeId() == QMetaType::QString) {
            const QString t = s.varian->toString();
            simpan(Jenis::TeksQ, reinterpret_cast<const char*>(t.constData()), size_t(t.size()) * 2,
                   atas);
            return;
        }
        taruh(Sel{quint32(varian_.size()), 0, quint32(Jenis::Varian)});
        varian_ << *s.varian;
        return;
    }
}

void TabelSel::tambahData(size_t n)
{
    if (data_.size() >= (size_t(1) << (32 - kBitData)))
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("Hasil terlalu besar untuk ditampilkan"));
    // The first ones small, each twice the one before, up to kBlokData; a value longer than that has a
    // block of its own, which takes nothing after it.
    size_t ruang = data_.empty() ? kDataAwal : std::min(kBlokData, 2 * data_.back().ruang);
    ruang = std::max(ruang, n);
    Data d;
    d.p.reset(new char[ruang]);
    d.ruang = ruang;
    data_.push_back(std::move(d));
}

void TabelSel::simpan(Jenis jenis, const char* p, size_t n, const Sel* atas)
{
    if (atas && atas->jenis == quint32(jenis) && atas->n == n &&
        (n == 0 || std::memcmp(alamat(atas->awal), p, n) == 0)) {
        taruh(*atas);
        return;
    }
    if (n == 0) {
        taruh(Sel{0, 0, quint32(jenis)});
        return;
    }
    if (n >= (1u << 29))
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("Hasil terlalu besar untuk ditampilkan"));
    if (data_.empty() || data_.back().n + n > data_.back().ruang)
        tambahData(n);
    Data& blok = data_.back();
    const quint32 awal = quint32((data_.size() - 1) << kBitData) | quint32(blok.n);
    std::memcpy(blok.p.get() + blok.n, p, n);
    blok.n += n;
    taruh(Sel{awal, quint32(n), quint32(jenis)});
}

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
        return QVariant(s.waktu);
    case J::Biner:
        return QVariant(QByteArray(s.p, s.n));
    case J::Varian:
        return *s.varian;
    }
    return QVariant();
}

} // namespace wp::db
