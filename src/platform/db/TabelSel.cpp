// The compact held result of a streamed read.
#include "platform/db/TabelSel.h"

#include "platform/db/TeksWaktu.h"

#include <cstdint>
#include <cstring>

namespace wp::db {

void TabelSel::tambah(const SelAlir* s)
{
    const size_t atas = sel_.size() >= size_t(lebar_) ? sel_.size() - size_t(lebar_) : SIZE_MAX;
    for (int c = 0; c < lebar_; ++c)
        tambahSel(s[c], atas == SIZE_MAX ? nullptr : &sel_[atas + size_t(c)]);
}

QVariant TabelSel::nilai(int r, int c) const
{
    const Sel& s = sel_[size_t(r) * size_t(lebar_) + size_t(c)];
    const char* p = data_.data() + s.awal;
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

void TabelSel::tambahSel(const SelAlir& s, const Sel* atas)
{
    using J = SelAlir::Jenis;
    switch (s.jenis) {
    case J::Null:
        sel_.push_back(Sel{0, 0, quint32(Jenis::Null)});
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
        sel_.push_back(Sel{quint32(varian_.size()), 0, quint32(Jenis::Varian)});
        varian_ << *s.varian;
        return;
    }
}

void TabelSel::simpan(Jenis jenis, const char* p, size_t n, const Sel* atas)
{
    if (atas && atas->jenis == quint32(jenis) && atas->n == n &&
        (n == 0 || std::memcmp(data_.data() + atas->awal, p, n) == 0)) {
        const Sel sama = *atas; // atas points into sel_, which the push may move
        sel_.push_back(sama);
        return;
    }
    if (data_.size() + n > 0xFFFFFFFFu || n >= (1u << 29))
        throw DbError(JenisGalat::Lain, 0,
                          QStringLiteral("Hasil terlalu besar untuk ditampilkan"));
    sel_.push_back(Sel{quint32(data_.size()), quint32(n), quint32(jenis)});
    data_.insert(data_.end(), p, p + n);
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
