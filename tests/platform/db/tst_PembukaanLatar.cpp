// A session opened again off the window's thread, on a server that took the connection and says
// nothing: the opening stays inside the client library for the read limit unless it is stopped. The
// connection that lets go of it and the program's end stop it, and the program ends in time.
#include "platform/db/Koneksi.h"
#include "platform/db/Telusuri.h"
#include "platform/db/mariadb/KoneksiMariaDb.h"
#include "platform/system/Sistem.h"
#include "support/DatabaseUji.h"
#include "support/ProksiTcp.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <cstdio>
#include <cstdlib>

using namespace wp::db;

namespace {

// Far beyond every bound below: only a stop ends the opening within them.
constexpr int kBatasBacaDetik = 60;

ParameterMariaDb lewatProksi(const ProksiTcp& proksi)
{
    ParameterMariaDb p;
    p.host = QStringLiteral("127.0.0.1");
    p.port = proksi.port();
    p.user = qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_USER");
    p.password = qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PASSWORD");
    p.batasWaktuDetik = kBatasBacaDetik;
    return p;
}

// The relay being silent, an opening under way on k: the first short read gives the session up at
// its limit, the second starts to open a new one, which waits for the server's greeting.
bool tahanPembukaan(Koneksi& k)
{
    for (int i = 0; i < 2; ++i) {
        try {
            bacaBerbatas(k, QStringLiteral("SELECT 1"), {}, 200);
            return false;
        } catch (const DbError& e) {
            if (e.jenis() != JenisGalat::KoneksiPutus)
                return false;
        }
    }
    return true;
}

// A connection through the relay, the relay then silent, and an opening under way on it; empty when a
// read did not fail as it should.
KoneksiPtr pembukaanTertahan(ProksiTcp& proksi)
{
    KoneksiPtr k = bukaMariaDb(lewatProksi(proksi));
    proksi.diam();
    return tahanPembukaan(*k) ? k : KoneksiPtr();
}

// Past the program's own end steps: an opening still in the client library, or a reading session
// still kept, ends the child with 4.
void periksaTakTersisa()
{
    if (KoneksiMariaDb::jumlahPembukaanLatar() != 0 || KoneksiMariaDb::jumlahBacaanTersimpan() != 0)
        std::_Exit(4);
}

// A read on a connection of k's own, which is then kept.
bool bacaDisimpan(Koneksi& k)
{
    k.pembukaSerupa()()->query(QStringLiteral("SELECT 1"));
    return KoneksiMariaDb::jumlahBacaanTersimpan() == 1;
}

// The child's run: an opening held on a silent relay, then the program's end as `cara` says: the
// steps of "end the program at once" and _Exit, or a return from main into the process's exit.
// The relay and the connection are never let go, so that only the end itself meets the opening.
int jalankanAnak(const QString& cara)
{
    // Registered before the first opening registers the program's own, so run after it.
    std::atexit(periksaTakTersisa);
    auto* proksi = new ProksiTcp(quint16(qEnvironmentVariableIntValue("WIRAPASAR_TEST_MYSQL_PORT")));
    auto* k = new KoneksiPtr(bukaMariaDb(lewatProksi(*proksi)));
    // A reading session kept as well, silent with the rest.
    if (!bacaDisimpan(**k))
        return 3;
    proksi->diam();
    if (!tahanPembukaan(**k) || KoneksiMariaDb::jumlahPembukaanLatar() != 1)
        return 3;
    // Added after the program's own step of endNow, so run after it.
    wp::sys::tambahSebelumAkhir(periksaTakTersisa);
    std::puts("tertahan");
    std::fflush(stdout);
    if (cara == QLatin1String("endNow"))
        wp::sys::proses().endNow(0);
    return 0;
}

} // namespace

class TstPembukaanLatar : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!DatabaseUji::adaMariaDb())
            QSKIP("server MariaDB uji tidak tersedia");
        QCOMPARE(KoneksiMariaDb::jumlahPembukaanLatar(), 0);
    }

    // Whatever lets go of the opening stops it: its thread is out of the client library at once, not
    // when the read limit ends the wait for the greeting.
    void dilepasBerhenti_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::newRow("close") << QStringLiteral("close");
        QTest::newRow("destruktor") << QStringLiteral("destruktor");
    }
    void dilepasBerhenti()
    {
        QFETCH(QString, cara);
        ProksiTcp proksi(quint16(qEnvironmentVariableIntValue("WIRAPASAR_TEST_MYSQL_PORT")));
        KoneksiPtr k = pembukaanTertahan(proksi);
        QVERIFY(k);
        QCOMPARE(KoneksiMariaDb::jumlahPembukaanLatar(), 1);
        if (cara == QLatin1String("close"))
            k->close();
        else
            k.reset();
        QTRY_COMPARE_WITH_TIMEOUT(KoneksiMariaDb::jumlahPembukaanLatar(), 0, 3000);
    }

    // Closed from within a read's wait for the opening (its window closing meanwhile): the read ends
    // at once as closed, not at its limit, and the opening with it.
    void ditutupSaatDitunggu()
    {
        ProksiTcp proksi(quint16(qEnvironmentVariableIntValue("WIRAPASAR_TEST_MYSQL_PORT")));
        const KoneksiPtr k = bukaMariaDb(lewatProksi(proksi));
        proksi.diam();
        QVERIFY_THROWS_EXCEPTION(DbError, bacaBerbatas(*k, QStringLiteral("SELECT 1"), {}, 200));
        QElapsedTimer waktu;
        waktu.start();
        try {
            bacaBerbatas(*k, QStringLiteral("SELECT 1"), {}, 20000, [&] {
                if (waktu.elapsed() > 100)
                    k->close();
            });
            QFAIL("terbaca dari koneksi yang ditutup");
        } catch (const DbError& e) {
            QCOMPARE(e.pesan(), QStringLiteral("Koneksi database ditutup"));
        }
        QVERIFY2(waktu.elapsed() < 5000, qPrintable(QString::number(waktu.elapsed())));
        QTRY_COMPARE_WITH_TIMEOUT(KoneksiMariaDb::jumlahPembukaanLatar(), 0, 3000);
    }

    // The program's end (the steps endNow runs) stops every opening and waits for them within its
    // bound, and closes the reading sessions kept, the server silent; the connections stay usable,
    // and their next read opens again.
    void akhirProgramMenghentikanSemua()
    {
        ProksiTcp proksi(quint16(qEnvironmentVariableIntValue("WIRAPASAR_TEST_MYSQL_PORT")));
        const KoneksiPtr a = bukaMariaDb(lewatProksi(proksi));
        const KoneksiPtr b = bukaMariaDb(lewatProksi(proksi));
        QVERIFY(bacaDisimpan(*b));
        proksi.diam();
        QVERIFY(tahanPembukaan(*a));
        QVERIFY(tahanPembukaan(*b));
        QCOMPARE(KoneksiMariaDb::jumlahPembukaanLatar(), 2);

        QElapsedTimer waktu;
        waktu.start();
        wp::sys::jalankanSebelumAkhir();
        QCOMPARE(KoneksiMariaDb::jumlahPembukaanLatar(), 0);
        QCOMPARE(KoneksiMariaDb::jumlahBacaanTersimpan(), 0);
        QVERIFY2(waktu.elapsed() < 3000, qPrintable(QString::number(waktu.elapsed())));

        proksi.bicara();
        for (const KoneksiPtr& k : {a, b}) {
            const Rows r = bacaBerbatas(*k, QStringLiteral("SELECT 7"), {}, 5000);
            QCOMPARE(r.at(0).nilai(0).toInt(), 7);
        }
    }

    // The program itself, ended with an opening held: it ends in time and as it was asked to, by
    // "end the program at once" and by a return from main with the process's whole teardown.
    void programBerakhir_data()
    {
        QTest::addColumn<QString>("cara");
        QTest::newRow("endNow") << QStringLiteral("endNow");
        QTest::newRow("exit") << QStringLiteral("exit");
    }
    void programBerakhir()
    {
        QFETCH(QString, cara);
        QProcess anak;
        anak.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        anak.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--anak"), cara});
        QVERIFY(anak.waitForStarted());
        QVERIFY2(anak.waitForReadyRead(30000), "anak tidak sampai menahan pembukaan");
        QCOMPARE(anak.readLine().trimmed(), QByteArray("tertahan"));
        QElapsedTimer waktu;
        waktu.start();
        QVERIFY2(anak.waitForFinished(20000), "anak tidak berakhir");
        QVERIFY2(waktu.elapsed() < 5000, qPrintable(QString::number(waktu.elapsed())));
        QCOMPARE(anak.exitStatus(), QProcess::NormalExit);
        QCOMPARE(anak.exitCode(), 0);
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arg = app.arguments();
    const int i = arg.indexOf(QStringLiteral("--anak"));
    if (i >= 0 && i + 1 < arg.size())
        return jalankanAnak(arg.at(i + 1));
    TstPembukaanLatar uji;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&uji, argc, argv);
}

#include "tst_PembukaanLatar.moc"
