// The payables and receivables reports and the instalment histories.
#include "reports/EeLaporanHutang.h"

#include "masterdata/TataForm.h"
#include "platform/ui/Twips.h"
#include "documents/KontrolTabel.h"
#include "startup/Global.h"

#include <QComboBox>
#include <QLabel>

namespace wp {

// Sets up the debt windows and the instalment windows, with the flag piutang choosing between the
// supplier and the customer side. Each constructor hands its descriptions to JendelaLaporan,
// fetches the filters and totals by index, and calls muat last. In the instalment window IsiLV1
// writes the block about the chosen party before the frame loads its list.
EeLaporanHutang::EeLaporanHutang(bool piutang, QWidget* parent)
    : JendelaLaporan(LaporanHutang(piutang), CetakanHutang(piutang), parent)
{
    LblTunaiKredit = labelFilter(0);
    TxtLunasBelumLunas = filter(0);
    TxtAwal = labelTotal(0);
    TxtDibayar = labelTotal(1);
    TxtSisa = labelTotal(2);
    muat();
}

EeLaporanBayarHutang::EeLaporanBayarHutang(bool piutang, QWidget* parent)
    : JendelaLaporan(LaporanBayar(piutang), CetakanBayar(piutang), parent), piutang_(piutang)
{
    const QString P = piutang ? QStringLiteral("Pelanggan") : QStringLiteral("Suplier");
    LblOperator = labelFilter(0);
    TxtKode = filter(0);
    TxtTotalTunai = labelTotal(0);
    const QStringList ket{QStringLiteral("Kode "), QStringLiteral("Nama "), QStringLiteral("Alamat "),
                          QStringLiteral("Telpon ")};
    const QStringList nama{QStringLiteral("Kode2"), QStringLiteral("Nama"), QStringLiteral("Alamat"),
                           QStringLiteral("Telpon")};
    QList<QLabel*> nilai;
    for (int i = 0; i < 4; ++i) {
        // Rows stand 360 twips apart: 120, 480, 840, 1200.
        const int atas = 120 + 360 * i;
        QLabel* k = tabel::labelBiru(this, QStringLiteral("LblBlok%1").arg(i + 1), ket[i] + P, 7200, atas);
        k->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        k->resize(ui::twip(3480), k->height());
        auto* l = new QLabel(QStringLiteral("--"), this);
        // Yields "TxtSuplierKode2" for the first row, or "TxtPelangganKode2" when piutang is set.
        l->setObjectName(QStringLiteral("Txt") + P + nama[i]);
        l->setFont(tata::sans(9.75, true));
        l->setStyleSheet(QStringLiteral("background: transparent;"));
        l->adjustSize();
        l->move(ui::twip(10800), ui::twip(atas));
        nilai << l;
    }
    TxtKode2 = nilai[0];
    TxtNama = nilai[1];
    TxtAlamat = nilai[2];
    TxtTelpon = nilai[3];
    // Comes after the block's labels are assigned, because IsiLV1 writes to them.
    muat();
}

void EeLaporanBayarHutang::TampilkanDataSuplierTerpilih()
{
    std::optional<DataPihak> d;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        d = BacaPihak(*k, piutang_ ? QStringLiteral("MASTERPELANGGAN") : QStringLiteral("MASTERSUPLIER"),
                      TxtKode->currentText());
    } catch (const std::exception&) {
        // The list's own read says what failed.
    }
    auto tulis = [](QLabel* l, const QString& t) {
        l->setText(t);
        l->adjustSize();
    };
    // A code not found and a failed read both leave d empty: the code then shows as typed and the
    // other three labels go blank, so no earlier party's details remain.
    tulis(TxtKode2, d ? d->kode : TxtKode->currentText());
    tulis(TxtNama, d ? d->nama : QString());
    tulis(TxtAlamat, d ? d->alamat : QString());
    tulis(TxtTelpon, d ? d->telpon : QString());
}

void EeLaporanBayarHutang::IsiLV1()
{
    TampilkanDataSuplierTerpilih();
    // The qualified call reaches the frame's version; an unqualified one would call this method
    // again.
    JendelaLaporan::IsiLV1();
}

} // namespace wp
