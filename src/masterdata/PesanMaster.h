// Messages the supplier and customer windows share: failures that are not the form's own.
#pragma once

#include "masterdata/HasilSimpanMaster.h"

#include <QString>
#include <QWidget>

#include <exception>

namespace wp {

// "Data tidak ditemukan, ..." [GAGAL], critical: an edit or delete that changed no row.
void pesanTidakDitemukan(QWidget* induk);
// A failed statement: the connection message for a lost connection, the rolled-back message otherwise.
void pesanGagalSimpan(const std::exception& e, QWidget* induk);
// Tells what a save came to: the form's own same-code text, not found, or its success text. True when
// the row was stored; otherwise the focus goes back to fokusGagal.
bool laporHasilSimpan(HasilSimpanMaster hasil, const QString& teksKodeGanda, const QString& teksBerhasil,
                      QWidget* induk, QWidget* fokusGagal);

}  // namespace wp
