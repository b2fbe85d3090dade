// The schema as data, and the routines that create what a database lacks of it. Existing tables and
// columns are read from the catalogue once and left alone, whatever their type or key (on the server
// SkemaServer.cpp converts tables of another program's shape).
#include "startup/Skema.h"
#include "startup/SkemaProgram.h"

#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "platform/db/Telusuri.h"
#include "platform/ui/Pesan.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace wp {

namespace {
// The server's own create list: each table with one first column, codes of the master tables
// capped at 50 characters and keyed.
struct TabelServer {
    const char* tabel;
    const char* kolom;
    const char* tipe;
    bool kunci;
};

constexpr TabelServer kTabelServer[] = {
    {"MASTERBARANG", "kode", "VARCHAR(50)", true},
    {"MASTERPELANGGAN", "kode", "VARCHAR(50)", true},
    {"MASTERSUPLIER", "kode", "VARCHAR(50)", true},
    {"MASTERDOKTER", "kode", "VARCHAR(50)", true},
    {"Kategori", "kode", "VARCHAR(100)", false},
    {"KodeAuto", "kode", "VARCHAR(100)", false},
    {"KeluarMasuk", "kode", "VARCHAR(100)", false},
    {"Kas", "kode", "VARCHAR(100)", false},
    {"PenjualanGlobal", "faktur", "VARCHAR(100)", false},
    {"PenjualanDetail", "faktur", "VARCHAR(100)", false},
    {"PembelianGlobal", "faktur", "VARCHAR(100)", false},
    {"PembelianDetail", "faktur", "VARCHAR(100)", false},
    {"ReturJualGlobal", "faktur", "VARCHAR(100)", false},
    {"ReturJualDetail", "faktur", "VARCHAR(100)", false},
    {"ReturBeliGlobal", "faktur", "VARCHAR(100)", false},
    {"Hutang", "faktur", "VARCHAR(100)", false},
    {"Piutang", "faktur", "VARCHAR(100)", false},
    {"BayarHutang", "faktur", "VARCHAR(100)", false},
    {"BayarPiutang", "faktur", "VARCHAR(100)", false},
    {"Pengaturan", "jenis", "VARCHAR(100)", false},
    {"FakturPembelian", "faktur", "VARCHAR(100)", false},
    {"FakturReturBeli", "faktur", "VARCHAR(100)", false},
    {"FakturPenjualan", "faktur", "VARCHAR(100)", false},
    {"FakturReturJual", "faktur", "VARCHAR(100)", false},
    {"HistoryProgram", "kode", "VARCHAR(100)", false},
    {"RatingBarang", "kode", "VARCHAR(100)", false},
    {"RatingBarang_Temp", "kode", "VARCHAR(100)", false},
    {"RatingBeliBarang", "kode", "VARCHAR(100)", false},
    {"RatingBeliBarang_Temp", "kode", "VARCHAR(100)", false},
    {"KodeOtomatis", "kode", "VARCHAR(100)", false},
};

} // namespace

bool adaIndeks(const QString& tabel, const QString& kolom)
{
    for (const IndeksProgram& ix : indeksProgram())
        if (tabel.compare(QLatin1String(ix.tabel), Qt::CaseInsensitive) == 0 &&
            kolom.compare(QLatin1String(ix.kolom), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString DariRentang(db::Koneksi& k, const QString& tabel, const QString& kolom, const QDate& mulai,
                    const QDate& akhir)
{
    return adaIndeks(tabel, kolom) ? db::dariRentang(k, tabel, kolom, mulai, akhir) : tabel;
}

namespace {


bool diServer(const db::Koneksi& k) { return k.dialek() == db::Dialek::MariaDb; }

QString kutip(const db::Koneksi& k, const QString& nama)
{
    const QChar q = diServer(k) ? QLatin1Char('`') : QLatin1Char('"');
    return q + nama + q;
}

QString tipeMesin(const db::Koneksi& k, const DefinisiKolom& c)
{
    const bool server = diServer(k);
    if (c.tipe.compare(QLatin1String("DateTime"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DATETIME");
    if (c.tipe.compare(QLatin1String("MEMO"), Qt::CaseInsensitive) == 0)
        return server ? QStringLiteral("LONGTEXT") : QStringLiteral("TEXT COLLATE NOCASE");
    // SQLite enforces no declared length: the check refuses what the column would not hold. length()
    // stops at a NUL character, so the bytes are bounded as well (250 characters of at most 4 bytes).
    return server ? QStringLiteral("VARCHAR(250)")
                  : QStringLiteral(
                        "TEXT COLLATE NOCASE CHECK(length(%1)<=250 AND length(CAST(%1 AS BLOB))<=1000)")
                        .arg(kutip(k, c.nama));
}

QString definisi(const db::Koneksi& k, const DefinisiKolom& c)
{
    return kutip(k, c.nama) + QLatin1Char(' ') + tipeMesin(k, c);
}

// A table comes into being with one column. On the server a keyless table also gets an invisible
// row id, so an edit or delete can name the exact row without it showing in SELECT * or exports.
QString perintahBuat(const db::Koneksi& k, const QString& namaTabel, const QString& kolomPertama,
                     const QString& namaKunci, bool jikaBelumAda)
{
    const bool server = diServer(k);
    QString sql = QStringLiteral("CREATE TABLE ");
    if (jikaBelumAda)
        sql += QStringLiteral("IF NOT EXISTS ");
    sql += kutip(k, namaTabel) + QStringLiteral(" (");
    if (server && namaKunci.isEmpty())
        sql += QStringLiteral("`_rid` BIGINT NOT NULL AUTO_INCREMENT INVISIBLE, ");
    sql += kolomPertama;
    if (!namaKunci.isEmpty())
        sql += QStringLiteral(", PRIMARY KEY (") + kutip(k, namaKunci) + QLatin1Char(')');
    else if (server)
        sql += QStringLiteral(", PRIMARY KEY (`_rid`)");
    sql += QLatin1Char(')');
    if (server)
        sql += QStringLiteral(" ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=") + db::kolasiTeks(k);
    return sql;
}

// Lower-cased name -> stored name. A catalogue that cannot be read counts as empty: every statement
// is then sent and those on existing objects fail harmlessly.
QHash<QString, QString> petaNama(const QStringList& nama)
{
    QHash<QString, QString> peta;
    for (const QString& n : nama)
        peta.insert(n.toLower(), n);
    return peta;
}

QHash<QString, QString> tabelAda(db::Koneksi& k)
{
    try {
        return petaNama(cobaLagiSkema([&k] { return k.daftarTabel(); }));
    } catch (const db::DbError&) {
        return {};
    }
}

QSet<QString> indeksAda(db::Koneksi& k)
{
    QSet<QString> ada;
    try {
        const db::Rows rows = cobaLagiSkema([&k] {
            return diServer(k)
                       ? k.query(QStringLiteral("SELECT INDEX_NAME FROM information_schema.STATISTICS "
                                                "WHERE TABLE_SCHEMA = DATABASE()"))
                       : k.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ?"),
                                 {QStringLiteral("index")});
        });
        for (const db::Baris b : rows)
            ada.insert(b.nilai(0).toString().toLower());
    } catch (const db::DbError&) {
    }
    return ada;
}

// The lower-cased column names of a table; nullopt when the catalogue cannot be read.
std::optional<QSet<QString>> kolomTabel(db::Koneksi& k, const QString& tabel)
{
    QSet<QString> hasil;
    try {
        for (const QString& c : cobaLagiSkema([&] { return k.daftarKolom(tabel); }))
            hasil.insert(c.toLower());
    } catch (const db::DbError&) {
        return std::nullopt;
    }
    return hasil;
}

}  // namespace


bool jalankanSkema(db::Koneksi& k, const QString& sql)
{
    try {
        cobaLagiSkema([&] { return k.execute(sql); });
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

int buatTabelPada(db::Koneksi& k)
{
    const QHash<QString, QString> ada = tabelAda(k);
    int berhasil = 0;
    for (const DefinisiTabel& t : DaftarTabel()) {
        if (ada.contains(t.nama.toLower()) || t.kolom.isEmpty())
            continue;
        const DefinisiKolom& pertama = t.kolom.first();
        if (jalankanSkema(k, perintahBuat(k, t.nama, definisi(k, pertama),
                                          pertama.kunci ? pertama.nama : QString(), false)))
            ++berhasil;
    }
    // The posting marks of the database layer: made here with the shop's tables, so that no posting
    // has to make a table on its way.
    try {
        if (cobaLagiSkema([&k] { return db::buatTabelTandaPosting(k); }))
            ++berhasil;
    } catch (const db::DbError&) {
    }
    return berhasil;
}

int tambahKolomPada(db::Koneksi& k)
{
    const QHash<QString, QString> ada = tabelAda(k);
    int berhasil = 0;
    for (const DefinisiTabel& t : DaftarTabel()) {
        // A table the catalogue lacks cannot take columns; one stored in another case is addressed
        // by its stored name, which the server compares by case.
        QString nama = t.nama;
        if (!ada.isEmpty()) {
            nama = ada.value(t.nama.toLower());
            if (nama.isEmpty())
                continue;
        }
        std::optional<QSet<QString>> kolom = kolomTabel(k, nama);
        if (!kolom)
            continue;
        QSet<QString>& kolomAda = *kolom;
        const QString awalan = QStringLiteral("ALTER TABLE ") + kutip(k, nama) + QStringLiteral(" ADD COLUMN ");
        for (const DefinisiKolom& c : t.kolom) {
            if (kolomAda.contains(c.nama.toLower()))
                continue;
            // Keys come only with the create: a key column added later stays an ordinary column.
            if (jalankanSkema(k, awalan + definisi(k, c))) {
                ++berhasil;
                kolomAda.insert(c.nama.toLower());
            }
        }
    }
    QStringList tolak;
    berhasil += rapikanTabelServerPada(k, tolak);
    // The start and the login both bring the schema up to date: a refusal is told once a run.
    static QSet<QString> sudahDikatakan;
    for (const QString& t : tolak)
        if (!sudahDikatakan.contains(t)) {
            sudahDikatakan.insert(t);
            ui::peringatan(t, QStringLiteral("Database Server"));
        }
    return berhasil + buatIndeksPada(k);
}

int buatTabelMySQLPada(db::Koneksi& k)
{
    if (!diServer(k))
        return buatTabelPada(k);
    const QHash<QString, QString> ada = tabelAda(k);
    int berhasil = 0;
    for (const TabelServer& t : kTabelServer) {
        const QString nama = QString::fromLatin1(t.tabel);
        if (ada.contains(nama.toLower()))
            continue;
        const QString kolomNama = QString::fromLatin1(t.kolom);
        const QString pertama = kutip(k, kolomNama) + QLatin1Char(' ') + QString::fromLatin1(t.tipe);
        if (jalankanSkema(k, perintahBuat(k, nama, pertama, t.kunci ? kolomNama : QString(), true)))
            ++berhasil;
    }
    // MASTERUSER (keyed by Nama) and the tables the list leaves out come in the desktop way.
    return berhasil + buatTabelPada(k);
}

int buatIndeksPada(db::Koneksi& k)
{
    const QHash<QString, QString> tabel = tabelAda(k);
    const QSet<QString> ada = indeksAda(k);
    int berhasil = 0;
    for (const IndeksProgram& ix : indeksLama()) {
        const QString nama = tabel.value(QString::fromLatin1(ix.tabel).toLower());
        const QString indeks = namaIndeks(ix);
        if (nama.isEmpty() || !ada.contains(indeks.toLower()))
            continue;
        // Names are our own constants and the table's stored name, quoted as identifiers.
        jalankanSkema(k, diServer(k) ? QStringLiteral("DROP INDEX ") + kutip(k, indeks) +
                                           QStringLiteral(" ON ") + kutip(k, nama)
                                     : QStringLiteral("DROP INDEX IF EXISTS ") + kutip(k, indeks));
    }
    for (const IndeksProgram& ix : indeksProgram()) {
        const QString nama = tabel.value(QString::fromLatin1(ix.tabel).toLower());
        if (nama.isEmpty())
            continue;
        const std::optional<QSet<QString>> kolom = kolomTabel(k, nama);
        if (!kolom)
            continue;
        const QString kolomNama = QString::fromLatin1(ix.kolom);
        const QString kolomNama2 = ix.kolom2 ? QString::fromLatin1(ix.kolom2) : QString();
        const QString indeks = namaIndeks(ix);
        if (!kolom->contains(kolomNama.toLower()) ||
            (ix.kolom2 && !kolom->contains(kolomNama2.toLower())) || ada.contains(indeks.toLower()))
            continue;
        QString daftarKolom = kutip(k, kolomNama);
        if (ix.kolom2)
            daftarKolom += QStringLiteral(", ") + kutip(k, kolomNama2);
        if (jalankanSkema(k, QStringLiteral("CREATE INDEX IF NOT EXISTS ") + kutip(k, indeks) +
                                 QStringLiteral(" ON ") + kutip(k, nama) + QStringLiteral(" (") +
                                 daftarKolom + QLatin1Char(')')))
            ++berhasil;
    }
    return berhasil;
}

namespace {
// The desktop road reopens the shared connection first; a failed open leaves the one it had.
template <class F>
void padaKoneksiBersama(bool bukaUlang, F kerja)
{
    if (bukaUlang) {
        try {
            BukaKoneksi();
        } catch (...) {
        }
    }
    const db::KoneksiPtr k = KoneksiDatabase;
    if (!k)
        return;
    try {
        kerja(*k);
    } catch (const std::exception&) {
    }
}
}  // namespace


void BuatTabel() { padaKoneksiBersama(true, buatTabelPada); }
void TambahKolom() { padaKoneksiBersama(true, tambahKolomPada); }
void BuatTabelMySQL() { padaKoneksiBersama(false, buatTabelMySQLPada); }

}  // namespace wp
