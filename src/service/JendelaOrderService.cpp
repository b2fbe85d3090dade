// The intake and pick-up windows' shared part.
#include "service/JendelaOrderService.h"

#include "masterdata/PesanMaster.h"
#include "platform/db/Koneksi.h"
#include "service/FormService.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wp {

// Runs the half of an order window that does not depend on which window it is; a derived class
// adds the posting and the receipt. The constructor fills only the customer group, so Frame2, the
// description and amount boxes and the row buttons must exist before muat is called, which uses
// them all. From then on each change of the code refreshes the customer labels, and the print and
// the receipt read what the widgets show at that moment.
JendelaOrderService::JendelaOrderService(const QString& nama, const QString& judul, TabService tab,
                                         bool denganInput, const QString& isikanCetak, QWidget* parent)
    : JendelaService(nama, judul, tab, parent), isikanCetak_(isikanCetak)
{
    const service::GrupPelanggan p = service::grupPelanggan(this, denganInput);
    Frame1 = p.frame;
    TxtPelangganKode = p.kode;
    CmdPelanggan = p.cari;
    inputPelanggan_ = p.input;
    TxtPelangganNama = p.nama;
    TxtPelangganAlamat = p.alamat;
    TxtPelangganTelpon = p.telpon;
}

void JendelaOrderService::buatTombolBaris(int atas)
{
    CmdSimpan = service::tombolBaris(this, "CmdSimpan", QStringLiteral("1. SIMPAN"), 1440, atas);
    CmdCetak = service::tombolBaris(this, "CmdCetak", QStringLiteral("2. CETAK"), 2760, atas);
    CmdBaru = service::tombolBaris(this, "CmdBaru", QStringLiteral("3. BARU"), 4080, atas);
}

void JendelaOrderService::muat(QList<QWidget*> isian, QList<QWidget*> urutanTab)
{
    // Stored before EnableIsian runs below, because aturIsian walks this list and would otherwise
    // find it empty.
    isian_ = std::move(isian);
    // Links each control to the one before it: three controls give the pairs 0-1 and 1-2, while a
    // list of none or one gives no pair.
    for (qsizetype i = 1; i < urutanTab.size(); ++i)
        setTabOrder(urutanTab[i - 1], urutanTab[i]);

    // textChanged also fires when code sets the text, so clearing the box or filling it from
    // elsewhere runs the lookup as typing does.
    connect(TxtPelangganKode, &QLineEdit::textChanged, this, [this] { TampilkanPelanggan(); });
    connect(CmdPelanggan, &QPushButton::clicked, this, &JendelaOrderService::CmdPelanggan_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, [this] { CmdSimpan_Click(); });
    connect(CmdCetak, &QPushButton::clicked, this, &JendelaOrderService::CmdCetak_Click);
    connect(CmdBaru, &QPushButton::clicked, this, &JendelaOrderService::CmdBaru_Click);

    aturLatarMuat({Frame1, Frame2});
    BersihkanIsian();
    EnableIsian();
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
    }
}

void JendelaOrderService::BersihkanIsian()
{
    // Clearing a filled code box already triggers the lookup, but an empty one sends no signal, so
    // the labels are cleared explicitly as well.
    TxtPelangganKode->clear();
    TxtPelangganNama->clear();
    TxtPelangganAlamat->clear();
    TxtPelangganTelpon->clear();
    TxtDeskripsi->clear();
    TxtBiaya->clear();
    TxtUangMuka->clear();
}

void JendelaOrderService::aturIsian(bool aktif)
{
    for (QWidget* w : isian_)
        w->setEnabled(aktif);
}

void JendelaOrderService::EnableIsian()
{
    aturIsian(true);
}

void JendelaOrderService::DisableIsian()
{
    aturIsian(false);
}

bool JendelaOrderService::isiPelanggan(QWidget* induk)
{
    // A code without a customer (or a read that fails) shows nothing: the save then refuses rather
    // than store the customer shown before.
    QString nama, alamat, telpon;
    const std::optional<bool> terbaca =
        service::bacaPelangganService(TxtPelangganKode->text(), nama, alamat, telpon, induk);
    // Keeps "no such customer" apart from "could not read". Both empty the labels and return
    // false, but only a failed read sets the flag that pelangganTerbaca checks.
    pelangganTakTerbaca_ = !terbaca;
    const bool ada = terbaca.value_or(false);
    TxtPelangganNama->setText(ada ? nama : QString());
    TxtPelangganAlamat->setText(ada ? alamat : QString());
    TxtPelangganTelpon->setText(ada ? telpon : QString());
    return ada;
}

bool JendelaOrderService::pelangganTerbaca()
{
    // Reads again only after a failed lookup, this time with a window to report to; isiPelanggan
    // resets the flag, so the return below reflects the new attempt.
    if (pelangganTakTerbaca_)
        isiPelanggan(this);
    return !pelangganTakTerbaca_;
}

bool JendelaOrderService::simpan(const std::function<void(db::Koneksi&)>& posting, bool koneksiBaru)
{
    // On success the entry stays disabled until EnableIsian runs again, as it does in
    // CmdBaru_Click.
    DisableIsian();
    if (koneksiBaru) {
        try {
            BukaKoneksi();
        } catch (const std::exception&) {
        }
    }
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        posting(*k);
    } catch (const std::exception& e) {
        // Nothing was written and no number used up; the entry stays for another try.
        EnableIsian();
        pesanGagalSimpan(e, this);
        // Comes after EnableIsian because Qt gives no focus to a disabled widget.
        CmdSimpan->setFocus();
        return false;
    }
    return true;
}

void JendelaOrderService::CmdCetak_Click()
{
    if (!service::bolehCetak(TxtPelangganKode, TxtPelangganNama, TxtDeskripsi, isikanCetak_, CmdSimpan, this))
        return;
    CetakStrukKECIL();
    CmdBaru->setFocus();
}

StrukService JendelaOrderService::struk(const QString& judul) const
{
    // The amounts and the reference stay empty here; the caller adds them before printing.
    StrukService s;
    s.judul = judul;
    s.kode = TxtPelangganKode->text();
    s.nama = TxtPelangganNama->text();
    s.alamat = TxtPelangganAlamat->text();
    s.deskripsi = TxtDeskripsi->toPlainText();
    return s;
}

void JendelaOrderService::CmdBaru_Click()
{
    BersihkanIsian();
    EnableIsian();
    TxtPelangganKode->setFocus();
}

void JendelaOrderService::CmdPelanggan_Click()
{
    service::bukaPemilih(objectName() + QStringLiteral("Pelanggan"));
}

} // namespace wp
