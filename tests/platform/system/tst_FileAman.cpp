// Files written beside a backup or the database: made under a new name of their own, never through a
// planted symlink, renamed into place; a target that is not a regular file is refused by its own
// message and left as it is.
#include "platform/system/FileAman.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray isi(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int mode(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

void tulis(const QString& path, const QByteArray& data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

}  // namespace

class tst_FileAman : public QObject {
    Q_OBJECT

private slots:
    // What stands at the target's name: nothing and a regular file are replaced, anything else refused.
    void tujuan_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("ditulis");
        QTest::addColumn<QString>("pesan");
        QTest::newRow("tidak ada") << "tidak ada" << true << QString();
        QTest::newRow("file biasa") << "file" << true << QString();
        QTest::newRow("tautan simbolik") << "symlink" << false << "bukan file biasa (tautan simbolik)";
        QTest::newRow("fifo") << "fifo" << false << "bukan file biasa (FIFO)";
        QTest::newRow("folder") << "folder" << false << "bukan file biasa (folder)";
    }
    void tujuan()
    {
        QFETCH(QString, jenis);
        QFETCH(bool, ditulis);
        QFETCH(QString, pesan);
        QTemporaryDir dir;
        const QString tujuan = dir.filePath(QStringLiteral("x.sha256"));
        const QString korban = dir.filePath(QStringLiteral("korban"));
        tulis(korban, "milik orang lain");
        QVERIFY(QFile::setPermissions(korban, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadOther));
        if (jenis == QLatin1String("file"))
            tulis(tujuan, "lama");
        else if (jenis == QLatin1String("symlink"))
            QVERIFY(QFile::link(korban, tujuan));
        else if (jenis == QLatin1String("fifo"))
            QCOMPARE(::mkfifo(QFile::encodeName(tujuan).constData(), 0600), 0);
        else if (jenis == QLatin1String("folder"))
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("x.sha256")));

        for (const bool salin : {false, true}) {
            QString galat;
            const QString sumber = dir.filePath(QStringLiteral("sumber"));
            tulis(sumber, "baru");
            const bool ok = salin ? wp::sys::salinFileAman(sumber, tujuan, &galat)
                                  : wp::sys::tulisFileAman(tujuan, "baru", &galat);
            QFile::remove(sumber);
            QCOMPARE(ok, ditulis);
            if (ditulis) {
                QCOMPARE(isi(tujuan), QByteArray("baru"));
                QCOMPARE(mode(tujuan), 0600);
            } else {
                QVERIFY2(galat.endsWith(pesan), qPrintable(galat));
                QVERIFY(galat.startsWith(tujuan));
            }
            // What the symlink points to is untouched, and no temporary name is left behind.
            QCOMPARE(isi(korban), QByteArray("milik orang lain"));
            QVERIFY(QFileInfo(korban).permissions() & QFileDevice::ReadOther);
            QStringList sisa = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
            sisa.removeAll(QStringLiteral("korban"));
            sisa.removeAll(QStringLiteral("x.sha256"));
            QVERIFY2(sisa.isEmpty(), qPrintable(sisa.join(QLatin1Char(' '))));
        }
    }

    // The exclusive create refuses a name that exists, a symlink to nothing included.
    void bukaEksklusif()
    {
        QTemporaryDir dir;
        const QString p = dir.filePath(QStringLiteral("tanda"));
        const int fd = wp::sys::bukaEksklusif(p);
        QVERIFY(fd >= 0);
        ::close(fd);
        QCOMPARE(mode(p), 0600);
        QCOMPARE(wp::sys::bukaEksklusif(p), -1);
        const QString tautan = dir.filePath(QStringLiteral("tautan"));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("tidak-ada")), tautan));
        QCOMPARE(wp::sys::bukaEksklusif(tautan), -1);
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("tidak-ada"))));
    }
};

QTEST_GUILESS_MAIN(tst_FileAman)
#include "tst_FileAman.moc"
