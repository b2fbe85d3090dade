// The code batch: the table and the workbook hold this run's codes, a second run replaces the first,
// and a refused count writes nothing.
#include "DuniaBackoffice.h"

#include "backoffice/BatchKode.h"
#include "backoffice/FrmKodeOtomatis.h"
#include "platform/workbook/Workbook.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace wp;

// Checks the code batch at two levels: the functions that read the count and build a code, and the
// window's export with its table, workbook and messages. The window tests run once per database
// kind listed by tambahKolomJenis(). A run empties KodeOtomatis, stores the new codes and opens a
// workbook holding them. The opened paths collect in d.prosesUji->dibuka, one per successful run,
// which is how the tests tell that a refused or failed run exported nothing.
class TstFrmKodeOtomatis : public QObject {
    Q_OBJECT
private slots:
    void jumlah_data()
    {
        QTest::addColumn<QString>("teks");
        QTest::addColumn<qint64>("n"); // -1: refused
        QTest::newRow("3") << "3" << qint64(3);
        QTest::newRow("0") << "0" << qint64(0);
        // Truncation and rounding half to even both give 2 here, so this row fixes only that 2.5
        // is accepted and does not become 3.
        QTest::newRow("2.5 makes two") << "2.5" << qint64(2);
        QTest::newRow("blanks around") << " 4 " << qint64(4);
        QTest::newRow("12abc") << "12abc" << qint64(-1);
        QTest::newRow("1 2") << "1 2" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
        QTest::newRow("negative") << "-1" << qint64(-1);
        // Codes carry seven digits, so 9999999 is the highest number that fits and 10000000 would
        // need an eighth.
        QTest::newRow("the last that numbers") << "9999999" << qint64(9999999);
        QTest::newRow("codes would repeat") << "10000000" << qint64(-1);
    }
    void jumlah()
    {
        QFETCH(QString, teks);
        QFETCH(qint64, n);
        // A refusal is an empty optional; -1 can stand for it because a negative count is itself
        // refused.
        QCOMPARE(jumlahBatchKode(teks).value_or(-1), n);
        QCOMPARE(kodeBatch(QString(), 1), QStringLiteral("0000001"));
        QCOMPARE(kodeBatch(QStringLiteral("AB"), 9999999), QStringLiteral("AB9999999"));
    }

    void batchDanUlang_data() { DatabaseUji::tambahKolomJenis(); }
    void batchDanUlang()
    {
        QFETCH(QString, jenis);
        DuniaBackoffice d(jenis);
        auto* w = d.bukaLewat<FrmKodeOtomatis>(QStringLiteral("FrmKodeOtomatis"));
        QCOMPARE(w->TxtFront->text(), QStringLiteral("ABC"));
        QCOMPARE(w->TxtBanyak->text(), QStringLiteral("1000"));
        w->TxtBanyak->setText(QStringLiteral("3"));
        w->CmdEksport->click();
        // The zero padding makes the text order the number order, so the last row is the highest
        // code.
        const db::Rows r = d.baca(QStringLiteral("SELECT Kode FROM KodeOtomatis ORDER BY Kode"));
        QCOMPARE(r.size(), 3);
        QCOMPARE(r.at(2).teks(QStringLiteral("Kode")), QStringLiteral("ABC0000003"));
        QCOMPARE(w->TxtKode->text(), QStringLiteral("ABC0000003"));
        QCOMPARE(w->windowTitle(), QString());
        QCOMPARE(d.prosesUji->dibuka.size(), 1);
        const workbook::Lembar sheet = workbook::bacaWorkbook(d.prosesUji->dibuka[0]).lembar.value(0);
        QCOMPARE(sheet.nama, QStringLiteral("Sheet1"));
        // Three rows for three codes: the sheet has no heading row, and the first code sits in row
        // 0.
        QCOMPARE(sheet.jumlahBaris(), 3);
        QCOMPARE(sheet.sel(0, 0).teks(), QStringLiteral("ABC0000001"));
        QCOMPARE(sheet.sel(2, 0).teks(), QStringLiteral("ABC0000003"));

        w->TxtFront->setText(QStringLiteral("X"));
        w->TxtBanyak->setText(QStringLiteral("2"));
        w->CmdEksport->click();
        const db::Rows r2 = d.baca(QStringLiteral("SELECT Kode FROM KodeOtomatis ORDER BY Kode"));
        // Two rows and not five: the second run emptied the table first.
        QCOMPARE(r2.size(), 2);
        QCOMPARE(r2.at(0).teks(QStringLiteral("Kode")), QStringLiteral("X0000001"));
        const workbook::Lembar sheet2 = workbook::bacaWorkbook(d.prosesUji->dibuka[1]).lembar.value(0);
        QCOMPARE(sheet2.jumlahBaris(), 2);

        // A refused count: a message, the last batch stays, nothing exported.
        w->TxtBanyak->setText(QStringLiteral("12abc"));
        w->CmdEksport->click();
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("Input Salah"));
        QCOMPARE(d.hitung(QStringLiteral("KodeOtomatis")), 2);
        QCOMPARE(d.prosesUji->dibuka.size(), 2);
        // The exports are real files that the test deletes itself; as_const keeps the loop from
        // detaching the list.
        for (const QString& p : std::as_const(d.prosesUji->dibuka))
            QFile::remove(p);
    }

    void gagalTanpaEksport_data() { DatabaseUji::tambahKolomJenis(); }
    void gagalTanpaEksport()
    {
        QFETCH(QString, jenis);
        DuniaBackoffice d(jenis);
        auto* w = d.bukaLewat<FrmKodeOtomatis>(QStringLiteral("FrmKodeOtomatis"));
        w->TxtBanyak->setText(QStringLiteral("2"));
        w->CmdEksport->click();
        QCOMPARE(d.hitung(QStringLiteral("KodeOtomatis")), 2);
        // The third code of the next batch is refused: the emptying goes back with it.
        if (d.db.sqlite())
            d.db.koneksi()->execute(
                QStringLiteral("CREATE TRIGGER tolak BEFORE INSERT ON KodeOtomatis WHEN NEW.Kode "
                               "= 'Q0000003' BEGIN SELECT RAISE(ABORT, 'penuh'); END"));
        else
            d.db.koneksi()->execute(QStringLiteral(
                "CREATE TRIGGER tolak BEFORE INSERT ON KodeOtomatis FOR EACH ROW BEGIN IF NEW.Kode = "
                "'Q0000003' THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'penuh'; END IF; END"));
        // Q0000001 and Q0000002 go in before the trigger stops Q0000003. Neither RAISE(ABORT) nor
        // SIGNAL ends the transaction, so the two ABC codes come back only if the program rolls
        // the whole run back.
        w->TxtFront->setText(QStringLiteral("Q"));
        w->TxtBanyak->setText(QStringLiteral("5"));
        w->CmdEksport->click();
        QVERIFY(d.pesan.terakhir().teks.startsWith(
            QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ")));
        QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("GAGAL"));
        const db::Rows r = d.baca(QStringLiteral("SELECT Kode FROM KodeOtomatis ORDER BY Kode"));
        QCOMPARE(r.size(), 2);
        QCOMPARE(r.at(0).teks(QStringLiteral("Kode")), QStringLiteral("ABC0000001"));
        QCOMPARE(d.prosesUji->dibuka.size(), 1);
        // The code box still shows the last code of the batch that was stored, not one of the Q
        // codes tried.
        QCOMPARE(w->TxtKode->text(), QStringLiteral("ABC0000002"));
        QFile::remove(d.prosesUji->dibuka[0]);
    }
};

QTEST_MAIN(TstFrmKodeOtomatis)
#include "tst_FrmKodeOtomatis.moc"
