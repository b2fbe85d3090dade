// The return receipts of both returns, in their four sizes: what the return window shows (party,
// basket, value, cash, invoice number) with the shop's header and footer lines, on the cashier's
// receipt printer. The window collects its controls into a DataStrukRetur; the layouts change
// nothing and read nothing else but the settings row 'Header'.
#pragma once

#include "platform/print/Printer.h"

#include <QList>
#include <QString>

#include <optional>

class QWidget;

namespace wp {

enum class UkuranStruk { KECIL, KECIL2, SEDANG, BESAR };

// The size a text names, compared without regard to case and untrimmed, in the order "BESAR",
// "SEDANG", "KECIL", "KECIL2"; any other text (a sale receipt's style such as "SEDANG2") is "KECIL".
UkuranStruk PilihUkuranStruk(const QString& teks);

struct BarisStrukRetur {
    QString nama, jumlah, satuan, hargaBersih, total; // as the basket holds them
};

struct DataStrukRetur {
    QString pihakKode, pihakNama, pihakAlamat; // the captions as they stand
    QList<BarisStrukRetur> baris;
    QString nilai;  // the return value
    QString tunai;  // the cash part
    QString faktur; // the invoice number, printed in the print line
    QString operatorNama;
    // The header and footer lines of the settings row 'Header' (Nilai01..03, Nilai11..13); nullopt
    // when there is no such row, and then no line is printed for them.
    std::optional<QStringList> header, footer;
};

// Reads the settings row 'Header' into d.header and d.footer.
void BacaHeaderStruk(DataStrukRetur& d);

// Lays the receipt out on p (font, columns, pages, the cutter in the small sizes) without ending it.
void SusunStrukRetur(print::Printer& p, UkuranStruk ukuran, const DataStrukRetur& d);

// Prints one receipt on the receipt printer; a printer that cannot be reached says so once.
void CetakStrukRetur(UkuranStruk ukuran, const DataStrukRetur& d, QWidget* induk);

} // namespace wp
