// The report world for the sales analysis windows: the invoice columns the shipped schema lacks can
// be added as the owner may one day add them, and sales headers written with any of their columns.
#pragma once

#include "../DuniaLaporan.h"

#include "platform/print/Printer.h"
#include "platform/print/Tujuan.h"

#include <QVariantMap>

struct DuniaAnalisis : DuniaLaporan {
    using DuniaLaporan::DuniaLaporan;

    // Adds a text column to PenjualanGlobal as a later schema would carry it.
    // A column added by hand; peka gives it a case-sensitive comparison on either engine.
    void tambahKolom(const QString& kolom, bool peka = false)
    {
        const QString tipe = db.sqlite()
                                 ? (peka ? QStringLiteral("TEXT") : QStringLiteral("TEXT COLLATE NOCASE"))
                                 : (peka ? QStringLiteral("VARCHAR(250) COLLATE utf8mb4_bin")
                                         : QStringLiteral("VARCHAR(250)"));
        db.koneksi()->execute(
            QStringLiteral("ALTER TABLE PenjualanGlobal ADD COLUMN %1 %2").arg(kolom, tipe));
    }
    void header(const QString& faktur, const QVariant& tanggal, const QVariantMap& lain = {})
    {
        QVariantMap k = lain;
        k.insert(QStringLiteral("Faktur"), faktur);
        k.insert(QStringLiteral("Tanggal"), tanggal);
        sisip(QStringLiteral("PenjualanGlobal"), k);
    }
};

// The lines of every page of a recorded document, each page's lines in order.
inline QList<QStringList> halamanDari(const wp::print::Dokumen& d)
{
    QList<QStringList> h;
    for (int i = 0; i < d.halaman.size(); ++i)
        h << d.baris(i);
    return h;
}
