// The compact held result of a streamed read.
#include "platform/db/TabelSel.h"

#include "platform/db/TeksWaktu.h"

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
            const Sel diAtas = sel(atas + size_t(c)); // the first block still grows, and may move
            tambahSel(s[c], &diAtas);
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

void TabelSel::taruh(const Sel& s)
{
    // The first block grows as a small result needs; every later one is made whole at once.
    if (sel_.empty() || sel_.back().size() == kBlokSel) {
        sel_.emplace_back();
        if (sel_.size() > 1)
            sel_.back().reserve(kBlokSel);
    }
    sel_.back().push_back(s);
    ++jumlahSel_;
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
    const bool blokBaru = data_.empty() || data_.back().size() + n > kBlokData;
    if (n >= (1u << 29) || (blokBaru && data_.size() >= (size_t(1) << (32 - kBitData))))
        throw DbError(JenisGalat::Lain, 0, QStringLiteral("Hasil terlalu besar untuk ditampilkan"));
    if (blokBaru) {
        data_.emplace_back();
        if (n > kBlokData)
            data_.back().reserve(n); // a value longer than a block has one of its own
        else if (data_.size() > 1)
            data_.back().reserve(kBlokData);
    }
    std::vector<char>& blok = data_.back();
    const quint32 awal = quint32((data_.size() - 1) << kBitData) | quint32(blok.size());
    blok.insert(blok.end(), p, p + n);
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
