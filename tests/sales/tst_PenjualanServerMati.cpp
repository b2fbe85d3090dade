// The server dies in the middle of the cashier's postings (killed, then started again): every basket
// the cashier saves again until it is saved ends up stored exactly once, whole, and the stock agrees.
// Runs on a private server of its own, started from scripts/mariadb-uji's binaries.
#include "platform/convert/Konversi.h"
#include "sales/PostingPenjualan.h"
#include "startup/Skema.h"
#include "platform/db/Telusuri.h"
#include "support/DatabaseUji.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <csignal>
#include <thread>

using namespace wp;

namespace {

QString program(const QString& nama)
{
    const QString ada = QStandardPaths::findExecutable(nama);
    return ada.isEmpty() ? QStandardPaths::findExecutable(nama, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin")})
                         : ada;
}

const QDateTime kSekarang(QDate(2024, 6, 3), QTime(10, 0));
constexpr int kPutaran = 4;

// A server in a folder of its own, killed and started again on the same data.
class ServerSendiri {
public:
    explicit ServerSendiri(const QString& folder) : folder_(folder) {}
    ~ServerSendiri()
    {
        if (proses_.state() != QProcess::NotRunning) {
            proses_.kill();
            proses_.waitForFinished(10000);
        }
    }
    bool pasang()
    {
        QDir().mkpath(folder_ + QStringLiteral("/data"));
        return QProcess::execute(program(QStringLiteral("mariadb-install-db")),
                                 {QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + folder_ + "/data",
                                  QStringLiteral("--user=root"), QStringLiteral("--auth-root-authentication-method=socket"),
                                  QStringLiteral("--skip-test-db")}) == 0;
    }
    bool mulai()
    {
        proses_.setProgram(program(QStringLiteral("mariadbd")));
        proses_.setArguments({QStringLiteral("--no-defaults"), QStringLiteral("--datadir=") + folder_ + "/data",
                              QStringLiteral("--socket=") + socket(), QStringLiteral("--skip-networking"),
                              QStringLiteral("--user=root"), QStringLiteral("--character-set-server=utf8mb4"),
                              QStringLiteral("--collation-server=utf8mb4_unicode_nopad_ci"),
                              QStringLiteral("--innodb-log-file-size=16M"),
                              QStringLiteral("--log-error=") + folder_ + "/error.log"});
        proses_.start();
        if (!proses_.waitForStarted(10000))
            return false;
        for (int i = 0; i < 300; ++i) {
            try {
                db::bukaMariaDb(akar())->close();
                return true;
            } catch (const db::DbError&) {
                QThread::msleep(100);
            }
        }
        return false;
    }
    void bunuh()
    {
        // A server already gone has no pid: kill(0) would end the whole process group.
        if (const qint64 pid = proses_.processId(); pid > 0)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        proses_.waitForFinished(10000);
    }
    QString socket() const { return folder_ + QStringLiteral("/s.sock"); }
    // The database "toko" with the program's tables and items B1, B2 and B3 of the given stock.
    db::ParameterMariaDb buatToko(const QString& stok) const
    {
        db::ParameterMariaDb p = akar();
        db::bukaMariaDb(p)->execute(
            QStringLiteral("CREATE DATABASE toko CHARACTER SET utf8mb4 COLLATE utf8mb4_unicode_nopad_ci"));
        p.database = QStringLiteral("toko");
        const db::KoneksiPtr k = db::bukaMariaDb(p);
        buatTabelPada(*k);
        tambahKolomPada(*k);
        for (const char* kode : {"B1", "B2", "B3"})
            k->execute(QStringLiteral("INSERT INTO MASTERBARANG (Kode, Nama, Jumlah) VALUES (?, ?, ?)"),
                       {QString::fromLatin1(kode), QStringLiteral("Barang"), stok});
        return p;
    }
    db::ParameterMariaDb akar() const
    {
        db::ParameterMariaDb p;
        p.socket = socket();
        p.user = QStringLiteral("root");
        p.batasWaktuDetik = 5;
        return p;
    }

private:
    QString folder_;
    QProcess proses_;
};

DataPenjualan keranjang(int n)
{
    DataPenjualan d;
    d.Tanggal = kSekarang.date();
    d.TunaiKredit = QStringLiteral("TUNAI");
    d.nHari = QStringLiteral("0");
    d.Operator = QStringLiteral("kasir") + QString::number(n);  // tells the baskets apart
    for (int b = 0; b < 3; ++b) {
        BarisPenjualan r;
        r.Kode = QStringLiteral("B%1").arg(b + 1);
        r.Nama = QStringLiteral("Barang ") + r.Kode;
        r.Jumlah = QString::number(1 + (n + b) % 3);
        r.Satuan = QStringLiteral("PCS");
        r.HargaBeli = QStringLiteral("0");
        r.HargaJual = QStringLiteral("100");
        r.Diskon = QStringLiteral("0");
        r.HargaBersih = QStringLiteral("100");
        r.Total = convert::teksAngka(100 * convert::Val(r.Jumlah));
        r.Laba = r.Total;
        r.Level = QStringLiteral("ECER");
        d.baris << r;
        d.GrandTotal += convert::Val(r.Total);
    }
    d.Tunai = d.GrandTotal;
    return d;
}

}  // namespace

class TstPenjualanServerMati : public QObject {
    Q_OBJECT

private slots:
    // The server restarted while the cashier sat idle: the first read, the first streamed read and
    // the first save after it reach the new server at their first try, on the connection kept open.
    void setelahServerDimulaiLagi()
    {
        if (!DatabaseUji::adaMariaDb() || program(QStringLiteral("mariadbd")).isEmpty())
            QSKIP("server MariaDB uji tidak tersedia (scripts/test menjalankannya)");
        QTemporaryDir folder;
        ServerSendiri server(folder.path());
        QVERIFY(server.pasang());
        QVERIFY(server.mulai());
        const db::KoneksiPtr k = db::bukaMariaDb(server.buatToko(QStringLiteral("10")));
        const auto hitungAlir = [&] {
            int n = 0;
            db::telusuri(
                *k, QStringLiteral("SELECT Kode FROM MASTERBARANG WHERE Kode <> ?"), {QString()},
                [](const db::KepalaPtr&) {}, [&](const db::SelAlir*) { ++n; });
            return n;
        };
        QCOMPARE(hitungAlir(), 3);
        server.bunuh();
        QVERIFY(server.mulai());
        QCOMPARE(k->query(QStringLiteral("SELECT COUNT(*) FROM MASTERBARANG")).at(0).nilai(0).toInt(), 3);
        QCOMPARE(hitungAlir(), 3);
        server.bunuh();
        QVERIFY(server.mulai());
        SimpanPenjualan(*k, keranjang(1), kSekarang);
        QCOMPARE(k->query(QStringLiteral("SELECT COUNT(*) FROM PenjualanGlobal")).at(0).nilai(0).toInt(), 1);
    }

    void semuaKeranjangTersimpanSekali()
    {
        if (!DatabaseUji::adaMariaDb() || program(QStringLiteral("mariadbd")).isEmpty())
            QSKIP("server MariaDB uji tidak tersedia (scripts/test menjalankannya)");
        QTemporaryDir folder;
        ServerSendiri server(folder.path());
        QVERIFY(server.pasang());
        QVERIFY(server.mulai());
        const db::ParameterMariaDb p = server.buatToko(QStringLiteral("100000"));
        db::KoneksiPtr k = db::bukaMariaDb(p);

        QHash<QString, double> terjual;
        int gagal = 0, n = 0;
        for (int putaran = 0; putaran < kPutaran; ++putaran) {
            // The kill lands somewhere among this round's postings, which go on until the server is
            // back and a few more sales went through.
            const int tunda = 20 + int(QRandomGenerator::global()->bounded(300));
            std::thread pembunuh([&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(tunda));
                server.bunuh();
            });
            for (int sesudah = 0; sesudah < 3; ++n) {
                QVERIFY(n < 5000);
                const DataPenjualan d = keranjang(n);
                // The cashier presses F8 again until the sale is saved.
                for (int coba = 0;; ++coba) {
                    try {
                        SimpanPenjualan(*k, d, kSekarang);
                        break;
                    } catch (const db::DbError& e) {
                        QCOMPARE(e.jenis(), db::JenisGalat::KoneksiPutus);
                        ++gagal;
                        QVERIFY(coba < 5);
                        // Only the kill makes a posting fail: wait for it, then start the server again.
                        if (pembunuh.joinable()) {
                            pembunuh.join();
                            QVERIFY(server.mulai());
                        }
                    }
                }
                for (const BarisPenjualan& b : d.baris)
                    terjual[b.Kode] += convert::Val(b.Jumlah);
                if (!pembunuh.joinable())
                    ++sesudah;
            }
        }
        QVERIFY(gagal >= kPutaran);

        k = db::bukaMariaDb(p);
        const int semua = n;
        QCOMPARE(k->query(QStringLiteral("SELECT COUNT(*) FROM PenjualanGlobal")).at(0).nilai(0).toInt(), semua);
        QCOMPARE(k->query(QStringLiteral("SELECT COUNT(DISTINCT Operator) FROM PenjualanGlobal")).at(0).nilai(0).toInt(),
                 semua);
        QCOMPARE(k->query(QStringLiteral("SELECT COUNT(*) FROM PenjualanDetail")).at(0).nilai(0).toInt(), semua * 3);
        QCOMPARE(k->query(QStringLiteral("SELECT COUNT(*) FROM Kas")).at(0).nilai(0).toInt(), semua);
        for (auto it = terjual.cbegin(); it != terjual.cend(); ++it)
            QCOMPARE(k->query(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"), {it.key()})
                         .at(0)
                         .teks(QStringLiteral("Jumlah")),
                     convert::teksAngka(100000 - it.value()));
    }
};

QTEST_GUILESS_MAIN(TstPenjualanServerMati)
#include "tst_PenjualanServerMati.moc"
