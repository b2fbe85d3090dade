// The sales register, and the reopening of its selected sale in the cashier.
#include "sales/CcJualTabel.h"

#include "masterdata/CariMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "sales/CcJual.h"
#include "sales/CcJualHapus.h"
#include "sales/CcJualTabelDetail.h"
#include "shell/HakAkses.h"
#include "startup/ModFungsi.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QTreeWidget>

namespace wp {

using convert::teksAngka;
using convert::Val;

namespace {

// Describes the sales register as data for the shared TabelTransaksi, then adds what is particular
// to sales. The constructor picks its controls out of the base by position, loads the table and
// hides the buttons the operator has no right to. From the selected row, LIHAT copies a stored
// sale into the cashier with saving disabled, while the other two buttons open the detail and void
// windows. A change of selection also refills the detail window.
const QString kSemua = QStringLiteral("SEMUA");
const QString kTunai = QStringLiteral("TUNAI");
const QString kKredit = QStringLiteral("KREDIT");

// Columns count from 1 in the order listed here: Faktur is 1, PelangganKode 6, PelangganNama 7 and
// GrandTotal 8, the one summed. LIHAT and CmdHapus_Click read column 1 by number, and
// CcJualTabelDetail reads 1, 6 and 7, so moving a column means changing those calls too.
BentukTabel bentukJual()
{
    BentukTabel b;
    b.nama = QStringLiteral("CcJualTabel");
    b.judul = QStringLiteral("TABEL PENJUALAN");
    b.tabel = QStringLiteral("PenjualanGlobal");
    b.kolom = {{QStringLiteral("Faktur"), 2500, QStringLiteral("Faktur")},
               {QStringLiteral("Tanggal"), 2000, QStringLiteral("Tanggal"), true},
               {QStringLiteral("TunaiKredit"), 2000, QStringLiteral("TunaiKredit")},
               {QStringLiteral("nHari"), 1500, QStringLiteral("nHari")},
               {QStringLiteral("JatuhTempo"), 1500, QStringLiteral("JatuhTempo"), true},
               {QStringLiteral("PelangganKode"), 2000, QStringLiteral("PelangganKode")},
               {QStringLiteral("PelangganNama"), 2500, QStringLiteral("PelangganNama")},
               {QStringLiteral("GrandTotal"), 1500, QStringLiteral("GrandTotal")},
               {QStringLiteral("Operator"), 1500, QStringLiteral("Operator")}};
    b.kolomCari = {QStringLiteral("Faktur"), QStringLiteral("TunaiKredit"), QStringLiteral("PelangganKode"),
                   QStringLiteral("PelangganNama")};
    b.kolomTotal = 8;
    b.kiriTotal = 8760;
    // The operator filter starts without choices; TampilkanUserName fills them in.
    b.filter = {{QStringLiteral("Label3"), QStringLiteral("TUNAI/KREDIT"), QStringLiteral("TxtTunaiKredit"), 4920,
                 1455, {kSemua, kTunai, kKredit}, kSemua,
                 [](const QString& t, QString& sql, QVariantList& p) { KondisiTunaiKredit(t, sql, p); }},
                {QStringLiteral("Label5"), QStringLiteral("OPERATOR"), QStringLiteral("TxtOperator"), 6480, 2055, {},
                 kSemua, KondisiSama(QStringLiteral("Operator"), true)}};
    b.tombol = {{QStringLiteral("CmdLihat"), QStringLiteral("Tampilkan di Kasir"), 240, 1815},
                {QStringLiteral("CmdDetail"), QStringLiteral("Lihat Detail"), 2160, 1815},
                {QStringLiteral("CmdHapus"), QStringLiteral("Hapus"), 4080, 855}};
    return b;
}

}  // namespace

CcJualTabel::CcJualTabel(QWidget* parent) : TabelTransaksi(bentukJual(), parent)
{
    // The numbers are positions in the filter and button lists of bentukJual: button 2 is its
    // third entry, CmdHapus. Reordering a list there alone would tie these names to the wrong
    // controls.
    Label3 = labelFilter(0);
    TxtTunaiKredit = filter(0);
    Label5 = labelFilter(1);
    TxtOperator = filter(1);
    CmdLihat = tombol(0);
    CmdDetail = tombol(1);
    CmdHapus = tombol(2);
    connect(CmdLihat, &QPushButton::clicked, this, &CcJualTabel::CmdLihat_Click);
    connect(CmdDetail, &QPushButton::clicked, this, &CcJualTabel::CmdDetail_Click);
    connect(CmdHapus, &QPushButton::clicked, this, &CcJualTabel::CmdHapus_Click);
    muat();
    AturKetersediaanTombol();
}

// Rights and operators are read again at each activation, so changes made meanwhile show without
// reopening the register.
void CcJualTabel::saatAktifkan()
{
    AturKetersediaanTombol();
    TampilkanUserName();
}

void CcJualTabel::TampilkanUserName()
{
    IsiPilihanOperator(TxtOperator, kSemua);
}

void CcJualTabel::AturKetersediaanTombol()
{
    // Rights fail closed: a missing or unreadable row shows none of the three.
    const HakOperator hak = HakOperator::Baca();
    // Hiding is not the sole barrier: the actions ask IzinkanAksi when they run, since they can
    // also be called without a click.
    CmdLihat->setVisible(hak.boleh(QStringLiteral("PenjualanB1")));
    CmdDetail->setVisible(hak.boleh(QStringLiteral("PenjualanB2")));
    CmdHapus->setVisible(hak.boleh(QStringLiteral("PenjualanB3")));
    CmdKeluar->setVisible(true);
}

// Reopens the selected sale in three steps: basket lines, header fields, lock. The two reads fail
// separately, so one can still be shown without the other.
void CcJualTabel::LIHAT()
{
    if (!IzinkanAksi(this, "LIHAT"))
        return;
    QString faktur;
    if (!selTerpilih(1, faktur))
        return;  // rows but none selected: no sale to reopen

    db::Rows baris;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        baris = k->query(QStringLiteral("SELECT * FROM PenjualanDetail WHERE Faktur = ?"), {faktur});
    } catch (const std::exception&) {
        // The basket holds only rows that stored lines gave: none.
    }

    auto* kasir = qobject_cast<CcJual*>(ui::muatJendela(QStringLiteral("CcJual")));
    if (!kasir)
        return;

    // Each entry gives the basket column, the stored field and a flag, true for amounts and false
    // for texts. The lines go in before the header, so the Change handlers below run with the
    // basket filled.
    IsiBarisTersimpan(kasir->LV1, baris,
                      {{1, QStringLiteral("Kode"), false},
                       {2, QStringLiteral("Nama"), false},
                       {3, QStringLiteral("Jumlah"), true},
                       {4, QStringLiteral("Satuan"), false},
                       {5, QStringLiteral("HargaBeli"), true},
                       {6, QStringLiteral("HargaJual"), true},
                       {7, QStringLiteral("Diskon"), true},
                       {8, QStringLiteral("HargaBersih"), true},
                       {9, QStringLiteral("Total"), true},
                       {10, QStringLiteral("Laba"), true},
                       {11, QStringLiteral("Level"), false}});

    db::Rows header;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        header = k->query(QStringLiteral("SELECT * FROM PenjualanGlobal WHERE Faktur = ?"), {faktur});
    } catch (const std::exception&) {
    }
    if (!header.empty()) {
        // Written in this order, each write running its field's Change as typing would.
        const db::Baris h = header.at(0);
        // A null column leaves the cashier's field as it stands instead of overwriting it with an
        // empty text or a zero.
        auto ada = [&h](const char* kolom) { return !h.isNull(QString::fromLatin1(kolom)); };
        if (ada("Faktur"))
            kasir->TxtFaktur->setText(h.teks(QStringLiteral("Faktur")));
        if (ada("Tanggal") && h.waktu(QStringLiteral("Tanggal")).isValid())
            kasir->TxtTanggal->setDate(h.waktu(QStringLiteral("Tanggal")).date());
        // Writes the edit line itself, so a stored term that is not among the choices still
        // appears.
        if (ada("TunaiKredit"))
            kasir->TxtTunaiKredit->setEditText(h.teks(QStringLiteral("TunaiKredit")));
        if (ada("nHari"))
            kasir->TxtHari->setText(teksAngka(Val(h.teks(QStringLiteral("nHari")))));
        if (ada("PelangganKode"))
            kasir->TxtPelangganKode->setText(h.teks(QStringLiteral("PelangganKode")));
        // Must follow the code, whose change shows the customer, so that the name stored with the
        // sale is the one that stays.
        if (ada("PelangganNama"))
            kasir->TxtPelangganNama->setText(h.teks(QStringLiteral("PelangganNama")));
        if (ada("DiskonFakturPersen"))
            kasir->TxtDiskonPersen->setText(teksAngka(Val(h.teks(QStringLiteral("DiskonFakturPersen")))));
        if (ada("Tunai"))
            kasir->TxtTunai->setText(teksAngka(Val(h.teks(QStringLiteral("Tunai")))));
    }

    // The lock comes after the writes; with saving disabled this stored sale is not posted a
    // second time from here.
    kasir->DisableIsian();
    kasir->CmdSimpan->setEnabled(false);
    ui::tampilkanJendela(QStringLiteral("CcJualBack"));
}

void CcJualTabel::CmdDetail_Click()
{
    if (!adaBaris() || !IzinkanAksi(this, "CmdDetail"))
        return;
    // Not modal, owned by the main window; neither it nor the register is disabled.
    auto* detail = qobject_cast<CcJualTabelDetail*>(ui::muatJendela(QStringLiteral("CcJualTabelDetail")));
    if (!detail)
        return;
    ui::tampilkanDimiliki(detail, ui::jendelaUtama());
    // Called directly, so the window is filled even if it was already active and showing it brings
    // no new activation.
    detail->Form_Activate();
}

void CcJualTabel::CmdHapus_Click()
{
    if (!adaBaris() || !IzinkanAksi(this, "CmdHapus"))
        return;
    auto* hapus = qobject_cast<CcJualHapus*>(ui::muatJendela(QStringLiteral("CcJualHapus")));
    if (!hapus)
        return;
    ui::tampilkanDimiliki(hapus, ui::jendelaUtama());
    QString faktur;
    selTerpilih(1, faktur);
    // Fires textChanged in the void window, which lists the lines. If the same number already
    // stood there nothing fires, and the refresh is left to the window's activation.
    hapus->TxtFaktur->setText(faktur);
}

// The detail window is loaded but not shown here, so one hidden by its OK button keeps following
// the selection.
void CcJualTabel::saatPilihBerubah()
{
    if (auto* detail = qobject_cast<CcJualTabelDetail*>(ui::muatJendela(QStringLiteral("CcJualTabelDetail"))))
        detail->IsiLV1();
}

}  // namespace wp
