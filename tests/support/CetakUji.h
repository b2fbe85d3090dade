// Prints made on the recording page model, and what the print tests read from them.
//
//   const Cetakan c = rekamCetak([&](print::Printer& p) { cetakBuku(p, jenis, isi); });
//   QCOMPARE(c.job, 1);  QCOMPARE(barisBernomor(c.dok, 0, 3).size(), 60);
#pragma once

#include "platform/print/Dokumen.h"
#include "platform/print/Printer.h"
#include "platform/print/Tujuan.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <memory>

// The jobs a print started and the last of them (an empty document when it started none).
struct Cetakan {
    wp::print::Dokumen dok;
    int job = 0;
};

template <class F> Cetakan rekamCetak(F&& cetak)
{
    auto rekam = std::make_shared<wp::print::TujuanRekam>();
    wp::print::Printer p(rekam);
    cetak(p);
    Cetakan c;
    c.job = rekam->dokumen.size();
    if (!rekam->dokumen.isEmpty())
        c.dok = rekam->dokumen.last();
    return c;
}

// The lines of a page whose run at Tab column `kolom` begins with a running number followed by
// `sesudah` (a pattern; by default the end of that run), as Dokumen::baris shows them.
inline QStringList barisBernomor(const wp::print::Dokumen& d, int halaman, int kolom,
                                 const QString& sesudah = QStringLiteral("\\|"))
{
    const QRegularExpression nomor(QStringLiteral("^%1: \\d+ ").arg(kolom) + sesudah);
    QStringList hasil;
    for (const QString& b : d.baris(halaman))
        if (nomor.match(b).hasMatch())
            hasil << b;
    return hasil;
}

// The height of one printed line in the font: a text item stands on line y / tinggiBaris.
inline double tinggiBaris(const QString& font, double ukuran)
{
    wp::print::Printer p(std::make_shared<wp::print::TujuanRekam>());
    p.FontName(font);
    p.FontSize(ukuran);
    return p.TextHeight();
}
