// Operators' access rights and password hashing: the one rule every window reads rights by.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <span>

class QWidget;

namespace wp {

// The rights row of the logged-in operator, read once; each column is then tested on it.
// While NamaUserAktif is empty (the start without any operator, established by a successful read of
// an empty MASTERUSER) every right is granted. Otherwise a right is granted only when the row exists
// and its column holds "True" without regard to case; a missing row, NULL, another text, a missing
// column or a failed read grant nothing.
class HakOperator {
public:
    static HakOperator Baca();  // for NamaUserAktif on KoneksiDatabase
    static HakOperator BacaUntuk(const QString& nama);
    bool boleh(const QString& kolom) const;
    bool semua() const { return semua_; }
    // Why the rights could not be read (the database's failure, or a server that did not answer in
    // batasBacaMs); empty when they were read.
    const QString& galatBaca() const { return galat_; }
    // How long a press waits for its rights on the server.
    static int batasBacaMs;

private:
    bool semua_ = false;
    QString galat_;
    QStringList kolom_;   // lower-cased names of the granted columns
};

// One right of the logged-in operator.
bool HakDiberikan(const QString& kolom);

// An action a right guards: the window (its objectName), the control or operation that acts (for the
// main window, the ribbon button's id) and the MASTERUSER column that grants it.
struct AksiBerhak {
    const char* jendela;
    const char* aksi;
    const char* hak;
};

// Every guarded action of the program, in one place: hiding or disabling a control only shows the
// right, each of these checks it again where it acts (IzinkanAksi).
std::span<const AksiBerhak> DaftarAksiBerhak();
// The MASTERUSER flag columns that guard nothing (their boxes are out of view, or nothing reads them).
const QStringList& DaftarHakTanpaAksi();
// The column guarding the action, or an empty text when it is not in the list.
QString HakUntukAksi(const QString& jendela, const QString& aksi);

// What an operator without the right is told when an action is refused.
QString TeksTolakHak();
QString JudulTolakHak();

// The check at the moment a guarded action acts: the right is read afresh for the logged-in operator,
// never taken from a button's visibility. Refused, the one warning is shown (owned by jendela) and
// false is returned: the caller then does nothing. An action not in the list is refused as well.
// Rights that could not be read refuse too, with "Database tidak bisa diakses: " + the reason
// [Koneksi Gagal] in place of the warning.
bool IzinkanAksi(const QString& namaJendela, const QString& aksi, QWidget* jendela);
// The same for the window's own action (its objectName names it in the list).
bool IzinkanAksi(QWidget* jendela, const char* aksi);

// Salted Argon2id hash (libsodium crypto_pwhash_str): printable, no blanks, at most 250 characters.
// Throws std::runtime_error only when libsodium cannot start or the memory for the hash is lacking.
QString BuatHashPassword(const QString& password);
// True when the typed text is the password the stored text was made from; an empty, NULL or
// malformed stored text never matches.
bool CocokkanPassword(const QString& password, const QVariant& tersimpan);

}  // namespace wp
