// The zip reader: the end record found within the file's last 64 KB, the central directory (plain or
// zip64) read whole within its cap, each entry's local header read when the entry is opened, the data
// inflated by zlib a piece at a time. An entry that inflates past what it declared, past its cap or
// past the archive's total, that ends before it declared, or whose checksum differs, ends in an error.
#include "platform/workbook/Zip.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace wp::workbook {

namespace {

// Reads a little-endian field at any address, aligned or not, as zip fields fall at odd offsets.
// No length is known here, so the caller must already have checked that the bytes are there; u32
// and u64 ask the same.
quint16 u16(const char* p)
{
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const char* p)
{
    return qFromLittleEndian<quint32>(p);
}
quint64 u64(const char* p)
{
    return qFromLittleEndian<quint64>(p);
}

// Gives exactly n bytes from pos, or an empty array when the range, the seek or the read fails. A
// request for 0 bytes is empty too, so a caller for whom 0 is valid must test the size itself, as
// the constructor does for the directory.
QByteArray bacaDi(QIODevice* d, qint64 pos, qint64 n)
{
    if (pos < 0 || n < 0 || !d->seek(pos))
        return {};
    QByteArray b = d->read(n);
    return b.size() == n ? b : QByteArray();
}

}  // namespace

// One entry's bytes as they inflate. Sequential: the XML reader reads it front to back.
class AliranEntri : public QIODevice {
public:
    // awalData is where the entry's data begins, past its local header; buka() works it out. The
    // stream keeps a reference to the archive, which must outlive it, and its own copy of the
    // entry.
    AliranEntri(ArsipZip& arsip, const ArsipZip::Entri& e, qint64 awalData) : arsip_(arsip), e_(e), pos_(awalData)
    {
        sisaMampat_ = e.mampat;
        if (e_.metode == 8) {
            std::memset(&z_, 0, sizeof z_);
            // Negative window bits mean raw deflate: zip data carries no zlib header or trailer,
            // and the checksum is compared in readData instead.
            if (inflateInit2(&z_, -MAX_WBITS) != Z_OK)
                throw GalatZip(QStringLiteral("memori tidak cukup untuk membuka arsip"));
            zAktif_ = true;
        }
        open(QIODevice::ReadOnly);
    }
    ~AliranEntri() override
    {
        if (zAktif_)
            inflateEnd(&z_);
    }
    bool isSequential() const override { return true; }
    // A sequential device's atEnd() goes by this count, so one byte is promised until the end has
    // been reached. Without it a reader could stop before the first piece is inflated.
    qint64 bytesAvailable() const override { return QIODevice::bytesAvailable() + (selesai_ ? 0 : 1); }

protected:
    qint64 writeData(const char*, qint64) override { return -1; }
    // Gives the next piece, 0 once the entry has ended, or -1 on failure. Both methods meet at the
    // totals and checks below, so a stored entry is held to the same size, caps and checksum as a
    // deflated one.
    qint64 readData(char* data, qint64 maks) override
    {
        if (gagal_)
            return -1;
        if (selesai_ || maks <= 0)
            return 0;
        // At most 1 MiB a call, which fits zlib's 32-bit counters and bounds how much can be
        // produced before the caps are checked.
        maks = std::min<qint64>(maks, 1 << 20);
        qint64 n = 0;
        if (e_.metode == 0) {
            n = std::min(maks, sisaMampat_);
            // The source is shared with the archive and its other streams, so its position is set
            // anew before each read rather than assumed.
            if (n > 0 && (!arsip_.sumber_->seek(pos_) || arsip_.sumber_->read(data, n) != n))
                return gagal(QStringLiteral("arsip zip terpotong"));
            pos_ += n;
            sisaMampat_ -= n;
            arsip_.terbacaMampat_ += n;
            if (sisaMampat_ == 0)
                selesai_ = true;
        } else {
            z_.next_out = reinterpret_cast<Bytef*>(data);
            z_.avail_out = uInt(maks);
            // Runs until the caller's buffer is full or the deflate stream ends. Input left in
            // masuk_ stays in z_ for the next call.
            while (z_.avail_out > 0 && !selesai_) {
                if (z_.avail_in == 0) {
                    // The compressed bytes are used up but deflate has not marked its end, so the
                    // entry is cut off.
                    if (sisaMampat_ <= 0)
                        return gagal(QStringLiteral("isi bagian ") + e_.nama + QStringLiteral(" terpotong"));
                    const qint64 m = std::min<qint64>(sisaMampat_, qint64(sizeof masuk_));
                    if (!arsip_.sumber_->seek(pos_) || arsip_.sumber_->read(masuk_, m) != m)
                        return gagal(QStringLiteral("arsip zip terpotong"));
                    pos_ += m;
                    sisaMampat_ -= m;
                    arsip_.terbacaMampat_ += m;
                    z_.next_in = reinterpret_cast<Bytef*>(masuk_);
                    z_.avail_in = uInt(m);
                }
                const int rc = inflate(&z_, Z_NO_FLUSH);
                if (rc == Z_STREAM_END)
                    selesai_ = true;
                else if (rc == Z_BUF_ERROR && z_.avail_in == 0)
                    continue;
                else if (rc != Z_OK)
                    return gagal(QStringLiteral("isi bagian ") + e_.nama + QStringLiteral(" rusak"));
            }
            n = maks - qint64(z_.avail_out);
        }
        keluar_ += n;
        arsip_.terinflasi_ += n;
        crc_ = crc32(crc_, reinterpret_cast<const Bytef*>(data), uInt(n));
        // Never more than the entry declared, nor than the caps, counted as it is made.
        if (keluar_ > e_.asli)
            return gagal(QStringLiteral("bagian ") + e_.nama + QStringLiteral(" lebih besar dari ukuran yang tertulis"));
        // terinflasi_ adds up over all streams of this archive, so many entries each within
        // entriMaks can still pass totalMaks together.
        if (keluar_ > arsip_.batas_.entriMaks || arsip_.terinflasi_ > arsip_.batas_.totalMaks)
            return gagal(QStringLiteral("isi arsip melewati batas ukuran workbook"));
        // Size and checksum can be judged only at the end, after earlier pieces were already
        // handed out. A reader must therefore treat its results as unproven until the stream ends
        // without -1.
        if (selesai_ && (keluar_ != e_.asli || crc_ != e_.crc))
            return gagal(QStringLiteral("bagian ") + e_.nama + QStringLiteral(" rusak (ukuran atau checksum tidak cocok)"));
        return n;
    }

private:
    // Marks the stream failed for good, so later reads give -1 at once. The archive keeps only the
    // first reason since the last buka().
    qint64 gagal(const QString& alasan)
    {
        gagal_ = true;
        if (arsip_.galat_.isEmpty())
            arsip_.galat_ = alasan;
        setErrorString(alasan);
        return -1;
    }

    ArsipZip& arsip_;
    ArsipZip::Entri e_;
    qint64 pos_;
    qint64 sisaMampat_ = 0;
    qint64 keluar_ = 0;
    uLong crc_ = crc32(0, nullptr, 0);
    z_stream z_;
    bool zAktif_ = false;
    bool selesai_ = false;
    bool gagal_ = false;
    char masuk_[1 << 16];
};

ArsipZip::ArsipZip(QIODevice* sumber, const BatasZip& batas) : sumber_(sumber), batas_(batas)
{
    const QString rusak = QStringLiteral("arsip zip terpotong atau rusak");
    besar_ = sumber_->size();
    if (besar_ < 22)
        throw GalatZip(rusak);
    // The end record: 22 bytes and a comment of at most 65,535, at the very end of the file.
    const qint64 ekor = std::min<qint64>(besar_, 22 + 65535);
    const QByteArray akhir = bacaDi(sumber_, besar_ - ekor, ekor);
    if (akhir.isEmpty())
        throw GalatZip(rusak);
    qsizetype eocd = -1;
    // Searched backwards so that the record nearest the end wins. The comment length must also fit
    // in what remains, which rejects most chance matches of the signature inside a comment.
    for (qsizetype i = akhir.size() - 22; i >= 0; --i) {
        const char* p = akhir.constData() + i;
        if (u32(p) == 0x06054b50 && i + 22 + u16(p + 20) <= akhir.size()) {
            eocd = i;
            break;
        }
    }
    if (eocd < 0)
        throw GalatZip(rusak);
    const char* e = akhir.constData() + eocd;
    // From an index in the tail to a position in the file: with 100,000 bytes the tail is 65,557
    // long and starts at 34,443, so index 65,535 is position 99,978.
    const qint64 posEocd = besar_ - ekor + eocd;
    quint64 jumlah = u16(e + 10);
    quint64 besarDir = u32(e + 12);
    quint64 offsetDir = u32(e + 16);
    qint64 batasDir = posEocd;
    // One field at its highest value is enough to send the reader to the zip64 record, which then
    // supplies all three values.
    if (jumlah == 0xFFFF || besarDir == 0xFFFFFFFFu || offsetDir == 0xFFFFFFFFu) {
        // Zip64: the locator just before the end record points at the zip64 end record.
        const QByteArray lok = bacaDi(sumber_, posEocd - 20, 20);
        if (lok.isEmpty() || u32(lok.constData()) != 0x07064b50)
            throw GalatZip(rusak);
        const quint64 pos64 = u64(lok.constData() + 8);
        // The first test keeps the unsigned subtraction from wrapping; the second leaves room for
        // the 56 bytes read next, ahead of the locator.
        if (pos64 > quint64(posEocd - 20) || quint64(posEocd - 20) - pos64 < 56)
            throw GalatZip(rusak);
        const QByteArray r64 = bacaDi(sumber_, qint64(pos64), 56);
        if (r64.isEmpty() || u32(r64.constData()) != 0x06064b50)
            throw GalatZip(rusak);
        jumlah = u64(r64.constData() + 32);
        besarDir = u64(r64.constData() + 40);
        offsetDir = u64(r64.constData() + 48);
        batasDir = qint64(pos64);
    }
    // The directory must end before the record that describes it. Subtracting after the first
    // comparison avoids the overflow that offsetDir + besarDir could have.
    if (offsetDir > quint64(batasDir) || besarDir > quint64(batasDir) - offsetDir)
        throw GalatZip(rusak);
    // Checked before the directory is read, because it is loaded into memory in one go.
    if (jumlah > quint64(batas_.jumlahEntriMaks) || besarDir > quint64(batas_.direktoriMaks))
        throw GalatZip(QStringLiteral("arsip zip berisi terlalu banyak bagian"));
    const QByteArray dir = bacaDi(sumber_, qint64(offsetDir), qint64(besarDir));
    if (besarDir > 0 && dir.isEmpty())
        throw GalatZip(rusak);
    qsizetype i = 0;
    for (quint64 n = 0; n < jumlah; ++n) {
        if (dir.size() - i < 46 || u32(dir.constData() + i) != 0x02014b50)
            throw GalatZip(rusak);
        const char* p = dir.constData() + i;
        Entri en;
        en.flag = u16(p + 8);
        en.metode = u16(p + 10);
        en.crc = u32(p + 16);
        en.mampat = u32(p + 20);
        en.asli = u32(p + 24);
        const qsizetype panjangNama = u16(p + 28), panjangExtra = u16(p + 30), panjangKomentar = u16(p + 32);
        en.offsetLokal = u32(p + 42);
        if (dir.size() - i - 46 < panjangNama + panjangExtra + panjangKomentar)
            throw GalatZip(rusak);
        en.nama = QString::fromUtf8(p + 46, panjangNama);
        // The zip64 extra field holds, in order, the sizes and the offset that read 0xFFFFFFFF.
        const char* x = p + 46 + panjangNama;
        for (qsizetype j = 0; j + 4 <= panjangExtra;) {
            const quint16 id = u16(x + j), besar = u16(x + j + 2);
            if (j + 4 + besar > panjangExtra)
                throw GalatZip(rusak);
            if (id == 0x0001) {
                const char* q = x + j + 4;
                qsizetype sisa = besar;
                // Takes the next 8 bytes only for a value that reads 0xFFFFFFFF, so the calls must
                // keep the order size, compressed size, offset. If the offset alone is so marked,
                // the first 8 bytes are the offset.
                auto ambil = [&](qint64& nilai) {
                    if (nilai != 0xFFFFFFFFLL)
                        return;
                    if (sisa < 8)
                        throw GalatZip(rusak);
                    const quint64 v = u64(q);
                    if (v > quint64(besar_) * 2048 + 0xFFFFFFFFULL)
                        throw GalatZip(rusak);
                    nilai = qint64(v);
                    q += 8;
                    sisa -= 8;
                };
                ambil(en.asli);
                ambil(en.mampat);
                ambil(en.offsetLokal);
            }
            j += 4 + besar;
        }
        if (en.offsetLokal > besar_ || en.mampat > besar_ - en.offsetLokal)
            throw GalatZip(rusak);
        entri_.push_back(std::move(en));
        i += 46 + panjangNama + panjangExtra + panjangKomentar;
    }
    // Entries never share their bytes: each has its own local header and data. One stream named by
    // many entries would be inflated anew for each name, so that file is refused at once.
    std::vector<std::pair<qint64, qint64>> letak;
    letak.reserve(entri_.size());
    // Each range is the least an entry can take: the 30-byte fixed header plus its data, without
    // the local name and extra field, whose lengths are not read yet. An entry at 0 with 100
    // compressed bytes takes [0, 130), so one at 120 is refused and one at 130 passes.
    for (const Entri& en : entri_)
        letak.emplace_back(en.offsetLokal, en.offsetLokal + 30 + en.mampat);
    // Once sorted by start, comparing neighbours is enough: if no neighbours overlap, no two
    // entries do.
    std::sort(letak.begin(), letak.end());
    for (size_t j = 1; j < letak.size(); ++j)
        if (letak[j].first < letak[j - 1].second)
            throw GalatZip(QStringLiteral("arsip zip rusak: bagian-bagiannya saling menumpuk"));
}

ArsipZip::~ArsipZip() = default;

// An exact match anywhere wins over one that differs in case; among equals the first in the
// directory is taken. The -1 for no match is refused by buka().
int ArsipZip::cari(const QString& nama) const
{
    for (size_t i = 0; i < entri_.size(); ++i)
        if (entri_[i].nama == nama)
            return int(i);
    for (size_t i = 0; i < entri_.size(); ++i)
        if (entri_[i].nama.compare(nama, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Checks all that can be known before reading data, then hands the caller a stream that must not
// outlive this archive.
std::unique_ptr<QIODevice> ArsipZip::buka(int i)
{
    if (i < 0 || size_t(i) >= entri_.size())
        throw GalatZip(QStringLiteral("bagian arsip tidak ada"));
    const Entri& e = entri_[size_t(i)];
    if (e.flag & 0x0001)
        throw GalatZip(QStringLiteral("arsip dilindungi password"));
    if (e.metode != 0 && e.metode != 8)
        throw GalatZip(QStringLiteral("bagian ") + e.nama + QStringLiteral(" dimampatkan dengan cara yang tidak dikenal"));
    // The declared size is refused above the cap before a byte is inflated.
    if (e.asli > batas_.entriMaks)
        throw GalatZip(QStringLiteral("bagian ") + e.nama + QStringLiteral(" melewati batas ukuran workbook"));
    // A stored entry is its data unchanged, so its two sizes must agree.
    if (e.metode == 0 && e.mampat != e.asli)
        throw GalatZip(QStringLiteral("bagian ") + e.nama + QStringLiteral(" rusak"));
    const QByteArray lokal = bacaDi(sumber_, e.offsetLokal, 30);
    if (lokal.isEmpty() || u32(lokal.constData()) != 0x04034b50)
        throw GalatZip(QStringLiteral("arsip zip terpotong atau rusak"));
    // The name and extra lengths come from the local header, as they may differ from those in the
    // directory. The data's start is known only now, so its bounds are checked again.
    const qint64 awal = e.offsetLokal + 30 + u16(lokal.constData() + 26) + u16(lokal.constData() + 28);
    if (awal > besar_ || e.mampat > besar_ - awal)
        throw GalatZip(QStringLiteral("arsip zip terpotong atau rusak"));
    // Opening an entry drops the reason left by an earlier one, so read that before the next call.
    galat_.clear();
    return std::make_unique<AliranEntri>(*this, e, awal);
}

}  // namespace wp::workbook
