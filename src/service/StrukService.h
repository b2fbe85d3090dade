// The two service receipts, one layout: "NOTA TERIMA SERVICE" of the intake window and "NOTA AMBIL
// SERVICE" of the pick-up window, printed from what the window shows.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QWidget;

namespace wp {

struct StrukService {
    QString judul;
    QString kode;
    QString nama;
    QString alamat;
    QString deskripsi;
    QList<QPair<QString, QString>> jumlah; // caption and the box's text, one line each
    QString referensi;                     // the number as it stands in the box, with its suffix
};

// The 12 slices of 45 characters the description prints as (characters past the 540th are not
// printed); a line break counts as a character and prints as a blank.
QStringList irisanDeskripsi(const QString& deskripsi);
// An amount box's text as it prints: its leading number without decimals, grouped with ",", and ",-".
QString teksJumlahStruk(const QString& teks);

// Prints the receipt on the receipt printer: the header lines of the settings, the customer, the
// description, the amounts, the reference, the time and the operator. A printer that cannot be
// reached says so once.
void cetakStrukService(const StrukService& s, QWidget* induk);

} // namespace wp
