// Automatic codes: the next code from the counter's stored value, the refusals, and what is stored.
#include "support/DuniaMaster.h"

#include "masterdata/KodeOtomatis.h"

#include <QtTest>

using namespace wp;

namespace {
// Compared as the whole list of shown messages, so a refusal that shows a second message fails as
// well.
const QString kGagal = QStringLiteral("Kode otomatis tidak bisa dibuat, silakan isi kode secara manual");
// Marks a case with no KodeAuto row at all. It has to differ from QVariant(), which stands for a
// row whose Nilai is NULL.
const QVariant tanpaBaris = QStringLiteral("<tanpa baris>");
}  // namespace

class TstKodeOtomatis : public QObject {
    Q_OBJECT

    db::Rows baris(DuniaMaster& d, const QString& jenis)
    {
        // Reads the table directly, so a test sees what was stored and not just what AmbilKodeAuto
        // returned. All matching rows come back, which lets the callers catch a second row for the
        // same Jenis.
        return d.baca(QStringLiteral("SELECT Nilai FROM KodeAuto WHERE Jenis = ?"), {jenis});
    }

    DatabaseBersama bersama;

private slots:
    void cleanupTestCase() { bersama.lepas(); }
    void kodeBerikut_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QVariant>("nilai");   // the stored counter; tanpaBaris: no row
        QTest::addColumn<QString>("kode");     // empty: refused
        struct Kasus {
            const char* nama;
            const char* kind;
            QVariant nilai;
            const char* kode;
        };
        // An empty kode means refusal. The three characters of the prefix are skipped without
        // being compared, so XYZ0007 gives BRG0008. Only four digits are read after them: BRG12345
        // is read as 1234 and gives BRG1235. BRG9999 is refused because 10000 needs a fifth digit.
        const Kasus kasus[] = {
            {"tabel kosong", "KodeBarang", tanpaBaris, "BRG0001"},
            {"nilai NULL", "KodeBarang", QVariant(), "BRG0001"},
            {"nilai kosong", "KodeBarang", QStringLiteral(""), "BRG0001"},
            {"BRG0009", "KodeBarang", QStringLiteral("BRG0009"), "BRG0010"},
            {"BRG0012", "KodeBarang", QStringLiteral("BRG0012"), "BRG0013"},
            {"hanya empat digit dibaca", "KodeBarang", QStringLiteral("BRG12345"), "BRG1235"},
            {"awalan lain", "KodeBarang", QStringLiteral("XYZ0007"), "BRG0008"},
            {"awalan saja", "KodeBarang", QStringLiteral("BRG"), "BRG0001"},
            {"sampah", "KodeBarang", QStringLiteral("BRGxyz"), "BRG0001"},
            {"BRG9999 tidak muat", "KodeBarang", QStringLiteral("BRG9999"), ""},
            {"pecahan", "KodeBarang", QStringLiteral("BRG1.50"), ""},
            {"pelanggan pertama", "KodePelanggan", tanpaBaris, "PLG0000001"},
            {"PLG0000041", "KodePelanggan", QStringLiteral("PLG0000041"), "PLG0000042"},
            {"PLG9999999 tidak muat", "KodePelanggan", QStringLiteral("PLG9999999"), ""},
        };
        // Every case runs on each available database kind; the kind leads the row name so that a
        // failure tells which one it was.
        for (const QString& j : DatabaseUji::jenisTersedia())
            for (const Kasus& k : kasus)
                QTest::newRow(qPrintable(j + QStringLiteral(" ") + QLatin1String(k.nama)))
                    << j << QString::fromLatin1(k.kind) << k.nilai << QString::fromLatin1(k.kode);
    }
    void kodeBerikut()
    {
        QFETCH(QString, jenis);
        QFETCH(QString, kind);
        QFETCH(QVariant, nilai);
        QFETCH(QString, kode);
        DuniaMaster d(bersama.untuk(jenis));
        // Another kind's row is never touched.
        d.sisip(QStringLiteral("KodeAuto"), {{"Jenis", "KodeService"}, {"Nilai", "SRV0005"}});
        // A null QVariant is not equal to the marker text, so the "nilai NULL" case does insert
        // its row.
        if (nilai != tanpaBaris)
            d.sisip(QStringLiteral("KodeAuto"), {{"Jenis", kind}, {"Nilai", nilai}});
        // Any kind other than KodeBarang falls to the customer counter, so a case for a third kind
        // needs its own branch here.
        const JenisKodeAuto& j = kind == QLatin1String("KodeBarang") ? kKodeBarang : kKodePelanggan;

        const std::optional<QString> hasil = AmbilKodeAuto(j);
        const db::Rows rows = baris(d, kind);
        if (kode.isEmpty()) {
            QVERIFY(!hasil);
            QCOMPARE(d.pesan.teks(), QStringList({kGagal}));
            QCOMPARE(d.pesan.terakhir().judul, QStringLiteral("GAGAL"));
            QCOMPARE(int(d.pesan.terakhir().ikon), int(ui::Ikon::Peringatan));
            // A refusal leaves the counter as it was. The row count of 1 holds because each
            // refused case stores a value first; a refused case using tanpaBaris would fail here.
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows[0].teks(QStringLiteral("Nilai")), nilai.toString());
        } else {
            QCOMPARE(hasil.value_or(QStringLiteral("<tidak ada>")), kode);
            QCOMPARE(d.pesan.jumlah(), 0);
            QCOMPARE(rows.size(), 1);
            // The counter holds the code last given out, not the next one: after BRG0009 both the
            // result and the stored value are BRG0010. With no row beforehand, the call has to
            // create it.
            QCOMPARE(rows[0].teks(QStringLiteral("Nilai")), kode);
        }
        const db::Rows lain = baris(d, QStringLiteral("KodeService"));
        QCOMPARE(lain.size(), 1);
        QCOMPARE(lain[0].teks(QStringLiteral("Nilai")), QStringLiteral("SRV0005"));
    }

    void kodeYangDilewatiTidakKembali_data() { DatabaseUji::tambahKolomJenis(); }
    void kodeYangDilewatiTidakKembali()
    {
        QFETCH(QString, jenis);
        DuniaMaster d(bersama.untuk(jenis));
        // Nothing is saved under BRG0001 before the next call, yet that call gives BRG0002:
        // drawing a code already uses it up.
        QCOMPARE(AmbilKodeAuto(kKodeBarang).value_or(QString()), QStringLiteral("BRG0001"));
        QCOMPARE(AmbilKodeAuto(kKodeBarang).value_or(QString()), QStringLiteral("BRG0002"));
        // A second workstation draws from the same counter.
        const db::KoneksiPtr lain = d.db.bukaLagi();
        // The name, prefix and digit count must describe the same counter as kKodeBarang,
        // otherwise the two connections would not continue one sequence.
        QCOMPARE(ambilKodeAutoPada(*lain, QStringLiteral("KodeBarang"), QStringLiteral("BRG"), 4).value_or(QString()),
                 QStringLiteral("BRG0003"));
        // The first connection must go on from the 0003 drawn through the other one, so the last
        // code cannot be remembered per connection.
        QCOMPARE(AmbilKodeAuto(kKodeBarang).value_or(QString()), QStringLiteral("BRG0004"));
        QCOMPARE(baris(d, QStringLiteral("KodeBarang")).size(), 1);
    }

    void penghitungTidakTerbaca_data() { DatabaseUji::tambahKolomJenis(); }
    void penghitungTidakTerbaca()
    {
        QFETCH(QString, jenis);
        // Built from the kind and not from bersama, because this test drops a table that the other
        // tests need.
        DuniaMaster d(jenis);
        d.db.koneksi()->execute(QStringLiteral("DROP TABLE KodeAuto"));
        QVERIFY(!AmbilKodeAuto(kKodePelanggan));
        QCOMPARE(d.pesan.teks(), QStringList({kGagal}));
    }
};

QTEST_MAIN(TstKodeOtomatis)
#include "tst_KodeOtomatis.moc"
