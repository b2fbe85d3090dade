// The report frame.
#include "reports/JendelaLaporan.h"

#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/print/PesanCetak.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "sales/KontrolTabel.h"
#include "shell/PengaturanToko.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>
#include <QTreeWidget>

namespace wp {

JendelaLaporan::JendelaLaporan(BentukLaporan bentuk, TataCetakLaporan cetakan, QWidget* parent)
    : QWidget(parent), bentuk_(std::move(bentuk)), cetakan_(std::move(cetakan))
{
    setObjectName(bentuk_.nama);
    setWindowTitle(bentuk_.judulAwal);

    TxtHeader = new QLabel(bentuk_.judulAwal, this);
    TxtHeader->setObjectName(QStringLiteral("TxtHeader"));
    QFont fJudul(QStringLiteral("Arial Black"));
    fJudul.setPointSizeF(15.75);
    fJudul.setBold(true);
    TxtHeader->setFont(fJudul);
    TxtHeader->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    TxtHeader->adjustSize();
    TxtHeader->move(ui::twip(120), 0);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    ui::letakkan(Frame1, 120, bentuk_.atasFrame, 4575, 1335);
    Label1 = tabel::labelBiru(Frame1, QStringLiteral("Label1"), QStringLiteral("MULAI TANGGAL"), 120, 240);
    Label2 = tabel::labelBiru(Frame1, QStringLiteral("Label2"), QStringLiteral("S/D TANGGAL"), 120, 720);
    // The two text fields lie under the pickers, which cover them.
    TxtTgl1 = tata::kotak(Frame1, "TxtTgl1", 1920, 240, 2055, 375);
    TxtTgl2 = tata::kotak(Frame1, "TxtTgl2", 1920, 720, 2055, 375);
    TxtTanggal1 = tabel::pemilihTanggal(Frame1, QStringLiteral("TxtTanggal1"), 1920, 240);
    TxtTanggal2 = tabel::pemilihTanggal(Frame1, QStringLiteral("TxtTanggal2"), 1920, 720);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(bentuk_.intervalCermin);

    for (const FilterLaporan& f : bentuk_.filter) {
        labelFilter_ << tabel::labelBiru(this, f.namaLabel, f.teksLabel, f.kiriLabel, f.atasLabel);
        filter_ << tabel::kotakFilter(this, f.namaKotak, f.kiri, f.atas, f.lebar, f.tinggi, f.isi, f.awal);
    }
    for (const TotalLaporan& t : bentuk_.total) {
        QLabel* ket = tabel::labelBiru(this, t.namaKeterangan, t.teksKeterangan, t.kiriKet, t.atasKet);
        if (t.lebarKet > 0) {
            ket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ket->resize(ui::twip(t.lebarKet), ket->height());
        }
        auto* l = new QLabel(t.teksAwal, this);
        l->setObjectName(t.namaLabel);
        l->setFont(tata::sans(t.ukuranFont, true));
        l->setStyleSheet(QStringLiteral("background: transparent;"));
        l->adjustSize();
        l->move(ui::twip(t.kiri), ui::twip(t.atas));
        total_ << l;
    }

    LV1 = ui::buatDaftarLaporan(this);
    LV1->move(ui::twip(120), ui::twip(bentuk_.atasDaftar));

    CmdCetak = ui::buatTombolDaftar(this, QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), 9);
    ui::letakkan(CmdCetak, bentuk_.kiriCetak, 0, 1215, 375);
    CmdKeluar = ui::buatTombolDaftar(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), 9);
    ui::letakkan(CmdKeluar, 0, 0, 1095, 375);

    connect(TxtTanggal1, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
    connect(TxtTanggal2, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
    for (QComboBox* c : filter_) {
        connect(c, &QComboBox::editTextChanged, this, [this] { IsiLV1(); });
        connect(c, &QComboBox::activated, this, [this] {
            IsiLV1();
            if (bentuk_.klikKeKeluar)
                CmdKeluar->setFocus();
        });
    }
    connect(Timer1, &QTimer::timeout, this, &JendelaLaporan::Timer1_Timer);
    connect(CmdCetak, &QPushButton::clicked, this, [this] { CetakLAPORAN(); });
    connect(CmdKeluar, &QPushButton::clicked, this, &JendelaLaporan::CmdKeluar_Click);

    resize(ui::twip(15000), ui::twip(9000));
}

JendelaLaporan::~JendelaLaporan() = default;

void JendelaLaporan::muat()
{
    // The load's own changes reload nothing: the activation that follows the first showing does.
    memuat_ = true;
    Header();
    ui::aturLatar(this, ui::warnaTema(bentuk_.warnaAwal));
    ui::terapkanLatarUtama(this, true);
    ui::aturLatar(Frame1, palette().color(QPalette::Window));
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The window opens all the same; a failing read then says so.
    }
    if (bentuk_.hariMundur) {
        TxtTanggal1->setDate(sys::HariIni().addDays(-*bentuk_.hariMundur));
        TxtTanggal2->setDate(sys::HariIni());
    }
    TampilkanUserName();
    Timer1_Timer();
    Timer1->start();
    memuat_ = false;
    ui::saatAktif(this, [this] { Form_Activate(); });
}

void JendelaLaporan::Form_Activate()
{
    if (bentuk_.muatUlangSaatAktif)
        IsiLV1();
}

void JendelaLaporan::Header()
{
    QList<QPair<QString, int>> kolom{{QStringLiteral("No"), 600}};
    for (const KolomLaporan& k : bentuk_.kolom)
        kolom.append({k.judul, k.lebar});
    ui::aturKolomDaftar(LV1, kolom);
}

void JendelaLaporan::TampilkanUserName()
{
    for (int i = 0; i < bentuk_.filter.size(); ++i) {
        const FilterLaporan& f = bentuk_.filter[i];
        if (!f.dariTabel)
            continue;
        QComboBox* c = filter_[i];
        {
            const QSignalBlocker blok(c);
            c->clear();
            c->addItem(QStringLiteral("SEMUA"));
            try {
                const db::KoneksiPtr k = KoneksiDatabase;
                for (const db::Baris b : k->query(
                         QStringLiteral("SELECT %1 FROM %2").arg(f.dariTabel->kolom, f.dariTabel->tabel)))
                    c->addItem(b.teks(f.dariTabel->kolom));
            } catch (const std::exception&) {
                // Only "SEMUA" to choose; any value can still be typed.
            }
            c->setEditText(QString());
        }
        c->setEditText(f.awalSetelahIsi);
    }
}

QStringList JendelaLaporan::teksFilter() const
{
    QStringList t;
    for (const QComboBox* c : filter_)
        t << c->currentText();
    return t;
}

void JendelaLaporan::IsiLV1()
{
    if (memuat_)
        return;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        tampilkan(BacaLaporan(*k, bentuk_, TxtTanggal1->date(), TxtTanggal2->date(), teksFilter()));
        gagal_.berhasil();
    } catch (const std::exception& e) {
        HasilLaporan h;
        if (bentuk_.judul)
            h.judul = bentuk_.judul(teksFilter());
        tampilkan(h);
        gagal_.gagal(e, this);
    }
}

bool JendelaLaporan::muatUlangDengan(const std::function<HasilLaporan(db::Koneksi&)>& baca)
{
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        tampilkan(baca(*k));
        gagal_.berhasil();
        return true;
    } catch (const std::exception& e) {
        HasilLaporan h;
        if (bentuk_.judul)
            h.judul = bentuk_.judul(teksFilter());
        tampilkan(h);
        gagal_.gagal(e, this);
        return false;
    }
}

void JendelaLaporan::tampilkan(const HasilLaporan& h)
{
    LV1->setUpdatesEnabled(false);
    LV1->clear();
    QList<QTreeWidgetItem*> item;
    item.reserve(h.baris.size());
    for (const QStringList& sel : h.baris)
        item << new QTreeWidgetItem(sel);
    LV1->addTopLevelItems(item);
    LV1->setUpdatesEnabled(true);
    for (int i = 0; i < total_.size(); ++i) {
        total_[i]->setText(h.baris.isEmpty() ? bentuk_.totalKosong : h.total.value(i));
        total_[i]->adjustSize();
    }
    if (h.judul) {
        TxtHeader->setText(*h.judul);
        TxtHeader->adjustSize();
    }
}

IsiCetakLaporan JendelaLaporan::isiCetakan() const
{
    IsiCetakLaporan isi;
    isi.baris.reserve(LV1->topLevelItemCount());
    for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
        QStringList sel;
        const QTreeWidgetItem* it = LV1->topLevelItem(i);
        for (int c = 0; c < LV1->columnCount(); ++c)
            sel << it->text(c);
        isi.baris << sel;
    }
    isi.judul = TxtHeader->text();
    for (const QLabel* l : findChildren<QLabel*>())
        if (!l->objectName().isEmpty())
            isi.teks.insert(l->objectName(), l->text());
    for (const QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && !qobject_cast<const QComboBox*>(e->parentWidget()))
            isi.teks.insert(e->objectName(), e->text());
    for (const QComboBox* c : findChildren<QComboBox*>())
        isi.teks.insert(c->objectName(), c->currentText());
    if (const std::optional<QStringList> h = BacaPengaturan(QStringLiteral("Header")))
        isi.kepala = std::array<QString, 3>{h->value(0), h->value(1), h->value(2)};
    isi.oleh = NamaUserAktif;
    isi.waktu = sys::Sekarang();
    return isi;
}

void JendelaLaporan::CetakLAPORAN()
{
    try {
        print::Printer p(print::Untuk::Dokumen);
        CetakLaporan(p, cetakan_, isiCetakan());
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetak(e, this);
    }
}

void JendelaLaporan::Timer1_Timer()
{
    const QString t1 = convert::formatTanggal(TxtTanggal1->date(), QStringLiteral("dd mmmm yyyy"));
    const QString t2 = convert::formatTanggal(TxtTanggal2->date(), QStringLiteral("dd mmmm yyyy"));
    if (TxtTgl1->text() != t1)
        TxtTgl1->setText(t1);
    if (TxtTgl2->text() != t2)
        TxtTgl2->setText(t2);
}

void JendelaLaporan::CmdKeluar_Click()
{
    ui::beriFokus(QStringLiteral("FrmMuka"));
    ui::bongkarJendela(this);
}

void JendelaLaporan::aturTata(int H, int W)
{
    const int tinggi = H - bentuk_.kurangTinggiDaftar;
    const int lebar = W - bentuk_.kurangLebarDaftar;
    // A negative size cannot be given to the list; it keeps the one it had, the rest still moves.
    LV1->resize(lebar >= 0 ? ui::twip(lebar) : LV1->width(), tinggi >= 0 ? ui::twip(tinggi) : LV1->height());
    CmdKeluar->move(ui::twip(W - 1600), ui::twip(H - 1000));
    CmdCetak->move(ui::twip(bentuk_.kiriCetak), ui::twip(H - 1000));
}

void JendelaLaporan::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    aturTata(e->size().height() * 15, e->size().width() * 15);
}

} // namespace wp
