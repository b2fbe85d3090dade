// The instalment posting.
#include "debts/PostingAngsuran.h"

#include "cashbook/BukuKas.h"
#include "platform/convert/Konversi.h"

namespace wp {

using convert::teksAngka;
using convert::Val;

namespace {

// A stored amount as number text; an empty one stays empty.
QString teksTersimpan(const db::Baris& b, const QString& kolom)
{
    // Tells a column without text from a stored zero: the first stays blank in the dialog, the
    // second is shown as a number.
    const QString t = b.teks(kolom);
    return t.isEmpty() ? QString() : teksAngka(Val(t));
}

// Ignores case, so "LUNAS" counts as paid off too.
bool lunas(const QString& status)
{
    return status.compare(teksLunas(), Qt::CaseInsensitive) == 0;
}

// Table and column names come from SifatUtang and the connection, while the row id is bound as a
// parameter. With kunci set the row is locked as well, which the posting needs so that the amounts
// cannot change between reading and writing.
db::Rows bacaItem(db::Koneksi& k, const SifatUtang& s, const QVariant& idBaris, bool kunci)
{
    return k.query(QStringLiteral("SELECT Faktur, %1, %2, %3, %4, %5, Status FROM %6 WHERE %7 = ?")
                           .arg(s.kolomKode, s.kolomNama, s.kolomAwal, s.kolomDibayar, s.kolomSisa, s.tabel,
                                k.kolomIdBaris()) +
                       (kunci ? k.kunciBaris() : QString()),
                   {idBaris});
}

// Thrown out of the posting's transaction, so that nothing stays of it, when the operator must be asked.
struct PerluTanya {
    // The stored remainder, carried out to the question in the dialog.
    double sisa;
};

// The result as the posting's mark keeps it; "" for an open item gone or paid off.
QString teksHasil(const std::optional<HasilAngsuran>& h)
{
    if (!h)
        return QString();
    // Seventeen significant digits bring a double back exactly. An instalment of 50000 on 200000,
    // with nothing paid before, gives "50000;150000;200000;0".
    return QStringList{QString::number(h->dibayar, 'g', 17), QString::number(h->sisa, 'g', 17),
                       QString::number(h->sisaSebelum, 'g', 17),
                       h->lunas ? QStringLiteral("1") : QStringLiteral("0")}
        .join(QLatin1Char(';'));
}

// The counterpart of teksHasil. An empty text splits into a single part, fails the check for four
// and so comes back as "no open item".
std::optional<HasilAngsuran> bacaHasil(const QString& t)
{
    const QStringList b = t.split(QLatin1Char(';'));
    if (b.size() != 4)
        return std::nullopt;
    HasilAngsuran h;
    h.dibayar = b[0].toDouble();
    h.sisa = b[1].toDouble();
    h.sisaSebelum = b[2].toDouble();
    h.lunas = b[3] == QLatin1String("1");
    return h;
}

} // namespace

// For item F12 at 14:07 a payable gives "BH-F12-", then day, month and two-digit year as six
// digits, then "-1407".
QString NomorAngsuran(JenisUtang j, const QString& faktur, const QDateTime& saat)
{
    return sifatUtang(j).awalanNomor + faktur + QLatin1Char('-') + saat.toString(QStringLiteral("ddMMyy")) +
           QLatin1Char('-') + saat.toString(QStringLiteral("HHmm"));
}

std::optional<double> bacaTunaiAngsuran(const QString& teks)
{
    const std::optional<double> n = convert::uangKetat(teks);
    // Written as a negated comparison so that a NaN is refused along with zero and negatives.
    if (!n || !(*n > 0))
        return std::nullopt;
    return n;
}

// Reads without a lock, for display only. An item without a status counts as not open, just like
// one that is paid off.
std::optional<UtangTerbuka> bacaUtangTerbuka(db::Koneksi& k, JenisUtang j, const QVariant& idBaris)
{
    if (db::adalahNull(idBaris))
        return std::nullopt;
    const SifatUtang& s = sifatUtang(j);
    const db::Rows r = bacaItem(k, s, idBaris, false);
    if (r.empty() || r[0].isNull(QStringLiteral("Status")) || lunas(r[0].teks(QStringLiteral("Status"))))
        return std::nullopt;
    const db::Baris b = r[0];
    return UtangTerbuka{idBaris,
                        b.teks(QStringLiteral("Faktur")),
                        b.teks(s.kolomKode),
                        b.teks(s.kolomNama),
                        teksTersimpan(b, s.kolomAwal),
                        teksTersimpan(b, s.kolomDibayar),
                        teksTersimpan(b, s.kolomSisa)};
}

// Updates the item, the party's balance, the cash book and the history through one postingSekali
// call. An empty result means the item was not open; perluTanya means nothing was written and the
// operator has to decide.
std::optional<HasilAngsuran> SimpanAngsuran(db::Koneksi& k, JenisUtang j, const DataAngsuran& d)
{
    const SifatUtang& s = sifatUtang(j);
    const QString kodePihak = d.pihakKode.trimmed();
    // Identifies the entry by its own values. The approval of an overpayment is left out, so the
    // approved repeat is still the same entry.
    const QString sidik =
        db::sidikEntri({QStringLiteral("Angsuran"), s.tabel, d.idBaris.toString(), d.nomor,
                        d.tanggal.toString(Qt::ISODate), teksAngka(d.tunai), d.operatorNama});
    const auto posting = [&] {
        std::optional<HasilAngsuran> hasil;
        // The party first, then its open item: the order the returns' postings lock them in.
        const db::Rows pihak =
            k.query(QStringLiteral("SELECT %1 FROM %2 WHERE Kode = ?").arg(s.kolomSaldo, s.tabelPihak) +
                        k.kunciBaris(),
                    {kodePihak});
        const db::Rows item = bacaItem(k, s, d.idBaris, true);
        if (item.empty() || item[0].isNull(QStringLiteral("Status")) ||
            lunas(item[0].teks(QStringLiteral("Status"))))
            return QString(); // gone, or paid off meanwhile: nothing is written
        const db::Baris b = item[0];
        // Beyond the remainder as stored now, whatever the dialog read when it opened.
        const double sisaTersimpan = Val(b.teks(s.kolomSisa));
        // Compared in the form in which amounts are stored, so a leftover of binary fractions does
        // not count as overpaying. With 100000 stored and 150000 paid the difference is -50000,
        // and only an approval given for exactly 100000 lets it pass.
        if (Val(teksAngka(sisaTersimpan - d.tunai)) < 0 &&
            !(d.sisaDisetujui && teksAngka(*d.sisaDisetujui) == teksAngka(sisaTersimpan)))
            throw PerluTanya{sisaTersimpan};

        HasilAngsuran h;
        h.dibayar = Val(b.teks(s.kolomDibayar)) + d.tunai;
        // The remainder as it is stored decides "Lunas" (no leftover of binary fractions).
        h.sisa = Val(teksAngka(Val(b.teks(s.kolomSisa)) - d.tunai));
        h.sisaSebelum = Val(b.teks(s.kolomSisa));
        // An approved overpayment leaves a negative remainder and also closes the item. Status is
        // written only then; a part payment keeps the stored word.
        h.lunas = h.sisa <= 0;
        if (h.lunas)
            k.execute(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, Status = ? WHERE %4 = ?")
                          .arg(s.tabel, s.kolomDibayar, s.kolomSisa, k.kolomIdBaris()),
                      {teksAngka(h.dibayar), teksAngka(h.sisa), teksLunas(), d.idBaris});
        else
            k.execute(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                          .arg(s.tabel, s.kolomDibayar, s.kolomSisa, k.kolomIdBaris()),
                      {teksAngka(h.dibayar), teksAngka(h.sisa), d.idBaris});

        // Without a party record the balance is skipped and the rest is still posted. The balance
        // drops by the full amount, even the part beyond the item's remainder.
        if (!pihak.empty())
            k.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE Kode = ?").arg(s.tabelPihak, s.kolomSaldo),
                      {teksAngka(Val(pihak[0].teks(s.kolomSaldo)) - d.tunai), kodePihak});

        EntriBuku kas;
        kas.Faktur = d.nomor;
        kas.Tanggal = d.tanggal;
        kas.Kategori = s.kategoriKas;
        // One of the two amounts is zero, depending on the side.
        kas.Pemasukan = s.kasKeluar ? 0 : d.tunai;
        kas.Pengeluaran = s.kasKeluar ? d.tunai : 0;
        kas.Keterangan =
            s.keteranganKas + d.nomor + QStringLiteral(" - ") + d.pihakKode + QLatin1Char('-') + d.pihakNama;
        kas.Operator = d.operatorNama;
        kas.PemasukanPengeluaran = s.kasKeluar ? QStringLiteral("pengeluaran") : QStringLiteral("pemasukan");
        sisipKasPosting(k, kas, s.kasKeluar ? QStringLiteral("Pengeluaran") : QStringLiteral("Pemasukan"));

        // Carries the same number as the cash book row, which ties the two together.
        k.execute(
            QStringLiteral("INSERT INTO %1 (Faktur, Tanggal, %2, %3, %4, Tunai, Operator) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)")
                .arg(s.tabelBayar, s.kolomFakturBayar, s.kolomKode, s.kolomNama),
            {d.nomor, d.tanggal, d.faktur, d.pihakKode, d.pihakNama, teksAngka(d.tunai), d.operatorNama});
        hasil = h;
        return teksHasil(hasil);
    };
    QString tersimpan;
    try {
        tersimpan = db::postingSekali(k, sidik, posting);
    } catch (const PerluTanya& p) {
        // PerluTanya is not a std::exception, so the dialog's handler would miss it; it has to be
        // turned into a result here. Only sisaSebelum and perluTanya carry meaning in it.
        HasilAngsuran h;
        h.sisaSebelum = p.sisa;
        h.perluTanya = true;
        return h;
    }
    // The result is read from the text postingSekali returns, not from the lambda's own variables.
    return bacaHasil(tersimpan);
}

} // namespace wp
