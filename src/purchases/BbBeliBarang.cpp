#include "purchases/BbBeliBarang.h"

#include "platform/ui/DaftarLaporan.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/ui/Twips.h"
#include "purchases/BbBeli.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

using ui::letakkan;

namespace {

const QString kPembelian = QStringLiteral("BbBeli");
// The columns the item cells read: the rows and their order are those of every column (no index holds
// them).
const QString kKolomBarang = QStringLiteral("Kode, Nama, Kategori, Jumlah");

// Cells as stored (a NULL leaves its cell empty); the stock read as a number, rounded half to even.
QStringList selBarang(const db::Baris& b)
{
    return {b.teks(QStringLiteral("Kode")), b.teks(QStringLiteral("Nama")),
            b.teks(QStringLiteral("Kategori")),
            convert::teksAngka(convert::Round(convert::Val(b.teks(QStringLiteral("Jumlah")))))};
}

QStringList selSuplier(const db::Baris& b)
{
    return {b.teks(QStringLiteral("Kode")), b.teks(QStringLiteral("Nama")), b.teks(QStringLiteral("Alamat"))};
}

void labelCari(QWidget* w, int kiri, int atas)
{
    QLabel* l = tata::label(w, "Label1", QStringLiteral("Cari"), kiri, atas, 615, 375);
    l->setFont(tata::sans(12, true));
}

} // namespace

BbBeliBarang::BbBeliBarang(QWidget* parent)
    : PemilihJual(QStringLiteral("BbBeliBarang"), 11940, 5055, kPembelian, QString(), parent)
{
    setWindowTitle(QStringLiteral("PILIH BARANG YANG DIBELI"));
    letakkan(LV1, 120, 120, 11655, 4335);
    labelCari(this, 120, 4080);
    tata::label(this, "Label2", QStringLiteral("Masukkan kata kunci pencarian lalu tekan [ENTER]"), 120, 4680,
                3975, 255)
        ->setFont(tata::sans(8.25));
    letakkan(TxtCari, 4080, 4560, 3015, 420);
    letakkan(CmdPilih, 7920, 4560, 2415, 375);
    letakkan(CmdKeluar, 10560, 4560, 1215, 375);
    aturKolom({{QStringLiteral("NO"), 0},
               {QStringLiteral("Kode"), 2000},
               {QStringLiteral("Nama"), 3500},
               {QStringLiteral("Kategori"), 2000},
               {QStringLiteral("Sisa Stok"), 1500}});
    LV1->aturRata(4, Qt::AlignRight | Qt::AlignVCenter);
    muat();
}

void BbBeliBarang::IsiLV1()
{
    isiBarang(kKolomBarang, selBarang, false);
}

void BbBeliBarang::LakukanPencarian()
{
    isiBarang(kKolomBarang, selBarang, true);
    LV1->setFocus();
}

void BbBeliBarang::pilih()
{
    QString kode;
    kodeTerpilih(kode); // no row: the code is emptied and the entry line cleared
    if (auto* b = pemilik<BbBeli>()) {
        b->setEnabled(true);
        // The empty write first makes the second one a change even for the code already there.
        b->TxtKode->setText(QString());
        b->TxtKode->setText(kode);
        b->TampilkanDataBarang();
    }
    tutup();
}

BbBeliSuplier::BbBeliSuplier(QWidget* parent)
    : PemilihJual(QStringLiteral("BbBeliSuplier"), 8520, 4575, kPembelian, QString(), parent)
{
    letakkan(LV1, 120, 120, 8175, 3855);
    labelCari(this, 120, 4080);
    letakkan(TxtCari, 720, 4080, 3735, 420);
    letakkan(CmdPilih, 4560, 4080, 2415, 375);
    letakkan(CmdKeluar, 7200, 4080, 1215, 375);
    aturKolom({{QStringLiteral("No"), 0},
               {QStringLiteral("Kode"), 1600},
               {QStringLiteral("Nama "), 2500},
               {QStringLiteral("Alamat"), 3500}});
    aturEnterMemilih(false);
    muat();
}

void BbBeliSuplier::IsiLV1()
{
    isiTabel(QStringLiteral("MASTERSUPLIER"), QStringLiteral("*"), selSuplier);
}

void BbBeliSuplier::LakukanPencarian()
{
    // The focus stays in the search box.
    const QString cari = TxtCari->text();
    isiTabel(QStringLiteral("MASTERSUPLIER"), QStringLiteral("*"), selSuplier,
             {QStringLiteral("Kode"), QStringLiteral("Nama")}, &cari);
}

void BbBeliSuplier::pilih()
{
    QString kode;
    if (kodeTerpilih(kode))
        if (auto* b = pemilik<BbBeli>())
            b->TxtSuplierKode->setText(kode);
    tutup();
}

} // namespace wp
