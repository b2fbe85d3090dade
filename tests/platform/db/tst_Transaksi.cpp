// The transaction guard and the retrying posting, on both engines.
#include "platform/db/Koneksi.h"
#include "support/DatabaseUji.h"
#include "support/KoneksiPutus.h"

#include <QTest>

#include <stdexcept>
#include <type_traits>

using namespace wp::db;

namespace {

void buatTabel(Koneksi& k)
{
    k.execute(
        k.dialek() == Dialek::Sqlite
            ? QStringLiteral("CREATE TABLE Kas (No INTEGER PRIMARY KEY, Ket TEXT COLLATE NOCASE)")
            : QStringLiteral("CREATE TABLE Kas (No BIGINT PRIMARY KEY, Ket VARCHAR(250)) ENGINE=InnoDB"));
}

void tulis(Koneksi& k, int no)
{
    k.execute(QStringLiteral("INSERT INTO Kas (No, Ket) VALUES (?, ?)"),
              {no, QStringLiteral("baris %1").arg(no)});
}

QList<qint64> isi(Koneksi& k)
{
    QList<qint64> hasil;
    for (const Baris b : k.query(QStringLiteral("SELECT No FROM Kas ORDER BY No")))
        hasil << b.nilai(0).toLongLong();
    return hasil;
}

DbError sibuk()
{
    return DbError(JenisGalat::Sibuk, 1213, QStringLiteral("Deadlock found when trying to get lock"));
}

// A commit whose answer is lost while the server is still finishing it: the old session keeps its
// transaction (and the lock on the posting's mark) until the look-up on the new session has waited
// for a lock and given up once; only then does the old session's commit land.
class KoneksiCommitLambat final : public Koneksi {
public:
    explicit KoneksiCommitLambat(const DatabaseUji& db) : db_(db), dalam_(buka()) {}

    bool isOpen() const override { return !putus_; }
    void close() override { dalam_->close(); }
    Dialek dialek() const override { return dalam_->dialek(); }
    Rows query(const QString& sql, const QVariantList& p) override
    {
        return lewat([&] { return dalam_->query(sql, p); });
    }
    qint64 execute(const QString& sql, const QVariantList& p) override
    {
        return lewat([&] { return dalam_->execute(sql, p); });
    }
    QString lastError() const override { return dalam_->lastError(); }
    void mulai() override
    {
        lewat([&] {
            dalam_->mulai();
            return 0;
        });
    }
    void simpan() override
    {
        cek();
        if (tertunda_ || selesai_) {
            dalam_->simpan();
            return;
        }
        tertunda_ = dalam_;
        putus_ = true;
        throw DbError(JenisGalat::KoneksiPutus, 2013, QStringLiteral("Lost connection to server during query"));
    }
    void batal() override
    {
        cek();
        dalam_->batal();
    }
    QStringList daftarTabel() override { return dalam_->daftarTabel(); }
    QStringList daftarKolom(const QString& t) override { return dalam_->daftarKolom(t); }
    bool sambungUlang() override
    {
        dalam_ = buka();
        putus_ = false;
        return true;
    }

    int tungguGagal_ = 0; // lock waits on the new session that gave up

private:
    // The new session gives up a lock wait after a second on the server (the file: its busy timeout).
    KoneksiPtr buka() const
    {
        if (db_.sqlite())
            return db_.bukaLagi();
        ParameterMariaDb p = db_.parameter();
        p.batasWaktuDetik = 2;
        return bukaMariaDb(p);
    }
    void cek() const
    {
        if (putus_)
            throw DbError(JenisGalat::KoneksiPutus, 2006, QStringLiteral("MySQL server has gone away"));
    }
    template <class F>
    std::invoke_result_t<F> lewat(F&& f)
    {
        cek();
        try {
            return f();
        } catch (const DbError& e) {
            if (e.jenis() == JenisGalat::Sibuk && tertunda_) {
                ++tungguGagal_;
                tertunda_->simpan();
                tertunda_.reset();
                selesai_ = true;
            }
            throw;
        }
    }

    const DatabaseUji& db_;
    KoneksiPtr dalam_;
    KoneksiPtr tertunda_; // the old session, its commit not yet done
    bool putus_ = false;
    bool selesai_ = false;
};

}  // namespace

class TestTransaksi : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QFETCH(QString, jenis);
        db_ = std::make_unique<DatabaseUji>(jenis);
        buatTabel(*db_->koneksi());
        lain_ = db_->bukaLagi();
    }
    void cleanup()
    {
        lain_.reset();
        db_.reset();
    }

    void commitTersimpan_data() { DatabaseUji::tambahKolomJenis(); }
    void commitTersimpan()
    {
        Koneksi& k = *db_->koneksi();
        {
            Transaksi t(k);
            QCOMPARE(k.kedalamanTransaksi(), 1);
            tulis(k, 1);
            tulis(k, 2);
            t.commit();
        }
        QCOMPARE(k.kedalamanTransaksi(), 0);
        QCOMPARE(isi(*lain_), (QList<qint64>{1, 2}));
    }

    void tanpaCommitDibatalkan_data() { DatabaseUji::tambahKolomJenis(); }
    void tanpaCommitDibatalkan()
    {
        Koneksi& k = *db_->koneksi();
        {
            Transaksi t(k);
            tulis(k, 1);
            QCOMPARE(isi(k), QList<qint64>{1});
        }
        QCOMPARE(k.kedalamanTransaksi(), 0);
        QCOMPARE(isi(k), QList<qint64>());
        QCOMPARE(isi(*lain_), QList<qint64>());
    }

    void pengecualianMembatalkan_data() { DatabaseUji::tambahKolomJenis(); }
    void pengecualianMembatalkan()
    {
        Koneksi& k = *db_->koneksi();
        tulis(k, 1);
        try {
            Transaksi t(k);
            tulis(k, 2);
            tulis(k, 1); // duplicate key: the whole posting goes
            t.commit();
            QFAIL("kunci ganda tidak gagal");
        } catch (const DbError& e) {
            QCOMPARE(static_cast<int>(e.jenis()), static_cast<int>(JenisGalat::KunciGanda));
        }
        QCOMPARE(isi(*lain_), QList<qint64>{1});
        QCOMPARE(k.kedalamanTransaksi(), 0);
    }

    void bersarangBergabung_data() { DatabaseUji::tambahKolomJenis(); }
    void bersarangBergabung()
    {
        Koneksi& k = *db_->koneksi();
        Transaksi luar(k);
        tulis(k, 1);
        {
            Transaksi dalam(k);
            QCOMPARE(k.kedalamanTransaksi(), 2);
            tulis(k, 2);
            dalam.commit();
        }
        QCOMPARE(k.kedalamanTransaksi(), 1);
        // The inner commit only joined: nothing is visible before the outer one.
        QCOMPARE(isi(*lain_), QList<qint64>());
        luar.commit();
        QCOMPARE(isi(*lain_), (QList<qint64>{1, 2}));
    }

    void bagianDalamGagalMembatalkanSemua_data() { DatabaseUji::tambahKolomJenis(); }
    void bagianDalamGagalMembatalkanSemua()
    {
        Koneksi& k = *db_->koneksi();
        {
            Transaksi luar(k);
            tulis(k, 1);
            {
                Transaksi dalam(k);
                tulis(k, 2);
            }
            WP_HARUS_GAGAL(JenisGalat::Lain, luar.commit());
        }
        QCOMPARE(k.kedalamanTransaksi(), 0);
        QCOMPARE(isi(k), QList<qint64>());
        QCOMPARE(isi(*lain_), QList<qint64>());
        // The refusal belonged to that posting only.
        Transaksi berikut(k);
        tulis(k, 3);
        berikut.commit();
        QCOMPARE(isi(*lain_), QList<qint64>{3});
    }

    void ulangSaatSibuk_data() { DatabaseUji::tambahKolomJenis(); }
    void ulangSaatSibuk()
    {
        Koneksi& k = *db_->koneksi();
        int ke = 0;
        dalamTransaksi(k, [&] {
            ++ke;
            tulis(k, 10 + ke);
            if (ke == 1)
                throw sibuk();
        });
        QCOMPARE(ke, 2);
        // The first attempt's row went with its rollback.
        QCOMPARE(isi(*lain_), QList<qint64>{12});
    }

    void menyerahSetelahBatasPercobaan_data() { DatabaseUji::tambahKolomJenis(); }
    void menyerahSetelahBatasPercobaan()
    {
        Koneksi& k = *db_->koneksi();
        int ke = 0;
        WP_HARUS_GAGAL(JenisGalat::Sibuk, dalamTransaksi(
                                              k,
                                              [&] {
                                                  ++ke;
                                                  tulis(k, ke);
                                                  throw sibuk();
                                              },
                                              3));
        QCOMPARE(ke, 3);
        QCOMPARE(isi(*lain_), QList<qint64>());
        QCOMPARE(k.kedalamanTransaksi(), 0);
    }

    void galatLainTidakDiulang_data() { DatabaseUji::tambahKolomJenis(); }
    void galatLainTidakDiulang()
    {
        Koneksi& k = *db_->koneksi();
        int ke = 0;
        WP_HARUS_GAGAL(JenisGalat::KunciGanda, dalamTransaksi(k, [&] {
                           ++ke;
                           tulis(k, 1);
                           tulis(k, 1);
                       }));
        QCOMPARE(ke, 1);
        try {
            dalamTransaksi(k, [&] {
                tulis(k, 5);
                throw std::runtime_error("bukan galat database");
            });
            QFAIL("tidak gagal");
        } catch (const std::runtime_error&) {
        }
        QCOMPARE(isi(*lain_), QList<qint64>());
    }

    void sibukDiDalamPostingLainTidakDiulangSendiri_data() { DatabaseUji::tambahKolomJenis(); }
    void sibukDiDalamPostingLainTidakDiulangSendiri()
    {
        // Only the outermost posting may start over: the inner one has no transaction of its own.
        Koneksi& k = *db_->koneksi();
        int luar = 0, dalam = 0;
        dalamTransaksi(k, [&] {
            ++luar;
            tulis(k, 100 + luar);
            dalamTransaksi(k, [&] {
                ++dalam;
                if (dalam == 1)
                    throw sibuk();
            });
        });
        QCOMPARE(luar, 2);
        QCOMPARE(dalam, 2);
        QCOMPARE(isi(*lain_), QList<qint64>{102});
    }

    // The answer to COMMIT is lost: the posting's mark tells whether the server stored it. Stored, the
    // save returns as a normal one; rolled back, it fails and the next save posts it once.
    void commitTanpaJawaban_data()
    {
        QTest::addColumn<QString>("jenis");
        QTest::addColumn<bool>("tersimpan");
        for (const QString& j : DatabaseUji::jenisTersedia()) {
            QTest::addRow("%s: tersimpan di server", qPrintable(j)) << j << true;
            QTest::addRow("%s: dibatalkan server", qPrintable(j)) << j << false;
        }
    }
    void commitTanpaJawaban()
    {
        QFETCH(bool, tersimpan);
        KoneksiPutusSaatCommit putus(*db_, tersimpan);
        int jalan = 0;
        const auto simpan = [&] {
            return postingSekali(putus, QStringLiteral("uji\x1f1"), [&] {
                ++jalan;
                tulis(putus, 1);
                return QStringLiteral("NO-1");
            });
        };
        if (tersimpan) {
            QCOMPARE(simpan(), QStringLiteral("NO-1"));
        } else {
            WP_HARUS_GAGAL(JenisGalat::KoneksiPutus, simpan());
            QCOMPARE(isi(*lain_), QList<qint64>());
            QCOMPARE(simpan(), QStringLiteral("NO-1"));
        }
        QCOMPARE(isi(*lain_), QList<qint64>{1});
        QCOMPARE(jalan, tersimpan ? 1 : 2);
        QCOMPARE(putus.sambungUlang_, 1);
        QCOMPARE(putus.kedalamanTransaksi(), 0);

        // Without an entry to look for again (dalamTransaksi) the stored posting returns all the same.
        KoneksiPutusSaatCommit lagi(*db_, true);
        dalamTransaksi(lagi, [&] { tulis(lagi, 2); });
        QCOMPARE(isi(*lain_), (QList<qint64>{1, 2}));
        // The marks are none of the shop's tables.
        QVERIFY(!db_->koneksi()->daftarTabel().contains(tabelTandaPosting(), Qt::CaseInsensitive));
    }

    // The lost commit is still being finished when the look-up comes: the look-up's lock wait gives
    // up once, and the posting is still found stored and reported saved, not failed.
    void commitTanpaJawabanMasihBerjalan_data() { DatabaseUji::tambahKolomJenis(); }
    void commitTanpaJawabanMasihBerjalan()
    {
        KoneksiCommitLambat lambat(*db_);
        int jalan = 0;
        const QString hasil = postingSekali(lambat, QStringLiteral("uji-lambat"), [&] {
            ++jalan;
            tulis(lambat, 1);
            return QStringLiteral("NO-1");
        });
        QCOMPARE(hasil, QStringLiteral("NO-1"));
        QCOMPARE(lambat.tungguGagal_, 1);
        QCOMPARE(jalan, 1);
        QCOMPARE(isi(*lain_), QList<qint64>{1});
        QCOMPARE(lambat.kedalamanTransaksi(), 0);
    }

    // The database cannot be reached to decide the lost commit: the next save of the same entry
    // looks first and reports the stored posting without posting it again; another entry posts.
    void commitTanpaJawabanTanpaServer_data() { DatabaseUji::tambahKolomJenis(); }
    void commitTanpaJawabanTanpaServer()
    {
        KoneksiPutusSaatCommit putus(*db_, true);
        putus.gagalSambung_ = 1;
        int jalan = 0;
        const auto simpan = [&](const QString& sidik, int no) {
            return postingSekali(putus, sidik, [&] {
                ++jalan;
                tulis(putus, no);
                return QStringLiteral("NO-%1").arg(no);
            });
        };
        WP_HARUS_GAGAL(JenisGalat::KoneksiPutus, simpan(QStringLiteral("uji-a"), 1));
        QCOMPARE(isi(*lain_), QList<qint64>{1});
        QCOMPARE(simpan(QStringLiteral("uji-b"), 2), QStringLiteral("NO-2"));
        // Saved again (its number drawn anew): the stored one is reported, nothing is posted.
        QCOMPARE(simpan(QStringLiteral("uji-a"), 3), QStringLiteral("NO-1"));
        QCOMPARE(isi(*lain_), (QList<qint64>{1, 2}));
        QCOMPARE(jalan, 2);
        // Once answered, the same entry saved again is a new posting.
        QCOMPARE(simpan(QStringLiteral("uji-a"), 4), QStringLiteral("NO-4"));
        QCOMPARE(isi(*lain_), (QList<qint64>{1, 2, 4}));
    }

    // A file made before keeps its marks in a table with a row id beside its key: postings and the
    // look for a lost commit's mark go on through it as through the newer form.
    void tandaBentukLama_data() { DatabaseUji::tambahKolomJenis(); }
    void tandaBentukLama()
    {
        QFETCH(QString, jenis);
        if (jenis != QLatin1String("sqlite"))
            QSKIP("bentuk lama hanya pada file");
        db_->koneksi()->execute(QStringLiteral("CREATE TABLE ") + tabelTandaPosting() +
                                QStringLiteral(" (Token TEXT NOT NULL PRIMARY KEY, Hasil TEXT)"));
        KoneksiPutusSaatCommit putus(*db_, true);
        int jalan = 0;
        const auto simpan = [&] {
            return postingSekali(putus, QStringLiteral("uji-lama"), [&] {
                ++jalan;
                tulis(putus, 1);
                return QStringLiteral("NO-1");
            });
        };
        QCOMPARE(simpan(), QStringLiteral("NO-1"));
        QCOMPARE(jalan, 1);
        QCOMPARE(isi(*lain_), QList<qint64>{1});
        const Rows bentuk = lain_->query(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"),
                                         {tabelTandaPosting()});
        QVERIFY(!bentuk.at(0).teks(0).contains(QLatin1String("WITHOUT ROWID"), Qt::CaseInsensitive));
        QCOMPARE(lain_->query(QStringLiteral("SELECT Hasil FROM ") + tabelTandaPosting()).at(0).teks(0),
                 QStringLiteral("NO-1"));
    }

private:
    std::unique_ptr<DatabaseUji> db_;
    KoneksiPtr lain_;
};

QTEST_GUILESS_MAIN(TestTransaksi)
#include "tst_Transaksi.moc"
