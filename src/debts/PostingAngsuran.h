// The instalment of a payable or receivable without widgets: the payment number, the strict reading
// of the amount, the open item as the dialog opens it (by the row id the list carries), and the
// posting: the open item, the party's balance, the cash book row and the history row in one
// transaction. The payment dialog collects its fields into a DataAngsuran and calls SimpanAngsuran.
#pragma once

#include "debts/JenisUtang.h"
#include "platform/db/Koneksi.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

namespace wp {

// "BH-" / "BP-", the open item's number, "-", ddMMyy, "-", HHmm of the moment the dialog opens.
QString NomorAngsuran(JenisUtang j, const QString& faktur, const QDateTime& saat);

// The typed amount read by the shared money rule and above 0; nullopt otherwise ("", "0", "-5",
// "abc", "50,000", "150.000", more than 15 digits).
std::optional<double> bacaTunaiAngsuran(const QString& teks);

// The open item as the payment dialog shows it: its number, party, and the three amounts as number
// text (empty while the stored value is empty).
struct UtangTerbuka {
    QVariant idBaris;
    QString faktur;
    QString pihakKode;
    QString pihakNama;
    QString awal;
    QString dibayar;
    QString sisa;
};
// The open item of the row id; nullopt when that row is gone or already "Lunas".
std::optional<UtangTerbuka> bacaUtangTerbuka(db::Koneksi& k, JenisUtang j, const QVariant& idBaris);

struct DataAngsuran {
    QVariant idBaris;  // the open item the dialog was opened on
    QString nomor;     // the payment number
    QDate tanggal;     // the instalment date
    QString faktur;    // the open item's number as shown
    QString pihakKode; // the party as shown
    QString pihakNama;
    double tunai = 0; // the amount, read strictly
    QString operatorNama;
    // The stored remainder the operator agreed to pay beyond (asked after a posting gave perluTanya);
    // nullopt: no more than the stored remainder may be paid.
    std::optional<double> sisaDisetujui;
};

// What the posting left on the open item.
struct HasilAngsuran {
    double dibayar = 0;
    double sisa = 0;
    double sisaSebelum = 0; // the stored remainder the instalment was taken from
    bool lunas = false;
    // Nothing was written: the amount is above the stored remainder (sisaSebelum) and the operator
    // has not agreed to that remainder; ask, then save again with sisaDisetujui.
    bool perluTanya = false;
};

// Posts the instalment in one transaction: the open item re-read under lock, its paid amount raised
// and its remainder lowered from the stored values (so an older dialog or another workstation adds
// to an instalment already posted), "Lunas" at a remainder of 0 or less; the party's balance lowered
// (nothing when the party has no row); one Kas row and one history row. An amount above the stored
// remainder is paid only when d.sisaDisetujui names that remainder; otherwise perluTanya. nullopt, with
// nothing written, when the open item is gone or already "Lunas". Throws db::DbError on a failure: nothing of
// the instalment stays.
std::optional<HasilAngsuran> SimpanAngsuran(db::Koneksi& k, JenisUtang j, const DataAngsuran& d);

} // namespace wp
