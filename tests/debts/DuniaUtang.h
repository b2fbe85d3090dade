// The world of a payables and receivables window test: the master-data world with the open-items
// windows registered, a fixed clock (15 May 2025, 09:05:41), the printouts recorded and the cash
// drawer on a pseudo-terminal. The lists open through the ribbon ids "hutang" and "piutang".
//
//   DuniaUtang d(jenis);
//   d.hutang("F1", -3, "SUP001", "11000");
//   d.masuk();
//   DdHutang* w = d.bukaHutang();
#pragma once

#include "support/DuniaMaster.h"

#include "debts/DaftarJendelaDebts.h"
#include "debts/DdUtang.h"
#include "debts/DialogBayar.h"
#include "platform/print/Tujuan.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "support/PtyUji.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

struct DuniaUtang : DuniaMaster {
    explicit DuniaUtang(const QString& jenis = QStringLiteral("sqlite")) : DuniaMaster(jenis)
    {
        wp::DaftarJendelaDebts();
        wp::sys::aturJam(sekarang());
        rekam = wp::print::aturTujuanUji();
        if (laci.ok()) {
            wp::settings::SaveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"),
                                      QStringLiteral("Port"), laci.pathSlave());
            wp::settings::SaveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"),
                                      QStringLiteral("Kode"), QStringLiteral("27,112,0,25,250"));
        }
    }
    ~DuniaUtang()
    {
        wp::ui::tutupSemuaJendela();
        wp::print::aturTujuan(nullptr);
        wp::sys::aturJam(std::nullopt);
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

    static void ketik(QLineEdit* w, const QString& teks)
    {
        w->setFocus();
        w->clear();
        QTest::keyClicks(w, teks);
        proses(2);
    }
    QString nilai(const QString& sql)
    {
        const wp::db::Rows r = baca(sql);
        return r.empty() ? QStringLiteral("<tidak ada>") : r.at(0).teks(r.kolom().value(0));
    }

    PtyUji laci;
    std::shared_ptr<wp::print::TujuanRekam> rekam;
};
