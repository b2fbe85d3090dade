// The world of a cash book window test: the drawer world (a fixed clock, 5 March 2026, 14:15:03, the
// printouts recorded, the cash drawer on a pseudo-terminal) with the cash book windows registered.
// Windows open through the ribbon ids "kas" and "biaya".
//
//   DuniaKas d(jenis);
//   d.kas("K1", d.hari(), "PEMASUKAN", "1500", "0", "Budi");
//   d.masuk();
//   FrmKas* w = d.bukaKas();
#pragma once

#include "support/DuniaLaci.h"

#include "cashbook/DaftarJendelaKas.h"
#include "cashbook/DialogEntriBuku.h"
#include "cashbook/JendelaBuku.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

struct DuniaKas : DuniaLaci {
    explicit DuniaKas(const QString& jenis = QStringLiteral("sqlite"))
        : DuniaLaci(jenis, QDateTime(hari(), QTime(14, 15, 3)))
    {
        wp::DaftarJendelaKas();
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
};
