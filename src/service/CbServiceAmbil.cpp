// The pick-up window.
#include "service/CbServiceAmbil.h"

#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "service/BacaService.h"
#include "service/FormService.h"
#include "service/PostingService.h"
#include "service/StrukService.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace wp {

using convert::teksAngka;
using convert::Val;

namespace {

// Finds a service order, shows it, and records its settlement when the customer collects. The
// number box drives the display: a change of its text, typed or set by code, runs
// TampilkanService, which loads the matching order or clears the order's fields. Choosing a
// customer comes at it from the other side, as TampilkanServiceAuto looks up that customer's open
// orders and writes the first one's number into the box. Saving checks the boxes, passes their
// contents to SimpanAmbilService and acts on its result; the receipt is built from the same boxes.
const QString kIsikanDiambil = QStringLiteral("    Isikan data yang diambil     ");
const QString kIsikanDeskripsiCetak = QStringLiteral("    Isikan deskripsi  diservice     ");

// A read-only box in the window's colour, without a border.
void polos(QWidget* w)
{
    // The rule has no selector, so Qt applies it to the widget's children as well.
    w->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
}

} // namespace

// Builds the frame's boxes, then the button row, then the connections. The call to muat stands
// last because its lists copy the pointers as they are at that moment, so each box named there
// must already exist.
CbServiceAmbil::CbServiceAmbil(QWidget* parent)
    : JendelaOrderService(QStringLiteral("CbServiceAmbil"), QStringLiteral("AMBIL SERVICE"),
                          TabService::Ambil, false, kIsikanDeskripsiCetak, parent)
{
    Frame2 = service::frame(this, "Frame2", QString(), 240, 2280, 9495, 3615);
    service::keterangan(Frame2, QStringLiteral("REF/FAKTUR"), 240, 300);
    TxtFaktur = service::kotakBiru(Frame2, "TxtFaktur", 1800, 240, 2400);
    CmdFaktur = service::tombolKecil(Frame2, "CmdFaktur", QStringLiteral(".."), 4260, 240);
    service::keterangan(Frame2, QStringLiteral("DESKRIPSI"), 240, 780);
    TxtDeskripsi = tata::kotakBaris(Frame2, "TxtDeskripsi", 1800, 720, 7455, 1335);
    TxtDeskripsi->setReadOnly(true);
    polos(TxtDeskripsi);
    service::keterangan(Frame2, QStringLiteral("TOTAL BIAYA"), 240, 2220);
    TxtBiaya = service::kotakAngka(Frame2, "TxtBiaya", 1800, 2160, 2415);
    Line1 = new QFrame(Frame2);
    Line1->setObjectName(QStringLiteral("Line1"));
    ui::aturLatar(Line1, QColor(128, 192, 255));
    // The line lies between the cost and the advance; its height is one pixel, not a twips value.
    Line1->setGeometry(ui::twip(240), ui::twip(2600), ui::twip(9015), 1);
    service::keterangan(Frame2, QStringLiteral("UANG MUKA"), 240, 2700);
    TxtUangMuka = service::kotakAngka(Frame2, "TxtUangMuka", 1800, 2640, 2415);
    TxtUangMuka->setReadOnly(true);
    polos(TxtUangMuka);
    service::keterangan(Frame2, QStringLiteral("PELUNASAN"), 240, 3180);
    TxtPelunasan = service::kotakAngka(Frame2, "TxtPelunasan", 1800, 3120, 2415);

    // Frame2 ends at 2280 + 3615 = 5895 twips, so the row at 6120 leaves a gap of 225 below it.
    buatTombolBaris(6120);
    // textChanged, unlike textEdited, also fires on setText and clear, which is how a number set
    // by code loads its order.
    connect(TxtFaktur, &QLineEdit::textChanged, this, [this] { TampilkanService(); });
    connect(CmdFaktur, &QPushButton::clicked, this, &CbServiceAmbil::CmdFaktur_Click);
    muat({TxtPelangganKode, CmdPelanggan, TxtFaktur, CmdFaktur, TxtDeskripsi, TxtBiaya, TxtUangMuka,
          TxtPelunasan, CmdSimpan},
         {TxtPelangganKode, TxtFaktur, TxtDeskripsi, TxtBiaya, TxtPelunasan, CmdSimpan, CmdCetak, CmdBaru});
}

// Clearing a filled number box fires textChanged and so runs TampilkanService. Its no-match path
// calls the base class's clearing by name and therefore does not come back into this method.
void CbServiceAmbil::BersihkanIsian()
{
    JendelaOrderService::BersihkanIsian();
    TxtPelunasan->clear();
    TxtFaktur->clear();
}

void CbServiceAmbil::fokusSetelahOrder()
{
    // An empty or zero cost sends the focus to the cost box; with a cost of 150000 it goes to the
    // settlement.
    QLineEdit* fokus = Val(TxtBiaya->text()) == 0 ? TxtBiaya : TxtPelunasan;
    if (fokus->isEnabled())
        fokus->setFocus();
}

// Amounts pass through Val and teksAngka, so the boxes get plain number text whatever form was
// stored. The settlement is not touched, so loading an order keeps what was typed there.
void CbServiceAmbil::isiOrder(const QString& deskripsi, const QString& biaya, const QString& uangMuka)
{
    TxtDeskripsi->setPlainText(deskripsi);
    TxtBiaya->setText(teksAngka(Val(biaya)));
    TxtUangMuka->setText(teksAngka(Val(uangMuka)));
}

void CbServiceAmbil::TampilkanService()
{
    // Declared outside the try block so that a failed read leaves it empty and ends in the
    // clearing below.
    db::Rows rows;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        rows = bacaServiceFaktur(*k, TxtFaktur->text().trimmed());
    } catch (const std::exception&) {
        // A read that fails finds nothing.
    }
    // Several rows for one number count as no match, just as none does.
    if (rows.size() == 1) {
        const db::Baris b = rows.at(0);
        {
            // The order's own copy of the customer is shown, not the customer record.
            const QSignalBlocker diam(TxtPelangganKode);
            TxtPelangganKode->setText(b.teks(QStringLiteral("PelangganKode")));
        }
        TxtPelangganNama->setText(b.teks(QStringLiteral("PelangganNama")));
        TxtPelangganAlamat->setText(b.teks(QStringLiteral("PelangganAlamat")));
        TxtPelangganTelpon->setText(b.teks(QStringLiteral("PelangganTelpon")));
        isiOrder(b.teks(QStringLiteral("Deskripsi")), b.teks(QStringLiteral("Biaya")),
                 b.teks(QStringLiteral("UangMuka")));
        // The focus leaves the number box as soon as the typed text matches an order.
        fokusSetelahOrder();
        return;
    }
    // The number box and the settlement keep what was typed: only the order's own fields clear.
    JendelaOrderService::BersihkanIsian();
}

void CbServiceAmbil::TampilkanPelanggan()
{
    if (!isiPelanggan())
        return;
    // The focus is placed before the lookup, which moves it on to the cost or settlement when it
    // finds an open order.
    TxtFaktur->setFocus();
    TampilkanServiceAuto();
}

void CbServiceAmbil::TampilkanServiceAuto()
{
    db::Rows rows;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // The order waiting longest comes first.
        rows = bacaServiceTerbukaPelanggan(*k, TxtPelangganKode->text(), UrutanService::TerlamaDulu);
    } catch (const std::exception&) {
    }
    if (rows.empty()) {
        // If the number box is already empty, clear fires no signal, so the order's fields are
        // cleared explicitly as well.
        TxtFaktur->clear();
        TxtDeskripsi->clear();
        TxtBiaya->clear();
        TxtUangMuka->clear();
        return;
    }
    const db::Baris b = rows.at(0);
    // A changed number already loads the order through TampilkanService. If the box held this
    // number before, no signal comes, and the explicit fill and focus below do the work.
    TxtFaktur->setText(b.teks(QStringLiteral("Faktur")));
    isiOrder(b.teks(QStringLiteral("Deskripsi")), b.teks(QStringLiteral("Biaya")),
             b.teks(QStringLiteral("UangMuka")));
    fokusSetelahOrder();
}

// The checks run from customer and description to cost and then settlement, and the first one that
// fails ends the save before anything is written.
void CbServiceAmbil::CmdSimpan_Click()
{
    if (!CmdSimpan->isEnabled() || !service::adaPelangganDanDeskripsi(TxtPelangganKode, TxtPelangganNama,
                                                                      TxtDeskripsi, kIsikanDiambil, this))
        return;
    // The cost is only printed, but a cost the receipt would misread is refused all the same.
    if (!service::bacaJumlah(TxtBiaya, this))
        return;
    const auto pelunasan = service::bacaJumlah(TxtPelunasan, this);
    // This asks whether an amount was read, not whether it is above zero, so a settlement read as
    // 0 goes on.
    if (!pelunasan)
        return;

    DataAmbilService d;
    d.Faktur = TxtFaktur->text();
    d.PelangganKode = TxtPelangganKode->text();
    d.PelangganNama = TxtPelangganNama->text();
    d.Deskripsi = TxtDeskripsi->toPlainText();
    d.Pelunasan = *pelunasan;
    d.Operator = NamaUserAktif;

    HasilAmbilService hasil = HasilAmbilService::TidakDitemukan;
    // A true return does not yet mean a stored pick-up: the callback hands its outcome out through
    // hasil, which can still be a refusal.
    if (!simpan([&](db::Koneksi& k) { hasil = SimpanAmbilService(k, d, sys::HariIni()); }))
        return;
    switch (hasil) {
    case HasilAmbilService::Tersimpan:
        ui::info(service::kBerhasil, QString(), this);
        CmdCetak->setFocus();
        return;
    case HasilAmbilService::SudahDiambil:
        // Both refusals call EnableIsian and lead back to the number box; a stored pick-up does
        // not, and moves the focus to printing.
        EnableIsian();
        service::tolak(QStringLiteral("Service ") + d.Faktur.trimmed() +
                           QStringLiteral(" sudah diambil, pelunasannya tidak bisa disimpan lagi"),
                       TxtFaktur, this);
        return;
    case HasilAmbilService::TidakDitemukan:
        break;
    }
    EnableIsian();
    pesanTidakDitemukan(this);
    TxtFaktur->setFocus();
}

// Amounts and number are taken from the boxes as they stand, without reading the order again. The
// reference is the number plus a suffix, so 123 prints as 123-PLS.
void CbServiceAmbil::CetakStrukKECIL()
{
    StrukService s = struk(QStringLiteral("-----------------NOTA AMBIL SERVICE----------------"));
    s.jumlah = {{QStringLiteral("Total Biaya"), TxtBiaya->text()},
                {QStringLiteral("Uang Muka"), TxtUangMuka->text()},
                {QStringLiteral("Pelunasan"), TxtPelunasan->text()}};
    s.referensi = TxtFaktur->text() + QStringLiteral("-PLS");
    cetakStrukService(s, this);
}

// No result is taken here; a number that later lands in TxtFaktur loads its order through
// textChanged.
void CbServiceAmbil::CmdFaktur_Click()
{
    service::bukaPemilih(QStringLiteral("CbServiceAmbilFaktur"));
}

} // namespace wp
