// The world of a stock opname window test: the master-data world with the stock opname windows
// registered, the clock fixed on 5 March 2026, item BRG0001 (PCS, stock 10, cost 12500), and the
// stock opname window given the focus as the back office gives it.
#pragma once

#include "support/DuniaMaster.h"

#include "platform/system/Sistem.h"
#include "stockopname/DaftarJendelaStokOpname.h"
#include "stockopname/DjStokOpname.h"
#include "stockopname/DjStokOpnameHapus.h"
#include "stockopname/DjStokOpnameInput.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

// Record ids are written by hand in the tests as day, month, year and item code, so this date with
// BRG0001 gives 05032026BRG0001. Changing the date means changing those literals too.
inline const QDate kHariOpname(2026, 3, 5);

// Tests call buka() first and pass the window it returns to tambah(), hitung() or pilihId(). Those
// work through the widgets, while record(), stok() and jumlahRecord() go straight to the database,
// so what a window stored can be checked without trusting what it shows.
struct DuniaStokOpname : DuniaMaster {
    explicit DuniaStokOpname(const QString& jenis = QStringLiteral("sqlite")) : DuniaMaster(jenis)
    {
        wp::sys::aturJam(QDateTime(kHariOpname, QTime(10, 0)));
        wp::DaftarJendelaStokOpname();
        barang({{"Kode", "BRG0001"},
                {"Nama", "Beras"},
                {"Satuan", "PCS"},
                {"HargaBeli", "12500"},
                {"Jumlah", "10"}});
    }
    ~DuniaStokOpname() { wp::sys::aturJam(std::nullopt); }

    // Sends key presses, so the handlers that run on typing take part. The keys add to the text
    // already there, so clear a filled field first.
    static void ketik(QWidget* w, const QString& teks)
    {
        w->setFocus();
        QTest::keyClicks(w, teks);
        proses(2);
    }

    wp::DjStokOpname* buka()
    {
        // The login takes the name as it is now, so a test that needs a certain operator sets
        // NamaUserAktif before buka().
        masuk(wp::NamaUserAktif);
        wp::ui::beriFokus(QStringLiteral("DjStokOpname"));
        proses();
        return wp::ui::jendela<wp::DjStokOpname>(QStringLiteral("DjStokOpname"));
    }
    wp::DjStokOpnameInput* tambah(wp::DjStokOpname* w)
    {
        w->findChild<QPushButton*>(QStringLiteral("CmdTambah"))->click();
        proses();
        return wp::ui::jendela<wp::DjStokOpnameInput>(QStringLiteral("DjStokOpnameInput"));
    }
    // A count through the entry dialog: code typed, count typed, reason, "Simpan".
    wp::DjStokOpnameInput* hitung(wp::DjStokOpname* w, const QString& kode, const QString& nyata,
                                  const QString& alasan = QStringLiteral("Rusak"))
    {
        // A successful save destroys this dialog, so use the returned pointer just after a refused
        // one.
        wp::DjStokOpnameInput* d = tambah(w);
        ketik(d->TxtKode, kode);
        ketik(d->TxtStokNyata, nyata);
        d->TxtAlasan->setEditText(alasan);
        // Runs the timer's slot by hand, so that the save does not depend on the timer having
        // fired.
        d->Timer1_Timer();
        d->CmdSimpan->click();
        proses();
        return d;
    }
    QTreeView* daftar(wp::DjStokOpname* w) { return w->findChild<QTreeView*>(QStringLiteral("LV1")); }
    // Selects the count with that id; without one, no row stays selected.
    bool pilihId(wp::DjStokOpname* w, const QString& id)
    {
        const int r = uji::cari(daftar(w), id, 1);
        uji::pilih(daftar(w), r);
        return r >= 0;
    }
    // The stock comes back as stored text, and a missing item gives a marker that cannot be
    // mistaken for an empty stock.
    QString stok(const QString& kode = QStringLiteral("BRG0001"))
    {
        const wp::db::Rows r = baca(QStringLiteral("SELECT Jumlah FROM MASTERBARANG WHERE Kode = ?"), {kode});
        return r.empty() ? QStringLiteral("<tanpa baris>") : r[0].teks(QStringLiteral("Jumlah"));
    }
    void pengaturanHeader()
    {
        sisip(
            QStringLiteral("Pengaturan"),
            {{"Jenis", "Header"}, {"Nilai01", "  TOKO MAJU "}, {"Nilai02", "Jl. Pasar 1"}, {"Nilai03", ""}});
    }
    int jumlahRecord() { return baca(QStringLiteral("SELECT COUNT(*) FROM StokOpname"))[0].nilai(0).toInt(); }
    // Nothing is calculated and the stock does not move: the caller passes figures that agree,
    // such as 7 - 10 = -3 and -3 x 12500 = -37500. Name, unit and price are the same for whatever
    // code is given.
    void record(const QString& id, const QString& kode, const QString& komputer, const QString& nyata,
                const QString& selisih, const QString& total, const QString& alasan, const QDate& tanggal,
                const QString& op = QStringLiteral("budi"))
    {
        sisip(QStringLiteral("StokOpname"), {{"Id", id},
                                             {"Kode", kode},
                                             {"Nama", "Beras"},
                                             {"Satuan", "PCS"},
                                             {"HargaBeli", "12500"},
                                             {"StokKomputer", komputer},
                                             {"StokNyata", nyata},
                                             {"Selisih", selisih},
                                             {"TotalSelisih", total},
                                             {"Alasan", alasan},
                                             {"Tanggal", tanggal},
                                             {"Operator", op}});
    }
};
