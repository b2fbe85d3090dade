// The cash drawer kick on a pseudo-terminal standing in for the drawer's port.
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "startup/CahDrawer.h"
#include "support/PtyUji.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace wp;

namespace {

// Builds the expected bytes from plain numbers. Appending one char at a time keeps a 0 in the
// middle, where a C string would end, and the cast lets values above 127, such as 250, through the
// braces of a call.
QByteArray bytes(std::initializer_list<int> nilai) {
    QByteArray b;
    for (int v : nilai)
        b.append(static_cast<char>(v));
    return b;
}

} // namespace

// Follows a drawer kick from the code list to the port. BytesCashDrawer turns the text into bytes
// or refuses it, KirimKodeCashDrawer sends them to a given port and throws on failure, and
// BukaCashDrawerSetelahTransaksi takes port and codes from the settings and keeps failures to
// itself. The tests read what arrives at the other end of a pseudo-terminal, so they see the bytes
// really sent and not just a return value.
class TstCahDrawer : public QObject {
    Q_OBJECT

private slots:
    void init();

    void bytesCashDrawer_data();
    void bytesCashDrawer();

    void kirimKePty_data();
    void kirimKePty();
    void portNoTidakMengirim_data();
    void portNoTidakMengirim();
    void kodeSalahTidakMengirimApaPun();
    void duaKickMasingMasingLengkap();
    void fileBiasaDitolakDanUtuh();
    void pathTidakAdaTidakDibuat();

    void setelahTransaksiMembacaPengaturan();
    void setelahTransaksiMenelanGalat();

private:
    // Kept as a member so that the folder lives through the whole test; its destructor removes it
    // from disk.
    std::unique_ptr<QTemporaryDir> folder_;
};

// Each test, and each data row, gets a new settings folder, so no stored port or code carries over
// from one to the next.
void TstCahDrawer::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    settings::aturFolder(folder_->path());
}

// Valid lists come out with 27, 64 in front, even when the list is empty. An item left empty
// between commas becomes 0, blanks around an item are ignored, and a single bad item refuses the
// whole list.
void TstCahDrawer::bytesCashDrawer_data() {
    QTest::addColumn<QString>("kode");
    QTest::addColumn<bool>("sah");
    QTest::addColumn<QByteArray>("hasil");
    QTest::newRow("bawaan") << "27,112,0,25,250" << true << bytes({27, 64, 27, 112, 0, 25, 250});
    QTest::newRow("item kosong jadi nol") << "27,112,,25" << true << bytes({27, 64, 27, 112, 0, 25});
    QTest::newRow("daftar kosong") << "" << true << bytes({27, 64});
    // One comma separates two empty items, hence two zeros, while a list with no text has no
    // items.
    QTest::newRow("hanya koma") << "," << true << bytes({27, 64, 0, 0});
    QTest::newRow("blank di sekitar item") << " 27 , 112 " << true << bytes({27, 64, 27, 112});
    // Both ends of the range are accepted, and leading zeros are not read as octal: 007 gives 7.
    QTest::newRow("batas 0 dan 255") << "0,255,007" << true << bytes({27, 64, 0, 255, 7});
    QTest::newRow("di atas 255") << "27,300" << false << QByteArray();
    QTest::newRow("256") << "256" << false << QByteArray();
    QTest::newRow("negatif") << "27,-1" << false << QByteArray();
    // Digits only: Qt's own number parsing would accept the plus sign.
    QTest::newRow("plus") << "+5" << false << QByteArray();
    QTest::newRow("huruf") << "27,a" << false << QByteArray();
    QTest::newRow("angka lalu huruf") << "27x" << false << QByteArray();
    QTest::newRow("pecahan") << "1.5" << false << QByteArray();
    QTest::newRow("blank di dalam") << "2 7" << false << QByteArray();
    // Twenty digits overflow the usual integer types and must be refused, not wrapped into the
    // range.
    QTest::newRow("terlalu panjang") << "99999999999999999999" << false << QByteArray();
}

void TstCahDrawer::bytesCashDrawer() {
    QFETCH(QString, kode);
    QFETCH(bool, sah);
    QFETCH(QByteArray, hasil);
    const std::optional<QByteArray> b = BytesCashDrawer(kode);
    QCOMPARE(b.has_value(), sah);
    // The check used for validation must agree with the conversion on every row, or a list could
    // be accepted and then fail when sent.
    QCOMPARE(KodeCashDrawerSah(kode), sah);
    if (sah)
        QCOMPARE(*b, hasil);
}

void TstCahDrawer::kirimKePty_data() {
    QTest::addColumn<QString>("kode");
    QTest::addColumn<QByteArray>("diterima");
    QTest::newRow("bawaan") << "27,112,0,25,250" << bytes({27, 64, 27, 112, 0, 25, 250});
    QTest::newRow("item kosong") << "27,112,,25" << bytes({27, 64, 27, 112, 0, 25});
    QTest::newRow("kosong") << "" << bytes({27, 64});
}

// The slave side is handed over as if it were the drawer's port. Comparing the whole content read
// shows that nothing is missing and nothing extra follows.
void TstCahDrawer::kirimKePty() {
    QFETCH(QString, kode);
    QFETCH(QByteArray, diterima);
    PtyUji pty;
    QVERIFY(pty.ok());
    QVERIFY(KirimKodeCashDrawer(pty.pathSlave(), kode));
    QCOMPARE(pty.bacaSemua(300), diterima);
}

void TstCahDrawer::portNoTidakMengirim_data() {
    QTest::addColumn<QString>("port");
    QTest::newRow("NO") << "NO";
    QTest::newRow("no dan blank") << "no ";
    QTest::newRow("blank No") << " No";
}

// The port name NO is recognised whatever its capitals and outer blanks. The result is true
// although nothing is sent, because having no drawer is not a failure.
void TstCahDrawer::portNoTidakMengirim() {
    QFETCH(QString, port);
    // Not even the code list is looked at: there is no drawer.
    QVERIFY(KirimKodeCashDrawer(port, QStringLiteral("27,112,0,25,250")));
    QVERIFY(KirimKodeCashDrawer(port, QStringLiteral("27,300")));
}

// The list is checked before anything is written. Code 27 is valid on its own, yet neither it nor
// the leading bytes may go out when 300 follows.
void TstCahDrawer::kodeSalahTidakMengirimApaPun() {
    PtyUji pty;
    QVERIFY(pty.ok());
    try {
        KirimKodeCashDrawer(pty.pathSlave(), QStringLiteral("27,300"));
        QFAIL("a code above 255 must be refused");
    } catch (const std::invalid_argument &e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QStringLiteral("Kode cash drawer harus angka 0 sampai 255 dipisah koma"));
    }
    QCOMPARE(pty.bacaSemua(200), QByteArray());

    // The refused call must leave the port usable for a correct one.
    QVERIFY(KirimKodeCashDrawer(pty.pathSlave(), QStringLiteral("27,112,0,25,250")));
    QCOMPARE(pty.bacaSemua(300), bytes({27, 64, 27, 112, 0, 25, 250}));
}

// Each call sends the full sequence with its own leading bytes, so two kicks give 14 bytes and not
// one shared start.
void TstCahDrawer::duaKickMasingMasingLengkap() {
    PtyUji pty;
    QVERIFY(pty.ok());
    QVERIFY(KirimKodeCashDrawer(pty.pathSlave(), QStringLiteral("27,112,0,25,250")));
    QVERIFY(KirimKodeCashDrawer(pty.pathSlave(), QStringLiteral("27,112,0,25,250")));
    const QByteArray satu = bytes({27, 64, 27, 112, 0, 25, 250});
    QCOMPARE(pty.bacaSemua(300), satu + satu);
}

// A wrongly set port may name an ordinary file. It must be refused before it is opened in a way
// that empties it or writes to it.
void TstCahDrawer::fileBiasaDitolakDanUtuh() {
    const QString path = folder_->filePath(QStringLiteral("laporan.txt"));
    {
        // The inner block closes the file, so its content is on disk before the call.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("isi penting\n");
    }
    QVERIFY_THROWS_EXCEPTION(sys::GalatPort, KirimKodeCashDrawer(path, QStringLiteral("27,112,0,25,250")));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("isi penting\n"));
}

// Opening for writing can create a file that is not there, which would make a mistyped port look
// as if it worked.
void TstCahDrawer::pathTidakAdaTidakDibuat() {
    const QString path = folder_->filePath(QStringLiteral("tidak-ada"));
    QVERIFY_THROWS_EXCEPTION(sys::GalatPort, KirimKodeCashDrawer(path, QStringLiteral("27,112,0,25,250")));
    QVERIFY(!QFile::exists(path));
}

// Both settings are stored with blanks around them and must still work. The second call sees the
// new codes at once, so the settings are read at each kick.
void TstCahDrawer::setelahTransaksiMembacaPengaturan() {
    PtyUji pty;
    QVERIFY(pty.ok());
    const QString app = QStringLiteral("CashDrawer");
    settings::SaveSetting(app, app, QStringLiteral("Port"),
                          QStringLiteral("  ") + pty.pathSlave() + QStringLiteral(" "));

    // No codes stored: the default pulse goes out.
    BukaCashDrawerSetelahTransaksi();
    QCOMPARE(pty.bacaSemua(300), bytes({27, 64, 27, 112, 0, 25, 250}));

    settings::SaveSetting(app, app, QStringLiteral("Kode"), QStringLiteral(" 27,112,,25 "));
    BukaCashDrawerSetelahTransaksi();
    QCOMPARE(pty.bacaSemua(300), bytes({27, 64, 27, 112, 0, 25}));
}

// An exception escaping any of these calls would fail the test. The cases are no port, a bad code
// list, an ordinary file and a missing path, so a drawer fault cannot disturb a finished
// transaction.
void TstCahDrawer::setelahTransaksiMenelanGalat() {
    const QString app = QStringLiteral("CashDrawer");
    // Nothing stored: port "NO", nothing to do.
    BukaCashDrawerSetelahTransaksi();

    PtyUji pty;
    QVERIFY(pty.ok());
    settings::SaveSetting(app, app, QStringLiteral("Port"), pty.pathSlave());
    settings::SaveSetting(app, app, QStringLiteral("Kode"), QStringLiteral("27,300"));
    BukaCashDrawerSetelahTransaksi();
    QCOMPARE(pty.bacaSemua(200), QByteArray());

    const QString file = folder_->filePath(QStringLiteral("bukan-perangkat"));
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    settings::SaveSetting(app, app, QStringLiteral("Port"), file);
    // The codes are made valid again, so from here on only the port can be the reason for failing.
    settings::SaveSetting(app, app, QStringLiteral("Kode"), QStringLiteral("27,112,0,25,250"));
    BukaCashDrawerSetelahTransaksi();
    // The file was created empty, so any byte sent to it would show in its size.
    QCOMPARE(QFileInfo(file).size(), 0);

    settings::SaveSetting(app, app, QStringLiteral("Port"), folder_->filePath(QStringLiteral("tidak-ada")));
    BukaCashDrawerSetelahTransaksi();
}

QTEST_MAIN(TstCahDrawer)
#include "tst_CahDrawer.moc"
