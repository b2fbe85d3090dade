// The stock per supplier report.
#include "reports/analysis/EeLaporanStokPerSuplier.h"

#include "masterdata/TataForm.h"
#include "reports/analysis/BlokNilai.h"
#include "reports/analysis/LaporanAnalisis.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace wp {

// Sets up the stock per supplier window, which has a single filter, the supplier box, and a single
// total. The constructor picks up the controls the base class made from the shape and adds the
// supplier block beside them. Each fill refreshes the block from the supplier's record and then
// loads the list.
EeLaporanStokPerSuplier::EeLaporanStokPerSuplier(QWidget* parent)
    : JendelaLaporan(LaporanStokPerSuplier(), CetakanStokPerSuplier(), parent)
{
    LblOperator = labelFilter(0);
    TxtSuplierKode = filter(0);
    TxtSuplierKode->setFont(tata::sans(12));
    TxtTotalStok = labelTotal(0);
    TxtTotalStok->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    // Each caption's left plus its width gives 6945, as in 5790 + 1155 and 5715 + 1230, which
    // leaves 180 twips before the values at 7125.
    analisis::keterangan(this, QStringLiteral("LblKodeSuplier"), QStringLiteral("Kode Suplier"), 5790, 120,
                         1155);
    analisis::keterangan(this, QStringLiteral("LblNamaSuplier"), QStringLiteral("Nama Suplier"), 5715, 480,
                         1230);
    analisis::keterangan(this, QStringLiteral("LblAlamatSuplier"), QStringLiteral("Alamat Suplier"), 5640,
                         840, 1305);
    analisis::keterangan(this, QStringLiteral("LblTelponSuplier"), QStringLiteral("Telpon Suplier"), 5625,
                         1200, 1320);
    TxtSuplierKode2 = analisis::nilai(this, QStringLiteral("TxtSuplierKode2"), 7125, 120);
    TxtSuplierNama = analisis::nilai(this, QStringLiteral("TxtSuplierNama"), 7125, 480);
    TxtSuplierAlamat = analisis::nilai(this, QStringLiteral("TxtSuplierAlamat"), 7125, 840);
    TxtSuplierTelpon = analisis::nilai(this, QStringLiteral("TxtSuplierTelpon"), 7125, 1200);
    // Comes last, once the label pointers that IsiLV1 writes through are set.
    muat();
}

void EeLaporanStokPerSuplier::TampilkanDataSuplierTerpilih()
{
    analisis::tampilkanSuplier(TxtSuplierKode, TxtSuplierKode2, TxtSuplierNama, TxtSuplierAlamat,
                               TxtSuplierTelpon);
}

void EeLaporanStokPerSuplier::IsiLV1()
{
    TampilkanDataSuplierTerpilih();
    JendelaLaporan::IsiLV1();
}

} // namespace wp
