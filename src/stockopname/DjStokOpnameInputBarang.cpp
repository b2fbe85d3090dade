// The stock opname item picker.
#include "stockopname/DjStokOpnameInputBarang.h"

#include "platform/ui/DaftarLaporan.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/ui/Twips.h"
#include "stockopname/DjStokOpnameInput.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

QStringList selBarangStokOpname(const db::Baris& b)
{
    auto teks = [&b](const char* kolom) { return b.teks(QString::fromLatin1(kolom)).trimmed(); };
    const QString harga = b.isNull(QStringLiteral("HargaBeli"))
                              ? QString()
                              : convert::formatRibuan(convert::Val(b.teks(QStringLiteral("HargaBeli"))));
    const QString jumlah =
        b.isNull(QStringLiteral("Jumlah"))
            ? QString()
            : convert::teksAngka(convert::Round(convert::Val(b.teks(QStringLiteral("Jumlah")))));
    return {teks("Kode"), teks("Nama"), teks("Kategori"), harga, jumlah};
}

DjStokOpnameInputBarang::DjStokOpnameInputBarang(QWidget* parent)
    : PemilihJual(QStringLiteral("DjStokOpnameInputBarang"), 11940, 5055, QStringLiteral("DjStokOpnameInput"),
                  QString(), parent)
{
    tataLebar();

    Header();
    muat();
}

void DjStokOpnameInputBarang::Header()
{
    aturKolom({{QStringLiteral("NO"), 0},
               {QStringLiteral("Kode"), 2000},
               {QStringLiteral("Nama"), 4000},
               {QStringLiteral("Kategori"), 2200},
               {QStringLiteral("HargaBeli"), 1600},
               {QStringLiteral("Jumlah"), 1400}});
}

namespace {

// The columns the cells read: the rows and their order are those of every column (no index holds them).
const QString kKolom = QStringLiteral("Kode, Nama, Kategori, HargaBeli, Jumlah");

} // namespace

void DjStokOpnameInputBarang::IsiLV1()
{
    isiBarang(kKolom, selBarangStokOpname, false);
}

void DjStokOpnameInputBarang::LakukanPencarian()
{
    isiBarang(kKolom, selBarangStokOpname, true);
    LV1->setFocus();
}

void DjStokOpnameInputBarang::pilih()
{
    QString kode;
    kodeTerpilih(kode); // no row: the dialog's code is emptied and its item fields with it
    if (auto* d = qobject_cast<DjStokOpnameInput*>(pemilik())) {
        // Enabled first, so that it can take the focus; the empty write makes the second a change
        // even for the code already there, which shows the item afresh and empties a typed count.
        d->setEnabled(true);
        d->TxtKode->setText(QString());
        d->TxtKode->setText(kode);
        d->TampilkanDataBarang();
    }
    tutup();
}

} // namespace wp
