// The report menu.
#include "reports/EeLaporan.h"

#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MenuTautan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

namespace wp {

namespace {

// Shows the report menu and opens the reports chosen in it. DaftarTautanLaporan holds the links as
// data, and the constructor places them on ten panels by looking up their names. A click hands its
// link to JalankanTautan, which brings the target window forward or closes and reopens it, with or
// without a preset. Windows are known only by their registered names, so the menu needs none of
// the report classes. Positions are in twips and turned into pixels when a widget is placed.
QString L(const char* t)
{
    return QString::fromUtf8(t);
}

// The header strip of a panel: white over its left half, shading to light blue at its right edge.
class StripKepala : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QLinearGradient g(0, 0, width(), 0);
        // Two white stops keep the left half flat; without the one at 0.5 the shading would begin
        // at the left edge. The gradient is built from the current width on each paint, so it
        // follows a resize.
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.5, Qt::white);
        g.setColorAt(1, QColor(209, 219, 248));
        p.fillRect(rect(), g);
    }
};

// Makes a link that presets a combo box. aktif tells whether the user may change the preset
// afterwards, and isi names the target's method that fills the report.
TautanLaporan baru(const char* nama, const char* teks, const char* target, const char* kotak,
                   const char* preset, bool aktif, const char* isi = "IsiLV1")
{
    return {L(nama), L(teks), L(target), UrutanTautan::BaruDenganPreset, L(kotak), L(preset), aktif, L(isi)};
}
// Leaves combo box, preset and fill method empty, so u must be KeDepan or BaruTanpaPreset:
// JalankanTautan returns for both before it needs them.
TautanLaporan lain(const char* nama, const char* teks, const char* target, UrutanTautan u)
{
    return {L(nama), L(teks), L(target), u, QString(), QString(), true, QString()};
}

} // namespace

const QList<TautanLaporan>& DaftarTautanLaporan()
{
    using U = UrutanTautan;
    // Built on the first call and shared from then on. The names are keys and not positions (there
    // is no A12), and a new link shows up only when a panel in the constructor lists its name too.
    static const QList<TautanLaporan> daftar{
        baru("A1", "Laporan Kas (Cash Flow)", "EeLaporanKas", "TxtPemasukanPengeluaran", "SEMUA", true),
        baru("A2", "Laporan Kas Masuk", "EeLaporanKas", "TxtPemasukanPengeluaran", "PEMASUKAN", false),
        baru("A3", "Laporan Kas Keluar", "EeLaporanKas", "TxtPemasukanPengeluaran", "PENGELUARAN", false),
        baru("A4", "Laporan Pembelian", "EeLaporanBeli", "TxtTunaiKredit", "SEMUA", true),
        baru("A5", "Laporan Pembelian TUNAI", "EeLaporanBeli", "TxtTunaiKredit", "TUNAI", false),
        baru("A6", "Laporan Pembelian KREDIT", "EeLaporanBeli", "TxtTunaiKredit", "KREDIT", false),
        baru("A7", "Laporan Penjualan", "EeLaporanJual", "TxtTunaiKredit", "SEMUA", true),
        baru("A8", "Laporan Penjualan TUNAI", "EeLaporanJual", "TxtTunaiKredit", "TUNAI", false),
        baru("A9", "Laporan Penjualan KREDIT", "EeLaporanJual", "TxtTunaiKredit", "KREDIT", false),
        lain("A10", "Laporan Bayar Hutang", "EeLaporanBayarHutang", U::KeDepan),
        lain("A11", "Laporan Bayar Piutang", "EeLaporanBayarPiutang", U::KeDepan),
        baru("A13", "Laporan Hutang", "EeLaporanHutang", "TxtLunasBelumLunas", "SEMUA", true),
        baru("A14", "Laporan Hutang LUNAS", "EeLaporanHutang", "TxtLunasBelumLunas", "LUNAS", false),
        baru("A15", "Laporan Hutang BELUM LUNAS", "EeLaporanHutang", "TxtLunasBelumLunas", "BELUM LUNAS",
             false),
        baru("A16", "Laporan Piutang", "EeLaporanPiutang", "TxtLunasBelumLunas", "SEMUA", true),
        baru("A17", "Laporan Piutang LUNAS", "EeLaporanPiutang", "TxtLunasBelumLunas", "LUNAS", false),
        baru("A18", "Laporan Piutang BELUM LUNAS", "EeLaporanPiutang", "TxtLunasBelumLunas", "BELUM LUNAS",
             false),
        baru("A19", "Laporan Barang Keluar - Masuk", "EeLaporanKeluarMasuk", "TxtKeluarMasuk", "SEMUA", true),
        baru("A20", "Laporan Barang Masuk", "EeLaporanKeluarMasuk", "TxtKeluarMasuk", "MASUK", false),
        baru("A21", "Laporan Barang Keluar", "EeLaporanKeluarMasuk", "TxtKeluarMasuk", "KELUAR", false),
        baru("A22", "Grafik Omzet Penjualan", "EeLaporanGrafik", "TxtJenis", "OMZET PENJUALAN", true,
             "GambarGrafik"),
        baru("A23", "Grafik Laba Penjualan", "EeLaporanGrafik", "TxtJenis", "LABA PENJUALAN", true,
             "GambarGrafik"),
        baru("A24", "Grafik Jumlah Transaksi Penjualan", "EeLaporanGrafik", "TxtJenis",
             "JUMLAH TANSAKSI PENJUALAN", true, "GambarGrafik"),
        lain("A25", "Laporan Data BARANG", "EeLaporanBarang", U::KeDepan),
        lain("A26", "Laporan Rating Barang", "EeLaporanRatingBarang", U::BaruTanpaPreset),
        lain("A27", "Laporan Penjualan Per-Pelanggan", "EeLaporanJualPelanggan", U::BaruTanpaPreset),
        lain("A28", "Laporan Laba Rugi", "EeLaporanLabaRugi", U::KeDepan),
        lain("A29", "Laporan Barang Ekspired", "EeLaporanBarangExpired", U::KeDepan),
        lain("A30", "Laporan Barang Stok Limit", "EeLaporanBarangStokLimit", U::KeDepan),
    };
    return daftar;
}

void JalankanTautan(const TautanLaporan& t)
{
    // An open window is not closed on this path, so the dates and rows the user left in it are not
    // reset by the link.
    if (t.urutan == UrutanTautan::KeDepan) {
        ui::beriFokus(t.target);
        return;
    }
    // Every preset starts from a fresh window with the target's own default dates.
    if (ui::termuat(t.target))
        ui::tutupJendela(t.target);
    if (t.urutan == UrutanTautan::BaruTanpaPreset) {
        ui::beriFokus(t.target);
        return;
    }
    QWidget* w = ui::beriFokus(t.target);
    if (!w)
        return; // a report not built yet opens nothing
    // The preset goes in before the fill below, which can then select by it. For "Laporan
    // Pembelian TUNAI" the box is also locked, so the list keeps matching the link's caption;
    // "SEMUA" leaves it open. setEditText has an effect only on an editable combo box. If the
    // target has no box of this name, the fill runs with the window's own values.
    if (auto* kotak = w->findChild<QComboBox*>(t.kotak)) {
        kotak->setEditText(t.preset);
        kotak->setEnabled(t.aktif);
    }
    // The fill method is called by name, so it must be a slot or Q_INVOKABLE in the target, and a
    // renamed method is not caught by the compiler. The direct connection finishes the fill before
    // the focus call that follows.
    QMetaObject::invokeMethod(w, t.isi.toLatin1().constData(), Qt::DirectConnection);
    ui::beriFokus(t.target);
}

EeLaporan::EeLaporan(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EeLaporan"));
    setWindowTitle(QStringLiteral("LAPORAN"));

    Label7 = new QLabel(QStringLiteral("LAPORAN"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont fJudul(QStringLiteral("Arial Black"));
    fJudul.setPointSizeF(26.25);
    Label7->setFont(fJudul);
    Label7->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    Label7->adjustSize();
    Label7->move(ui::twip(120), 0);

    // Must exist before the panels are built, as it creates their link labels.
    tautan = new ui::MenuTautan(this);

    // Panel number, grid column and row, caption label, caption, links.
    struct Grup {
        int frame, kolom, baris;
        const char* namaLabel;
        const char* judul;
        QStringList tautan;
    };
    // Panel numbers do not follow the places on screen: the top left panel is number 3. Columns
    // and rows count from 1, so {5, 3, 1} stands at 7080 across and 720 down.
    const QList<Grup> grup{
        {3, 1, 1, "Label3", "Laporan Pembelian", {"A4", "A5", "A6"}},
        {2, 2, 1, "Label2", "Laporan Penjualan", {"A7", "A8", "A9"}},
        {5, 3, 1, "Label5", "Grafik", {"A22", "A23", "A24"}},
        {10, 4, 1, "Label9", "Laporan Data Master", {"A25", "A29", "A30"}},
        {7, 1, 2, "Label8", "Laporan Hutang", {"A13", "A14", "A15"}},
        {8, 2, 2, "Label15", "Laporan Piutang", {"A16", "A17", "A18"}},
        {9, 3, 2, "Label16", "Laporan Bayar", {"A10", "A11"}},
        {4, 4, 2, "Label4", "Laporan KAS", {"A1", "A2", "A3"}},
        {6, 1, 3, "Label6", "Laporan In Out", {"A19", "A20", "A21"}},
        {1, 2, 3, "Label1", "Laporan Lainya", {"A26", "A27", "A28"}},
    };
    // Columns are 3480 twips apart and rows 1800; with panels of 3375 by 1695 that leaves a gap of
    // 105 both ways.
    const int kiri[] = {120, 3600, 7080, 10560};
    const int atas[] = {720, 2520, 4320};
    // Sized before the loop because the panels are stored by number and not in the order they are
    // made; the numbers in grup must stay within 1 to 10.
    Frame.resize(10);
    for (const Grup& g : grup) {
        auto* f = new QFrame(this);
        f->setObjectName(QStringLiteral("Frame%1").arg(g.frame));
        f->setFrameShape(QFrame::NoFrame);
        ui::letakkan(f, kiri[g.kolom - 1], atas[g.baris - 1], 3375, 1695);
        auto* strip = new StripKepala(f);
        strip->setObjectName(QStringLiteral("Header"));
        ui::letakkan(strip, 0, 0, 3360, 555);
        // Created after the strip, so it lies on top of it; the transparent background lets the
        // shading show through.
        auto* judul = new QLabel(L(g.judul), f);
        judul->setObjectName(L(g.namaLabel));
        judul->setFont(ui::hurufLayar(QStringLiteral("Verdana"), 12, true));
        judul->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
        judul->adjustSize();
        judul->move(ui::twip(240), ui::twip(120));
        int n = 0;
        for (const QString& nama : g.tautan) {
            // A name without an entry in the list gives no label, but n still moves on and leaves
            // its row blank.
            for (const TautanLaporan& t : DaftarTautanLaporan()) {
                if (t.nama != nama)
                    continue;
                ui::LabelTautan* l = tautan->tambah(f, t.nama, t.teks);
                l->adjustSize();
                // Links stand at 600, 960 and 1320, so three fit into the panel's height of 1695;
                // a fourth at 1680 would be cut off.
                l->move(ui::twip(120), ui::twip(600 + 360 * n));
                // The link is captured as a copy, so the click does not depend on the loop's
                // variable, and with this as context the connection ends with the menu.
                connect(l, &ui::LabelTautan::Click, this, [t] { JalankanTautan(t); });
            }
            ++n;
        }
        Frame[g.frame - 1] = f;
    }

    CmdKeluar = ui::buatTombolDaftar(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), 9);
    // Only the size counts here; aturTata moves the button to its place.
    ui::letakkan(CmdKeluar, 0, 0, 1095, 375);
    connect(CmdKeluar, &QPushButton::clicked, this, &EeLaporan::CmdKeluar_Click);

    // Load: the palette colour, the ribbon's picture and colour, the panels light blue.
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Transaksi")));
    ui::terapkanLatarUtama(this, true);
    for (QFrame* f : Frame)
        ui::aturLatar(f, QColor(216, 229, 248));
    resize(ui::twip(15000), ui::twip(9000));
}

void EeLaporan::BiruSemuaTombol()
{
    tautan->biruSemua();
}

void EeLaporan::CmdKeluar_Click()
{
    // The main window gets the focus before this one is unloaded. The unload stays the last
    // statement, as no member should be touched after it.
    ui::beriFokus(QStringLiteral("FrmMuka"));
    ui::bongkarJendela(this);
}

// Takes the window's height and width in twips. The button is 1095 by 375, so these offsets leave
// 505 twips to its right and 625 below it.
void EeLaporan::aturTata(int H, int W)
{
    CmdKeluar->move(ui::twip(W - 1600), ui::twip(H - 1000));
}

void EeLaporan::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // A pixel counts as 15 twips: a window 1000 pixels wide gives W = 15000 and puts the button at
    // 13400.
    aturTata(e->size().height() * 15, e->size().width() * 15);
}

} // namespace wp
