// The intake and pick-up postings.
#include "service/PostingService.h"

#include "masterdata/KodeOtomatis.h"
#include "platform/convert/Konversi.h"

namespace wp {

using convert::teksAngka;

namespace {

// Writes intakes and pick-ups to the database, each as one lambda run by db::postingSekali under a
// fingerprint of the entry. Inside the lambda all reads and writes use the same connection k, and
// a failure leaves by exception, whereas a pick-up that is refused returns a normal result. Both
// postings book their money through tambahKas, and only when the amount is not zero.
const QString kSqlKas = QStringLiteral(
    "INSERT INTO Kas (Faktur, Tanggal, Kategori, Pemasukan, Pengeluaran, Keterangan, Operator, Status, "
    "PemasukanPengeluaran) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");

void tambahKas(db::Koneksi& k, const QString& faktur, const QDate& hari, const QString& kategori,
               double jumlah, const QString& keterangan, const QString& operatorNama)
{
    // The same word fills Status and PemasukanPengeluaran, and Pengeluaran is a fixed "0", so this
    // helper can book income only.
    const QString pemasukan = QStringLiteral("Pemasukan");
    k.execute(kSqlKas, {faktur, hari, kategori, teksAngka(jumlah), QStringLiteral("0"), keterangan,
                        operatorNama, pemasukan, pemasukan});
}

} // namespace

NomorServiceHabis::NomorServiceHabis() : std::runtime_error("Nomor service sudah habis (SVS9999999)") {}

QString KeteranganKasService(const QString& awalan, const QString& faktur, const QString& kode,
                             const QString& nama, const QString& deskripsi)
{
    // The limit applies to the description alone; the prefix, number, code and name come on top,
    // so the whole text can exceed 300 characters. The prefix must bring its own trailing blank.
    return awalan + faktur + QLatin1Char(' ') + kode + QLatin1Char(' ') + nama + QStringLiteral(" - ") +
           convert::potongKarakter(deskripsi.trimmed(), kPanjangKeteranganKas);
}

QString SimpanTerimaService(db::Koneksi& k, const DataTerimaService& d, const QDate& hariIni)
{
    // Covers the date and the entry's values, but not the service number, which is drawn only
    // inside the posting.
    const QString sidik =
        db::sidikEntri({QStringLiteral("TerimaService"), hariIni.toString(Qt::ISODate), d.PelangganKode,
                        d.PelangganNama, d.PelangganAlamat, d.PelangganTelpon, d.Deskripsi,
                        teksAngka(d.Biaya), teksAngka(d.UangMuka), d.Operator});
    return db::postingSekali(k, sidik, [&] {
        QString faktur;
        // The counter joins this transaction: a save that fails uses up no number.
        const auto nomor = ambilKodeAutoPada(k, QString::fromLatin1(kJenisKodeService),
                                             QString::fromLatin1(kPrefixService), kLebarKodeService);
        if (!nomor)
            throw NomorServiceHabis();
        faktur = *nomor;
        k.execute(
            QStringLiteral("INSERT INTO Service (Faktur, Tanggal, PelangganKode, PelangganNama, "
                           "PelangganAlamat, PelangganTelpon, Deskripsi, Biaya, UangMuka, StatusPengerjaan, "
                           "StatusAmbil, Operator) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {faktur, hariIni, d.PelangganKode, d.PelangganNama, d.PelangganAlamat, d.PelangganTelpon,
             d.Deskripsi, teksAngka(d.Biaya), teksAngka(d.UangMuka), kBelum, kBelum, d.Operator});
        // A down payment of 50000 on SVS0000012 adds a Kas row numbered SVS0000012-UM with 50000
        // as income; a zero adds none.
        if (d.UangMuka != 0)
            tambahKas(k, faktur + QStringLiteral("-UM"), hariIni, QStringLiteral("Uang Muka Service"),
                      d.UangMuka,
                      KeteranganKasService(QStringLiteral("Uang Muka Service "), faktur, d.PelangganKode,
                                           d.PelangganNama, d.Deskripsi),
                      d.Operator);
        return faktur;
    });
}

HasilAmbilService SimpanAmbilService(db::Koneksi& k, const DataAmbilService& d, const QDate& hariIni)
{
    // Trimmed once, so the fingerprint, the lookup, the update and the Kas number all use the same
    // value.
    const QString faktur = d.Faktur.trimmed();
    const QString sidik = db::sidikEntri({QStringLiteral("AmbilService"), faktur,
                                          hariIni.toString(Qt::ISODate), teksAngka(d.Pelunasan), d.Operator});
    const QString tersimpan = db::postingSekali(k, sidik, [&] {
        HasilAmbilService hasil = HasilAmbilService::TidakDitemukan;
        // Captures hasil by reference, so it returns the value set just before the call. The
        // result travels as text because the posting returns a string: SudahDiambil becomes "2"
        // and is cast back at the end.
        const auto jawab = [&] { return QString::number(static_cast<int>(hasil)); };
        // The lock suffix holds the row from this check to the update, so two pick-ups of one
        // order cannot both find it open.
        const db::Rows rows = k.query(
            QStringLiteral("SELECT StatusAmbil FROM Service WHERE Faktur = ?") + k.kunciBaris(), {faktur});
        if (rows.empty())
            return jawab();
        // Case and outer blanks are ignored, so " Sudah " counts as picked up; any other text,
        // "belum" or empty included, counts as open.
        if (rows[0].teks(QStringLiteral("StatusAmbil")).trimmed().compare(kSudah, Qt::CaseInsensitive) == 0) {
            hasil = HasilAmbilService::SudahDiambil;
            return jawab();
        }
        const qint64 berubah =
            k.execute(QStringLiteral("UPDATE Service SET Pelunasan = ?, StatusAmbil = ? WHERE Faktur = ?"),
                      {teksAngka(d.Pelunasan), kSudah, faktur});
        // Throwing here ends the posting before the Kas row is added, whether no row or several
        // were changed.
        if (berubah != 1)
            throw db::DbError(db::JenisGalat::Lain, 0, QStringLiteral("Data service tidak berubah"));
        if (d.Pelunasan != 0)
            tambahKas(k, faktur + QStringLiteral("-PLS"), hariIni, QStringLiteral("Pelunasan Service"),
                      d.Pelunasan,
                      KeteranganKasService(QStringLiteral("Pelunasan Service "), faktur, d.PelangganKode,
                                           d.PelangganNama, d.Deskripsi),
                      d.Operator);
        hasil = HasilAmbilService::Tersimpan;
        return jawab();
    });
    return static_cast<HasilAmbilService>(tersimpan.toInt());
}

} // namespace wp
