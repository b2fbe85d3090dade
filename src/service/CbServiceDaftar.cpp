// The service register.
#include "service/CbServiceDaftar.h"

#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Twips.h"
#include "service/BacaService.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QTreeWidget>

namespace wp {

CbServiceDaftar::CbServiceDaftar(QWidget* parent)
    : JendelaService(QStringLiteral("CbServiceDaftar"), QStringLiteral("DAFTAR SERVICE"), TabService::Daftar,
                     parent)
{
    LV1 = ui::buatDaftarLaporan(this);
    LV1->move(ui::twip(120), ui::twip(1080));

    aturLatarMuat();
    Header();
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The list reads on the connection as it finds it, and says so when that fails.
    }
    // The list is filled by every activation, the first showing included.
    ui::saatAktif(this, [this] { Form_Activate(); });
}

void CbServiceDaftar::Header()
{
    ui::aturKolomDaftar(LV1, kolomDaftarService());
}

void CbServiceDaftar::Form_Activate()
{
    IsiLV1();
}

void CbServiceDaftar::IsiLV1()
{
    LV1->clear();
    db::Rows rows;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        rows = bacaServiceTerbuka(*k);
    } catch (const std::exception& e) {
        // An empty list must not pass for "no open order"; said once, not at every activation.
        laporanMuat_.gagal(e, this);
        return;
    }
    laporanMuat_.berhasil();
    for (int i = 0; i < rows.size(); ++i) {
        auto* item = new QTreeWidgetItem(LV1);
        item->setText(0, QString::number(i + 1));
        const QStringList sel = selDaftarService(rows.at(i));
        for (int c = 0; c < sel.size(); ++c)
            item->setText(c + 1, sel[c]);
    }
    if (LV1->topLevelItemCount() > 0)
        LV1->setCurrentItem(LV1->topLevelItem(0));
}

void CbServiceDaftar::aturTata(int H, int W)
{
    JendelaService::aturTata(H, W);
    const int tinggi = H - 2400;
    const int lebar = W - 500;
    LV1->resize(lebar >= 0 ? ui::twip(lebar) : LV1->width(), tinggi >= 0 ? ui::twip(tinggi) : LV1->height());
}

} // namespace wp
