// Small layout helpers of the supplier and customer windows.
#pragma once

#include <QFont>
#include <QString>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace wp::tata {

// The substitutes of MS Sans Serif / Tahoma.
QFont sans(double ukuran, bool tebal = false);
// A white box in the forms' font; the multi-line one keeps Enter for a new line and Tab for the focus.
QLineEdit* kotak(QWidget* induk, const char* nama, int kiri, int atas, int lebar, int tinggi);
QPlainTextEdit* kotakBaris(QWidget* induk, const char* nama, int kiri, int atas, int lebar, int tinggi);
QLabel* label(QWidget* induk, const char* nama, const QString& teks, int kiri, int atas, int lebar, int tinggi);
// The customer level box TxtLevel: editable, list "ECER", "GROSIR", "ECER" to start.
QComboBox* kotakLevel(QWidget* induk, int kiri, int atas, int lebar, int tinggi);
// A red rule two pixels high from kiri to kanan at the given height (twips).
QFrame* garisMerah(QWidget* induk, const char* nama, int kiri, int kanan, int atas);
// Fixed client size in twips, centred on the screen.
void ukuranTetapTengah(QWidget* w, int lebar, int tinggi);

}  // namespace wp::tata
