// Messages the supplier and customer windows share: failures that are not the form's own.
#pragma once

#include <QString>
#include <QWidget>

#include <exception>

namespace wp {

// "Data tidak ditemukan, ..." [GAGAL], critical: an edit or delete that changed no row.
void pesanTidakDitemukan(QWidget* induk);
// A failed statement: the connection message for a lost connection, the rolled-back message otherwise.
void pesanGagalSimpan(const std::exception& e, QWidget* induk);

}  // namespace wp
