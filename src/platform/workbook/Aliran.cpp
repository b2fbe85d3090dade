// The reading process's form of a workbook, its writer (the child's side), its decoder and the
// parent's road through the reading process.
#include "platform/workbook/Aliran.h"

#include "platform/convert/Konversi.h"

#include "platform/system/Terpisah.h"
#include "platform/workbook/FormatTanggal.h"
#include "platform/workbook/KenaliFormat.h"

#include <QDebug>
#include <QFileInfo>
#include <QTimeZone>
#include <QtEndian>

#include <cstring>
#include <new>
#include <optional>

namespace wp::workbook {

namespace {

// A workbook crosses from one process to another as a byte stream that opens with this mark. The
// writer turns each call into a tagged record, gathers records in a buffer and ends with an end
// record; the decoder accepts pieces cut anywhere and replays whole records to a receiver. The
// last function runs the child, feeds its output to the decoder and builds the workbook, which it
// returns only if the run succeeded and the end record arrived. Writer and decoder must agree on
// every tag, offset and limit, so change both together.
const char kKepala[4] = {'W', 'B', 'K', '1'};

template <typename T>
void taruh(std::string& b, T v)
{
    char t[sizeof(T)];
    qToLittleEndian(v, t);
    b.append(t, sizeof(T));
}

template <typename T>
T ambil(const char* p)
{
    return qFromLittleEndian<T>(p);
}

GalatWorkbook rusakAliran()
{
    return GalatWorkbook(QStringLiteral("hasil pembacaan file tidak sah"));
}

}  // namespace

PenulisAliran::PenulisAliran(std::FILE* ke) : ke_(ke)
{
    buf_.append(kKepala, 4);
}

// Records gather until 65536 bytes are waiting, which spares a write per cell. Only the final
// call, with semua true, writes a smaller rest and flushes the FILE. A short write throws, so the
// reading stops there.
void PenulisAliran::kirim(bool semua)
{
    if (!semua && buf_.size() < (1 << 16))
        return;
    if (!buf_.empty() && std::fwrite(buf_.data(), 1, buf_.size(), ke_) != buf_.size())
        throw GalatWorkbook(QStringLiteral("hasil pembacaan tidak bisa dikirim"));
    buf_.clear();
    if (semua)
        std::fflush(ke_);
}

void PenulisAliran::tulisTeks(QStringView teks)
{
    // The limit counts UTF-8 bytes, not characters, because the decoder compares the same byte
    // length with the same constant.
    const QByteArray u = teks.toUtf8();
    if (u.size() > kTeksAliranMaks)
        throw GalatWorkbook(QStringLiteral("teks sel terlalu panjang"));
    taruh<quint32>(buf_, quint32(u.size()));
    buf_.append(u.constData(), size_t(u.size()));
}

void PenulisAliran::teksBersama(quint32 indeks, QStringView teks)
{
    buf_.push_back('S');
    taruh<quint32>(buf_, indeks);
    tulisTeks(teks);
    kirim();
}

void PenulisAliran::lembar(const QString& nama)
{
    buf_.push_back('L');
    // The decoder refuses a sheet name longer than 4096, so a longer one is cut here.
    tulisTeks(convert::potongKarakter(nama, 4096));
    kirim();
}

void PenulisAliran::lebar(int kolom, double lebar)
{
    buf_.push_back('W');
    taruh<quint32>(buf_, quint32(kolom));
    taruh<double>(buf_, lebar);
    kirim();
}

// Writes the seven bytes every cell record starts with: tag 1, row 4, column 2. The caller must
// append the value next and only then call kirim.
void PenulisAliran::sel(char jenis, int baris, int kolom)
{
    buf_.push_back(jenis);
    taruh<quint32>(buf_, quint32(baris));
    taruh<quint16>(buf_, quint16(kolom));
}

void PenulisAliran::angka(int baris, int kolom, double angka)
{
    sel('N', baris, kolom);
    taruh<double>(buf_, angka);
    kirim();
}

void PenulisAliran::tanggal(int baris, int kolom, const QDateTime& waktu)
{
    sel('D', baris, kolom);
    // The clock reading is relabelled as UTC, not converted: 08:30 local time travels as 08:30,
    // whatever the zone of the machine.
    taruh<qint64>(buf_, QDateTime(waktu.date(), waktu.time(), Qt::UTC).toMSecsSinceEpoch());
    kirim();
}

// The same milliseconds as tanggal gives, without a date-time built (and without the zone's look-up
// a local one costs at every cell).
void PenulisAliran::tanggalJam(int baris, int kolom, QDate hari, QTime jam)
{
    if (!hari.isValid() || !jam.isValid()) {
        tanggal(baris, kolom, QDateTime(hari, jam));
        return;
    }
    sel('D', baris, kolom);
    taruh<qint64>(buf_, msDariTanggal(hari, jam));
    kirim();
}

void PenulisAliran::teks(int baris, int kolom, QStringView teks)
{
    sel('T', baris, kolom);
    tulisTeks(teks);
    kirim();
}

void PenulisAliran::teksBersamaDi(int baris, int kolom, quint32 indeks)
{
    sel('R', baris, kolom);
    taruh<quint32>(buf_, indeks);
    kirim();
}

void PenulisAliran::kemajuan(int permil)
{
    permil = std::clamp(permil, 0, 1000);
    // Repeated values are dropped, so a reader may report as often as it likes. permil_ starts at
    // -1, so a first 0 is still sent.
    if (permil == permil_)
        return;
    permil_ = permil;
    buf_.push_back('P');
    taruh<quint16>(buf_, quint16(permil));
    kirim();
}

void PenulisAliran::selesai()
{
    buf_.push_back('E');
    kirim(true);
}

PembacaAliran::PembacaAliran(PenerimaWorkbook& ke, std::function<void(int)> kemajuan)
    : ke_(ke), kemajuan_(std::move(kemajuan))
{
}

// Takes one record from the n bytes at p, which must be at least 1. Returning 0 means nothing was
// handed on and the same bytes must be offered again with more behind them; an unknown tag or a
// value out of bounds throws.
qsizetype PembacaAliran::satu(const char* p, qsizetype n)
{
    // di is the offset of the length field, and the result is the size of the whole record. For a
    // 'T' record holding "abc", di is 7 and the result 7 + 4 + 3 = 14.
    const auto teks = [&](qsizetype di, QString& hasil) -> qsizetype {
        if (n < di + 4)
            return 0;
        const quint32 panjang = ambil<quint32>(p + di);
        // Checked as soon as the four length bytes are there, so an excessive length is refused
        // instead of being waited for.
        if (panjang > quint32(kTeksAliranMaks))
            throw rusakAliran();
        if (n < di + 4 + qsizetype(panjang))
            return 0;
        hasil = QString::fromUtf8(p + di + 4, qsizetype(panjang));
        return di + 4 + qsizetype(panjang);
    };
    // Reads up to offset 7, so callers check n first. The comparison is made unsigned, before the
    // narrowing to int, so a huge row cannot turn negative and pass.
    const auto letak = [&](int& baris, int& kolom) {
        const quint32 b = ambil<quint32>(p + 1);
        const quint16 k = ambil<quint16>(p + 5);
        if (b >= quint32(kBarisMaks) || k >= quint16(kKolomMaks))
            throw rusakAliran();
        baris = int(b);
        kolom = int(k);
    };
    int baris = 0, kolom = 0;
    QString t;
    switch (p[0]) {
    case 'S': {
        if (n < 5)
            return 0;
        const qsizetype m = teks(5, t);
        if (m)
            ke_.teksBersama(ambil<quint32>(p + 1), t);
        return m;
    }
    case 'L': {
        const qsizetype m = teks(1, t);
        if (m) {
            if (t.size() > 4096)
                throw rusakAliran();
            ke_.lembar(t);
        }
        return m;
    }
    case 'W': {
        if (n < 13)
            return 0;
        // A width record is 1 + 4 + 8 = 13 bytes; its column takes four bytes, unlike the two of a
        // cell record.
        const quint32 k = ambil<quint32>(p + 1);
        if (k >= quint32(kKolomMaks))
            throw rusakAliran();
        ke_.lebar(int(k), ambil<double>(p + 5));
        return 13;
    }
    case 'N':
        if (n < 15)
            return 0;
        letak(baris, kolom);
        ke_.angka(baris, kolom, ambil<double>(p + 7));
        return 15;
    case 'D': {
        if (n < 15)
            return 0;
        letak(baris, kolom);
        // The range is checked before the conversion to date and time.
        const qint64 ms = ambil<qint64>(p + 7);
        // Years 1 to 9999 only.
        if (ms < -62135596800000LL || ms > 253402300799999LL)
            throw rusakAliran();
        const auto [hari, jam] = tanggalDariMs(ms);
        ke_.tanggalJam(baris, kolom, hari, jam);
        return 15;
    }
    case 'T': {
        if (n < 7)
            return 0;
        letak(baris, kolom);
        const qsizetype m = teks(7, t);
        if (m)
            ke_.teks(baris, kolom, t);
        return m;
    }
    case 'R':
        if (n < 11)
            return 0;
        letak(baris, kolom);
        ke_.teksBersamaDi(baris, kolom, ambil<quint32>(p + 7));
        return 11;
    case 'P': {
        if (n < 3)
            return 0;
        const quint16 permil = ambil<quint16>(p + 1);
        if (permil > 1000)
            throw rusakAliran();
        if (kemajuan_)
            kemajuan_(permil);
        return 3;
    }
    case 'E':
        selesai_ = true;
        return 1;
    default:
        break;
    }
    throw rusakAliran();
}

// Pieces may end in the middle of a record. If the 15 bytes of an 'N' record come as 10 and 5, the
// first call keeps 10 in sisa_ and the second completes the record. After a throw the bytes
// already taken are still in sisa_, so the decoder must not be fed again.
void PembacaAliran::terima(const char* data, qsizetype n)
{
    if (n <= 0)
        return;
    sisa_.append(data, n);
    qsizetype i = 0;
    if (!kepala_) {
        if (sisa_.size() < 4)
            return;
        if (std::memcmp(sisa_.constData(), kKepala, 4) != 0)
            throw rusakAliran();
        kepala_ = true;
        i = 4;
    }
    while (i < sisa_.size()) {
        // Any byte after the end record is an error, whether it comes in the same piece or a later
        // one.
        if (selesai_)
            throw rusakAliran();
        const qsizetype m = satu(sisa_.constData() + i, sisa_.size() - i);
        if (m == 0)
            break;
        i += m;
    }
    // Removed once per piece rather than per record, so the remaining bytes are not moved for
    // every cell.
    sisa_.remove(0, i);
}

// The child's whole task: 0 after a complete stream, 1 after a reason was written to salah. The
// line break before the reason puts it on a line of its own, because the parent shows only the
// last line. On failure no end record is sent.
int tugasBacaWorkbook(const QString& path, std::FILE* out, std::FILE* salah)
{
    try {
        PenulisAliran tulis(out);
        bacaWorkbookKe(path, tulis);
        tulis.selesai();
        return 0;
    } catch (const GalatWorkbook& e) {
        std::fprintf(salah, "\n%s\n", e.alasan().toUtf8().constData());
    } catch (const std::bad_alloc&) {
        std::fprintf(salah, "\n%s\n",
                     (QStringLiteral("File Excel terlalu besar untuk diimport: ") + path +
                      QStringLiteral(" (memori tidak cukup untuk membacanya)"))
                         .toUtf8()
                         .constData());
    }
    std::fflush(salah);
    return 1;
}

namespace {

// The reason the child gave: its last line, bounded, without control characters.
QString alasanAnak(const QByteArray& galat)
{
    // Trimming first keeps a final line break from giving an empty last line: "x\nFile rusak\n"
    // yields "File rusak". Empty output yields an empty text, which the caller replaces with its
    // general message.
    const QList<QByteArray> baris = galat.trimmed().split('\n');
    QString t = QString::fromUtf8(baris.isEmpty() ? QByteArray() : baris.last().trimmed());
    t = convert::potongKarakter(t, 1000);
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            c = QLatin1Char(' ');
    return t;
}

}  // namespace

Workbook bacaWorkbookTerpisah(const QString& path, const std::function<void(int)>& kemajuan,
                              const std::atomic_bool* batal, const BatasBacaWorkbook& batas)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw GalatWorkbook(QStringLiteral("File tidak ditemukan: ") + path);
    if (const QString lain = pesanFormatTakTerbaca(path); !lain.isEmpty())
        throw GalatWorkbook(lain);
    const QString rusak = QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path;
    const QString program = sys::programPembaca();
    if (program.isEmpty())
        throw GalatWorkbook(QStringLiteral("Program pembaca file (wirapasar-pembaca) tidak ditemukan; "
                                           "pasang ulang program ini"));

    PembangunWorkbook bangun;
    PembacaAliran aliran(bangun, kemajuan);
    // Errors raised while decoding are caught inside the callback, kept here and thrown once the
    // run has returned.
    std::optional<GalatWorkbook> galat;
    const sys::HasilTerpisah h = sys::jalankanTerpisah(
        program, {QStringLiteral("workbook"), path}, {}, batas,
        [&](const char* data, qsizetype n) {
            try {
                aliran.terima(data, n);
                return true;
            } catch (const GalatWorkbook& e) {
                // A reason that starts with "File " already stands as a full message; any other is
                // put in brackets behind the general text with the path.
                galat.emplace(e.alasan().startsWith(QLatin1String("File ")) ? e.alasan()
                                                                               : rusak + QStringLiteral(" (") + e.alasan() + QLatin1Char(')'));
            } catch (const std::bad_alloc&) {
                galat.emplace(QStringLiteral("File Excel terlalu besar untuk diimport: ") + path +
                              QStringLiteral(" (memori tidak cukup)"));
            }
            return false;
        },
        batal);
    // The order matters: a decoding error says more than the way the child ended, so it comes
    // first, then cancelling, then the outcome of the run.
    if (galat)
        throw *galat;
    if (batal && batal->load())
        throw GalatWorkbook(QStringLiteral("Pembacaan file dibatalkan"));
    using A = sys::HasilTerpisah::Akhir;
    switch (h.akhir) {
    case A::Selesai:
        // A normal exit is not enough: without the end record the workbook may lack cells, so it
        // is refused.
        if (!aliran.selesai())
            throw GalatWorkbook(rusak + QStringLiteral(" (hasil pembacaan terpotong)"));
        try {
            return bangun.ambil();
        } catch (const std::bad_alloc&) {
            throw GalatWorkbook(QStringLiteral("File Excel terlalu besar untuk diimport: ") + path +
                                QStringLiteral(" (memori tidak cukup)"));
        }
    case A::KeluarGagal:
        // Exit code 1 is what tugasBacaWorkbook returns after writing its reason; other failing
        // codes get the general message below.
        if (h.kodeKeluar == 1) {
            const QString alasan = alasanAnak(h.galat);
            throw GalatWorkbook(alasan.isEmpty() ? rusak : alasan);
        }
        break;
    case A::TidakBisaMulai:
        throw GalatWorkbook(QStringLiteral("Program pembaca file (wirapasar-pembaca) tidak bisa dijalankan"));
    default:
        break;
    }
    // The end of the child's error output goes to the log only; the user sees the general message.
    qWarning().noquote() << "Pembaca workbook:" << h.ringkasan() << QString::fromUtf8(h.galat.right(2000));
    throw GalatWorkbook(rusak + QStringLiteral(" (pembacaan dihentikan: file terlalu besar atau rusak)"));
}

}  // namespace wp::workbook
