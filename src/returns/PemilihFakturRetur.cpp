// The invoice picker of the return windows.
#include "returns/PemilihFakturRetur.h"

#include "platform/ui/DaftarLaporan.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/ui/Twips.h"
#include "startup/Global.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

namespace {

// The regional short date of a date-time, its time only when one is stored; put together directly
// for a plain date, as every row of a year of invoices is one.
QString tanggalPemilih(const QDateTime& w)
{
    // Midnight counts as no time stored, so an invoice saved at exactly 00:00:00 shows its date
    // alone.
    if (w.time() != QTime(0, 0))
        return convert::formatTanggal(w, QStringLiteral("M/d/yyyy h:nn:ss AM/PM"));
    // Month and day get no leading zero, as in the M/d/yyyy pattern above: 5 March 2024 gives
    // 3/5/2024.
    const QDate t = w.date();
    return QString::number(t.month()) + QLatin1Char('/') + QString::number(t.day()) + QLatin1Char('/') +
           QString::number(t.year());
}

// The columns of the picker's cells in a result, looked up once per fill.
struct KolomPemilih {
    int faktur, tanggal, kode, nama, terms;
    KolomPemilih(const JenisRetur& j, const db::Rows& r)
        : faktur(r.indexKolom(QStringLiteral("Faktur"))), tanggal(r.indexKolom(QStringLiteral("Tanggal"))),
          kode(r.indexKolom(j.kolomPihakKode)), nama(r.indexKolom(j.kolomPihakNama)),
          terms(r.indexKolom(QStringLiteral("TunaiKredit")))
    {
    }
};

// A column absent from the result (index below zero) and a NULL both become an empty cell, so the
// row keeps its number of cells.
QString teksSel(const db::Baris& b, int i)
{
    if (i < 0)
        return QString();
    const QVariant v = b.nilai(i);
    return db::adalahNull(v) ? QString() : v.toString();
}

// The five cells must stay in the order of the columns Header sets after NO.
QStringList selCepat(const KolomPemilih& k, const db::Baris& b)
{
    QString tanggal;
    // The date is taken in three steps: a real date-time as it is, another type if waktu can read
    // it as a valid date, and otherwise the stored text unchanged. A missing column or a NULL
    // skips them all and leaves the cell empty.
    if (const QVariant t = k.tanggal < 0 ? QVariant() : b.nilai(k.tanggal); !db::adalahNull(t)) {
        if (t.typeId() == QMetaType::QDateTime)
            tanggal = tanggalPemilih(t.toDateTime());
        else if (const QDateTime w = b.waktu(QStringLiteral("Tanggal")); w.isValid())
            tanggal = tanggalPemilih(w);
        else
            tanggal = b.teks(QStringLiteral("Tanggal"));
    }
    return {teksSel(b, k.faktur), tanggal, teksSel(b, k.kode), teksSel(b, k.nama), teksSel(b, k.terms)};
}

} // namespace

QStringList selFakturPemilih(const JenisRetur& jenis, const db::Baris& b)
{
    // Wraps the one row in a result of its own with just the five columns, so that a single row
    // goes through the same code as a whole list.
    db::Rows satu(QStringList{QStringLiteral("Faktur"), QStringLiteral("Tanggal"), jenis.kolomPihakKode,
                              jenis.kolomPihakNama, QStringLiteral("TunaiKredit")},
                  {QVariantList{b.nilai(QStringLiteral("Faktur")), b.nilai(QStringLiteral("Tanggal")),
                                b.nilai(jenis.kolomPihakKode), b.nilai(jenis.kolomPihakNama),
                                b.nilai(QStringLiteral("TunaiKredit"))}});
    return selCepat(KolomPemilih(jenis, satu), satu[0]);
}

PemilihFakturRetur::PemilihFakturRetur(const JenisRetur& jenis, const QString& nama, const QString& pemilik,
                                       QWidget* parent)
    : PemilihJual(nama, 11940, 5055, pemilik, QString(), parent), jenis_(jenis)
{
    // The columns are set up before the load. Header needs jenis_, which is bound only after the
    // base constructor has finished, so these calls belong in this body.
    tataLebar();
    Header();
    muat();
}

void PemilihFakturRetur::Header()
{
    // NO has width 0 and is hidden; the party columns take the database column names as their
    // captions.
    aturKolom({{QStringLiteral("NO"), 0},
               {QStringLiteral("Faktur"), 2000},
               {QStringLiteral("Tanggal"), 2000},
               {jenis_.kolomPihakKode, 2000},
               {jenis_.kolomPihakNama, 3000},
               {QStringLiteral("T/K"), 2000}});
}

void PemilihFakturRetur::IsiLV1()
{
    // A query that cannot run leaves the list empty and says so once (the pickers' shared read).
    isiTabel(jenis_.tabelFaktur, kolom(), sel());
}

void PemilihFakturRetur::LakukanPencarian()
{
    const QString cari = TxtCari->text();
    // Tanggal is shown but not searched. The search text is passed as a pointer to a local, valid
    // only during this call.
    isiTabel(jenis_.tabelFaktur, kolom(), sel(),
             {QStringLiteral("Faktur"), jenis_.kolomPihakKode, jenis_.kolomPihakNama,
              QStringLiteral("TunaiKredit")},
             &cari);
    LV1->setFocus();
}

QString PemilihFakturRetur::kolom() const
{
    // Every column that selFakturPemilih reads must be listed here. The two inserted names come
    // from the constant parameter set, not from typed text.
    return QStringLiteral("Faktur, Tanggal, %1, %2, TunaiKredit")
        .arg(jenis_.kolomPihakKode, jenis_.kolomPihakNama);
}

PemilihJual::BuatSel PemilihFakturRetur::sel() const
{
    // The capture binds to the parameter set itself and not to this window, so the function does
    // not depend on the picker staying open.
    return [&jenis = jenis_](const db::Baris& b) { return selFakturPemilih(jenis, b); };
}

void PemilihFakturRetur::pilih()
{
    QString faktur;
    const bool ada = kodeTerpilih(faktur);
    // The owner is enabled again even when nothing was picked, or it would stay locked once the
    // picker closes.
    if (QWidget* w = pemilik()) {
        w->setEnabled(true);
        if (auto* kotak = w->findChild<QLineEdit*>(QStringLiteral("TxtFaktur"))) {
            // Without a pick the box stays empty, so a number that stood there before is dropped.
            kotak->setText(QString());
            if (ada)
                kotak->setText(faktur);
        }
    }
    tutup();
}

// The second name must match the return window's registry name, through which the pick finds its
// owner.
CcReturJualBarang::CcReturJualBarang(QWidget* parent)
    : PemilihFakturRetur(ReturJual(), QStringLiteral("CcReturJualBarang"), QStringLiteral("CcReturJual"),
                         parent)
{
}

BbReturBeliBarang::BbReturBeliBarang(QWidget* parent)
    : PemilihFakturRetur(ReturBeli(), QStringLiteral("BbReturBeliBarang"), QStringLiteral("BbReturBeli"),
                         parent)
{
}

} // namespace wp
