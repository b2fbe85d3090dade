// The batch of codes: the prefix followed by a seven-digit number from 0000001, the last batch alone
// kept in KodeOtomatis.
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>
#include <optional>

namespace wp {

// The most codes one batch can number without repeating one.
constexpr qint64 kBatasBatchKode = 9999999;

// The count a typed text gives: a plain number (a fraction counts its whole part), nullopt for any
// other text or a count above kBatasBatchKode.
std::optional<qint64> jumlahBatchKode(const QString& teks);

// Code i of the batch: the prefix as typed and i with seven digits.
QString kodeBatch(const QString& prefix, qint64 i);

// Empties KodeOtomatis and fills it with the batch, in one transaction; throws db::DbError (and then
// the table holds the previous batch). Returns the last code made, or empty for a count of 0.
QString buatBatchKode(db::Koneksi& k, const QString& prefix, qint64 jumlah);

} // namespace wp
