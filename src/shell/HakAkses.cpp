// Operators' rights and password hashing.
#include "shell/HakAkses.h"

#include "platform/db/Telusuri.h"
#include "platform/ui/Pesan.h"
#include "startup/Global.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QWidget>

#include <sodium.h>

namespace wp {

HakOperator HakOperator::Baca()
{
    // Only the no-operator start leaves NamaUserAktif empty: the login sets it so after a read that
    // found no operator at all, and every right then stays granted for the rest of the run.
    if (NamaUserAktif.isEmpty()) {
        HakOperator h;
        h.semua_ = true;
        return h;
    }
    return BacaUntuk(NamaUserAktif);
}

int HakOperator::batasBacaMs = 3000;

HakOperator HakOperator::BacaUntuk(const QString& nama)
{
    HakOperator h;
    // A press whose rights are still being read (the window draws meanwhile) does not start another
    // read on the same connection; it is refused as an unread right.
    static bool membaca = false;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        if (!k)
            return h;
        if (membaca)
            throw db::DbError(db::JenisGalat::KoneksiPutus, 0, QStringLiteral("hak operator sedang dibaca"));
        membaca = true;
        const auto selesai = qScopeGuard([] { membaca = false; });
        // At most a short wait: a silent server (a pulled cable) must not hold the window for the read
        // limit and a reconnect's; the window keeps drawing, and takes no key or click, meanwhile.
        const db::Rows rows =
            db::bacaBerbatas(*k, QStringLiteral("SELECT * FROM MASTERUSER WHERE Nama = ?"), {nama}, batasBacaMs,
                             [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
        if (rows.empty())
            return h;
        const db::Baris baris = rows.at(0);
        for (const QString& kolom : rows.kolom()) {
            const QString kecil = kolom.toLower();
            if (kecil == QLatin1String("nama") || kecil == QLatin1String("password"))
                continue;
            if (baris.isNull(kolom))
                continue;
            if (baris.teks(kolom).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                h.kolom_.append(kecil);
        }
    } catch (const std::exception& e) {
        // A failed read grants nothing, and says why.
        h.kolom_.clear();
        h.galat_ = QString::fromUtf8(e.what());
        if (h.galat_.isEmpty())
            h.galat_ = QStringLiteral("hak operator tidak bisa dibaca");
    }
    return h;
}

bool HakOperator::boleh(const QString& kolom) const
{
    return semua_ || kolom_.contains(kolom.toLower());
}

bool HakDiberikan(const QString& kolom) { return HakOperator::Baca().boleh(kolom); }

namespace {

// Window, action, right. The list windows' HAPUSDELETETERPILIH is the delete their dialog's HAPUS runs;
// an entry form's CmdSimpan adds, its CmdSimpanEdit stores the edit (the one of the two hidden still
// answers a press, so each checks its own right).
const AksiBerhak kAksiBerhak[] = {
    // The main window's ribbon and its navigation bar, by button id.
    {"FrmUtama", "barang", "Barang"},
    {"FrmUtama", "suplier", "suplier"},
    {"FrmUtama", "pelanggan", "pelanggan"},
    {"FrmUtama", "pembelian", "pembelian"},
    {"FrmUtama", "penjualan", "penjualan"},
    {"FrmUtama", "hutang", "hutang"},
    {"FrmUtama", "piutang", "piutang"},
    {"FrmUtama", "biaya", "Biaya"},
    {"FrmUtama", "kas", "kas"},
    {"FrmUtama", "laporan", "laporan"},
    {"FrmUtama", "backoffice", "backoffice"},
    {"FrmUtama", "kalkulator", "kalkulator"},
    {"FrmUtama", "password", "psw"},
    {"FrmUtama", "pengaturan", "pengaturan"},

    {"AaBarang", "CmdTambah", "BarangA"},
    {"AaBarang", "CmdRubah", "BarangB"},
    {"AaBarang", "CmdHapus", "BarangC"},
    {"AaBarang", "HAPUSDELETETERPILIH", "BarangC"},
    {"AaBarangInput", "CmdSimpan", "BarangA"},
    {"AaBarangInput", "CmdSimpanEdit", "BarangB"},

    {"AaSuplier", "CmdTambah", "SuplierA"},
    {"AaSuplier", "CmdRubah", "SuplierB"},
    {"AaSuplier", "CmdHapus", "SuplierC"},
    {"AaSuplier", "HAPUSDELETETERPILIH", "SuplierC"},
    {"AaSuplierInput", "CmdSimpan", "SuplierA"},
    {"AaSuplierInput", "CmdSimpanEdit", "SuplierB"},

    {"AaPelanggan", "CmdTambah", "PelangganA"},
    {"AaPelanggan", "CmdRubah", "PelangganB"},
    {"AaPelanggan", "CmdHapus", "PelangganC"},
    {"AaPelanggan", "HAPUSDELETETERPILIH", "PelangganC"},
    {"AaPelangganInput", "CmdSimpan", "PelangganA"},
    {"AaPelangganInput", "CmdSimpanEdit", "PelangganB"},

    {"BbBeli0", "CmdBeli", "PembelianA"},
    {"BbBeli0", "CmdBeliTabel", "PembelianB"},
    {"BbBeli0", "CmdReturBeli", "PembelianC"},
    {"BbBeli0", "CmdReturBeliTabel", "PembelianD"},
    {"BbBeli", "CmdSimpan", "PembelianA"},
    {"BbReturBeli", "CmdSimpan", "PembelianC"},

    {"CcJual0", "CmdJual", "PenjualanA"},
    {"CcJual0", "CmdJualTabel", "PenjualanB"},
    {"CcJual0", "CmdReturJual", "PenjualanC"},
    {"CcJual0", "CmdReturJualTabel", "PenjualanD"},
    {"CcJual", "CmdSimpan", "PenjualanA"},
    {"CcJualTabel", "LIHAT", "PenjualanB1"},  // CmdLihat and the double-click in the list
    {"CcJualTabel", "CmdDetail", "PenjualanB2"},
    {"CcJualTabel", "CmdHapus", "PenjualanB3"},
    {"CcJualHapus", "CmdHapus", "PenjualanB3"},
    {"CcReturJual", "CmdSimpan", "PenjualanC"},

    {"FrmKas", "CmdTambah", "KasA"},
    {"FrmKas", "CmdRubah", "KasB"},
    {"FrmKas", "CmdHapus", "KasC"},
    {"FrmKas", "HAPUSDELETETERPILIH", "KasC"},
    {"FrmKasInput", "CmdSimpan", "KasA"},
    {"FrmKasInput", "CmdSimpanEdit", "KasB"},

    {"CdBiaya", "CmdTambah", "BiayaA"},
    {"CdBiaya", "CmdRubah", "BiayaB"},
    {"CdBiaya", "CmdHapus", "BiayaC"},
    {"CdBiaya", "HAPUSDELETETERPILIH", "BiayaC"},
    {"CdBiayaInput", "CmdSimpan", "BiayaA"},
    {"CdBiayaInput", "CmdSimpanEdit", "BiayaB"},
};

}  // namespace

std::span<const AksiBerhak> DaftarAksiBerhak() { return kAksiBerhak; }

const QStringList& DaftarHakTanpaAksi()
{
    // The doctors', labels' and service windows are not part of this program; the E columns and the
    // payables' and receivables' A to C are always written "False"; LainLain has no window.
    static const QStringList daftar{
        QStringLiteral("dokter"),    QStringLiteral("dokterA"),    QStringLiteral("dokterB"),
        QStringLiteral("dokterC"),   QStringLiteral("etiket"),     QStringLiteral("etiketA"),
        QStringLiteral("etiketB"),   QStringLiteral("etiketC"),    QStringLiteral("service"),
        QStringLiteral("serviceA"),  QStringLiteral("serviceB"),   QStringLiteral("serviceC"),
        QStringLiteral("pembelianE"), QStringLiteral("penjualanE"), QStringLiteral("hutangA"),
        QStringLiteral("hutangB"),   QStringLiteral("hutangC"),    QStringLiteral("piutangA"),
        QStringLiteral("piutangB"),  QStringLiteral("piutangC"),   QStringLiteral("LainLain"),
    };
    return daftar;
}

QString HakUntukAksi(const QString& jendela, const QString& aksi)
{
    for (const AksiBerhak& a : kAksiBerhak)
        if (jendela == QLatin1String(a.jendela) && aksi == QLatin1String(a.aksi))
            return QString::fromLatin1(a.hak);
    return QString();
}

QString TeksTolakHak() { return QStringLiteral("Anda tidak memiliki hak untuk menjalankan perintah ini"); }
QString JudulTolakHak() { return QStringLiteral("Hak Akses"); }

bool IzinkanAksi(const QString& namaJendela, const QString& aksi, QWidget* jendela)
{
    const QString hak = HakUntukAksi(namaJendela, aksi);
    if (hak.isEmpty()) {
        ui::peringatan(TeksTolakHak(), JudulTolakHak(), jendela);
        return false;
    }
    const QPointer<QWidget> penanya = jendela;
    const HakOperator h = HakOperator::Baca();
    if (h.boleh(hak))
        return !jendela || penanya; // a window gone while its rights were read acts no more
    // Rights that could not be read are no missing right: the database is what failed.
    if (!h.galatBaca().isEmpty())
        ui::galat(QStringLiteral("Database tidak bisa diakses: ") + h.galatBaca(), QStringLiteral("Koneksi Gagal"),
                  penanya);
    else
        ui::peringatan(TeksTolakHak(), JudulTolakHak(), penanya);
    return false;
}

bool IzinkanAksi(QWidget* jendela, const char* aksi)
{
    return IzinkanAksi(jendela ? jendela->objectName() : QString(), QString::fromLatin1(aksi), jendela);
}

namespace {

bool siapSodium()
{
    static const bool siap = sodium_init() >= 0;
    return siap;
}

// The form crypto_pwhash_str writes for Argon2id, with work parameters no larger than a stored text
// of ours could hold, so a foreign or damaged text can never make a check run away.
bool bentukSah(const QByteArray& s)
{
    static const QRegularExpression pola(QStringLiteral(
        "^\\$argon2id\\$v=19\\$m=([0-9]{1,7}),t=([0-9]{1,2}),p=1\\$[A-Za-z0-9+/]{16,86}\\$[A-Za-z0-9+/]{16,86}$"));
    if (s.size() >= crypto_pwhash_STRBYTES || s.size() > 250)
        return false;
    const QRegularExpressionMatch m = pola.match(QString::fromLatin1(s));
    if (!m.hasMatch())
        return false;
    const qulonglong memoriKiB = m.captured(1).toULongLong();
    const qulonglong ops = m.captured(2).toULongLong();
    return memoriKiB >= 8 && memoriKiB <= crypto_pwhash_MEMLIMIT_MODERATE / 1024 && ops >= 1 &&
           ops <= crypto_pwhash_OPSLIMIT_SENSITIVE;
}

}  // namespace

QString BuatHashPassword(const QString& password)
{
    if (!siapSodium())
        throw std::runtime_error("libsodium tidak bisa dimulai");
    const QByteArray teks = password.toUtf8();
    char hasil[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hasil, teks.constData(), static_cast<unsigned long long>(teks.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        throw std::runtime_error("Password tidak bisa di-hash: memori tidak cukup");
    const QString teksHash = QString::fromLatin1(hasil);
    // What Password can hold and CocokkanPassword reads back.
    if (!bentukSah(teksHash.toLatin1()))
        throw std::runtime_error("Password tidak bisa di-hash: bentuk hasil tidak dikenal");
    return teksHash;
}

bool CocokkanPassword(const QString& password, const QVariant& tersimpan)
{
    if (db::adalahNull(tersimpan) || !siapSodium())
        return false;
    const QString teksTersimpan = tersimpan.toString();
    if (teksTersimpan.isEmpty())
        return false;
    for (const QChar c : teksTersimpan)
        if (c.unicode() <= 0x20 || c.unicode() >= 0x7f)
            return false;
    const QByteArray s = teksTersimpan.toLatin1();
    if (!bentukSah(s))
        return false;
    const QByteArray teks = password.toUtf8();
    return crypto_pwhash_str_verify(s.constData(), teks.constData(), static_cast<unsigned long long>(teks.size())) == 0;
}

}  // namespace wp
