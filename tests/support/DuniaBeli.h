// The world of a purchase window test: the sales world (database on the chosen engine, main window
// for the given operator) with the purchase windows registered, and the purchase window opened as
// the program opens it: the ribbon's "pembelian" brings up BbBeli0, whose "PEMBELIAN (KASIR)" shows
// the backdrop, which shows BbBeli.
#pragma once

#include "support/DuniaJual.h"

#include "purchases/BbBeli.h"
#include "purchases/BbBeli0.h"
#include "purchases/DaftarJendelaPurchases.h"

struct DuniaBeli : DuniaJual {
    explicit DuniaBeli(const QString& jenis = QStringLiteral("sqlite")) : DuniaJual(jenis)
    {
        wp::DaftarJendelaPurchases();
    }

    wp::BbBeli0* bukaMenuBeli()
    {
        return buka<wp::BbBeli0>(QStringLiteral("pembelian"), QStringLiteral("BbBeli0"));
    }

    wp::BbBeli* bukaBeli()
    {
        wp::BbBeli0* m = wp::ui::jendela<wp::BbBeli0>(QStringLiteral("BbBeli0"));
        if (!m)
            m = bukaMenuBeli();
        if (!m)
            return nullptr;
        m->CmdBeli->click();
        proses();
        return wp::ui::jendela<wp::BbBeli>(QStringLiteral("BbBeli"));
    }

    // Every purchase permission granted (date, buy price, invoice discount).
    void izinkanBeli()
    {
        pengaturan(QStringLiteral("RubahTanggalHarga"),
                   {{QStringLiteral("Nilai01"), QStringLiteral("TANGGAL PEMBELIAN BISA DIRUBAH")},
                    {QStringLiteral("Nilai02"), QStringLiteral(" harga pembelian bisa dirubah ")},
                    {QStringLiteral("Nilai03"), QStringLiteral("DAPAT MEMBERI DISKON PEMBELIAN PERFAKTUR")}});
    }

    // One line through the entry row: code, Enter, quantity, Enter (and the price when unlocked).
    static void baris(wp::BbBeli* b, const QString& kode, const QString& jumlah,
                      const QString& harga = QString(), const QString& persen = QString())
    {
        ketik(b->TxtKode, kode);
        tekan(b->TxtKode, Qt::Key_Return);
        ketik(b->TxtJumlah, jumlah);
        if (!persen.isEmpty())
            b->TxtDiskPersen->setText(persen);
        if (!b->TxtHargaBeli->isReadOnly()) {
            tekan(b->TxtJumlah, Qt::Key_Return);
            if (!harga.isNull()) {
                b->TxtHargaBeli->selectAll();
                ketik(b->TxtHargaBeli, harga);
            }
            tekan(b->TxtHargaBeli, Qt::Key_Return);
        } else {
            tekan(b->TxtJumlah, Qt::Key_Return);
        }
    }
};
