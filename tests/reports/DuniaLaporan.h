// The world of a report window test: the master-data world (program folder, settings, a database
// with the schema on the chosen engine, the main window) with the report windows registered, a fixed
// clock, and the report windows opened through the registry as the menu opens them.
#pragma once

#include "support/DuniaMaster.h"

#include "platform/system/Sistem.h"
#include "reports/DaftarJendelaLaporan.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include "platform/ui/DaftarLaporan.h"

struct DuniaLaporan : DuniaMaster {
    static inline const QDate kHariIni{2024, 3, 10};

    explicit DuniaLaporan(const QString& jenis = QStringLiteral("sqlite")) : DuniaMaster(jenis)
    {
        wp::sys::aturJam(QDateTime(kHariIni, QTime(12, 0)));
        wp::DaftarJendelaLaporan();
    }
    ~DuniaLaporan() { wp::sys::aturJam(std::nullopt); }

    template <class T> T* bukaLaporan(const QString& nama)
    {
        if (!wp::ui::jendela(QStringLiteral("FrmUtama")))
            masuk(wp::NamaUserAktif);
        wp::ui::beriFokus(nama);
        proses();
        return wp::ui::jendela<T>(nama);
    }

    static void proses(int kali = 5)
    {
        for (int i = 0; i < kali; ++i)
            QCoreApplication::processEvents();
    }
    static void ketik(QComboBox* c, const QString& teks)
    {
        c->setFocus();
        c->lineEdit()->selectAll();
        QTest::keyClicks(c->lineEdit(), teks);
        proses(2);
    }
    static QStringList kolom(const wp::DaftarLaporan* lv, int k)
    {
        QStringList hasil;
        for (int i = 0; i < lv->topLevelItemCount(); ++i)
            hasil << lv->teks(i, k);
        return hasil;
    }
    static QString sel(const wp::DaftarLaporan* lv, int baris, int k) { return lv->teks(baris, k); }

    void jual(const QString& faktur, const QDate& tanggal, const QString& terms, const QString& total,
              const QString& laba = QStringLiteral("0"), const QString& op = QStringLiteral("ani"))
    {
        sisip(QStringLiteral("PenjualanGlobal"), {{"Faktur", faktur},
                                                  {"Tanggal", tanggal},
                                                  {"TunaiKredit", terms},
                                                  {"JatuhTempo", tanggal},
                                                  {"GrandTotal", total},
                                                  {"Laba", laba},
                                                  {"Operator", op}});
    }
};
