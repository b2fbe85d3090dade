// The intake window.
#include "service/CbServiceTerima.h"

#include "masterdata/TataForm.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Pesan.h"
#include "service/FormService.h"
#include "service/PostingService.h"
#include "startup/Global.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wp {

namespace {
// Takes in a service order. The constructor adds the description and the amounts to the customer
// fields of the base window. CmdSimpan_Click() checks the input, collects it in a
// DataTerimaService and posts it inside simpan(); the number drawn there goes into the hidden
// TxtFaktur, from which CetakStrukKECIL() takes it for the receipt.
const QString kIsikanDeskripsi = QStringLiteral("    Isikan deskripsi barang yang akan diservice     ");
}

CbServiceTerima::CbServiceTerima(QWidget* parent)
    : JendelaOrderService(QStringLiteral("CbServiceTerima"), QStringLiteral("TERIMA SERVICE"),
                          TabService::Terima, true, kIsikanDeskripsi, parent)
{
    CmdPelangganInput = inputPelanggan_;

    Frame2 = service::frame(this, "Frame2", QString(), 240, 2280, 9495, 3135);
    service::keterangan(Frame2, QStringLiteral("DESKRIPSI"), 240, 300);
    TxtDeskripsi = tata::kotakBaris(Frame2, "TxtDeskripsi", 1800, 240, 7455, 1815);
    service::keterangan(Frame2, QStringLiteral("TOTAL BIAYA"), 240, 2220);
    TxtBiaya = service::kotakAngka(Frame2, "TxtBiaya", 1800, 2160, 2415);
    service::keterangan(Frame2, QStringLiteral("UANG MUKA"), 240, 2700);
    TxtUangMuka = service::kotakAngka(Frame2, "TxtUangMuka", 1800, 2640, 2415);

    TxtFaktur = new QLineEdit(this);
    TxtFaktur->setObjectName(QStringLiteral("TxtFaktur"));
    TxtFaktur->hide();

    buatTombolBaris(5640);
    connect(CmdPelangganInput, &QPushButton::clicked, this, &CbServiceTerima::CmdPelangganInput_Click);
    // Comes after the controls are built, because the lists pass the pointers themselves and
    // TxtDeskripsi, TxtBiaya and TxtUangMuka are set only above.
    muat({TxtPelangganKode, CmdPelanggan, CmdPelangganInput, TxtDeskripsi, TxtBiaya, TxtUangMuka, CmdSimpan},
         {TxtPelangganKode, TxtDeskripsi, TxtBiaya, TxtUangMuka, CmdSimpan, CmdCetak, CmdBaru});
}

void CbServiceTerima::TampilkanPelanggan()
{
    isiPelanggan();
}

void CbServiceTerima::CmdSimpan_Click()
{
    // The || chain stops at the first failure, so later checks and their messages are not reached.
    // The button is tested here too because this public method can be called without a click.
    if (!CmdSimpan->isEnabled() || !pelangganTerbaca() ||
        !service::adaPelangganDanDeskripsi(TxtPelangganKode, TxtPelangganNama, TxtDeskripsi, kIsikanDeskripsi,
                                           this))
        return;
    // An empty result means the box was already reported and focused, so the save just stops. The
    // test is for a missing value, not for zero: a blank box gives 0 and passes.
    const auto biaya = service::bacaJumlah(TxtBiaya, this);
    if (!biaya)
        return;
    const auto uangMuka = service::bacaJumlah(TxtUangMuka, this);
    if (!uangMuka)
        return;

    DataTerimaService d;
    d.PelangganKode = TxtPelangganKode->text();
    d.PelangganNama = TxtPelangganNama->text();
    d.PelangganAlamat = TxtPelangganAlamat->text();
    d.PelangganTelpon = TxtPelangganTelpon->text();
    d.Deskripsi = TxtDeskripsi->toPlainText();
    d.Biaya = *biaya;
    d.UangMuka = *uangMuka;
    d.Operator = NamaUserAktif;

    // Each number is drawn on a renewed connection.
    QString faktur;
    // faktur is captured by reference and filled while simpan() runs the lambda; when the save
    // fails, TxtFaktur keeps its former number.
    if (!simpan([&](db::Koneksi& k) { faktur = SimpanTerimaService(k, d, sys::HariIni()); }, true))
        return;
    TxtFaktur->setText(faktur);
    ui::info(service::kBerhasil, QString(), this);
    CmdCetak->setFocus();
}

void CbServiceTerima::CetakStrukKECIL()
{
    StrukService s = struk(QStringLiteral("-----------------NOTA TERIMA SERVICE----------------"));
    s.jumlah = {{QStringLiteral("Uang Muka"), TxtUangMuka->text()}};
    s.referensi = TxtFaktur->text();
    cetakStrukService(s, this);
}

void CbServiceTerima::CmdPelangganInput_Click()
{
    service::bukaPemilih(QStringLiteral("CbServiceTerimaPelangganInput"));
}

} // namespace wp
