// The rights rule on both engines and the password hash.
#include "shell/HakAkses.h"

#include "startup/Global.h"
#include "support/DatabaseUji.h"
#include "support/PesanUji.h"
#include "support/ProksiTcp.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

using namespace wp;


// Exercises the rights readers and the password hash functions as the windows call them. The
// rights functions take no connection or operator as arguments but read the globals
// KoneksiDatabase and NamaUserAktif, so a test builds its own small MASTERUSER table, sets both
// globals and only then asks for a right. Changing one thing at a time (value, column, name,
// connection) shows which of them decided the answer. The hash tests need no database: they pass
// the result of BuatHashPassword, or a damaged copy of it, to CocokkanPassword.
class TstHakAkses : public QObject {
    Q_OBJECT

private slots:
    // Runs after every data row, also when a check has returned early. A test's DatabaseUji is a
    // local and is already gone by then, so neither its connection nor its operator may stay in
    // the globals for the next row.
    void cleanup()
    {
        KoneksiDatabase = db::koneksiTertutup();
        NamaUserAktif.clear();
    }

    void nilaiKolom_data();
    void nilaiKolom();
    void barisDanKolomTidakAda_data() { DatabaseUji::tambahKolomJenis(); }
    void barisDanKolomTidakAda();
    void namaKosongMemberiSemua();
    void izinAksiDibacaSaatDitekan_data() { DatabaseUji::tambahKolomJenis(); }
    void izinAksiDibacaSaatDitekan();
    void serverDiamAtauMatiBukanHakYangHilang();

    void hashBerbedaTiapKali();
    void cocokHanyaPasswordYangSama_data();
    void cocokHanyaPasswordYangSama();
    void tersimpanRusakTidakPernahCocok_data();
    void tersimpanRusakTidakPernahCocok();
};

// Crosses each available engine with eight column values, so two engines give 16 rows. The tag
// joins both parts, as in "mariadb/NULL", which tells from the output alone which engine failed.
void TstHakAkses::nilaiKolom_data()
{
    QTest::addColumn<QString>("jenis");
    QTest::addColumn<QVariant>("nilai");
    QTest::addColumn<bool>("boleh");
    for (const QString& j : DatabaseUji::jenisTersedia()) {
        const auto baris = [&](const char* nama, const QVariant& v, bool b) {
            QTest::addRow("%s/%s", qPrintable(j), nama) << j << v << b;
        };
        baris("True", QStringLiteral("True"), true);
        baris("TRUE", QStringLiteral("TRUE"), true);
        baris("true", QStringLiteral("true"), true);
        baris("False", QStringLiteral("False"), false);
        baris("kosong", QString(QLatin1String("")), false);
        baris("NULL", db::Null(), false);
        // Capitals do not matter but blanks do: one trailing blank turns a grant into a refusal.
        baris("True-blank", QStringLiteral("True "), false);
        // Only the word itself grants; a number that could be read as true does not.
        baris("-1", QStringLiteral("-1"), false);
    }
}

// The tested value goes into kasA, while BarangB is a fixed grant that proves the row was really
// found and BarangA stays out of the INSERT. Without the fixed grant, a reader that refused
// everything would pass all the refusing rows.
void TstHakAkses::nilaiKolom()
{
    QFETCH(QString, jenis);
    QFETCH(QVariant, nilai);
    QFETCH(bool, boleh);
    DatabaseUji db(jenis);
    db.koneksi()->execute(QStringLiteral("CREATE TABLE MASTERUSER (Nama VARCHAR(250) PRIMARY KEY, Password "
                                         "VARCHAR(250), BarangA VARCHAR(250), BarangB VARCHAR(250), kasA VARCHAR(250))"));
    db.koneksi()->execute(QStringLiteral("INSERT INTO MASTERUSER (Nama, kasA, BarangB) VALUES (?, ?, ?)"),
                          {QStringLiteral("Budi"), nilai, QStringLiteral("True")});
    KoneksiDatabase = db.koneksi();
    NamaUserAktif = QStringLiteral("Budi");

    // Readers spell columns as the boxes are named, in other capitals than the schema.
    QCOMPARE(HakDiberikan(QStringLiteral("KasA")), boleh);
    // The second reader gives one object that answers for several columns. It must agree with
    // HakDiberikan on the same row, and semua() must be false because an operator is named.
    const HakOperator hak = HakOperator::Baca();
    QVERIFY(!hak.semua());
    QCOMPARE(hak.boleh(QStringLiteral("kasA")), boleh);
    QVERIFY(hak.boleh(QStringLiteral("barangb")));
    QVERIFY(!hak.boleh(QStringLiteral("BarangA")));  // never written: NULL
}

// Begins with a right that is granted and then removes one condition at a time, so each refusal
// has a single cause. The failing reads must come back as false; an exception would fail the test.
void TstHakAkses::barisDanKolomTidakAda()
{
    QFETCH(QString, jenis);
    DatabaseUji db(jenis);
    db.koneksi()->execute(QStringLiteral("CREATE TABLE MASTERUSER (Nama VARCHAR(250) PRIMARY KEY, Password "
                                         "VARCHAR(250), Barang VARCHAR(250))"));
    db.koneksi()->execute(QStringLiteral("INSERT INTO MASTERUSER (Nama, Barang) VALUES (?, ?)"),
                          {QStringLiteral("Budi"), QStringLiteral("True")});
    KoneksiDatabase = db.koneksi();

    NamaUserAktif = QStringLiteral("Budi");
    QVERIFY(HakDiberikan(QStringLiteral("Barang")));
    QVERIFY(!HakDiberikan(QStringLiteral("pengaturan")));  // a column this table does not have

    // An operator renamed or deleted since the login gets nothing.
    NamaUserAktif = QStringLiteral("Budi Lama");
    QVERIFY(!HakDiberikan(QStringLiteral("Barang")));

    // The valid name is put back first, so the closed connection alone explains the refusal that
    // follows.
    NamaUserAktif = QStringLiteral("Budi");
    KoneksiDatabase = db::koneksiTertutup();
    QVERIFY(!HakDiberikan(QStringLiteral("Barang")));
}

// The counterpart of the closed connection case above: with an empty name the same connection that
// refused Budi now grants all. The answer therefore comes from the name alone, even for a column
// that no table here has.
void TstHakAkses::namaKosongMemberiSemua()
{
    // The start without operators: whatever the database holds or fails to give.
    NamaUserAktif.clear();
    KoneksiDatabase = db::koneksiTertutup();
    QVERIFY(HakOperator::Baca().semua());
    QVERIFY(HakDiberikan(QStringLiteral("pengaturan")));
    QVERIFY(HakDiberikan(QStringLiteral("kolomYangTidakAda")));
}

// Follows one button press through IzinkanAksi: the window and action names lead to a column, here
// PenjualanB3, which is read again at each press. Both the answer and the message shown are
// checked, since a refusal must explain itself and a grant must stay silent.
void TstHakAkses::izinAksiDibacaSaatDitekan()
{
    QFETCH(QString, jenis);
    DatabaseUji db(jenis);
    db.koneksi()->execute(QStringLiteral("CREATE TABLE MASTERUSER (Nama VARCHAR(250) PRIMARY KEY, Password "
                                         "VARCHAR(250), PenjualanB3 VARCHAR(250))"));
    db.koneksi()->execute(QStringLiteral("INSERT INTO MASTERUSER (Nama, PenjualanB3) VALUES (?, ?)"),
                          {QStringLiteral("Budi"), QStringLiteral("True")});
    KoneksiDatabase = db.koneksi();
    NamaUserAktif = QStringLiteral("Budi");
    // Collects the messages that refusals produce, so their number, text, title and icon can be
    // compared.
    PesanUji pesan;
    const auto izin = [](const char* aksi) {
        return IzinkanAksi(QStringLiteral("CcJualHapus"), QString::fromLatin1(aksi), nullptr);
    };

    QVERIFY(izin("CmdHapus"));
    QCOMPARE(pesan.jumlah(), 0);
    // Taken away after the window set its buttons: the next press is refused.
    db.koneksi()->execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanB3 = ? WHERE Nama = ?"),
                          {QStringLiteral("False"), QStringLiteral("Budi")});
    // Nothing but the table changed since the grant above, so a right remembered from the first
    // press would wrongly pass here.
    QVERIFY(!izin("CmdHapus"));
    // Comparing the whole list also proves that one press gave exactly one message.
    QCOMPARE(pesan.teks(), QStringList{TeksTolakHak()});
    QCOMPARE(pesan.terakhir().judul, QStringLiteral("Hak Akses"));
    QCOMPARE(pesan.terakhir().ikon, ui::Ikon::Peringatan);
    QCOMPARE(TeksTolakHak(), QStringLiteral("Anda tidak memiliki hak untuk menjalankan perintah ini"));

    // An action nobody listed, and a read that fails, grant nothing either.
    pesan.bersihkan();
    // The right is given back before the unlisted action is tried, so that refusal cannot come
    // from the row.
    db.koneksi()->execute(QStringLiteral("UPDATE MASTERUSER SET PenjualanB3 = ? WHERE Nama = ?"),
                          {QStringLiteral("True"), QStringLiteral("Budi")});
    QVERIFY(!izin("CmdTidakAda"));
    KoneksiDatabase = db::koneksiTertutup();
    QVERIFY(!izin("CmdHapus"));
    // One message for the unlisted action and one for the failed read, counted since the list was
    // cleared.
    QCOMPARE(pesan.jumlah(), 2);
    // The failed read is said as the database's failure, not as a missing right.
    QVERIFY2(pesan.terakhir().teks.startsWith(QStringLiteral("Database tidak bisa diakses: ")),
             qPrintable(pesan.terakhir().teks));
    QCOMPARE(pesan.terakhir().judul, QStringLiteral("Koneksi Gagal"));

    // The start without operators grants every listed action, silently.
    pesan.bersihkan();
    // The connection is still closed from the step before, so only the empty name can explain the
    // grant.
    NamaUserAktif.clear();
    QVERIFY(izin("CmdHapus"));
    QCOMPARE(pesan.jumlah(), 0);
}

// On the server road, a press whose rights cannot be read: with the link silent (a pulled cable) it
// is refused within the short limit while the window's events go on, and so is the next press, whose
// reconnect waits no longer and lets the events go on too; with the link back the next press is
// granted within that limit; with the server gone it is refused at once. A refusal says that the
// database cannot be reached.
void TstHakAkses::serverDiamAtauMatiBukanHakYangHilang()
{
    if (!DatabaseUji::adaMariaDb())
        QSKIP("server MariaDB uji tidak tersedia");
    DatabaseUji db(QStringLiteral("mariadb"));
    db.koneksi()->execute(QStringLiteral("CREATE TABLE MASTERUSER (Nama VARCHAR(250) PRIMARY KEY, Password "
                                         "VARCHAR(250), PenjualanA VARCHAR(250))"));
    db.koneksi()->execute(QStringLiteral("INSERT INTO MASTERUSER (Nama, PenjualanA) VALUES (?, ?)"),
                          {QStringLiteral("Budi"), QStringLiteral("True")});
    // The proxy stands between the tested connection and the server. The fixture's own connection
    // goes straight to the server, so silencing the proxy disturbs only KoneksiDatabase.
    ProksiTcp proksi(quint16(qEnvironmentVariableIntValue("WIRAPASAR_TEST_MYSQL_PORT")));
    db::ParameterMariaDb p;
    p.host = QStringLiteral("127.0.0.1");
    p.port = proksi.port();
    p.user = qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_USER");
    p.password = qEnvironmentVariable("WIRAPASAR_TEST_MYSQL_PASSWORD");
    p.database = db.namaDatabase();
    KoneksiDatabase = db::bukaMariaDb(p);
    NamaUserAktif = QStringLiteral("Budi");
    PesanUji pesan;
    const auto izin = [] { return IzinkanAksi(QStringLiteral("CcJual0"), QStringLiteral("CmdJual"), nullptr); };
    // Proves that the session works before the link goes silent; otherwise the first press in the
    // loop could be failing for another reason.
    QVERIFY(izin());
    QCOMPARE(pesan.jumlah(), 0);
    const auto koneksiGagal = [&] {
        return pesan.terakhir().teks.startsWith(QStringLiteral("Database tidak bisa diakses: ")) &&
               pesan.terakhir().judul == QStringLiteral("Koneksi Gagal");
    };

    proksi.diam();
    // The timer fires only while events are processed, which makes its count a measure of whether
    // the window would still respond during a press.
    int detak = 0;
    QTimer jam;
    jam.setInterval(50);
    connect(&jam, &QTimer::timeout, [&] { ++detak; });
    jam.start();
    const int batas = HakOperator::batasBacaMs;
    QElapsedTimer waktu;
    // Each press on the silent link: refused within the limit, the window's timer ticking meanwhile.
    for (const char* tekan : {"the read on the silent session", "the reconnect on the silent link"}) {
        // Each press is judged on its own ticks and its own time, so both are reset here.
        detak = 0;
        waktu.restart();
        QVERIFY2(!izin(), tekan);
        const qint64 lama = waktu.elapsed();
        // The limit gets 1500 ms of slack for a slow machine.
        QVERIFY2(lama < batas + 1500, qPrintable(QStringLiteral("%1: %2 ms").arg(tekan).arg(lama)));
        // Half the possible ticks are enough. With a limit of 2000 ms, for example, 40 ticks of 50
        // ms would fit and at least 20 are required; a press that blocked the event loop would
        // leave the count near zero.
        QVERIFY2(detak >= batas / 50 / 2, qPrintable(QStringLiteral("%1: %2 ticks").arg(tekan).arg(detak)));
        QVERIFY2(koneksiGagal(), qPrintable(pesan.terakhir().teks));
    }
    QCOMPARE(pesan.jumlah(), 2);

    proksi.bicara();
    waktu.restart();
    // The same global connection must recover by itself, and the message count must stay at 2.
    QVERIFY(izin());
    QVERIFY2(waktu.elapsed() < batas + 1500, qPrintable(QString::number(waktu.elapsed())));
    QCOMPARE(pesan.jumlah(), 2);

    proksi.mati();
    waktu.restart();
    QVERIFY(!izin());
    // The bound leaves out batas on purpose: a server that is gone must be noticed at once, not by
    // waiting for the limit to run out.
    QVERIFY2(waktu.elapsed() < 1500, qPrintable(QString::number(waktu.elapsed())));
    QCOMPARE(pesan.jumlah(), 3);
    QVERIFY2(koneksiGagal(), qPrintable(pesan.terakhir().teks));
    // Locals are destroyed before cleanup() runs, so the global lets go of this connection while
    // the proxy still exists.
    KoneksiDatabase = db::koneksiTertutup();
}

// Argon2 mixes a salt into each hash, so equal passwords give different texts. The salt is part of
// the stored text, which is why both still match.
void TstHakAkses::hashBerbedaTiapKali()
{
    const QString a = BuatHashPassword(QStringLiteral("rahasia"));
    const QString b = BuatHashPassword(QStringLiteral("rahasia"));
    QVERIFY(a != b);
    QVERIFY(CocokkanPassword(QStringLiteral("rahasia"), a));
    QVERIFY(CocokkanPassword(QStringLiteral("rahasia"), b));
    for (const QString& h : {a, b, BuatHashPassword(QString())}) {
        // 250 is the width of the Password column in the tables above; a longer hash would not fit
        // there.
        QVERIFY(h.size() <= 250);
        QVERIFY(h.startsWith(QLatin1String("$argon2id$")));
        // Allows only printable ASCII without blanks, so no character depends on the column's
        // character set.
        QVERIFY2(QRegularExpression(QStringLiteral("^[!-~]+$")).match(h).hasMatch(), qPrintable(h));
    }
}

// Each row holds the password that was hashed, the text typed later and whether they match.
// Capitals and blanks at either end count, and an empty password matches only an empty one.
void TstHakAkses::cocokHanyaPasswordYangSama_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("diketik");
    QTest::addColumn<bool>("cocok");
    QTest::newRow("sama") << "Rahasia9" << "Rahasia9" << true;
    QTest::newRow("huruf-kecil") << "Rahasia9" << "rahasia9" << false;
    QTest::newRow("tambah-blank") << "Rahasia9" << "Rahasia9 " << false;
    QTest::newRow("blank-depan-dijaga") << " Rahasia9" << " Rahasia9" << true;
    QTest::newRow("kosong-kosong") << "" << "" << true;
    QTest::newRow("kosong-blank") << "" << " " << false;
    QTest::newRow("isi-kosong") << "Rahasia9" << "" << false;
    // The euro sign does not exist in Latin-1, so a conversion through that set would lose it.
    QTest::newRow("utf8") << QStringLiteral("sandi\u00e9\u20ac") << QStringLiteral("sandi\u00e9\u20ac") << true;
    QTest::newRow("utf8-lain") << QStringLiteral("sandi\u00e9") << QStringLiteral("sandie") << false;
}

void TstHakAkses::cocokHanyaPasswordYangSama()
{
    QFETCH(QString, password);
    QFETCH(QString, diketik);
    QFETCH(bool, cocok);
    QCOMPARE(CocokkanPassword(diketik, BuatHashPassword(password)), cocok);
}

// Most rows damage one valid hash of the empty password in a single place, so each shows that this
// one defect is enough to refuse.
void TstHakAkses::tersimpanRusakTidakPernahCocok_data()
{
    QTest::addColumn<QVariant>("tersimpan");
    const QString asli = BuatHashPassword(QString());
    QString hashDiubah = asli;
    // Swaps the last character but one, to B if it is A and otherwise to A, so the text always
    // changes. The very last character of unpadded base64 can carry spare bits, and a change there
    // might not alter the decoded hash.
    hashDiubah[hashDiubah.size() - 2] = hashDiubah.at(hashDiubah.size() - 2) == QLatin1Char('A') ? 'B' : 'A';
    QString memoriBesar = asli;
    // Argon2 counts memory in KiB, so this asks for 4 GiB.
    memoriBesar.replace(QRegularExpression(QStringLiteral("m=[0-9]+")), QStringLiteral("m=4194304"));

    QTest::newRow("NULL") << db::Null();
    QTest::newRow("kosong") << QVariant(QString(QLatin1String("")));
    QTest::newRow("qstring-null") << QVariant(QString());
    QTest::newRow("password-polos") << QVariant(QStringLiteral("rahasia"));
    QTest::newRow("hash-diubah") << QVariant(hashDiubah);
    QTest::newRow("blank-di-belakang") << QVariant(asli + QLatin1Char(' '));
    QTest::newRow("terpotong") << QVariant(asli.left(asli.size() - 10));
    // The hash data stays the same and only the variant name changes.
    QTest::newRow("argon2i") << QVariant(QString(asli).replace(QLatin1String("$argon2id$"), QLatin1String("$argon2i$")));
    QTest::newRow("memori-raksasa") << QVariant(memoriBesar);
}

void TstHakAkses::tersimpanRusakTidakPernahCocok()
{
    QFETCH(QVariant, tersimpan);
    // Neither the empty password (which the base hash was made of) nor any other text matches.
    QVERIFY(!CocokkanPassword(QString(), tersimpan));
    QVERIFY(!CocokkanPassword(QStringLiteral("rahasia"), tersimpan));
    // Typing the stored text itself must fail too, or a column holding a plain password would let
    // that password in.
    QVERIFY(!CocokkanPassword(tersimpan.toString(), tersimpan));
}

QTEST_MAIN(TstHakAkses)
#include "tst_HakAkses.moc"
