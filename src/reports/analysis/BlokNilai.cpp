// The looked-up blocks of the analysis windows.
#include "reports/analysis/BlokNilai.h"

#include "masterdata/TataForm.h"
#include "platform/ui/Twips.h"
#include "reports/Laporan.h"
#include "documents/KontrolTabel.h"
#include "startup/Global.h"

#include <QComboBox>
#include <QLabel>

namespace wp::analisis {

// Creates and fills the caption and value labels that report windows place beside their filters.
// Captions get a fixed width, while values are fitted to their text when made and again after each
// write.
QLabel* keterangan(QWidget* induk, const QString& nama, const QString& teks, int kiri, int atas, int lebar)
{
    QLabel* l = tabel::labelBiru(induk, nama, teks, kiri, atas);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The text's right edge lands at kiri + lebar, such as 10230 + 1155 = 11385 twips, so captions
    // of different lengths line up.
    l->resize(ui::twip(lebar), l->height());
    return l;
}

QLabel* nilai(QWidget* induk, const QString& nama, int kiri, int atas)
{
    QLabel* l = tabel::labelBiru(induk, nama, QStringLiteral("--"), kiri, atas);
    l->setFont(tata::sans(9.75, true));
    // Sized again because the bold font changes the room the text needs.
    l->adjustSize();
    return l;
}

void tulis(QLabel* l, const QString& teks)
{
    l->setText(teks);
    l->adjustSize();
}

void tampilkanSuplier(const QComboBox* kode, QLabel* kode2, QLabel* nama, QLabel* alamat, QLabel* telpon)
{
    // Stays empty when the read worked but found no supplier; a failed read never gets past the
    // catch.
    std::optional<DataPihak> d;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        d = BacaPihak(*k, QStringLiteral("MASTERSUPLIER"), kode->currentText());
    } catch (const std::exception&) {
        return; // the list's own read says what failed
    }
    tulis(kode2, d ? d->kode : kode->currentText());
    tulis(nama, d ? d->nama : QString());
    tulis(alamat, d ? d->alamat : QString());
    tulis(telpon, d ? d->telpon : QString());
}

} // namespace wp::analisis
