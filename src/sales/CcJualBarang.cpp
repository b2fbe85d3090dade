// The cashier's item picker.
#include "sales/CcJualBarang.h"

#include "platform/ui/DaftarLaporan.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/ui/Twips.h"
#include "sales/CcJual.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

QStringList selBarangPemilih(const db::Baris& b)
{
    auto teks = [&b](const char* kolom) { return b.teks(QString::fromLatin1(kolom)).trimmed(); };
    // Prices are grouped with halves away from zero, the stock rounds half to even.
    auto harga = [&b](const char* kolom) {
        const QString k = QString::fromLatin1(kolom);
        return b.isNull(k) ? QString() : convert::formatRibuan(convert::Val(b.teks(k)));
    };
    const QString jumlah = b.isNull(QStringLiteral("Jumlah"))
                               ? QString()
                               : convert::teksAngka(convert::Round(convert::Val(b.teks(QStringLiteral("Jumlah")))));
    return {teks("Kode"), teks("Nama"), teks("Kategori"), harga("HargaJual"), harga("HargaJual2"), jumlah};
}

CcJualBarang::CcJualBarang(QWidget* parent)
    : PemilihJual(QStringLiteral("CcJualBarang"), 11940, 5055, QStringLiteral("CcJual"), QString(), parent)
{
    tataLebar();

    Header();
    muat();
}

void CcJualBarang::Header()
{
    aturKolom({{QStringLiteral("NO"), 0},
               {QStringLiteral("Kode"), 2000},
               {QStringLiteral("Nama"), 3500},
               {QStringLiteral("Kategori"), 2000},
               {QStringLiteral("H.Ecer"), 1200},
               {QStringLiteral("H.Grosir"), 1200},
               {QStringLiteral("Jumlah"), 1200}});
}

namespace {

// The columns the cells read: the rows and their order are those of every column (no index holds them).
const QString kKolom = QStringLiteral("Kode, Nama, Kategori, HargaJual, HargaJual2, Jumlah");

} // namespace

void CcJualBarang::IsiLV1()
{
    isiBarang(kKolom, selBarangPemilih, false);
}

void CcJualBarang::LakukanPencarian()
{
    isiBarang(kKolom, selBarangPemilih, true);
    LV1->setFocus();
}

void CcJualBarang::pilih()
{
    QString kode;
    kodeTerpilih(kode);  // no row: the cashier's code is emptied and its entry line cleared
    if (CcJual* k = pemilik<CcJual>()) {
        k->setEnabled(true);
        // The empty write first makes the second one a change even for the code already there.
        k->TxtKode->setText(QString());
        k->TxtKode->setText(kode);
        k->TampilkanDataBarang();
    }
    tutup();
}

}  // namespace wp
