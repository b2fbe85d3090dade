// Operators' access rights and password hashing: the one rule every window reads rights by.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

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

private:
    bool semua_ = false;
    QStringList kolom_;   // lower-cased names of the granted columns
};

// One right of the logged-in operator.
bool HakDiberikan(const QString& kolom);

// Salted Argon2id hash (libsodium crypto_pwhash_str): printable, no blanks, at most 250 characters.
// Throws std::runtime_error only when libsodium cannot start or the memory for the hash is lacking.
QString BuatHashPassword(const QString& password);
// True when the typed text is the password the stored text was made from; an empty, NULL or
// malformed stored text never matches.
bool CocokkanPassword(const QString& password, const QVariant& tersimpan);

}  // namespace wp
