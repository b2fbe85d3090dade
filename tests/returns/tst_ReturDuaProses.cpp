// Two workstations take goods back from the same invoice line at the same time (the SQLite file and
// the MariaDB server), for a sale and for a purchase: together they can never return more than was
// sold or bought, every number they draw is their own, and every accepted return is complete. The
// test starts this program twice as a worker:
//   tst_ReturDuaProses --pekerja <sqlite|mariadb> <file path|database name> <count> <jual|beli>
// Each worker connects, says "siap", waits for "mulai", then draws a number and tries to return one
// unit per attempt, printing "ok <number>" or "tolak <number>".
#include "platform/convert/Konversi.h"
#include "returns/PostingRetur.h"
#include "support/DatabaseUji.h"
#include "support/DuaProses.h"

#include "support/DuniaRetur.h"

#include <QCoreApplication>
#include <QSet>
#include <QtTest>

#include <memory>

using namespace wp;

namespace {

constexpr int kCobaPerPekerja = 15;
constexpr double kTerjual = 20; // fewer than the two workers try together
const QString kFaktur = QStringLiteral("PJL010320260001");
const QString kPelanggan = QStringLiteral("PLG0000001");

const JenisRetur& jenisDari(const QString& sisi)
{
    return sisi == QLatin1String("beli") ? ReturBeli() : ReturJual();
}

int jalankanPekerja(const QStringList& arg)
{
    return jalankanPekerjaan(arg, 2, [](db::Koneksi& k, const QString& sisi, int) {
        const JenisRetur& j = jenisDari(sisi);
        const QString nomor = AmbilNomorRetur(k, j);
        DataRetur d;
        d.Tanggal = QDate(2026, 3, 2);
        d.NoRetur = nomor;
        d.Faktur = kFaktur;
        d.Operator = QStringLiteral("pekerja");
        d.baris = {barisRetur(QStringLiteral("B1"), 1, 100)};
        try {
            SimpanRetur(k, j, d);
            return QStringLiteral("ok ") + nomor;
        } catch (const TolakRetur& e) {
            if (e.sebab() != TolakRetur::Sebab::JumlahMelebihi)
                throw;
            return QStringLiteral("tolak ") + nomor;
        }
    });
}

} // namespace

class TstReturDuaProses : public QObject {
    Q_OBJECT

private slots:
    void duaPekerja_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("sisi");
        for (const char* e : {"sqlite", "mariadb"})
            for (const char* sisi : {"jual", "beli"})
                QTest::newRow((QByteArray(e) + '/' + sisi).constData())
                    << QString::fromLatin1(e) << QString::fromLatin1(sisi);
    }
    void duaPekerja()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, sisi);
        const JenisRetur& j = jenisDari(sisi);
        const bool beli = &j == &ReturBeli();
        const std::unique_ptr<DatabaseUji> db = databaseDuaProses(jenis);
        if (!db)
            return;
        db::Koneksi& k = *db->koneksi();
        const FakturUji f{
            kFaktur, QStringLiteral("1 Minggu"), kPelanggan, {{QStringLiteral("B1"), kTerjual, 100}}};
        if (beli) {
            simpanFakturBeli(k, f);
            barangUji(k, QStringLiteral("B1"), QStringLiteral("20"));
            suplierUji(k, kPelanggan, QStringLiteral("2000"));
        } else {
            simpanFaktur(k, f);
            barangUji(k, QStringLiteral("B1"), QStringLiteral("0"));
            pelangganUji(k, kPelanggan, QStringLiteral("2000"));
        }

        const auto keluaran = DuaPekerja().jalankan(
            *db, kCobaPerPekerja, [&sisi](int) { return sisi; }, 240000);
        if (QTest::currentTestFailed())
            return;

        QSet<QString> nomor, diterima;
        int tolak = 0;
        for (const auto& keluar : keluaran) {
            for (const QList<QByteArray>& bagian : keluar) {
                if (bagian.size() != 2)
                    continue;
                const QString n = QString::fromLatin1(bagian[1]);
                QVERIFY2(!nomor.contains(n), qPrintable(QStringLiteral("nomor ganda ") + n));
                nomor.insert(n);
                if (bagian[0] == "ok")
                    diterima.insert(n);
                else
                    ++tolak;
            }
        }
        QCOMPARE(nomor.size(), 2 * kCobaPerPekerja);
        QCOMPARE(diterima.size(), int(kTerjual));
        QCOMPARE(tolak, 2 * kCobaPerPekerja - int(kTerjual));
        const auto satu = [&k](const QString& sql) { return k.query(sql)[0].nilai(0).toString(); };
        QCOMPARE(satu(QStringLiteral("SELECT Nilai FROM ") + j.tabelNomor),
                 j.prefix + QStringLiteral("%1").arg(2 * kCobaPerPekerja, 7, 10, QLatin1Char('0')));
        // A sale's line is lowered to 0 and the goods come in; a purchase's line stays and they go out.
        QCOMPARE(satu(QStringLiteral("SELECT Jumlah FROM ") + j.tabelDetail),
                 beli ? QStringLiteral("20") : QStringLiteral("0"));
        QCOMPARE(satu(QStringLiteral("SELECT Jumlah FROM MASTERBARANG")),
                 beli ? QStringLiteral("0") : QStringLiteral("20"));
        QCOMPARE(satu(QStringLiteral("SELECT %1 FROM %2").arg(j.kolomTagihan, j.tabelTagihan)),
                 QStringLiteral("0"));
        QCOMPARE(satu(QStringLiteral("SELECT %1 FROM %2").arg(j.kolomTagihanAwal, j.tabelTagihan)),
                 QStringLiteral("0"));
        QCOMPARE(satu(QStringLiteral("SELECT %1 FROM %2").arg(j.kolomSaldo, j.tabelPihak)),
                 QStringLiteral("0"));
        QSet<QString> header;
        for (const db::Baris b :
             k.query(QStringLiteral("SELECT NoRetur, %1 FROM %2").arg(j.kolomMengurangi, j.tabelRetur))) {
            header.insert(b.teks(QStringLiteral("NoRetur")));
            QCOMPARE(b.teks(j.kolomMengurangi), QStringLiteral("100"));
        }
        QCOMPARE(header, diterima);
        QCOMPARE(satu(QStringLiteral("SELECT COUNT(*) FROM KeluarMasuk")), QString::number(int(kTerjual)));
        QCOMPARE(k.query(QStringLiteral("SELECT Keterangan FROM ") + j.tabelTagihan)[0]
                     .teks(QStringLiteral("Keterangan"))
                     .count(QStringLiteral("# Terjadi Retur=")),
                 int(kTerjual));
    }
};

WP_MAIN_DUA_PROSES(TstReturDuaProses, jalankanPekerja)

#include "tst_ReturDuaProses.moc"
