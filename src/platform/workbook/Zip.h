// The zip container of an .xlsx, read by us: the central directory is read with every offset and
// length checked against the file, and an entry is inflated as a stream whose output is counted while
// it is made, so neither the sizes an entry declares nor the size it truly inflates to can make the
// reader take more than its caps.
#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

namespace wp::workbook {

// The caps of one archive. An .xlsx a shop program writes holds a few dozen entries and a sheet of
// 100,000 items of 15 columns inflates to about 70 MB: these leave room for ten times that.
struct BatasZip {
    qint64 entriMaks = 512LL << 20;     // bytes an entry may declare or inflate to
    qint64 totalMaks = 1LL << 30;       // bytes all the entries read from one archive inflate to
    int jumlahEntriMaks = 10000;        // entries in the central directory
    qint64 direktoriMaks = 16LL << 20;  // bytes of the central directory
};

// A zip that cannot be read as such; alasan is an Indonesian reason for the message.
struct GalatZip : std::runtime_error {
    explicit GalatZip(const QString& alasan) : std::runtime_error(alasan.toStdString()), alasan(alasan) {}
    QString alasan;
};

class ArsipZip {
public:
    // sumber stays owned by the caller and open to read for the archive's life. Throws GalatZip.
    explicit ArsipZip(QIODevice* sumber, const BatasZip& batas = {});
    ~ArsipZip();
    ArsipZip(const ArsipZip&) = delete;
    ArsipZip& operator=(const ArsipZip&) = delete;

    int jumlah() const { return int(entri_.size()); }
    QString nama(int i) const { return entri_[size_t(i)].nama; }
    // The entry of that name, compared exactly, else without regard to case (some writers name a part
    // in another case than its relationship does); -1 when there is none.
    int cari(const QString& nama) const;
    // The entry as a stream that reads its inflated bytes. Throws GalatZip when the entry's header
    // is damaged or its method unknown; a fault found while reading ends the stream with an error
    // (read returns -1) whose reason galat() gives.
    std::unique_ptr<QIODevice> buka(int i);
    // The reason the last stream opened from this archive failed; empty while none did.
    const QString& galat() const { return galat_; }
    // The bytes read so far from the file for the entries (for a reader's progress).
    qint64 terbacaMampat() const { return terbacaMampat_; }
    qint64 besarFile() const { return besar_; }

private:
    friend class AliranEntri;
    struct Entri {
        QString nama;
        quint16 flag = 0, metode = 0;
        quint32 crc = 0;
        qint64 mampat = 0, asli = 0, offsetLokal = 0;
    };
    QIODevice* sumber_;
    BatasZip batas_;
    qint64 besar_ = 0;
    qint64 terinflasi_ = 0;  // over every stream opened so far
    qint64 terbacaMampat_ = 0;
    QString galat_;
    std::vector<Entri> entri_;
};

}  // namespace wp::workbook
