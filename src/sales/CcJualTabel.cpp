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

const QString kNama = QStringLiteral("CcJualTabel");
const QString kSemua = QStringLiteral("SEMUA");
const QString kTunai = QStringLiteral("TUNAI");
const QString kKredit = QStringLiteral("KREDIT");
const QString kCari = QStringLiteral("Cari...");
constexpr int kLebarCari = 2415;

QLabel* labelBiru(QWidget* induk, const char* nama, const QString& teks, int kiri, int atas)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(QString::fromLatin1(nama));
    l->setFont(tata::sans(9.75));
    l->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    l->adjustSize();
    l->move(ui::twip(kiri), ui::twip(atas));
    return l;
}

QComboBox* kotakPilih(QWidget* induk, const char* nama, int kiri, int atas, int lebar, int tinggi)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(QString::fromLatin1(nama));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setFont(tata::sans(9.75));
    c->setStyleSheet(QStringLiteral("QComboBox { background: white; }"));
    ui::letakkan(c, kiri, atas, lebar, tinggi);
    return c;
}

QDateEdit* pemilihTanggal(QWidget* induk, const char* nama, int kiri, int atas)
{
    auto* d = new QDateEdit(induk);
    d->setObjectName(QString::fromLatin1(nama));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setFont(tata::sans(9.75));
    ui::letakkan(d, kiri, atas, 2415, 375);
    return d;
}

// The regional short date of the enforced US-English settings, with the time only when it has one.
QString teksTanggal(const db::Baris& b, const QString& kolom)
{
    if (b.isNull(kolom))
        return QString();
    const QDateTime w = b.waktu(kolom);
    if (!w.isValid())
        return b.teks(kolom);
    if (w.time() == QTime(0, 0))
        return convert::formatTanggal(w, QStringLiteral("M/d/yyyy"));
    return convert::formatTanggal(w, QStringLiteral("M/d/yyyy h:nn:ss AM/PM"));
}

}  // namespace

CcJualTabel::CcJualTabel(QWidget* parent) : QWidget(parent)
{
    setObjectName(kNama);
    setWindowTitle(QStringLiteral("TABEL PENJUALAN"));

    TxtJudul = new QLabel(QStringLiteral("TABEL PENJUALAN"), this);
    TxtJudul->setObjectName(QStringLiteral("TxtJudul"));
    QFont fJudul(QStringLiteral("Arial Black"));
    fJudul.setPointSizeF(15.75);
    fJudul.setBold(true);
    TxtJudul->setFont(fJudul);
    TxtJudul->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    TxtJudul->adjustSize();
    TxtJudul->move(ui::twip(4800), ui::twip(120));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    ui::letakkan(Frame1, 120, 120, 4575, 1335);
    Label1 = labelBiru(Frame1, "Label1", QStringLiteral("MULAI TANGGAL"), 120, 240);
    Label2 = labelBiru(Frame1, "Label2", QStringLiteral("S/D TANGGAL"), 120, 720);
    // The two text fields lie under the pickers, which cover them.
    TxtTgl1 = tata::kotak(Frame1, "TxtTgl1", 1920, 240, 2055, 375);
    TxtTgl2 = tata::kotak(Frame1, "TxtTgl2", 1920, 720, 2055, 375);
    TxtTanggal1 = pemilihTanggal(Frame1, "TxtTanggal1", 1920, 240);
    TxtTanggal2 = pemilihTanggal(Frame1, "TxtTanggal2", 1920, 720);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    Label3 = labelBiru(this, "Label3", QStringLiteral("TUNAI/KREDIT"), 4920, 840);
    TxtTunaiKredit = kotakPilih(this, "TxtTunaiKredit", 4920, 1080, 1455, 360);
    TxtTunaiKredit->addItems({kSemua, kTunai, kKredit});
    TxtTunaiKredit->setEditText(kSemua);
    Label5 = labelBiru(this, "Label5", QStringLiteral("OPERATOR"), 6480, 840);
    TxtOperator = kotakPilih(this, "TxtOperator", 6480, 1080, 2055, 360);
    TxtOperator->setEditText(kSemua);
    Label4 = labelBiru(this, "Label4", QStringLiteral("TOTAL GRANDTOTAL"), 8760, 840);
    TxtTotalGrandTotal = new QLabel(QStringLiteral("TOTAL GRANDTOTAL"), this);
    TxtTotalGrandTotal->setObjectName(QStringLiteral("TxtTotalGrandTotal"));
    TxtTotalGrandTotal->setFont(tata::sans(12, true));
    TxtTotalGrandTotal->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: white;"));
    TxtTotalGrandTotal->adjustSize();
    TxtTotalGrandTotal->move(ui::twip(8760), ui::twip(1080));

    LV1 = ui::buatDaftarLaporan(this);
    LV1->move(ui::twip(120), ui::twip(1560));
    LV1->installEventFilter(this);
    LV1->viewport()->installEventFilter(this);

    TxtCari = new QLineEdit(kCari, this);
    TxtCari->setObjectName(QStringLiteral("TxtCari"));
    TxtCari->setFont(tata::sans(9.75));
    TxtCari->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    ui::letakkan(TxtCari, 0, 0, kLebarCari, 360);
    TxtCari->installEventFilter(this);

    CmdLihat =
        ui::buatTombolDaftar(this, QStringLiteral("CmdLihat"), QStringLiteral("Tampilkan di Kasir"), 9);
    CmdDetail = ui::buatTombolDaftar(this, QStringLiteral("CmdDetail"), QStringLiteral("Lihat Detail"), 9);
    CmdHapus = ui::buatTombolDaftar(this, QStringLiteral("CmdHapus"), QStringLiteral("Hapus"), 9);
    CmdKeluar = ui::buatTombolDaftar(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), 9);
    ui::letakkan(CmdLihat, 240, 0, 1815, 375);
    ui::letakkan(CmdDetail, 2160, 0, 1815, 375);
    ui::letakkan(CmdHapus, 4080, 0, 855, 375);
    ui::letakkan(CmdKeluar, 0, 0, 1095, 375);

    connect(TxtTanggal1, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
    connect(TxtTanggal2, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
    connect(TxtOperator, &QComboBox::editTextChanged, this, [this] { IsiLV1(); });
    connect(TxtOperator, &QComboBox::activated, this, [this] { IsiLV1(); });
    connect(TxtTunaiKredit, &QComboBox::editTextChanged, this, [this] { IsiLV1(); });
    connect(TxtTunaiKredit, &QComboBox::activated, this, [this] { IsiLV1(); });
    connect(TxtCari, &QLineEdit::returnPressed, this, [this] { LakukanPencarian(); });
    connect(Timer1, &QTimer::timeout, this, &CcJualTabel::Timer1_Timer);
    connect(CmdLihat, &QPushButton::clicked, this, &CcJualTabel::CmdLihat_Click);
    connect(CmdDetail, &QPushButton::clicked, this, &CcJualTabel::CmdDetail_Click);
    connect(CmdHapus, &QPushButton::clicked, this, &CcJualTabel::CmdHapus_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcJualTabel::CmdKeluar_Click);

    resize(ui::twip(15000), ui::twip(9000));
    Form_Load();
}

void CcJualTabel::Form_Load()
{
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Transaksi")));
    ui::terapkanLatarUtama(this, true);
    ui::aturLatar(Frame1, palette().color(QPalette::Window));
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The window opens all the same; its queries then fail and leave the list empty.
    }
    Header();
    // Both dates take today without firing their Change: the activation that follows fills the list.
    const QSignalBlocker b1(TxtTanggal1);
    const QSignalBlocker b2(TxtTanggal2);
    TxtTanggal1->setDate(sys::HariIni());
    TxtTanggal2->setDate(sys::HariIni());
    AturKetersediaanTombol();
    Timer1->start();
    ui::saatAktif(this, [this] { Form_Activate(); });
}

void CcJualTabel::Form_Activate()
{
    AturKetersediaanTombol();
    TampilkanUserName();
    IsiLV1();
    TxtCari->setText(kCari);
}

void CcJualTabel::Header()
{
    const QList<QPair<QString, int>> kolom{{QStringLiteral("No"), 800},
                                           {QStringLiteral("Faktur"), 2500},
                                           {QStringLiteral("Tanggal"), 2000},
                                           {QStringLiteral("TunaiKredit"), 2000},
                                           {QStringLiteral("nHari"), 1500},
                                           {QStringLiteral("JatuhTempo"), 1500},
                                           {QStringLiteral("PelangganKode"), 2000},
                                           {QStringLiteral("PelangganNama"), 2500},
                                           {QStringLiteral("GrandTotal"), 1500},
                                           {QStringLiteral("Operator"), 1500}};
    ui::aturKolomDaftar(LV1, kolom);
}

void CcJualTabel::isiDari(const db::Rows& rows)
{
    for (const db::Baris b : rows) {
        auto* item = new QTreeWidgetItem(LV1);
        item->setText(0, QString::number(LV1->topLevelItemCount()));
        item->setText(1, b.teks(QStringLiteral("Faktur")));
        item->setText(2, teksTanggal(b, QStringLiteral("Tanggal")));
        item->setText(3, b.teks(QStringLiteral("TunaiKredit")));
        item->setText(4, b.teks(QStringLiteral("nHari")));
        item->setText(5, teksTanggal(b, QStringLiteral("JatuhTempo")));
        item->setText(6, b.teks(QStringLiteral("PelangganKode")));
        item->setText(7, b.teks(QStringLiteral("PelangganNama")));
        item->setText(8, b.teks(QStringLiteral("GrandTotal")));
        item->setText(9, b.teks(QStringLiteral("Operator")));
    }
}

void CcJualTabel::IsiLV1()
{
    LV1->clear();
    try {
        QString sql = QStringLiteral("SELECT * FROM PenjualanGlobal WHERE Tanggal >= ? AND Tanggal <= ?");
        QVariantList params{TxtTanggal1->date(), TxtTanggal2->date()};
        const QString terms = TxtTunaiKredit->currentText().trimmed();
        // Cash or credit as every reader of the terms decides it: trimmed "TUNAI" in any case.
        const QString termsDisimpan = QStringLiteral("UPPER(TRIM(COALESCE(TunaiKredit, '')))");
        if (terms.compare(kTunai, Qt::CaseInsensitive) == 0) {
            sql += QStringLiteral(" AND ") + termsDisimpan + QStringLiteral(" = ?");
            params << kTunai;
        } else if (terms.compare(kKredit, Qt::CaseInsensitive) == 0) {
            sql += QStringLiteral(" AND ") + termsDisimpan + QStringLiteral(" <> ?");
            params << kTunai;
        } else if (terms.compare(kSemua, Qt::CaseInsensitive) != 0) {
            sql += QStringLiteral(" AND TunaiKredit = ?");
            params << terms;
        }
        const QString op = TxtOperator->currentText().trimmed();
        if (op.compare(kSemua, Qt::CaseInsensitive) != 0) {
            sql += QStringLiteral(" AND Operator = ?");
            params << op;
        }
        const db::KoneksiPtr k = KoneksiDatabase;
        isiDari(k->query(sql, params));
    } catch (const std::exception&) {
        LV1->clear();  // a failed query leaves the list empty and the total 0
    }
    if (adaBaris())
        LV1->setCurrentItem(LV1->topLevelItem(0));
    hitungTotal();
}

void CcJualTabel::LakukanPencarian()
{
    LV1->clear();
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        isiDari(cariGabungan(*k, QStringLiteral("PenjualanGlobal"),
                             {QStringLiteral("Faktur"), QStringLiteral("TunaiKredit"),
                              QStringLiteral("PelangganKode"), QStringLiteral("PelangganNama")},
                             TxtCari->text()));
    } catch (const std::exception&) {
        LV1->clear();
    }
    if (adaBaris())
        LV1->setCurrentItem(LV1->topLevelItem(0));
    hitungTotal();
}

void CcJualTabel::hitungTotal()
{
    double total = 0;
    for (int i = 0; i < LV1->topLevelItemCount(); ++i)
        total += Val(LV1->topLevelItem(i)->text(8));
    TxtTotalGrandTotal->setText(convert::formatRibuan(total));
    TxtTotalGrandTotal->adjustSize();
}

void CcJualTabel::TampilkanUserName()
{
    {
        const QSignalBlocker blok(TxtOperator);
        TxtOperator->clear();
        TxtOperator->addItem(kSemua);
        try {
            const db::KoneksiPtr k = KoneksiDatabase;
            for (const db::Baris b : k->query(QStringLiteral("SELECT Nama FROM MASTERUSER")))
                TxtOperator->addItem(b.teks(QStringLiteral("Nama")));
        } catch (const std::exception&) {
            // Only "SEMUA" to choose.
        }
        TxtOperator->setEditText(QString());
    }
    TxtOperator->setEditText(kSemua);
}

void CcJualTabel::AturKetersediaanTombol()
{
    // Rights fail closed: a missing or unreadable row shows none of the three.
    const HakOperator hak = HakOperator::Baca();
    CmdLihat->setVisible(hak.boleh(QStringLiteral("PenjualanB1")));
    CmdDetail->setVisible(hak.boleh(QStringLiteral("PenjualanB2")));
    CmdHapus->setVisible(hak.boleh(QStringLiteral("PenjualanB3")));
    CmdKeluar->setVisible(true);
}

bool CcJualTabel::adaBaris() const
{
    return LV1->topLevelItemCount() > 0;
}

bool CcJualTabel::selTerpilih(int kolom, QString& teks) const
{
    const QTreeWidgetItem* item = LV1->currentItem();
    if (!item)
        return false;
    teks = item->text(kolom);
    return true;
}

void CcJualTabel::LIHAT()
{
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

    kasir->LV1->clear();
    int no = 0;
    for (const db::Baris b : baris) {
        auto* item = new QTreeWidgetItem(kasir->LV1);
        item->setText(0, QString::number(++no));
        auto teks = [&](int c, const char* kolom) {
            const QString n = QString::fromLatin1(kolom);
            if (!b.isNull(n))
                item->setText(c, b.teks(n).trimmed());
        };
        auto angka = [&](int c, const char* kolom) {
            const QString n = QString::fromLatin1(kolom);
            if (!b.isNull(n))
                item->setText(c, teksAngka(Val(b.teks(n))));
        };
        teks(1, "Kode");
        teks(2, "Nama");
        angka(3, "Jumlah");
        teks(4, "Satuan");
        angka(5, "HargaBeli");
        angka(6, "HargaJual");
        angka(7, "Diskon");
        angka(8, "HargaBersih");
        angka(9, "Total");
        angka(10, "Laba");
        teks(11, "Level");
    }

    db::Rows header;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        header = k->query(QStringLiteral("SELECT * FROM PenjualanGlobal WHERE Faktur = ?"), {faktur});
    } catch (const std::exception&) {
    }
    if (!header.empty()) {
        // Written in this order, each write running its field's Change as typing would.
        const db::Baris h = header.at(0);
        auto ada = [&h](const char* kolom) { return !h.isNull(QString::fromLatin1(kolom)); };
        if (ada("Faktur"))
            kasir->TxtFaktur->setText(h.teks(QStringLiteral("Faktur")));
        if (ada("Tanggal") && h.waktu(QStringLiteral("Tanggal")).isValid())
            kasir->TxtTanggal->setDate(h.waktu(QStringLiteral("Tanggal")).date());
        if (ada("TunaiKredit"))
            kasir->TxtTunaiKredit->setEditText(h.teks(QStringLiteral("TunaiKredit")));
        if (ada("nHari"))
            kasir->TxtHari->setText(teksAngka(Val(h.teks(QStringLiteral("nHari")))));
        if (ada("PelangganKode"))
            kasir->TxtPelangganKode->setText(h.teks(QStringLiteral("PelangganKode")));
        if (ada("PelangganNama"))
            kasir->TxtPelangganNama->setText(h.teks(QStringLiteral("PelangganNama")));
        if (ada("DiskonFakturPersen"))
            kasir->TxtDiskonPersen->setText(teksAngka(Val(h.teks(QStringLiteral("DiskonFakturPersen")))));
        if (ada("Tunai"))
            kasir->TxtTunai->setText(teksAngka(Val(h.teks(QStringLiteral("Tunai")))));
    }

    kasir->DisableIsian();
    kasir->CmdSimpan->setEnabled(false);
    ui::tampilkanJendela(QStringLiteral("CcJualBack"));
}

void CcJualTabel::CmdLihat_Click()
{
    if (adaBaris())
        LIHAT();
}

void CcJualTabel::CmdDetail_Click()
{
    if (!adaBaris())
        return;
    // Not modal, owned by the main window; neither it nor the register is disabled.
    auto* detail = qobject_cast<CcJualTabelDetail*>(ui::muatJendela(QStringLiteral("CcJualTabelDetail")));
    if (!detail)
        return;
    ui::tampilkanDimiliki(detail, ui::jendelaUtama());
    detail->Form_Activate();
}

void CcJualTabel::CmdHapus_Click()
{
    if (!adaBaris())
        return;
    auto* hapus = qobject_cast<CcJualHapus*>(ui::muatJendela(QStringLiteral("CcJualHapus")));
    if (!hapus)
        return;
    ui::tampilkanDimiliki(hapus, ui::jendelaUtama());
    QString faktur;
    selTerpilih(1, faktur);
    hapus->TxtFaktur->setText(faktur);
}

void CcJualTabel::CmdKeluar_Click()
{
    ui::beriFokus(QStringLiteral("FrmMuka"));
    ui::bongkarJendela(this);
}

void CcJualTabel::Timer1_Timer()
{
    const QString t1 = convert::formatTanggal(TxtTanggal1->date(), QStringLiteral("dd mmmm yyyy"));
    const QString t2 = convert::formatTanggal(TxtTanggal2->date(), QStringLiteral("dd mmmm yyyy"));
    if (TxtTgl1->text() != t1)
        TxtTgl1->setText(t1);
    if (TxtTgl2->text() != t2)
        TxtTgl2->setText(t2);
}

void CcJualTabel::ikutiPilihan()
{
    if (auto* detail = qobject_cast<CcJualTabelDetail*>(ui::muatJendela(QStringLiteral("CcJualTabelDetail"))))
        detail->IsiLV1();
}

void CcJualTabel::aturTata(int H, int W)
{
    const int atas = H - 1000;
    const int tinggi = H - 2700;
    const int lebar = W - 500;
    // A negative size cannot be given to the list; it keeps the size it had, the rest still moves.
    LV1->resize(lebar >= 0 ? ui::twip(lebar) : LV1->width(), tinggi >= 0 ? ui::twip(tinggi) : LV1->height());
    CmdKeluar->move(ui::twip(W - 1600), ui::twip(atas));
    TxtCari->move(ui::twip((W - kLebarCari) / 2), ui::twip(atas));
    CmdLihat->move(ui::twip(240), ui::twip(atas));
    CmdDetail->move(ui::twip(2160), ui::twip(atas));
    CmdHapus->move(ui::twip(4080), ui::twip(atas));
}

void CcJualTabel::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    aturTata(e->size().height() * 15, e->size().width() * 15);
}

bool CcJualTabel::eventFilter(QObject* o, QEvent* e)
{
    if (o == TxtCari && e->type() == QEvent::FocusIn && TxtCari->text() == kCari) {
        TxtCari->clear();
    } else if (o == LV1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        if (!CmdLihat->isHidden())
            CmdLihat_Click();
        return true;
    } else if (o == LV1->viewport() && e->type() == QEvent::MouseButtonRelease) {
        // The press has selected the row already.
        if (adaBaris())
            ikutiPilihan();
    } else if (o == LV1 && e->type() == QEvent::KeyRelease) {
        ikutiPilihan();
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace wp
