// This program's schema as data (its tables with their columns, the indexes this and earlier versions
// made) and the judgement of a database file's schema against it by the SQL of each object. Nothing
// here touches a connection or a window: the fuzzer of the database check takes it as it is.
#include "startup/SkemaProgram.h"

#include "platform/db/Koneksi.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <mutex>
#include <optional>

namespace wp {

namespace {

DefinisiKolom kolom(const char* nama, const char* tipe, bool kunci = false)
{
    return {QString::fromLatin1(nama), QString::fromLatin1(tipe), kunci};
}
DefinisiKolom teks(const char* nama) { return kolom(nama, "text(250)"); }
DefinisiKolom waktu(const char* nama) { return kolom(nama, "DateTime"); }
DefinisiKolom memo(const char* nama) { return kolom(nama, "MEMO"); }
DefinisiKolom kunci(const char* nama) { return kolom(nama, "text(250)", true); }

DefinisiTabel tabel(const char* nama, QList<DefinisiKolom> daftar)
{
    return {QString::fromLatin1(nama), std::move(daftar)};
}

QList<DefinisiTabel> susunTabel()
{
    return {
        tabel("MASTERUSER", {kunci("Nama"), teks("Alamat"), teks("Telepon"), teks("Password"), teks("Barang"),
            teks("BarangA"), teks("BarangB"), teks("BarangC"), teks("suplier"), teks("suplierA"),
            teks("suplierB"), teks("suplierC"), teks("pelanggan"), teks("pelangganA"), teks("pelangganB"),
            teks("pelangganC"), teks("dokter"), teks("dokterA"), teks("dokterB"), teks("dokterC"),
            teks("etiket"), teks("etiketA"), teks("etiketB"), teks("etiketC"), teks("service"),
            teks("serviceA"), teks("serviceB"), teks("serviceC"), teks("pembelian"), teks("pembelianA"),
            teks("pembelianB"), teks("pembelianC"), teks("pembelianD"), teks("pembelianE"), teks("penjualan"),
            teks("penjualanA"), teks("penjualanB"), teks("penjualanB1"), teks("penjualanB2"),
            teks("penjualanB3"), teks("penjualanC"), teks("penjualanD"), teks("penjualanE"), teks("hutang"),
            teks("hutangA"), teks("hutangB"), teks("hutangC"), teks("piutang"), teks("piutangA"),
            teks("piutangB"), teks("piutangC"), teks("kas"), teks("kasA"), teks("kasB"), teks("kasC"),
            teks("Biaya"), teks("BiayaA"), teks("BiayaB"), teks("BiayaC"), teks("laporan"), teks("LainLain"),
            teks("backoffice"), teks("kalkulator"), teks("psw"), teks("pengaturan")}),
        tabel("MASTERBARANG", {kunci("Kode"), teks("Nama"), teks("Kategori"), teks("Satuan"),
            teks("HargaBeli"), teks("HargaJual"), teks("HargaJual2"), teks("Qty"), teks("Jumlah"),
            teks("SuplierKode"), teks("SuplierNama"), teks("StokMin"), waktu("Expired"), teks("Lokasi"),
            teks("DiskonPersen")}),
        tabel("Kategori", {teks("Kategori")}),
        tabel("Satuan", {teks("Satuan")}),
        tabel("MASTERSUPLIER", {kunci("Kode"), teks("Nama"), teks("Alamat"), teks("Telpon"), teks("Email"),
            teks("Kontak"), teks("Rekening"), teks("SaldoHutang"), memo("Keterangan")}),
        tabel("MASTERPELANGGAN", {kunci("Kode"), teks("Nama"), teks("Alamat"), teks("Telpon"),
            teks("SaldoPiutang"), memo("Keterangan"), teks("RatingTransaksi"), teks("RatingAkumulasi"),
            teks("Jenis"), teks("Level")}),
        tabel("KodeAuto", {teks("Jenis"), teks("Nilai")}),
        tabel("KeluarMasuk", {teks("Faktur"), waktu("Tanggal"), teks("Kode"), teks("Nama"), teks("Masuk"),
            teks("Keluar"), teks("Operator"), teks("Status"), memo("Keterangan")}),
        tabel("Kas", {teks("Faktur"), waktu("Tanggal"), teks("Kategori"), teks("Pemasukan"),
            teks("Pengeluaran"), memo("Keterangan"), teks("Operator"), teks("Status"),
            teks("PemasukanPengeluaran")}),
        tabel("KasKategori1", {kunci("Nilai")}),
        tabel("KasKategori2", {kunci("Nilai")}),
        tabel("Biaya", {teks("Faktur"), waktu("Tanggal"), teks("Kategori"), teks("Pemasukan"),
            teks("Pengeluaran"), memo("Keterangan"), teks("Operator"), teks("Status"),
            teks("PemasukanPengeluaran")}),
        tabel("BiayaKategori1", {kunci("Nilai")}),
        tabel("BiayaKategori2", {kunci("Nilai")}),
        tabel("PembelianGlobal", {teks("Faktur"), waktu("Tanggal"), teks("TunaiKredit"), teks("nHari"),
            waktu("JatuhTempo"), teks("SuplierKode"), teks("SuplierNama"), teks("DiskonFakturPersen"),
            teks("DiskonFaktur"), teks("GrandTotal"), teks("Tunai"), teks("Operator")}),
        tabel("PembelianDetail", {teks("Faktur"), waktu("Tanggal"), teks("Kode"), teks("Nama"),
            teks("Jumlah"), teks("Satuan"), teks("HargaBeli"), teks("HargaJual"), teks("Diskon"),
            teks("HargaBersih"), teks("Total"), teks("Laba"), teks("Operator")}),
        tabel("Hutang", {teks("Faktur"), waktu("Tanggal"), teks("Tempo"), waktu("JatuhTempo"),
            teks("SuplierKode"), teks("SuplierNama"), teks("HutangAwal"), teks("HutangDibayar"),
            teks("Hutang"), memo("Keterangan"), teks("Operator"), teks("Status")}),
        tabel("Piutang", {teks("Faktur"), waktu("Tanggal"), teks("Tempo"), waktu("JatuhTempo"),
            teks("PelangganKode"), teks("PelangganNama"), teks("PiutangAwal"), teks("PiutangDibayar"),
            teks("Piutang"), memo("Keterangan"), teks("Operator"), teks("Status")}),
        tabel("PenjualanGlobal", {teks("Faktur"), waktu("Tanggal"), teks("TunaiKredit"),
            teks("ResepNonResep"), teks("nHari"), waktu("JatuhTempo"), teks("PelangganKode"),
            teks("PelangganNama"), teks("DiskonFakturPersen"), teks("DiskonFaktur"), teks("HPP"),
            teks("GrandTotal"), teks("Laba"), teks("Tunai"), teks("Operator")}),
        tabel("PenjualanDetail", {teks("Faktur"), waktu("Tanggal"), teks("Kode"), teks("Nama"),
            teks("Jumlah"), teks("Satuan"), teks("HargaBeli"), teks("HargaJual"), teks("Diskon"),
            teks("HargaBersih"), teks("Total"), teks("Laba"), teks("Level"), teks("Operator")}),
        tabel("ReturJualGlobal", {teks("NoRetur"), teks("Faktur"), waktu("Tanggal"), teks("PelangganKode"),
            teks("PelangganNama"), teks("TotalNilaiRetur"), teks("TotalDibayar"),
            teks("TotalMengurangiPiutang"), teks("Operator")}),
        // Nothing writes or reads it; a table needs one column, the first one the server road gives it.
        tabel("ReturJualDetail", {teks("Faktur")}),
        tabel("ReturBeliGlobal", {teks("NoRetur"), teks("Faktur"), waktu("Tanggal"), teks("SuplierKode"),
            teks("SuplierNama"), teks("TotalNilaiRetur"), teks("TotalDibayar"), teks("TotalMengurangiHutang"),
            teks("Operator")}),
        tabel("BayarHutang", {teks("Faktur"), waktu("Tanggal"), teks("FakturHutang"), teks("SuplierKode"),
            teks("SuplierNama"), teks("Tunai"), teks("Operator")}),
        tabel("BayarPiutang", {teks("Faktur"), waktu("Tanggal"), teks("FakturPiutang"), teks("PelangganKode"),
            teks("PelangganNama"), teks("Tunai"), teks("Operator")}),
        tabel("Pengaturan", {teks("Jenis"), teks("Nilai01"), teks("Nilai02"), teks("Nilai03"),
            teks("Nilai04"), teks("Nilai05"), teks("Nilai06"), teks("Nilai07"), teks("Nilai08"),
            teks("Nilai09"), teks("Nilai10"), teks("Nilai11"), teks("Nilai12"), teks("Nilai13"),
            teks("Nilai14"), teks("Nilai15"), teks("Nilai16"), teks("Nilai17"), teks("Nilai18"),
            teks("Nilai19"), teks("Nilai20")}),
        tabel("FakturPembelian", {teks("Jenis"), teks("Nilai")}),
        tabel("FakturReturBeli", {teks("Jenis"), teks("Nilai")}),
        tabel("FakturPenjualan", {teks("Jenis"), teks("Nilai"), waktu("Tanggal")}),
        tabel("FakturReturJual", {teks("Jenis"), teks("Nilai")}),
        tabel("HistoryProgram", {waktu("Tanggal"), waktu("Waktu"), teks("Operator"), teks("Aksi"),
            memo("Keterangan")}),
        tabel("RatingBarang", {teks("Kode"), teks("Nama"), waktu("Tanggal"), teks("Rating1"), teks("Rating2"),
            teks("StokAkhir")}),
        tabel("RatingBarang_Temp", {teks("Kode"), teks("Nama"), teks("Kategori"), teks("SuplierKode"),
            teks("SuplierNama"), waktu("Tanggal"), teks("Rating1"), teks("Rating2"), teks("StokAkhir")}),
        tabel("RatingBeliBarang", {teks("Kode"), teks("Nama"), waktu("Tanggal"), teks("Rating1"),
            teks("Rating2"), teks("StokAkhir")}),
        tabel("RatingBeliBarang_Temp", {teks("Kode"), teks("Nama"), teks("Kategori"), teks("SuplierKode"),
            teks("SuplierNama"), waktu("Tanggal"), teks("Rating1"), teks("Rating2"), teks("StokAkhir")}),
        tabel("KodeOtomatis", {teks("Kode")}),
        tabel("StokOpname", {kunci("Id"), teks("Kode"), teks("Nama"), teks("Satuan"), teks("HargaBeli"),
            teks("StokKomputer"), teks("StokNyata"), teks("Selisih"), teks("TotalSelisih"), teks("Alasan"),
            waktu("Tanggal"), teks("Operator")}),
        tabel("Service", {kunci("Faktur"), waktu("Tanggal"), teks("PelangganKode"), teks("PelangganNama"),
            teks("PelangganAlamat"), teks("PelangganTelpon"), teks("ServiceKode"), teks("ServiceNama"),
            teks("ServiceHarga"), kolom("Deskripsi", "Memo"), teks("Biaya"), teks("UangMuka"),
            teks("Pelunasan"), teks("Kekurangan"), teks("StatusPengerjaan"), teks("StatusAmbil"),
            teks("Operator")}),
        tabel("MASTERDOKTER", {kunci("Kode"), teks("Nama"), teks("Alamat"), teks("Telpon"), teks("Email"),
            teks("Rekening"), teks("spesialis"), teks("RatingTransaksi"), teks("RatingAkumulasi"),
            memo("keterangan")}),
    };
}

// Every index is paid for at each posting (a leaf page per written row), so one stays only where a
// query of a built window reads it; each names its reader. A later window that needs another adds it
// here with its bench figure.
constexpr IndeksProgram kIndeks[] = {
    {"PenjualanGlobal", "Faktur"},  // register's reopen (CcJualTabel.LIHAT), the void, the return's invoice
    {"PenjualanGlobal", "Tanggal"}, // the sales register's date range (TabelTransaksi.IsiLV1)
    {"PenjualanDetail", "Faktur"},  // the sale's lines: register detail, reopen, void and the return's lines
    {"PenjualanDetail", "Tanggal"}, // the sale lines per item's date range (EeLaporanJualPerBarang)
    {"PembelianGlobal", "Faktur"},  // the purchase register's reopen (BbBeliTabel.LIHAT), the return's invoice
    {"PembelianGlobal", "Tanggal"}, // the purchase register's date range (TabelTransaksi.IsiLV1)
    {"PembelianDetail", "Faktur"},  // the purchase's lines: reopen and the purchase return's lines
    {"KeluarMasuk", "Faktur"},      // the void; the purchase return's earlier returns
    {"KeluarMasuk", "Tanggal"},     // the stock movements report's date range (EeLaporanKeluarMasuk)
    {"RatingBarang", "Tanggal"},    // the period of "PROSES LIHAT": the ranking and quantities sold (BangunRating)
    {"Kas", "Faktur"},              // the void's cash row; an expense's mirror row (BukuKas)
    {"Kas", "Tanggal"},             // the cash book's date range (BukuKas daftarBuku)
    {"Biaya", "Tanggal"},           // the expense book's date range (BukuKas daftarBuku)
    {"Piutang", "Faktur"},          // the void removes the sale's receivable; a credit return reduces it
    {"Hutang", "Faktur"},           // a credit purchase return reduces its payable (PostingRetur)
    {"FakturPenjualan", "Tanggal"}, // the day's invoice counter, read by every sale posting
    {"Service", "Tanggal"},         // the open service orders, newest first (BacaService)
    {"ReturJualGlobal", "Tanggal"}, // the sales return register's date range (TabelTransaksi.IsiLV1)
    {"ReturBeliGlobal", "Tanggal"}, // the purchase return register's date range (TabelTransaksi.IsiLV1)
    // The item list in its order (AaBarang.IsiLV1): the rows stream without a sort of every item first.
    // A stock change writes no name or code, so a posting never touches it.
    {"MASTERBARANG", "Nama", "Kode"},
};

// Indexes that earlier versions made and no query reads: dropped from existing databases. Those on
// the lines' Kode put every posted line on a random leaf page (about twice the pages a sale commits).
constexpr IndeksProgram kIndeksLama[] = {
    {"PenjualanDetail", "Kode"},    {"KeluarMasuk", "Kode"},
    {"RatingBarang", "Kode"},       {"Piutang", "Tanggal"},        {"PembelianDetail", "Tanggal"},
    {"ReturJualGlobal", "Faktur"},  {"ReturBeliGlobal", "Faktur"}, {"Hutang", "Tanggal"},
    {"BayarHutang", "Faktur"},      {"BayarHutang", "Tanggal"},    {"BayarPiutang", "Faktur"},
    {"BayarPiutang", "Tanggal"},    {"Biaya", "Faktur"},
};

}  // namespace

std::span<const IndeksProgram> indeksProgram() { return kIndeks; }
std::span<const IndeksProgram> indeksLama() { return kIndeksLama; }

QString namaIndeks(const IndeksProgram& ix)
{
    QString nama = QStringLiteral("ix_%1_%2").arg(QLatin1String(ix.tabel), QLatin1String(ix.kolom));
    if (ix.kolom2)
        nama += QLatin1Char('_') + QLatin1String(ix.kolom2);
    return nama;
}

const QList<DefinisiTabel>& DaftarTabel()
{
    static const QList<DefinisiTabel> daftar = susunTabel();
    return daftar;
}

const DefinisiTabel* CariTabel(const QString& nama)
{
    for (const DefinisiTabel& t : DaftarTabel())
        if (t.nama.compare(nama, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

namespace {

// A token of SQLite's SQL as the engine reads it: identifiers compared without regard to case and
// however they are quoted, strings, numbers and punctuation by their text. Blanks and comments fall
// away.
struct Token {
    enum Jenis { Nama, Teks, Angka, Tanda } jenis;
    QString nilai;  // lower-cased for names
    bool operator==(const Token& o) const { return jenis == o.jenis && nilai == o.nilai; }
};

// nullopt for what the engine would not take as SQL either (an open quote, an open comment, a
// character outside its tokens).
std::optional<QList<Token>> tokenSql(const QString& sql)
{
    QList<Token> t;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    const auto namaAwal = [](QChar c) { return c.isLetter() || c == QLatin1Char('_') || c.unicode() > 0x7f; };
    const auto namaLanjut = [&](QChar c) { return namaAwal(c) || c.isDigit() || c == QLatin1Char('$'); };
    while (i < n) {
        const QChar c = sql.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql.at(i + 1) == QLatin1Char('-')) {
            while (i < n && sql.at(i) != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql.at(i + 1) == QLatin1Char('*')) {
            const qsizetype akhir = sql.indexOf(QLatin1String("*/"), i + 2);
            if (akhir < 0)
                return std::nullopt;
            i = akhir + 2;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('\'') ||
                   c == QLatin1Char('[')) {
            const QChar tutup = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            QString isi;
            qsizetype j = i + 1;
            for (;; ++j) {
                if (j >= n)
                    return std::nullopt;
                if (sql.at(j) == tutup) {
                    // A doubled quote stands for itself; brackets have no escape.
                    if (tutup != QLatin1Char(']') && j + 1 < n && sql.at(j + 1) == tutup) {
                        isi += tutup;
                        ++j;
                        continue;
                    }
                    break;
                }
                isi += sql.at(j);
            }
            if (c == QLatin1Char('\''))
                t.push_back({Token::Teks, isi});
            else
                t.push_back({Token::Nama, isi.toLower()});
            i = j + 1;
        } else if (namaAwal(c)) {
            qsizetype j = i;
            while (j < n && namaLanjut(sql.at(j)))
                ++j;
            t.push_back({Token::Nama, sql.mid(i, j - i).toLower()});
            i = j;
        } else if (c.isDigit()) {
            qsizetype j = i;
            while (j < n && (sql.at(j).isLetterOrNumber() || sql.at(j) == QLatin1Char('.')))
                ++j;
            t.push_back({Token::Angka, sql.mid(i, j - i).toLower()});
            i = j;
        } else {
            static const QStringList ganda{QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("<>"),
                                           QStringLiteral("!="), QStringLiteral("=="), QStringLiteral("||"),
                                           QStringLiteral("<<"), QStringLiteral(">>")};
            const QString dua = sql.mid(i, 2);
            if (ganda.contains(dua)) {
                t.push_back({Token::Tanda, dua});
                i += 2;
            } else if (QStringLiteral("(),;=<>+-*/%&|~.").contains(c)) {
                t.push_back({Token::Tanda, QString(c)});
                ++i;
            } else {
                return std::nullopt;
            }
        }
    }
    return t;
}

QList<Token> tokenProgram(const QString& sql)
{
    return tokenSql(sql).value_or(QList<Token>());
}

bool namaSama(const Token& t, const QString& nama)
{
    return t.jenis == Token::Nama && t.nilai == nama.toLower();
}

// The items of "CREATE TABLE name ( item, item ... ) ekor": the tokens of each item split at the
// commas outside brackets, and what follows the closing bracket. nullopt when the form is another.
struct BentukTabel {
    QList<QList<Token>> butir;
    QList<Token> ekor;
};
std::optional<BentukTabel> bentukTabel(const QList<Token>& t, const QString& nama)
{
    if (t.size() < 5 || !namaSama(t[0], QStringLiteral("create")) || !namaSama(t[1], QStringLiteral("table")) ||
        !namaSama(t[2], nama) || !(t[3] == Token{Token::Tanda, QStringLiteral("(")}))
        return std::nullopt;
    BentukTabel b;
    b.butir.push_back({});
    int dalam = 0;
    qsizetype i = 4;
    for (; i < t.size(); ++i) {
        const Token& k = t[i];
        if (k.jenis == Token::Tanda && k.nilai == QLatin1String("(")) {
            ++dalam;
        } else if (k.jenis == Token::Tanda && k.nilai == QLatin1String(")")) {
            if (dalam == 0)
                break;
            --dalam;
        } else if (dalam == 0 && k.jenis == Token::Tanda && k.nilai == QLatin1String(",")) {
            b.butir.push_back({});
            continue;
        }
        b.butir.back().push_back(k);
    }
    if (i >= t.size())
        return std::nullopt;
    b.ekor = t.mid(i + 1);
    for (const QList<Token>& x : b.butir)
        if (x.isEmpty())
            return std::nullopt;
    return b;
}

// The column definitions this and every earlier version wrote for c on the file (the length check
// came in two forms).
const QList<QList<Token>>& bentukKolom(const DefinisiKolom& c)
{
    // Made once per column of the schema, which never changes while the program runs.
    static QHash<const DefinisiKolom*, QList<QList<Token>>> sudah;
    static std::mutex kunci;
    const std::lock_guard<std::mutex> jaga(kunci);
    const auto ada = sudah.constFind(&c);
    if (ada != sudah.constEnd())
        return *ada;
    const QString nama = QLatin1Char('"') + c.nama + QLatin1Char('"');
    QList<QList<Token>> hasil;
    if (c.tipe.compare(QLatin1String("DateTime"), Qt::CaseInsensitive) == 0) {
        hasil << tokenProgram(nama + QStringLiteral(" DATETIME"));
    } else if (c.tipe.compare(QLatin1String("MEMO"), Qt::CaseInsensitive) == 0) {
        hasil << tokenProgram(nama + QStringLiteral(" TEXT COLLATE NOCASE"));
    } else {
        hasil << tokenProgram(nama + QStringLiteral(" TEXT COLLATE NOCASE CHECK(length(%1)<=250 AND "
                                                     "length(CAST(%1 AS BLOB))<=1000)").arg(nama))
              << tokenProgram(nama + QStringLiteral(" TEXT COLLATE NOCASE CHECK(length(%1)<=250)").arg(nama));
    }
    return *sudah.insert(&c, hasil);
}

// Whether sql is a form of t this program writes: the table made with its first column (keyed when
// that column is the key), then columns added one by one, each in a form the program gave it.
bool tabelProgram(const DefinisiTabel& t, const QString& sql, bool* adaKunci)
{
    const std::optional<QList<Token>> token = tokenSql(sql);
    if (!token)
        return false;
    const std::optional<BentukTabel> b = bentukTabel(*token, t.nama);
    if (!b || !b->ekor.isEmpty())
        return false;
    QSet<QString> sudah;
    *adaKunci = false;
    for (qsizetype i = 0; i < b->butir.size(); ++i) {
        const QList<Token>& butir = b->butir[i];
        const DefinisiKolom& pertama = t.kolom.first();
        // "PRIMARY KEY (first)" stands after the first column, and added columns before it.
        if (namaSama(butir[0], QStringLiteral("primary"))) {
            if (*adaKunci || !pertama.kunci || b->butir.size() < 2 ||
                butir != tokenProgram(QStringLiteral("PRIMARY KEY (\"%1\")").arg(pertama.nama)) ||
                !namaSama(b->butir[0][0], pertama.nama))
                return false;
            *adaKunci = true;
            continue;
        }
        if (butir[0].jenis != Token::Nama)
            return false;
        const DefinisiKolom* kolom = nullptr;
        for (const DefinisiKolom& c : t.kolom)
            if (namaSama(butir[0], c.nama))
                kolom = &c;
        if (!kolom || sudah.contains(butir[0].nilai) || !bentukKolom(*kolom).contains(butir))
            return false;
        sudah.insert(butir[0].nilai);
    }
    return true;
}

// The posting marks: a later version keeps them in their key's tree alone.
bool tabelTandaProgram(const QString& sql, bool* tanpaRowid)
{
    const QString dasar = QStringLiteral("CREATE TABLE %1 (Token TEXT NOT NULL PRIMARY KEY, Hasil TEXT)")
                              .arg(db::tabelTandaPosting());
    const std::optional<QList<Token>> token = tokenSql(sql);
    if (!token)
        return false;
    *tanpaRowid = *token == tokenProgram(dasar + QStringLiteral(" WITHOUT ROWID"));
    return *tanpaRowid || *token == tokenProgram(dasar);
}

// The engine's own tables, in the one form the engine makes each.
const QHash<QString, QString>& tabelMesin()
{
    static const QHash<QString, QString> t{
        {QStringLiteral("sqlite_sequence"), QStringLiteral("CREATE TABLE sqlite_sequence(name,seq)")},
        {QStringLiteral("sqlite_stat1"), QStringLiteral("CREATE TABLE sqlite_stat1(tbl,idx,stat)")},
        {QStringLiteral("sqlite_stat2"), QStringLiteral("CREATE TABLE sqlite_stat2(tbl,idx,sampleno,sample)")},
        {QStringLiteral("sqlite_stat3"), QStringLiteral("CREATE TABLE sqlite_stat3(tbl,idx,neq,nlt,ndlt,sample)")},
        {QStringLiteral("sqlite_stat4"), QStringLiteral("CREATE TABLE sqlite_stat4(tbl,idx,neq,nlt,ndlt,sample)")},
    };
    return t;
}

// The form ANALYZE writes: a row count, then one count per indexed column, each a whole number of at
// least one (an empty table gets no row). Anything else ("sz=", "unordered", a zero) is not ours: an
// estimate of zero width divides by zero in this engine's planner.
bool statistikWajar(const QString& stat)
{
    static const QRegularExpression pola(QStringLiteral("^[1-9][0-9]{0,17}( [1-9][0-9]{0,17}){0,63}$"));
    return pola.match(stat).hasMatch();
}

}  // namespace

QStringList ObjekBukanProgram(const std::vector<db::ObjekSkema>& skema,
                              const std::vector<db::BarisStatistik>& statistik)
{
    // Index name -> its definition, lower-cased; the dropped ones still stand in older backups.
    QHash<QString, const IndeksProgram*> indeks;
    for (const IndeksProgram& ix : kIndeks)
        indeks.insert(namaIndeks(ix).toLower(), &ix);
    for (const IndeksProgram& ix : kIndeksLama)
        indeks.insert(namaIndeks(ix).toLower(), &ix);

    // The tables first: an index or a statistic is ours only on a table that is.
    QSet<QString> tabelKita, berkunci, indeksKita;
    QStringList asing;
    const auto lain = [&asing](const QString& jenis, const QString& nama) {
        asing << jenis + QLatin1Char(' ') + nama + QStringLiteral(" (definisi lain)");
    };
    for (const db::ObjekSkema& o : skema) {
        if (o.jenis.compare(QLatin1String("table"), Qt::CaseInsensitive) != 0)
            continue;
        const QString nama = o.nama.toLower();
        if (o.sql.trimmed().startsWith(QLatin1String("CREATE VIRTUAL"), Qt::CaseInsensitive)) {
            asing << QStringLiteral("tabel virtual ") + o.nama;
        } else if (tabelMesin().contains(nama)) {
            if (tokenSql(o.sql) != tokenSql(tabelMesin().value(nama)))
                lain(QStringLiteral("tabel"), o.nama);
        } else if (nama == db::tabelTandaPosting().toLower()) {
            bool tanpaRowid = false;
            if (!tabelTandaProgram(o.sql, &tanpaRowid) || o.tabel.toLower() != nama) {
                lain(QStringLiteral("tabel"), o.nama);
                continue;
            }
            tabelKita.insert(nama);
            berkunci.insert(nama);
        } else if (const DefinisiTabel* t = CariTabel(o.nama)) {
            bool kunci = false;
            if (!tabelProgram(*t, o.sql, &kunci) || o.tabel.toLower() != nama) {
                lain(QStringLiteral("tabel"), o.nama);
                continue;
            }
            tabelKita.insert(nama);
            if (kunci)
                berkunci.insert(nama);
        } else {
            asing << QStringLiteral("tabel ") + o.nama;
        }
    }
    QSet<QString> otomatisAda;
    for (const db::ObjekSkema& o : skema) {
        const QString jenis = o.jenis.toLower(), nama = o.nama.toLower(), pada = o.tabel.toLower();
        if (jenis == QLatin1String("table"))
            continue;
        if (jenis == QLatin1String("index")) {
            // The engine's own index of a key: only the one the table's verified key makes.
            if (o.sql.isEmpty() && nama.startsWith(QLatin1String("sqlite_autoindex_"))) {
                if (!berkunci.contains(pada) || nama != QStringLiteral("sqlite_autoindex_%1_1").arg(pada) ||
                    otomatisAda.contains(pada))
                    asing << QStringLiteral("indeks ") + o.nama;
                otomatisAda.insert(pada);
                continue;
            }
            const IndeksProgram* ix = indeks.value(nama);
            if (!ix) {
                asing << QStringLiteral("indeks ") + o.nama;
                continue;
            }
            QString kolom = QStringLiteral("\"%1\"").arg(QLatin1String(ix->kolom));
            if (ix->kolom2)
                kolom += QStringLiteral(", \"%1\"").arg(QLatin1String(ix->kolom2));
            const QString milikKita = QStringLiteral("CREATE INDEX \"%1\" ON \"%2\" (%3)")
                                          .arg(namaIndeks(*ix), QLatin1String(ix->tabel), kolom);
            if (pada != QString::fromLatin1(ix->tabel).toLower() || !tabelKita.contains(pada) ||
                tokenSql(o.sql) != tokenSql(milikKita))
                lain(QStringLiteral("indeks"), o.nama);
            else
                indeksKita.insert(nama);
        } else if (jenis == QLatin1String("trigger") || jenis == QLatin1String("view")) {
            asing << jenis + QLatin1Char(' ') + o.nama;
        } else {
            asing << QStringLiteral("objek ") + o.nama;
        }
    }
    for (const db::BarisStatistik& b : statistik) {
        const QString tabel = b.tabel.toLower(), ix = b.indeks.toLower();
        const bool cocok = !b.bukanTeks && tabelKita.contains(tabel) && statistikWajar(b.stat) &&
                           (b.indeksNull || indeksKita.contains(ix) ||
                            (ix.startsWith(QLatin1String("sqlite_autoindex_")) && otomatisAda.contains(tabel)));
        if (!cocok)
            asing << QStringLiteral("statistik ") + b.tabel + (b.indeksNull ? QString() : QLatin1Char('.') + b.indeks);
    }
    return asing;
}

bool SkemaTanpaTabelProgram(const std::vector<db::ObjekSkema>& skema)
{
    if (skema.empty())
        return false;
    for (const db::ObjekSkema& o : skema)
        if (o.jenis.compare(QLatin1String("table"), Qt::CaseInsensitive) == 0 && CariTabel(o.nama))
            return false;
    return true;
}

}  // namespace wp
