// The world of a sales window test: the master-data world (temporary program folder and settings,
// a database with the schema on the chosen engine, the main window for the given operator) with the
// sales windows registered, and the cashier opened as the program opens it: the ribbon's "penjualan"
// brings up the sales menu, whose "PENJUALAN (KASIR)" shows the backdrop, which shows the cashier.
//
//   DuniaJual d(jenis);
//   d.barang({{"Kode", "B1"}, {"Nama", "Beras"}, {"HargaJual", "15000"}, {"Jumlah", "10"}});
//   d.masuk();
//   CcJual* k = d.bukaKasir();
//   d.ketik(k->TxtKode, "B1");  d.ketik(k->TxtJumlah, "2");  d.tekan(k->TxtJumlah, Qt::Key_Return);
#pragma once

#include "support/DuniaMaster.h"

#include "sales/CcJual.h"
#include "sales/DaftarJendelaSales.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

struct DuniaJual : DuniaMaster {
    explicit DuniaJual(const QString& jenis = QStringLiteral("sqlite")) : DuniaMaster(jenis) { daftar(); }
    explicit DuniaJual(std::shared_ptr<DatabaseUji> bersama) : DuniaMaster(kosongkan(bersama)) { daftar(); }

    static std::shared_ptr<DatabaseUji> kosongkan(std::shared_ptr<DatabaseUji> db)
    {
        for (const char* tabel : {"FakturPenjualan", "PenjualanGlobal", "PenjualanDetail", "KeluarMasuk", "Kas",
                                  "Piutang", "RatingBarang", "Pengaturan"})
            db->koneksi()->execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabel));
        return db;
    }
    void daftar() { wp::DaftarJendelaSales(); }

    // The sales menu through the ribbon.
    QWidget* bukaMenu() { return buka<QWidget>(QStringLiteral("penjualan"), QStringLiteral("CcJual0")); }

    // The cashier through the menu's first button; the main window is hidden afterwards.
    wp::CcJual* bukaKasir()
    {
        QWidget* menu = wp::ui::jendela(QStringLiteral("CcJual0"));
        if (!menu)
            menu = bukaMenu();
        if (!menu)
            return nullptr;
        auto* cmd = menu->findChild<QPushButton*>(QStringLiteral("CmdJual"));
        if (!cmd)
            return nullptr;
        cmd->click();
        proses();
        return wp::ui::jendela<wp::CcJual>(QStringLiteral("CcJual"));
    }

    // Types the text into a box the way a cashier does: focus, then key by key.
    static void ketik(QLineEdit* w, const QString& teks)
    {
        w->setFocus();
        QTest::keyClicks(w, teks);
        proses(2);
    }
    static void tekan(QWidget* w, Qt::Key tombol, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(w, tombol, m);
        proses(2);
    }
    void pengaturan(const QString& jenis, const QVariantMap& nilai)
    {
        QVariantMap kolom = nilai;
        kolom.insert(QStringLiteral("Jenis"), jenis);
        sisip(QStringLiteral("Pengaturan"), kolom);
    }
    // Every permission of the cashier granted (date, price, invoice discount).
    void izinkanSemua()
    {
        pengaturan(QStringLiteral("RubahTanggalHarga"),
                   {{QStringLiteral("Nilai04"), QStringLiteral("TANGGAL PENJUALAN BISA DIRUBAH")},
                    {QStringLiteral("Nilai05"), QStringLiteral("HARGA PENJUALAN BISA DIRUBAH")},
                    {QStringLiteral("Nilai06"), QStringLiteral("DAPAT MEMBERI DISKON PENJUALAN PERFAKTUR")}});
    }
};
