// The picture's road: the reading process checks the file by its content and its header's size before
// it decodes (scaled down while decoding where the format allows), and writes a small header and the
// pixels; the shop's process checks every figure of that header against what it asked before it
// takes a byte.
#include "platform/image/GambarTerpisah.h"

#include "platform/system/Terpisah.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace wp::gambar {

namespace {

// "GMB1", the width and height of the pixels that follow, the width and height the file holds.
const char kKepala[4] = {'G', 'M', 'B', '1'};
// Four signature bytes and four little-endian 32-bit numbers, 4 + 4 * 4 = 20. The writer and the
// reader below both use the offsets 4, 8, 12 and 16, so a changed layout must change in both.
constexpr size_t kKepalaBesar = 20;

// The leading line break puts the reason on a line of its own even when a decoder left an
// unfinished one on salah; bacaGambarTerpisah shows the last line only, so alasan must not hold a
// line break. The returned 1 is the exit code that it reads as a refusal with a reason.
int tolak(std::FILE* salah, const QString& alasan)
{
    std::fprintf(salah, "\n%s\n", alasan.toUtf8().constData());
    std::fflush(salah);
    return 1;
}

}  // namespace

int tugasBacaGambar(const QStringList& argumen, std::FILE* out, std::FILE* salah)
{
    // The task word "gambar" is not among these four. Exit code 2 marks a wrong call, for which
    // the caller shows its general message.
    if (argumen.size() != 4)
        return 2;
    const QString path = argumen[0];
    // toInt gives 0 for text that is not a number, which the range check then refuses.
    const QSize maks(argumen[1].toInt(), argumen[2].toInt());
    const bool jpegSaja = argumen[3] == QLatin1String("1");
    if (maks.width() <= 0 || maks.height() <= 0 || maks.width() > kSisiMaks || maks.height() > kSisiMaks)
        return 2;
    const QFileInfo info(path);
    if (!info.isFile())
        return tolak(salah, QStringLiteral("file tidak ditemukan"));
    if (info.size() > kFileMaks)
        return tolak(salah, QStringLiteral("file gambar lebih dari 32 MB"));
    // In megabytes, for the whole process. At 4 bytes a pixel the 60,000,000 pixels allowed below
    // need about 229, so they still fit.
    QImageReader::setAllocationLimit(256);
    QImageReader r(path);
    // The suffix does not decide, so a JPEG named .png still passes the jpegSaja check on
    // format().
    r.setDecideFormatFromContent(true);
    if (!r.canRead())
        return tolak(salah, QStringLiteral("bukan file gambar yang bisa dibaca"));
    if (jpegSaja && r.format() != "jpeg")
        return tolak(salah, QStringLiteral("bukan gambar JPEG"));
    // Taken from the header before any pixel is decoded; a format that does not report its size is
    // refused here.
    const QSize ukuran = r.size();
    if (!ukuran.isValid() || ukuran.isEmpty())
        return tolak(salah, QStringLiteral("ukuran gambar tidak terbaca"));
    // The pixel limit is tighter than the two side limits together: 10000 x 6000 just passes,
    // 20000 x 20000 does not.
    if (ukuran.width() > kSisiMaks || ukuran.height() > kSisiMaks ||
        qint64(ukuran.width()) * ukuran.height() > kPikselMaks)
        return tolak(salah, QStringLiteral("ukuran gambar tidak wajar (%1 x %2 piksel)").arg(ukuran.width()).arg(ukuran.height()));
    // A very thin picture can lose its short side in the division: 20000 x 1 fitted to 1000 x 1000
    // gives 1000 x 0, which expandedTo makes 1000 x 1.
    if (ukuran.width() > maks.width() || ukuran.height() > maks.height())
        r.setScaledSize(ukuran.scaled(maks, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage g = r.read();
    if (g.isNull())
        return tolak(salah, QStringLiteral("isi gambar rusak"));
    // The caller refuses a side over its limit, so a result still too large is shrunk here.
    if (g.width() > maks.width() || g.height() > maks.height())
        g = g.scaled(maks, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Fixes four bytes a pixel, the figure from which the caller computes the expected length.
    g = g.convertToFormat(QImage::Format_ARGB32);
    char kepala[kKepalaBesar];
    std::memcpy(kepala, kKepala, 4);
    qToLittleEndian(quint32(g.width()), kepala + 4);
    qToLittleEndian(quint32(g.height()), kepala + 8);
    // The size before scaling, which the caller hands out through asli.
    qToLittleEndian(quint32(ukuran.width()), kepala + 12);
    qToLittleEndian(quint32(ukuran.height()), kepala + 16);
    if (std::fwrite(kepala, 1, kKepalaBesar, out) != kKepalaBesar)
        return 1;
    for (int y = 0; y < g.height(); ++y)
        if (std::fwrite(g.constScanLine(y), 4, size_t(g.width()), out) != size_t(g.width()))
            return 1;
    std::fflush(out);
    return 0;
}

// Runs tugasBacaGambar in the other program, collects its output in isi and builds the image only
// after the header agrees with the length received. alasan must not be null; asli may be.
QImage bacaGambarTerpisah(const QString& path, const QSize& maks, bool jpegSaja, QString* alasan, QSize* asli)
{
    const QString program = sys::programPembaca(QStringLiteral("wirapasar-pembaca-gambar"));
    if (program.isEmpty()) {
        *alasan = QStringLiteral("program pembaca gambar (wirapasar-pembaca-gambar) tidak ditemukan");
        return {};
    }
    // Keeps the request within what the task accepts: 0 x 50000 becomes 1 x 20000.
    const QSize batasUkuran = maks.boundedTo(QSize(kSisiMaks, kSisiMaks)).expandedTo(QSize(1, 1));
    sys::BatasTerpisah batas;
    batas.memori = 512LL << 20;
    batas.detikCpu = 10;
    batas.batasWaktuMs = 15000;
    // The largest answer that can be valid: for 1920 x 1080 it is 20 + 8,294,400 bytes.
    batas.keluaranMaks = qint64(kKepalaBesar) + qint64(batasUkuran.width()) * batasUkuran.height() * 4;
    QByteArray isi;
    const sys::HasilTerpisah h = sys::jalankanTerpisah(
        program,
        {QStringLiteral("gambar"), path, QString::number(batasUkuran.width()), QString::number(batasUkuran.height()),
         jpegSaja ? QStringLiteral("1") : QStringLiteral("0")},
        {}, batas,
        [&isi](const char* data, qsizetype n) {
            isi.append(data, n);
            return true;
        });
    if (!h.berhasil()) {
        if (h.akhir == sys::HasilTerpisah::Akhir::KeluarGagal && h.kodeKeluar == 1) {
            // Trimming first removes the line break that tolak ends with; otherwise the last
            // element would be empty.
            const QList<QByteArray> baris = h.galat.trimmed().split('\n');
            *alasan = QString::fromUtf8(baris.last().trimmed()).left(500);
        } else {
            qWarning().noquote() << "Pembaca gambar:" << h.ringkasan();
            *alasan = QStringLiteral("gambar tidak bisa dibaca (pembacaan dihentikan: file terlalu besar atau rusak)");
        }
        return {};
    }
    // The length comes first, as the comparison and the reads below need all 20 bytes to be there.
    if (isi.size() < qsizetype(kKepalaBesar) || std::memcmp(isi.constData(), kKepala, 4) != 0) {
        *alasan = QStringLiteral("hasil pembacaan gambar tidak sah");
        return {};
    }
    const quint32 w = qFromLittleEndian<quint32>(isi.constData() + 4);
    const quint32 t = qFromLittleEndian<quint32>(isi.constData() + 8);
    // The length must match exactly: 2 x 3 pixels need 20 + 24 = 44 bytes. The product is taken in
    // 64 bits.
    if (w == 0 || t == 0 || w > quint32(batasUkuran.width()) || t > quint32(batasUkuran.height()) ||
        isi.size() != qsizetype(kKepalaBesar) + qint64(w) * t * 4) {
        *alasan = QStringLiteral("hasil pembacaan gambar tidak sah");
        return {};
    }
    QImage g(int(w), int(t), QImage::Format_ARGB32);
    if (g.isNull()) {
        *alasan = QStringLiteral("memori tidak cukup untuk gambar");
        return {};
    }
    // Rows arrive without gaps, so with w = 2 row 1 starts at byte 20 + 8 = 28.
    for (quint32 y = 0; y < t; ++y)
        std::memcpy(g.scanLine(int(y)), isi.constData() + kKepalaBesar + qint64(y) * w * 4, size_t(w) * 4);
    // These two figures were not checked above; capping them before the conversion keeps a huge
    // value from turning negative.
    if (asli)
        *asli = QSize(int(std::min<quint32>(qFromLittleEndian<quint32>(isi.constData() + 12), kSisiMaks)),
                      int(std::min<quint32>(qFromLittleEndian<quint32>(isi.constData() + 16), kSisiMaks)));
    return g;
}

}  // namespace wp::gambar
