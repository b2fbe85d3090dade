// The world of a payables and receivables window test: the drawer world (a fixed clock, 15 May 2025,
// 09:05:41, the printouts recorded, the cash drawer on a pseudo-terminal) with the open-items windows
// registered. The lists open through the ribbon ids "hutang" and "piutang".
//
//   DuniaUtang d(jenis);
//   d.hutang("F1", -3, "SUP001", "11000");
//   d.masuk();
//   DdHutang* w = d.bukaHutang();
#pragma once

#include "support/DuniaLaci.h"

#include "debts/DaftarJendelaDebts.h"
#include "debts/DdUtang.h"
#include "debts/DialogBayar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

struct DuniaUtang : DuniaLaci {
    explicit DuniaUtang(const QString& jenis = QStringLiteral("sqlite")) : DuniaLaci(jenis, sekarang())
    {
        wp::DaftarJendelaDebts();
    }

    static QDate hari() { return QDate(2025, 5, 15); }
    static QDateTime sekarang() { return QDateTime(hari(), QTime(9, 5, 41)); }

    // An open payable dated `tanggal` days from today, due `jatuh` days from today.
    void hutang(const QString& faktur, int tanggal, const QString& kode, const QString& jumlah, int jatuh = 7,
                const QString& nama = QStringLiteral("TOKO MAJU"))
    {
        sisip(QStringLiteral("Hutang"), {{"Faktur", faktur},
                                         {"Tanggal", hari().addDays(tanggal)},
                                         {"Tempo", "1 Minggu"},
                                         {"JatuhTempo", hari().addDays(jatuh)},
                                         {"SuplierKode", kode},
                                         {"SuplierNama", nama},
                                         {"HutangAwal", jumlah},
                                         {"Hutang", jumlah},
                                         {"Keterangan", "Pembelian: " + faktur},
                                         {"Operator", "Ani"},
                                         {"Status", "Belum lunas"}});
    }
    void piutang(const QString& faktur, int tanggal, const QString& kode, const QString& jumlah,
                 int jatuh = 7)
    {
        sisip(QStringLiteral("Piutang"), {{"Faktur", faktur},
                                          {"Tanggal", hari().addDays(tanggal)},
                                          {"Tempo", "1 Minggu"},
                                          {"JatuhTempo", hari().addDays(jatuh)},
                                          {"PelangganKode", kode},
                                          {"PelangganNama", "Ani"},
                                          {"PiutangAwal", jumlah},
                                          {"Piutang", jumlah},
                                          {"Keterangan", faktur},
                                          {"Operator", "Ani"},
                                          {"Status", "Belum lunas"}});
    }

    wp::DdHutang* bukaHutang()
    {
        return buka<wp::DdHutang>(QStringLiteral("hutang"), QStringLiteral("DdHutang"));
    }
    wp::DdPiutang* bukaPiutang()
    {
        return buka<wp::DdPiutang>(QStringLiteral("piutang"), QStringLiteral("DdPiutang"));
    }
    // "Bayar" on the list, and the dialog it opened (nullptr when none).
    wp::DialogBayar* bayar(wp::DdUtang* w)
    {
        w->CmdBayar->click();
        proses();
        return wp::ui::jendela<wp::DialogBayar>(w->jenis() == wp::JenisUtang::Hutang
                                                    ? QStringLiteral("DdHutangBayar")
                                                    : QStringLiteral("DdPiutangBayar"));
    }

    QString nilai(const QString& sql)
    {
        const wp::db::Rows r = baca(sql);
        return r.empty() ? QStringLiteral("<tidak ada>") : r.at(0).teks(r.kolom().value(0));
    }
};
