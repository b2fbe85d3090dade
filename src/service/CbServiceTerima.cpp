// The intake window.
#include "service/CbServiceTerima.h"

#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Twips.h"
#include "service/FormService.h"
#include "service/PostingService.h"
#include "service/StrukService.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wp {

namespace {
const QString kIsikanDeskripsi = QStringLiteral("    Isikan deskripsi barang yang akan diservice     ");
}

CbServiceTerima::CbServiceTerima(QWidget* parent)
    : JendelaService(QStringLiteral("CbServiceTerima"), QStringLiteral("TERIMA SERVICE"), TabService::Terima,
                     parent)
{
    const service::GrupPelanggan p = service::grupPelanggan(this, true);
    Frame1 = p.frame;
    TxtPelangganKode = p.kode;
    CmdPelanggan = p.cari;
    CmdPelangganInput = p.input;
    TxtPelangganNama = p.nama;
    TxtPelangganAlamat = p.alamat;
    TxtPelangganTelpon = p.telpon;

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

    CmdSimpan = service::tombolBaris(this, "CmdSimpan", QStringLiteral("1. SIMPAN"), 1440, 5640);
    CmdCetak = service::tombolBaris(this, "CmdCetak", QStringLiteral("2. CETAK"), 2760, 5640);
    CmdBaru = service::tombolBaris(this, "CmdBaru", QStringLiteral("3. BARU"), 4080, 5640);

    setTabOrder(TxtPelangganKode, TxtDeskripsi);
    setTabOrder(TxtDeskripsi, TxtBiaya);
    setTabOrder(TxtBiaya, TxtUangMuka);
    setTabOrder(TxtUangMuka, CmdSimpan);
    setTabOrder(CmdSimpan, CmdCetak);
    setTabOrder(CmdCetak, CmdBaru);

    connect(TxtPelangganKode, &QLineEdit::textChanged, this, [this] { TampilkanPelanggan(); });
    connect(CmdPelanggan, &QPushButton::clicked, this, &CbServiceTerima::CmdPelanggan_Click);
    connect(CmdPelangganInput, &QPushButton::clicked, this, &CbServiceTerima::CmdPelangganInput_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &CbServiceTerima::CmdSimpan_Click);
    connect(CmdCetak, &QPushButton::clicked, this, &CbServiceTerima::CmdCetak_Click);
    connect(CmdBaru, &QPushButton::clicked, this, &CbServiceTerima::CmdBaru_Click);

    // Load: the background (the frames keep the colour), empty fields, the connection.
    aturLatarMuat({Frame1, Frame2});
    BersihkanIsian();
    EnableIsian();
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
    }
}

void CbServiceTerima::BersihkanIsian()
{
    TxtPelangganKode->clear();
    TxtPelangganNama->clear();
    TxtPelangganAlamat->clear();
    TxtPelangganTelpon->clear();
    TxtDeskripsi->clear();
    TxtBiaya->clear();
    TxtUangMuka->clear();
}

void CbServiceTerima::aturIsian(bool aktif)
{
    service::aturAktif(
        {TxtPelangganKode, CmdPelanggan, CmdPelangganInput, TxtDeskripsi, TxtBiaya, TxtUangMuka, CmdSimpan},
        aktif);
}

void CbServiceTerima::EnableIsian()
{
    aturIsian(true);
}

void CbServiceTerima::DisableIsian()
{
    aturIsian(false);
}

void CbServiceTerima::TampilkanPelanggan()
{
    // A code without a customer (or a read that fails) shows nothing: the save then refuses rather
    // than store the customer shown before.
    QString nama, alamat, telpon;
    service::bacaPelangganService(TxtPelangganKode->text(), nama, alamat, telpon);
    TxtPelangganNama->setText(nama);
    TxtPelangganAlamat->setText(alamat);
    TxtPelangganTelpon->setText(telpon);
}

void CbServiceTerima::CmdSimpan_Click()
{
    if (!CmdSimpan->isEnabled() || !service::adaPelangganDanDeskripsi(TxtPelangganKode, TxtPelangganNama,
                                                                      TxtDeskripsi, kIsikanDeskripsi, this))
        return;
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

    DisableIsian();
    try {
        BukaKoneksi(); // each number is drawn on a renewed connection
    } catch (const std::exception&) {
    }
    QString faktur;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        faktur = SimpanTerimaService(*k, d, sys::HariIni());
    } catch (const std::exception& e) {
        // Nothing was written and no number used up; the entry stays for another try.
        EnableIsian();
        pesanGagalSimpan(e, this);
        CmdSimpan->setFocus();
        return;
    }
    TxtFaktur->setText(faktur);
    ui::info(service::kBerhasil, QString(), this);
    CmdCetak->setFocus();
}

void CbServiceTerima::CmdCetak_Click()
{
    if (!service::bolehCetak(TxtPelangganKode, TxtPelangganNama, TxtDeskripsi, kIsikanDeskripsi, CmdSimpan,
                             this))
        return;
    CetakStrukKECIL();
    CmdBaru->setFocus();
}

void CbServiceTerima::CetakStrukKECIL()
{
    StrukService s;
    s.judul = QStringLiteral("-----------------NOTA TERIMA SERVICE----------------");
    s.kode = TxtPelangganKode->text();
    s.nama = TxtPelangganNama->text();
    s.alamat = TxtPelangganAlamat->text();
    s.deskripsi = TxtDeskripsi->toPlainText();
    s.jumlah = {{QStringLiteral("Uang Muka"), TxtUangMuka->text()}};
    s.referensi = TxtFaktur->text();
    cetakStrukService(s, this);
}

void CbServiceTerima::CmdBaru_Click()
{
    BersihkanIsian();
    EnableIsian();
    TxtPelangganKode->setFocus();
}

void CbServiceTerima::CmdPelanggan_Click()
{
    service::bukaPemilih(QStringLiteral("CbServiceTerimaPelanggan"));
}

void CbServiceTerima::CmdPelangganInput_Click()
{
    service::bukaPemilih(QStringLiteral("CbServiceTerimaPelangganInput"));
}

} // namespace wp
