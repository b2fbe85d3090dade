// The looked-up blocks of the analysis windows (the chosen supplier's code, name, address and phone;
// the chosen item's code, name and category): blue captions, right-aligned to a common edge, and the
// bold values beside them, each sized to its text.
#pragma once

#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace wp::analisis {

// A caption label right-aligned in kiri..kiri + lebar at atas (twips).
QLabel* keterangan(QWidget* induk, const QString& nama, const QString& teks, int kiri, int atas, int lebar);
// A value label, "--" until filled, bold, at kiri/atas.
QLabel* nilai(QWidget* induk, const QString& nama, int kiri, int atas);
// Sets a label's text and sizes the label to it.
void tulis(QLabel* l, const QString& teks);

// The supplier block for the combo's text: the stored record trimmed when a supplier has the trimmed
// code, else the text as typed and three empty labels. A failing read leaves the block as it stood.
void tampilkanSuplier(const QComboBox* kode, QLabel* kode2, QLabel* nama, QLabel* alamat, QLabel* telpon);

} // namespace wp::analisis
