// The label sheet's arithmetic without widgets: the grid of fifteen labels and the price line.
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QVariant>

namespace wp {

// The places (twips) of labels 1..15, three to a row: column 1 at 120, row 1 at 1200, the pitch the
// first label's width + 200 across and its height + 300 down.
QList<QPoint> tataLabel(int lebarTwips, int tinggiTwips);

// "Rp." and the stored price read as a number, grouped without decimals ("15000" -> "Rp.15,000").
QString teksHargaLabel(const QString& hargaJual);

// The label height a text of TxtUkuran gives in twips: its leading number (0 when none).
int tinggiDariUkuran(const QString& teks);

} // namespace wp
