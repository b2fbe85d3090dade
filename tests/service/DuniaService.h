// The world of a service window test: the master-data world (temporary program folder and settings,
// a database with the schema on the chosen engine, the main window) with the service windows
// registered; the register opens through the ribbon id "service", the others through its tabs.
//
//   DuniaService d(jenis);
//   d.pelanggan({{"Kode", "PLG0000007"}, {"Nama", "Pelanggan Satu"}});
//   CbServiceTerima* t = d.bukaTerima();
//   d.ketik(t->TxtPelangganKode, " PLG0000007");
#pragma once

#include "support/DuniaMaster.h"

#include "platform/print/Tujuan.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Modal.h"
#include "service/CbServiceAmbil.h"
#include "service/CbServiceDaftar.h"
#include "service/CbServiceTerima.h"
#include "service/DaftarJendelaService.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

// Both constructors end in daftar(), so a test starts logged in, with a fixed clock and a recorder
// as printer. One creates its world by engine name, the other takes over a shared database after
// emptying it.
struct DuniaService : DuniaMaster {
    explicit DuniaService(const QString& jenis = QStringLiteral("sqlite")) : DuniaMaster(jenis) { daftar(); }
    // kosongkan() runs before the base class is built, so the world starts on emptied tables. That
    // is also why it is static: no object exists yet.
    explicit DuniaService(std::shared_ptr<DatabaseUji> bersama) : DuniaMaster(kosongkan(bersama))
    {
        daftar();
    }
    ~DuniaService()
    {
        // The print destination and the clock are set outside this object and would carry over
        // into the next test. The base class is destroyed after this.
        wp::print::aturTujuan(nullptr);
        wp::sys::aturJam(std::nullopt);
    }

    static std::shared_ptr<DatabaseUji> kosongkan(std::shared_ptr<DatabaseUji> db)
    {
        // Only these tables are emptied; rows in others, such as customers, stay in a shared
        // database.
        for (const char* tabel : {"Service", "Kas", "Pengaturan"})
            db->koneksi()->execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabel));
        return db;
    }
    void daftar()
    {
        // The windows are registered and the clock is set before the login, so whatever runs from
        // there on sees both. Tests can count on 5 March 2024, 10:00.
        wp::DaftarJendelaService();
        rekam = wp::print::aturTujuanUji();
        wp::sys::aturJam(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
        masuk(QStringLiteral("budi"));
    }

    wp::CbServiceDaftar* bukaDaftar()
    {
        return buka<wp::CbServiceDaftar>(QStringLiteral("service"), QStringLiteral("CbServiceDaftar"));
    }
    wp::CbServiceTerima* bukaTerima()
    {
        // Goes the way a user does: opens the register, clicks, lets the events run, then looks
        // the window up by name. Null if the register did not open.
        wp::CbServiceDaftar* daftar = bukaDaftar();
        if (!daftar)
            return nullptr;
        daftar->CmdTerima->click();
        proses();
        return wp::ui::jendela<wp::CbServiceTerima>(QStringLiteral("CbServiceTerima"));
    }
    wp::CbServiceAmbil* bukaAmbil()
    {
        wp::CbServiceDaftar* daftar = bukaDaftar();
        if (!daftar)
            return nullptr;
        daftar->CmdAmbil->click();
        proses();
        return wp::ui::jendela<wp::CbServiceAmbil>(QStringLiteral("CbServiceAmbil"));
    }

    // An order as the intake stores it.
    void order(const QString& faktur, const QDate& tanggal, const QString& kode, const QString& status,
               const QString& biaya = QStringLiteral("150000"),
               const QString& uangMuka = QStringLiteral("50000"))
    {
        // status fills StatusAmbil; StatusPengerjaan is fixed to "belum". The customer's name and
        // address are the same for every kode. The default amounts leave 100000 to pay.
        sisip(QStringLiteral("Service"), {{"Faktur", faktur},
                                          {"Tanggal", tanggal},
                                          {"PelangganKode", kode},
                                          {"PelangganNama", QStringLiteral("Pelanggan Satu")},
                                          {"PelangganAlamat", QStringLiteral("Jl. Mawar 1")},
                                          {"PelangganTelpon", QStringLiteral("0812")},
                                          {"Deskripsi", QStringLiteral("Laptop mati total")},
                                          {"Biaya", biaya},
                                          {"UangMuka", uangMuka},
                                          {"StatusPengerjaan", QStringLiteral("belum")},
                                          {"StatusAmbil", status}});
    }
    void header(const QVariant& h1, const QVariant& h2, const QVariant& h3)
    {
        sisip(QStringLiteral("Pengaturan"),
              {{"Jenis", QStringLiteral("Header")}, {"Nilai01", h1}, {"Nilai02", h2}, {"Nilai03", h3}});
    }
    // A trigger that refuses every new row of a table, on either engine; dropped by lepasTolak.
    void tolakSisip(const QString& tabel)
    {
        // The trigger has one fixed name, so only one table can be blocked at a time.
        wp::db::Koneksi& k = *db.koneksi();
        k.execute(
            k.dialek() == wp::db::Dialek::Sqlite
                ? QStringLiteral(
                      "CREATE TRIGGER gagal_uji BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'uji'); END")
                      .arg(tabel)
                : QStringLiteral("CREATE TRIGGER gagal_uji BEFORE INSERT ON %1 FOR EACH ROW "
                                 "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'uji'")
                      .arg(tabel));
    }
    // Call it before the test ends on a shared database: kosongkan() deletes rows, not triggers.
    // It fails if no trigger exists.
    void lepasTolak() { db.koneksi()->execute(QStringLiteral("DROP TRIGGER gagal_uji")); }

    // Sends key events instead of setting the text, so the field's key handling runs as it does
    // for a user.
    static void ketik(QWidget* w, const QString& teks)
    {
        w->setFocus();
        QTest::keyClicks(w, teks);
        proses(2);
    }

    // Holds what the windows print; set in daftar().
    std::shared_ptr<wp::print::TujuanRekam> rekam;
};
