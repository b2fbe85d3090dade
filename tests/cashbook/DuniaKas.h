// The world of a cash book window test: the master-data world with the cash book windows registered,
// a fixed clock (5 March 2026, 14:15:03), the printouts recorded and the cash drawer on a
// pseudo-terminal. Windows open through the ribbon ids "kas" and "biaya".
//
//   DuniaKas d(jenis);
//   d.kas("K1", d.hari(), "PEMASUKAN", "1500", "0", "Budi");
//   d.masuk();
//   FrmKas* w = d.bukaKas();
#pragma once

#include "support/DuniaMaster.h"

#include "cashbook/DaftarJendelaKas.h"
#include "cashbook/DialogEntriBuku.h"
#include "cashbook/JendelaBuku.h"
#include "platform/print/Tujuan.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "support/PtyUji.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

struct DuniaKas : DuniaMaster {
    explicit DuniaKas(const QString& jenis = QStringLiteral("sqlite")) : DuniaMaster(jenis)
    {
        wp::DaftarJendelaKas();
        wp::sys::aturJam(QDateTime(hari(), QTime(14, 15, 3)));
        rekam = wp::print::aturTujuanUji();
        if (laci.ok()) {
            wp::settings::SaveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"),
                                      QStringLiteral("Port"), laci.pathSlave());
            wp::settings::SaveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"),
                                      QStringLiteral("Kode"), QStringLiteral("27,112,0,25,250"));
        }
    }
    ~DuniaKas()
    {
        wp::ui::tutupSemuaJendela();
        wp::print::aturTujuan(nullptr);
        wp::sys::aturJam(std::nullopt);
    }

    static QDate hari() { return QDate(2026, 3, 5); }

    void baris(const QString& tabel, const QString& faktur, const QDate& tgl, const QString& arah,
               const QString& masuk, const QString& keluar, const QString& op,
               const QString& ket = QStringLiteral("Catatan"),
               const QString& kategori = QStringLiteral("Lain"))
    {
        sisip(tabel, {{"Faktur", faktur},
                      {"Tanggal", tgl},
                      {"PemasukanPengeluaran", arah},
                      {"Pemasukan", masuk},
                      {"Pengeluaran", keluar},
                      {"Operator", op},
                      {"Keterangan", ket},
                      {"Kategori", kategori}});
    }
    void kas(const QString& faktur, const QDate& tgl, const QString& arah, const QString& masuk,
             const QString& keluar, const QString& op, const QString& ket = QStringLiteral("Catatan"))
    {
        baris(QStringLiteral("Kas"), faktur, tgl, arah, masuk, keluar, op, ket);
    }

    wp::FrmKas* bukaKas() { return buka<wp::FrmKas>(QStringLiteral("kas"), QStringLiteral("FrmKas")); }
    wp::CdBiaya* bukaBiaya() { return buka<wp::CdBiaya>(QStringLiteral("biaya"), QStringLiteral("CdBiaya")); }
    template <class T = wp::DialogEntriBuku> T* dialog(const char* nama)
    {
        proses();
        return wp::ui::jendela<T>(QString::fromLatin1(nama));
    }

    static void ketik(QLineEdit* w, const QString& teks)
    {
        w->setFocus();
        w->clear();
        QTest::keyClicks(w, teks);
        proses(2);
    }

    PtyUji laci;
    std::shared_ptr<wp::print::TujuanRekam> rekam;
};
