// The controls the registers and the report windows build alike: the blue caption labels, the date
// pickers of the date range and their mirrored texts, the editable filter combos, and the date cells
// of a list.
#pragma once

#include "platform/db/Koneksi.h"

#include <QString>
#include <QStringList>

#include <functional>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QTimer;
class QWidget;

namespace wp::tabel {

// A caption in MS Sans Serif 9.75, blue, transparent, sized to its text, at kiri/atas (twips).
QLabel* labelBiru(QWidget* induk, const QString& nama, const QString& teks, int kiri, int atas);
// A date picker 2415 x 375 twips with its calendar.
QDateEdit* pemilihTanggal(QWidget* induk, const QString& nama, int kiri, int atas);
// The date range in its frame ("Frame1" at kiri, atas): "MULAI TANGGAL" and "S/D TANGGAL", the two
// text fields (under the pickers, which cover them), the two pickers, and the window's "Timer1" that
// mirrors them (its interval set, not started), as every register and report window has them.
struct RentangTanggal {
    QFrame* frame;
    QTimer* timer;
    QLabel* label1;
    QLabel* label2;
    QLineEdit* tgl1;
    QLineEdit* tgl2;
    QDateEdit* tanggal1;
    QDateEdit* tanggal2;
};
// Its timer keeps the text fields mirroring the pickers (cerminkanTanggal) once started; saatUbah, when
// given, runs at every change of either date.
RentangTanggal rentangTanggal(QWidget* induk, int kiri, int atas, int intervalTimer,
                              const std::function<void()>& saatUbah = {});
// The range's two text fields follow the two pickers as "dd mmmm yyyy" (the windows' timer step); a
// field is written only when its text changes, so a selection or caret in it is left alone.
void cerminkanTanggal(const QDateEdit* tanggal1, const QDateEdit* tanggal2, QLineEdit* tgl1, QLineEdit* tgl2);
// A white filter combo that also takes typed text, every letter reaching its Change as typed: no
// completion and no insertion of typed entries; its list and its start text.
QComboBox* kotakFilter(QWidget* induk, const QString& nama, int kiri, int atas, int lebar, int tinggi,
                       const QStringList& isi, const QString& awal);
// A date field of a row in a list cell, formatted with pola (convert::formatTanggal); a NULL leaves
// the cell empty, a text that is not a date shows as stored.
QString selTanggal(const db::Baris& b, const QString& kolom, const QString& pola);

} // namespace wp::tabel
