// The cashier's customer picker.
#include "sales/CcJualPelanggan.h"

#include "platform/ui/DaftarLaporan.h"
#include "masterdata/TataForm.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

using ui::letakkan;

namespace {

// Cells as stored, blanks kept: the code goes back to the cashier exactly as it stands here.
QStringList selPelangganPemilih(const db::Baris& b)
{
    return {b.teks(QStringLiteral("Kode")), b.teks(QStringLiteral("Nama")), b.teks(QStringLiteral("Alamat"))};
}

}  // namespace

CcJualPelanggan::CcJualPelanggan(QWidget* parent)
    : CcJualPelanggan(QStringLiteral("CcJualPelanggan"), QStringLiteral("CcJual"), parent)
{
}

CcJualPelanggan::CcJualPelanggan(const QString& nama, const QString& pemilik, QWidget* parent)
    : PemilihJual(nama, 8625, 5115, pemilik, QStringLiteral("TxtKode"), parent)
{
    letakkan(LV1, 120, 120, 8295, 4335);
    aturKolom({{QStringLiteral("No"), 0},
               {QStringLiteral("Kode"), 1600},
               {QStringLiteral("Nama "), 2500},
               {QStringLiteral("Alamat"), 3500}});
    QLabel* label = tata::label(this, "Label1", QStringLiteral("Cari"), 120, 4560, 615, 375);
    label->setFont(tata::sans(12, true));
    letakkan(TxtCari, 720, 4560, 3735, 420);
    letakkan(CmdPilih, 4560, 4560, 2415, 375);
    letakkan(CmdKeluar, 7200, 4560, 1215, 375);

    muat();
}

void CcJualPelanggan::IsiLV1()
{
    isiTabel(QStringLiteral("MASTERPELANGGAN"), QStringLiteral("*"), selPelangganPemilih);
}

void CcJualPelanggan::LakukanPencarian()
{
    // The focus stays in the search box; the list is reached with Ctrl+P, Alt+P or the mouse.
    const QString cari = TxtCari->text();
    isiTabel(QStringLiteral("MASTERPELANGGAN"), QStringLiteral("*"), selPelangganPemilih,
             {QStringLiteral("Kode"), QStringLiteral("Nama")}, &cari);
}

void CcJualPelanggan::pilih()
{
    // Only a changed text refreshes the owner's customer display; an empty list writes nothing.
    QString kode;
    if (kodeTerpilih(kode))
        if (QWidget* p = pemilik())
            if (auto* kotak = p->findChild<QLineEdit*>(QStringLiteral("TxtPelangganKode")))
                kotak->setText(kode);
    tutup();
}

}  // namespace wp
