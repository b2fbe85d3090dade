// Many rows of one table added with few statements: the postings write their lines, stock
// movements and ratings through here.
#pragma once

#include "platform/db/Koneksi.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace wp::db {

// INSERT INTO tabel (kolom...) VALUES (?, ...), (?, ...) for the rows of nilaiBaris (each as many
// values as kolom), in chunks that keep a statement's bound values under SQLite's limit of 999.
// tabel and kolom are the program's own names, never typed text.
void sisipBanyak(Koneksi& k, const QString& tabel, const QStringList& kolom,
                 const QList<QVariantList>& nilaiBaris);

// The same for rows laid one after another in nilai (kolom.size() values a row), bound as they are
// (Koneksi::executeNilai): a posting's lines without a QVariant per value.
void sisipBanyak(Koneksi& k, const QString& tabel, const QStringList& kolom, std::span<const NilaiIkat> nilai);

} // namespace wp::db
