// Messages the supplier and customer windows share: failures that are not the form's own.
#pragma once

#include "masterdata/HasilSimpanMaster.h"

#include <QString>
#include <QWidget>

#include <exception>
#include <initializer_list>

namespace wp {

// "Data tidak ditemukan, ..." [GAGAL], critical: an edit or delete that changed no row.
void pesanTidakDitemukan(QWidget* induk);
// A failed statement: the connection message for a lost connection, a text longer than its column
// named without the engine's text, the rolled-back message otherwise.
void pesanGagalSimpan(const std::exception& e, QWidget* induk);

// A typed text a posting stores in a text(250) column, with the field's name as the window shows it.
struct IsianTeks {
    QString teks;
    QWidget* kotak;
    QString nama;
};
// Checked before anything is written: the first text longer than its column is refused with its
// name and the limit [Input Salah], the focus goes to its box and false is returned.
bool teksMuat(std::initializer_list<IsianTeks> isian, QWidget* induk);
// Tells what a save came to: the form's own same-code text, not found, or its success text. True when
// the row was stored; otherwise the focus goes back to fokusGagal.
bool laporHasilSimpan(HasilSimpanMaster hasil, const QString& teksKodeGanda, const QString& teksBerhasil,
                      QWidget* induk, QWidget* fokusGagal);

}  // namespace wp
