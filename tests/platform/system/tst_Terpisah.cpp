// The reading process apart: what it may not do, and each way it can end as the parent tells it.
#include "platform/system/Terpisah.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

#include <signal.h>
#include <unistd.h>

using wp::sys::BatasTerpisah;
using wp::sys::HasilTerpisah;

namespace {

// What one run of the child gives a test: how it ended, all it wrote, and how long the parent
// waited for it.
struct Jalan {
    HasilTerpisah hasil;
    QByteArray keluaran;
    qint64 ms = 0;
};

// Runs the test child to its end, blocking. The callback takes every chunk and never asks to stop,
// so a run is cut short only by the limits in batas or by batal.
Jalan jalankan(const QStringList& argumen, const BatasTerpisah& batas = {}, const QByteArray& masukan = {},
               const std::atomic_bool* batal = nullptr)
{
    Jalan j;
    QElapsedTimer t;
    t.start();
    // WP_ANAK_TERPISAH is a string macro that must be defined when this is built; it gives the
    // path of the child program.
    j.hasil = wp::sys::jalankanTerpisah(QStringLiteral(WP_ANAK_TERPISAH), argumen, masukan, batas,
                                        [&j](const char* d, qsizetype n) {
                                            j.keluaran.append(d, n);
                                            return true;
                                        },
                                        batal);
    j.ms = t.elapsed();
    return j;
}

}  // namespace

class tst_Terpisah : public QObject {
    Q_OBJECT

private slots:
    void terkunci()
    {
        const Jalan j = jalankan({QStringLiteral("terkunci")});
        QCOMPARE(j.hasil.akhir, HasilTerpisah::Akhir::Selesai);
        QCOMPARE(j.keluaran, QByteArray("boleh"));
    }

    // The child reads what it was given, and nothing else of the machine changes by its hand.
    void apaYangBoleh_data()
    {
        // tugas is the child's first argument and the file's path the second. pakaiFile says
        // whether that file exists beforehand, and jawaban is the whole of what the child must
        // print.
        QTest::addColumn<QString>("tugas");
        QTest::addColumn<bool>("pakaiFile");
        QTest::addColumn<QByteArray>("jawaban");
        QTest::newRow("membaca file") << "baca" << true << QByteArray("boleh");
        QTest::newRow("menulis file") << "tulis" << false << QByteArray("ditolak");
        // Opening an existing file for writing is a different request from creating one, so both
        // have a row.
        QTest::newRow("menulis file yang ada") << "tulis" << true << QByteArray("ditolak");
        QTest::newRow("menghapus file") << "hapus" << true << QByteArray("ditolak");
        QTest::newRow("membuka soket") << "soket" << false << QByteArray("ditolak");
        QTest::newRow("menjalankan program") << "jalankan" << false << QByteArray("ditolak");
#if !defined(__SANITIZE_ADDRESS__)
        // A sanitizer's build lets its child fork: its leak check at exit forks and traces itself.
        QTest::newRow("membuat proses") << "fork" << false << QByteArray("ditolak");
#endif
        QTest::newRow("sinyal ke induk") << "sinyalInduk" << false << QByteArray("ditolak");
        QTest::newRow("sinyal ke kelompok") << "sinyalKelompok" << false << QByteArray("ditolak");
        // The counterpart of the two rows before: a signal is judged by its target, and the child
        // may still signal itself.
        QTest::newRow("sinyal ke diri") << "sinyalDiri" << false << QByteArray("boleh");
        QTest::newRow("atribut file") << "xattr" << true << QByteArray("ditolak");
        QTest::newRow("waktu file") << "waktuFile" << true << QByteArray("ditolak");
        QTest::newRow("pidfd induk") << "pidfd" << false << QByteArray("ditolak");
    }
    void apaYangBoleh()
    {
        QFETCH(QString, tugas);
        QFETCH(bool, pakaiFile);
        QFETCH(QByteArray, jawaban);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("isi.txt"));
        // The inner scope closes f, so "asli" is on disk before the child starts.
        if (pakaiFile) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("asli");
        }
        const Jalan j = jalankan({tugas, path});
        // A refused call does not end the child. It gets an error, prints its answer and ends
        // normally, so a child killed for trying would fail here.
        QCOMPARE(j.hasil.akhir, HasilTerpisah::Akhir::Selesai);
        QCOMPARE(j.keluaran, jawaban);
        QFile f(path);
        if (pakaiFile) {
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The child's word is not enough: the file must still be there with its old content,
            // which a write or a delete would have changed.
            QCOMPARE(f.readAll(), QByteArray("asli"));
            // Catches a modification time moved back to the first seconds of 1970.
            QVERIFY(QFileInfo(path).lastModified().toSecsSinceEpoch() > 1000);
        } else {
            // Without pakaiFile the path starts out missing, so a file here would have been made
            // by the child.
            QVERIFY(!f.exists());
        }
    }

    void gemaMasukan()
    {
        QByteArray besar(300000, 'a');  // more than a pipe holds at once
        // A tail unlike the rest makes a lost or misplaced end show in the comparison of all
        // 300005 bytes.
        besar.append("akhir");
        const Jalan j = jalankan({QStringLiteral("gema")}, {}, besar);
        QCOMPARE(j.hasil.akhir, HasilTerpisah::Akhir::Selesai);
        QCOMPARE(j.keluaran, besar);
    }

    // Each limit ends the child promptly, and the parent tells which.
    void batas_data()
    {
        QTest::addColumn<QStringList>("argumen");
        QTest::addColumn<int>("batasMs");
        // The ending travels as int, so the enum needs no metatype declaration for QFETCH.
        QTest::addColumn<int>("akhir");
        QTest::addColumn<int>("palingLamaMs");
#if !defined(__SANITIZE_ADDRESS__)
        // Under the address sanitizer a crash is its report and exit status 1, not a signal.
        QTest::newRow("crash") << QStringList{"crash"} << 10000 << int(HasilTerpisah::Akhir::Mati) << 3000;
#endif
        // The 300 ms limit must end the sleeper; the 3000 ms bound leaves room for a slow machine.
        QTest::newRow("waktu") << QStringList{"tidur"} << 300 << int(HasilTerpisah::Akhir::WaktuHabis) << 3000;
        // The wall-clock limit of 20 s is far above the one CPU second set in batas(), so the CPU
        // limit acts first. It shows as death by a signal, and the 6 s bound rules out the wall
        // clock.
        QTest::newRow("cpu") << QStringList{"putar"} << 20000 << int(HasilTerpisah::Akhir::Mati) << 6000;
        QTest::newRow("keluaran") << QStringList{"banjir"} << 10000
                                  << int(HasilTerpisah::Akhir::KeluaranBerlebih) << 3000;
#if !defined(__SANITIZE_ADDRESS__)
        // Running out of memory is expected as a failed exit of the child, not as a signal.
        QTest::newRow("memori") << QStringList{"makan", "400"} << 10000 << int(HasilTerpisah::Akhir::KeluarGagal)
                                << 3000;
#endif
    }
    void batas()
    {
        QFETCH(QStringList, argumen);
        QFETCH(int, batasMs);
        QFETCH(int, akhir);
        QFETCH(int, palingLamaMs);
        BatasTerpisah b;
        // 128 MiB. Every row gets the same memory, CPU and output limits; only the wall-clock
        // limit comes from the table.
        b.memori = 128LL << 20;
        b.detikCpu = 1;
        b.batasWaktuMs = batasMs;
        b.keluaranMaks = 1 << 20;
        const Jalan j = jalankan(argumen, b);
        QCOMPARE(int(j.hasil.akhir), akhir);
        QVERIFY2(j.ms < palingLamaMs, qPrintable(QString::number(j.ms)));
        // The last chunk may run past the cap, so up to 64 KiB more is accepted: 1048576 + 65536 =
        // 1114112 bytes at most.
        QVERIFY(j.keluaran.size() <= b.keluaranMaks + 65536);
    }

    void dibatalkan()
    {
        // Atomic because the thread sets it while the parent is reading it inside jalankan.
        std::atomic_bool batal{false};
        std::thread t([&batal] {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            batal = true;
        });
        const Jalan j = jalankan({QStringLiteral("tidur")}, {}, {}, &batal);
        // Joined before any check can return early: destroying a joinable std::thread ends the
        // process, and the thread holds a reference to batal.
        t.join();
        QCOMPARE(j.hasil.akhir, HasilTerpisah::Akhir::Dihentikan);
        QVERIFY(j.ms < 3000);
    }

    // A child that ends without reading what it was given: the parent gets EPIPE, not a SIGPIPE that
    // would end this test's process.
    void anakTidakMembaca()
    {
        // How far the parent's write gets before the child is gone depends on timing, so the run
        // is repeated. 1 MiB is more than a pipe normally holds, so the write cannot simply finish
        // unread.
        for (int i = 0; i < 5; ++i) {
            const Jalan j = jalankan({QStringLiteral("diam")}, {}, QByteArray(1 << 20, 'k'));
            QCOMPARE(j.hasil.akhir, HasilTerpisah::Akhir::Selesai);
        }
    }

    // A parent whose standard input is closed: the pipe's read end lands on fd 0 and must still be the
    // child's input.
    void indukTanpaStdin()
    {
        // Keeps the real standard input to put back. Once fd 0 is closed, the next descriptor
        // opened takes the lowest free number, which is 0.
        const int simpan = ::dup(0);
        QVERIFY(simpan >= 0);
        ::close(0);
        // No check stands between the close and the restore, because a failing one would return
        // and leave the later tests without fd 0.
        const Jalan j = jalankan({QStringLiteral("gema")}, {}, QByteArray("isi"));
        ::dup2(simpan, 0);
        ::close(simpan);
        QCOMPARE(j.hasil.akhir, HasilTerpisah::Akhir::Selesai);
        QCOMPARE(j.keluaran, QByteArray("isi"));
    }

    // What the child left in its process group is ended with it.
    void kelompokDiakhiri()
    {
        const Jalan j = jalankan({QStringLiteral("cucu")});
        QCOMPARE(j.hasil.akhir, HasilTerpisah::Akhir::Selesai);
        // The child prints the process id of the one it left behind.
        const pid_t cucu = pid_t(j.keluaran.toInt());
        // Unreadable output turns into 0, and kill(0, 0) would ask about this test's own group, so
        // that is ruled out first.
        QVERIFY(cucu > 0);
        QElapsedTimer t;
        t.start();
        // Signal 0 sends nothing and only asks whether the process exists. A killed process still
        // counts until it is reaped, hence the polling for up to 3 s.
        while (::kill(cucu, 0) == 0 && t.elapsed() < 3000)
            QTest::qWait(20);
        QVERIFY2(::kill(cucu, 0) != 0, "cucu masih hidup");
    }

    void programTidakAda()
    {
        // The empty fifth argument is the output callback; nothing starts, so there is no output
        // to hand over.
        const HasilTerpisah h = wp::sys::jalankanTerpisah(QStringLiteral("/tidak/ada"), {}, {}, {}, {});
        QCOMPARE(h.akhir, HasilTerpisah::Akhir::TidakBisaMulai);
    }

    void pembacaProgramIni()
    {
        const QString p = wp::sys::programPembaca();
        QVERIFY2(!p.isEmpty(), "wirapasar-pembaca tidak ditemukan");
        // Starts the real reader under the default limits, which shows that it can run and end
        // normally inside them. Its output is not looked at.
        const HasilTerpisah h = wp::sys::jalankanTerpisah(p, {QStringLiteral("siap")}, {}, {}, {});
        QCOMPARE(h.akhir, HasilTerpisah::Akhir::Selesai);
    }
};

// Needs only a QCoreApplication, so these tests run without a display.
QTEST_GUILESS_MAIN(tst_Terpisah)
#include "tst_Terpisah.moc"
