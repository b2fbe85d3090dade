// The master-data world of a window that prints a receipt and opens the cash drawer: a fixed clock,
// the printouts recorded and, when a pseudo-terminal opens, the drawer on it with its kick code.
// The cash book and the open-items worlds build on it with their windows and rows.
#pragma once

#include "support/DuniaMaster.h"
#include "support/PtyUji.h"

#include "platform/print/Tujuan.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"

#include <QDateTime>
#include <QLineEdit>
#include <QTest>

#include <memory>

struct DuniaLaci : DuniaMaster {
    DuniaLaci(const QString& jenis, const QDateTime& jam) : DuniaMaster(jenis)
    {
        wp::sys::aturJam(jam);
        rekam = wp::print::aturTujuanUji();
        if (laci.ok()) {
            wp::settings::SaveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"),
                                      QStringLiteral("Port"), laci.pathSlave());
            wp::settings::SaveSetting(QStringLiteral("CashDrawer"), QStringLiteral("CashDrawer"),
                                      QStringLiteral("Kode"), QStringLiteral("27,112,0,25,250"));
        }
    }
    ~DuniaLaci()
    {
        wp::ui::tutupSemuaJendela();
        wp::print::aturTujuan(nullptr);
        wp::sys::aturJam(std::nullopt);
    }

    // Types the text into an emptied box key by key.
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
