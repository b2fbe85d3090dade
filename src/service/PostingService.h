// The service postings without widgets: the intake (the next service number, the Service row and the
// down payment's Kas row) and the pick-up (the order marked picked up with its settlement and the
// settlement's Kas row), each in one transaction. The windows collect their fields into the data
// below and call SimpanTerimaService / SimpanAmbilService.
#pragma once

#include "platform/db/Koneksi.h"

#include <QDate>
#include <QString>

#include <stdexcept>

namespace wp {

// The counter of the service numbers: "SVS" and seven digits.
inline constexpr const char* kJenisKodeService = "KodeService";
inline constexpr const char* kPrefixService = "SVS";
inline constexpr int kLebarKodeService = 7;

// The fixed words of StatusAmbil (and StatusPengerjaan), stored in lower case.
inline const QString kBelum = QStringLiteral("belum");
inline const QString kSudah = QStringLiteral("sudah");

// How many characters of the trimmed description the Kas text carries.
inline constexpr int kPanjangKeteranganKas = 300;

struct DataTerimaService {
    QString PelangganKode; // the code box exactly as typed (stored untrimmed)
    QString PelangganNama; // the three customer labels as shown
    QString PelangganAlamat;
    QString PelangganTelpon;
    QString Deskripsi; // as typed
    double Biaya = 0;
    double UangMuka = 0;
    QString Operator; // NamaUserAktif
};

// The last service number was SVS9999999: the counter has no eighth digit, and starting again would
// hand out numbers in use.
class NomorServiceHabis : public std::runtime_error {
public:
    NomorServiceHabis();
};

// "Uang Muka Service " / "Pelunasan Service " + number + " " + code + " " + name + " - " + the first
// 300 characters of the trimmed description.
QString KeteranganKasService(const QString& awalan, const QString& faktur, const QString& kode,
                             const QString& nama, const QString& deskripsi);

// Posts an intake on k in one transaction: draws the next number from the KodeService counter (its
// row re-read under lock, added at the first draw), adds the Service row ("belum"/"belum", the date
// without time) and, when the down payment is not zero, the "-UM" row of Kas. Returns the number.
// On failure nothing stays (no number used up) and db::DbError, NomorServiceHabis or another
// std::exception is thrown. A deadlock or lock time-out retries the whole posting.
QString SimpanTerimaService(db::Koneksi& k, const DataTerimaService& data, const QDate& hariIni);

struct DataAmbilService {
    QString Faktur;        // the order number box; looked up trimmed
    QString PelangganKode; // the code box's text, as the Kas text carries it
    QString PelangganNama; // the name label
    QString Deskripsi;
    double Pelunasan = 0;
    QString Operator;
};

enum class HasilAmbilService {
    Tersimpan,
    TidakDitemukan, // no order of that number
    SudahDiambil,   // the order was picked up already (read under lock): nothing written
};

// Posts a pick-up on k in one transaction: the order is re-read under lock; an open one gets its
// Pelunasan and "sudah" (exactly one row changed) and, when the settlement is not zero, the "-PLS"
// row of Kas. Nothing else of the order changes. Throws db::DbError (nothing written) on failure.
HasilAmbilService SimpanAmbilService(db::Koneksi& k, const DataAmbilService& data, const QDate& hariIni);

} // namespace wp
