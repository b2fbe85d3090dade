// The purchases per supplier report.
#include "reports/analysis/EeLaporanBeliPerSuplier.h"

#include "reports/analysis/BlokNilai.h"
#include "reports/analysis/LaporanAnalisis.h"

#include <QComboBox>
#include <QLabel>

namespace wp {

// Sets up the purchases per supplier window and keeps its supplier block in step with the list.
// The constructor fetches the controls the base class made from the report's shape, then adds the
// block's own captions and values. Each fill reads the chosen supplier first and then lets the
// base class load the list.
EeLaporanBeliPerSuplier::EeLaporanBeliPerSuplier(QWidget* parent)
    : JendelaLaporan(LaporanBeliPerSuplier(), CetakanBeliPerSuplier(), parent)
{
    // The indexes follow the order of b.filter in LaporanBeliPerSuplier: 0 is the terms box, 1 the
    // supplier box.
    LblTunaiKredit = labelFilter(0);
    TxtTunaiKredit = filter(0);
    LblOperator = labelFilter(1);
    TxtSuplierKode = filter(1);
    TxtTotalGrandTotal = labelTotal(0);
    // Found by object name, so it must match the caption name given to the total in that shape.
    Label7 = findChild<QLabel*>(QStringLiteral("Label7"));
    // Captions right-aligned at 11385, values from 11565.
    Label4 = analisis::keterangan(this, QStringLiteral("Label4"), QStringLiteral("Kode Suplier"), 10230, 120,
                                  1155);
    Label6 = analisis::keterangan(this, QStringLiteral("Label6"), QStringLiteral("Nama Suplier"), 10155, 480,
                                  1230);
    Label3 = analisis::keterangan(this, QStringLiteral("Label3"), QStringLiteral("Alamat Suplier"), 10080,
                                  840, 1305);
    Label8 = analisis::keterangan(this, QStringLiteral("Label8"), QStringLiteral("Telpon Suplier"), 10065,
                                  1200, 1320);
    TxtSuplierKode2 = analisis::nilai(this, QStringLiteral("TxtSuplierKode2"), 11565, 120);
    TxtSuplierNama = analisis::nilai(this, QStringLiteral("TxtSuplierNama"), 11565, 480);
    TxtSuplierAlamat = analisis::nilai(this, QStringLiteral("TxtSuplierAlamat"), 11565, 840);
    TxtSuplierTelpon = analisis::nilai(this, QStringLiteral("TxtSuplierTelpon"), 11565, 1200);
    // Comes last because IsiLV1 writes through the label pointers set above, which have no initial
    // value.
    muat();
}

void EeLaporanBeliPerSuplier::TampilkanDataSuplierTerpilih()
{
    analisis::tampilkanSuplier(TxtSuplierKode, TxtSuplierKode2, TxtSuplierNama, TxtSuplierAlamat,
                               TxtSuplierTelpon);
}

void EeLaporanBeliPerSuplier::IsiLV1()
{
    TampilkanDataSuplierTerpilih();
    JendelaLaporan::IsiLV1();
}

} // namespace wp
