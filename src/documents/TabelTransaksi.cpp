// The document registers' shared shape.
#include "documents/TabelTransaksi.h"

#include "documents/KontrolTabel.h"

#include "masterdata/CariMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/KeluarModul.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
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

const QString kCari = QStringLiteral("Cari...");
constexpr int kLebarCari = 2415;

// The regional short date of the enforced US-English settings, with the time only when it has one;
// read from the stored wall clock, with no zone lookup per row.
QString teksTanggal(const db::Baris& b, int kolom)
{
    const QVariant v = b.nilai(kolom);
    if (db::adalahNull(v))
        return QString();
    const QDateTime w = b.waktuTersimpan(kolom);
    if (!w.isValid())
        return b.teks(kolom);
    return convert::teksTanggalPendek(w);
}

} // namespace

void IsiBarisTersimpan(QTreeWidget* lv, const db::Rows& rows, const QList<SelTersimpan>& sel)
{
    lv->clear();
    int no = 0;
    for (const db::Baris b : rows) {
        auto* item = new QTreeWidgetItem(lv);
        item->setText(0, QString::number(++no));
        for (const SelTersimpan& s : sel) {
            if (b.isNull(s.sumber))
                continue;
            item->setText(s.kolom, s.angka ? teksAngka(Val(b.teks(s.sumber))) : b.teks(s.sumber).trimmed());
        }
    }
}

TabelTransaksi::TabelTransaksi(BentukTabel bentuk, QWidget* parent)
    : QWidget(parent), bentuk_(std::move(bentuk))
{
    setObjectName(bentuk_.nama);
    setWindowTitle(bentuk_.judul);

    TxtJudul = new QLabel(bentuk_.judul, this);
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
    Label1 = tabel::labelBiru(Frame1, QStringLiteral("Label1"), QStringLiteral("MULAI TANGGAL"), 120, 240);
    Label2 = tabel::labelBiru(Frame1, QStringLiteral("Label2"), QStringLiteral("S/D TANGGAL"), 120, 720);
    // The two text fields lie under the pickers, which cover them.
    TxtTgl1 = tata::kotak(Frame1, "TxtTgl1", 1920, 240, 2055, 375);
    TxtTgl2 = tata::kotak(Frame1, "TxtTgl2", 1920, 720, 2055, 375);
    TxtTanggal1 = tabel::pemilihTanggal(Frame1, QStringLiteral("TxtTanggal1"), 1920, 240);
    TxtTanggal2 = tabel::pemilihTanggal(Frame1, QStringLiteral("TxtTanggal2"), 1920, 720);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    for (const FilterTabel& f : bentuk_.filter) {
        labelFilter_ << tabel::labelBiru(this, f.namaLabel, f.teksLabel, f.kiri, 840);
        QComboBox* c = tabel::kotakFilter(this, f.namaKotak, f.kiri, 1080, f.lebar, 360, f.isi, f.awal);
        connect(c, &QComboBox::editTextChanged, this, [this] { IsiLV1(); });
        connect(c, &QComboBox::activated, this, [this] { IsiLV1(); });
        filter_ << c;
    }
    Label4 =
        tabel::labelBiru(this, QStringLiteral("Label4"), QStringLiteral("TOTAL GRANDTOTAL"), bentuk_.kiriTotal, 840);
    TxtTotalGrandTotal = new QLabel(QStringLiteral("TOTAL GRANDTOTAL"), this);
    TxtTotalGrandTotal->setObjectName(QStringLiteral("TxtTotalGrandTotal"));
    TxtTotalGrandTotal->setFont(tata::sans(12, true));
    TxtTotalGrandTotal->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: white;"));
    TxtTotalGrandTotal->adjustSize();
    TxtTotalGrandTotal->move(ui::twip(bentuk_.kiriTotal), ui::twip(1080));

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

    for (const TombolTabel& t : bentuk_.tombol) {
        QPushButton* b = ui::buatTombolDaftar(this, t.nama, t.teks, 9);
        ui::letakkan(b, t.kiri, 0, t.lebar, 375);
        tombol_ << b;
    }
    CmdKeluar = ui::buatTombolDaftar(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), 9);
    ui::letakkan(CmdKeluar, 0, 0, 1095, 375);

    connect(TxtTanggal1, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
    connect(TxtTanggal2, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
    connect(TxtCari, &QLineEdit::returnPressed, this, [this] { LakukanPencarian(); });
    connect(Timer1, &QTimer::timeout, this, &TabelTransaksi::Timer1_Timer);
    connect(CmdKeluar, &QPushButton::clicked, this, &TabelTransaksi::CmdKeluar_Click);

    resize(ui::twip(15000), ui::twip(9000));
}

TabelTransaksi::~TabelTransaksi() = default;

void TabelTransaksi::muat()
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
    Timer1->start();
    ui::saatAktif(this, [this] { Form_Activate(); });
}

void TabelTransaksi::Form_Activate()
{
    saatAktifkan();
    IsiLV1();
    TxtCari->setText(kCari);
}

void TabelTransaksi::Header()
{
    QList<QPair<QString, int>> kolom{{QStringLiteral("No"), 800}};
    for (const KolomTabel& k : bentuk_.kolom)
        kolom.append({k.judul, k.lebar});
    ui::aturKolomDaftar(LV1, kolom);
}

void TabelTransaksi::isiDari(const db::Rows& rows)
{
    // Each column's position is looked up once, not per row and cell.
    QList<int> posisi;
    for (const KolomTabel& k : bentuk_.kolom) {
        const int i = rows.indexKolom(k.kolom);
        if (i < 0)
            throw db::DbError(db::JenisGalat::TidakAdaTabelKolom, 0, QStringLiteral("Kolom tidak ada: ") + k.kolom);
        posisi << i;
    }
    ui::IsiDaftar isi(LV1, rows.size());
    QStringList sel;
    for (const db::Baris b : rows) {
        sel.clear();
        for (int c = 0; c < bentuk_.kolom.size(); ++c)
            sel << (bentuk_.kolom[c].tanggal ? teksTanggal(b, posisi[c]) : b.teks(posisi[c]));
        isi.tambah(sel);
    }
    isi.selesai();
}

void TabelTransaksi::selesaiIsi()
{
    if (adaBaris() && !LV1->currentItem())
        LV1->setCurrentItem(LV1->topLevelItem(0));
    double total = 0;
    for (int i = 0; i < LV1->topLevelItemCount(); ++i)
        total += Val(LV1->topLevelItem(i)->text(bentuk_.kolomTotal));
    TxtTotalGrandTotal->setText(convert::formatRibuan(total));
    TxtTotalGrandTotal->adjustSize();
}

void TabelTransaksi::IsiLV1()
{
    LV1->clear();
    try {
        QString sql =
            QStringLiteral("SELECT * FROM %1 WHERE Tanggal >= ? AND Tanggal <= ?").arg(bentuk_.tabel);
        QVariantList params{TxtTanggal1->date(), TxtTanggal2->date()};
        for (int i = 0; i < bentuk_.filter.size(); ++i)
            if (bentuk_.filter[i].kondisi)
                bentuk_.filter[i].kondisi(filter_[i]->currentText(), sql, params);
        const db::KoneksiPtr k = KoneksiDatabase;
        isiDari(k->query(sql, params));
    } catch (const std::exception& e) {
        gagalIsi(e);
        return;
    }
    laporanMuat_.berhasil();
    selesaiIsi();
}

void TabelTransaksi::LakukanPencarian()
{
    LV1->clear();
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        isiDari(cariGabungan(*k, bentuk_.tabel, bentuk_.kolomCari, TxtCari->text()));
    } catch (const std::exception& e) {
        gagalIsi(e);
        return;
    }
    laporanMuat_.berhasil();
    selesaiIsi();
}

void TabelTransaksi::gagalIsi(const std::exception& e)
{
    // The list stays empty, the failure is said once, and the total is left blank (no invented 0).
    LV1->clear();
    TxtTotalGrandTotal->clear();
    laporanMuat_.gagal(e, this);
}

bool TabelTransaksi::adaBaris() const
{
    return LV1->topLevelItemCount() > 0;
}

bool TabelTransaksi::selTerpilih(int kolom, QString& teks) const
{
    const QTreeWidgetItem* item = LV1->currentItem();
    if (!item)
        return false;
    teks = item->text(kolom);
    return true;
}

void TabelTransaksi::CmdLihat_Click()
{
    if (adaBaris())
        LIHAT();
}

void TabelTransaksi::CmdKeluar_Click()
{
    ui::keluarKeMuka(this);
}

void TabelTransaksi::Timer1_Timer()
{
    const QString t1 = convert::formatTanggal(TxtTanggal1->date(), QStringLiteral("dd mmmm yyyy"));
    const QString t2 = convert::formatTanggal(TxtTanggal2->date(), QStringLiteral("dd mmmm yyyy"));
    if (TxtTgl1->text() != t1)
        TxtTgl1->setText(t1);
    if (TxtTgl2->text() != t2)
        TxtTgl2->setText(t2);
}

void TabelTransaksi::saatDobelKlik()
{
    for (QPushButton* b : tombol_)
        if (b->objectName() == QLatin1String("CmdLihat") && !b->isHidden())
            CmdLihat_Click();
}

void TabelTransaksi::aturTata(int H, int W)
{
    const int atas = H - 1000;
    const int tinggi = H - 2700;
    const int lebar = W - 500;
    // A negative size cannot be given to the list; it keeps the size it had, the rest still moves.
    LV1->resize(lebar >= 0 ? ui::twip(lebar) : LV1->width(), tinggi >= 0 ? ui::twip(tinggi) : LV1->height());
    CmdKeluar->move(ui::twip(W - 1600), ui::twip(atas));
    TxtCari->move(ui::twip((W - kLebarCari) / 2), ui::twip(atas));
    for (int i = 0; i < tombol_.size(); ++i)
        tombol_[i]->move(ui::twip(bentuk_.tombol[i].kiri), ui::twip(atas));
}

void TabelTransaksi::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    aturTata(e->size().height() * 15, e->size().width() * 15);
}

bool TabelTransaksi::eventFilter(QObject* o, QEvent* e)
{
    if (o == TxtCari && e->type() == QEvent::FocusIn && TxtCari->text() == kCari) {
        TxtCari->clear();
    } else if (o == LV1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        saatDobelKlik();
        return true;
    } else if (o == LV1->viewport() && e->type() == QEvent::MouseButtonRelease) {
        // The press has selected the row already.
        if (adaBaris())
            saatPilihBerubah();
    } else if (o == LV1 && e->type() == QEvent::KeyRelease) {
        saatPilihBerubah();
    }
    return QWidget::eventFilter(o, e);
}

} // namespace wp
