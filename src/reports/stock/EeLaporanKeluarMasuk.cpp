// The stock movement report.
#include "reports/stock/EeLaporanKeluarMasuk.h"

#include "masterdata/TataForm.h"
#include "platform/ui/Twips.h"
#include "reports/stock/LaporanStok.h"
#include "documents/KontrolTabel.h"
#include "startup/Global.h"

#include <QComboBox>
#include <QLabel>

namespace wp {

// The constructor takes the shape's controls by position and adds three labels for the item in the
// code filter. A reload through IsiLV1 looks that item up first and then runs the base class's
// reload. The two print slots pass a layout for one direction, while the layout given to the base
// covers both.
EeLaporanKeluarMasuk::EeLaporanKeluarMasuk(QWidget* parent)
    : JendelaLaporan(LaporanKeluarMasuk(), CetakanKeluarMasuk(ArahCetak::Semua), parent)
{
    TxtKeluarMasuk = filter(0);
    TxtOperator = filter(1);
    TxtBarangKode = filter(2);
    TxtMasuk = labelTotal(0);
    TxtKeluar = labelTotal(1);
    CmdCetakMasuk = tombol(QStringLiteral("CmdCetakMasuk"));
    CmdCetakKeluar = tombol(QStringLiteral("CmdCetakKeluar"));
    // The item named by the code filter, on one line above the filters.
    const QList<QPair<const char*, int>> label{
        {"TxtBarangKode2", 4800}, {"TxtBarangNama", 6600}, {"TxtBarangKategori", 10320}};
    QList<QLabel*> l;
    for (const auto& [nama, kiri] : label) {
        auto* x = new QLabel(QStringLiteral("--"), this);
        x->setObjectName(QString::fromLatin1(nama));
        x->setFont(tata::sans(9.75, true));
        x->setStyleSheet(QStringLiteral("background: transparent;"));
        x->adjustSize();
        x->move(ui::twip(kiri), ui::twip(720));
        l << x;
    }
    TxtBarangKode2 = l[0];
    TxtBarangNama = l[1];
    TxtBarangKategori = l[2];
    // Comes after the labels are assigned: IsiLV1 writes to them, and a reload before this point
    // would use unset pointers.
    muat();
}

void EeLaporanKeluarMasuk::TampilkanDataPelangganTerpilih()
{
    std::optional<BarangTerpilih> b;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        b = BacaBarangTerpilih(*k, TxtBarangKode->currentText());
    } catch (const std::exception&) {
        // The labels keep what they showed; the list's own read says what failed.
        return;
    }
    auto tulis = [](QLabel* l, const QString& t) {
        l->setText(t);
        // The labels are placed by move(), so each is resized to its new text; a longer name would
        // otherwise be cut at the old width.
        l->adjustSize();
    };
    // When no item has the code, all three labels are blanked.
    tulis(TxtBarangKode2, b ? b->kode : QString());
    tulis(TxtBarangNama, b ? b->nama : QString());
    tulis(TxtBarangKategori, b ? b->kategori : QString());
}

void EeLaporanKeluarMasuk::IsiLV1()
{
    TampilkanDataPelangganTerpilih();
    JendelaLaporan::IsiLV1();
}

void EeLaporanKeluarMasuk::CmdCetakMasuk_Click()
{
    cetakDengan(CetakanKeluarMasuk(ArahCetak::Masuk));
}

void EeLaporanKeluarMasuk::CmdCetakKeluar_Click()
{
    cetakDengan(CetakanKeluarMasuk(ArahCetak::Keluar));
}

} // namespace wp
