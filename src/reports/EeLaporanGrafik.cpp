// The monthly chart window.
#include "reports/EeLaporanGrafik.h"

#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "documents/KontrolTabel.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QValueAxis>

namespace wp {

namespace {

// Draws one month's figures as bars and redraws them on demand. The constructor builds the
// widgets, connects the combos and sets the current month while memuat_ holds drawing back. From
// then on a combo change or an activation runs GambarGrafik, which turns the kind text into one of
// four Grafik calls; these all end in gambar. There the values are read, kept in label_ and nilai_
// for the accessors, and the bars, axes and title are built again. Layout works in twips and
// follows resizeEvent.
QFrame* garis(QWidget* induk, const char* nama, int atas)
{
    auto* f = new QFrame(induk);
    f->setObjectName(QString::fromLatin1(nama));
    f->setStyleSheet(QStringLiteral("background: rgb(255,0,0);"));
    f->setGeometry(0, ui::twip(atas), ui::twip(15000), 2);
    return f;
}

} // namespace

EeLaporanGrafik::EeLaporanGrafik(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("EeLaporanGrafik"));
    setWindowTitle(QStringLiteral("LAPORAN GRAFIK"));

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(0, 0);

    TxtHeader = new QLabel(QStringLiteral("LAPORAN GRAFIK"), Picture1);
    TxtHeader->setObjectName(QStringLiteral("TxtHeader"));
    QFont fJudul(QStringLiteral("Arial Black"));
    fJudul.setPointSizeF(15.75);
    fJudul.setBold(true);
    TxtHeader->setFont(fJudul);
    TxtHeader->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    TxtHeader->adjustSize();
    TxtHeader->move(ui::twip(120), 0);

    LblTunaiKredit = tabel::labelBiru(Picture1, QStringLiteral("LblTunaiKredit"),
                                      QStringLiteral("JENIS TRANSAKSI"), 240, 600);
    QStringList jenis;
    // The entries are the same texts PilihJenisGrafik compares with, so a picked entry finds its
    // own kind.
    for (JenisGrafik j :
         {JenisGrafik::Omzet, JenisGrafik::Laba, JenisGrafik::JumlahTransaksi, JenisGrafik::TotalPembelian})
        jenis << DataGrafik(j).teks;
    TxtJenis =
        tabel::kotakFilter(Picture1, QStringLiteral("TxtJenis"), 240, 840, 3975, 360, jenis, QString());
    Label1 = tabel::labelBiru(Picture1, QStringLiteral("Label1"), QStringLiteral("PERIODE"), 4560, 600);
    QStringList bulan;
    for (int b = 1; b <= 12; ++b)
        bulan << convert::namaBulan(b);
    // This start text and the year's are replaced by today's month and year before the first
    // drawing.
    TxtBulan = tabel::kotakFilter(Picture1, QStringLiteral("TxtBulan"), 4560, 840, 1455, 360, bulan,
                                  QStringLiteral("Februari"));
    QStringList tahun;
    for (int y = 2010; y <= 2030; ++y)
        tahun << QString::number(y);
    TxtTahun = tabel::kotakFilter(Picture1, QStringLiteral("TxtTahun"), 6000, 840, 855, 360, tahun,
                                  QStringLiteral("2010"));

    CmdKopi = ui::buatTombolDaftar(Picture1, QStringLiteral("CmdKopi"),
                                   QStringLiteral("Copy Grafik Ke Clipboard"), 9);
    ui::letakkan(CmdKopi, 7320, 840, 2415, 375);

    auto* chart = new QChart;
    chart->legend()->hide();
    // The view takes ownership of the chart, so chart needs no parent of its own.
    Grafik1 = new QChartView(chart, Picture1);
    Grafik1->setObjectName(QStringLiteral("Grafik1"));
    Grafik1->setRenderHint(QPainter::Antialiasing);
    Grafik1->move(ui::twip(240), ui::twip(1440));

    CmdKeluar = ui::buatTombolDaftar(Picture1, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), 9);
    ui::letakkan(CmdKeluar, 0, 0, 1095, 375);
    Line1 = garis(Picture1, "Line1", 1320);
    Line2 = garis(Picture1, "Line2", 600);

    for (QComboBox* c : {TxtJenis, TxtBulan, TxtTahun}) {
        connect(c, &QComboBox::editTextChanged, this, [this] { GambarGrafik(); });
        // Picking the entry already shown changes no text, so editTextChanged stays silent;
        // activated makes that pick read the data again.
        connect(c, &QComboBox::activated, this, [this] { GambarGrafik(); });
    }
    connect(CmdKopi, &QPushButton::clicked, this, &EeLaporanGrafik::CmdKopi_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &EeLaporanGrafik::CmdKeluar_Click);

    // Load: the panel takes the ribbon's picture and colour, a fresh connection, this month.
    memuat_ = true;
    ui::terapkanLatarUtama(Picture1, true);
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // A failing read says so when the chart is drawn.
    }
    const QDate hari = sys::HariIni();
    TxtBulan->setEditText(convert::namaBulan(hari.month()));
    TxtTahun->setEditText(QString::number(hari.year()));
    memuat_ = false;
    resize(ui::twip(15000), ui::twip(9000));
    // Every activation draws from the database anew.
    ui::saatAktif(this, [this] { GambarGrafik(); });
}

void EeLaporanGrafik::GambarGrafik()
{
    if (memuat_)
        return;
    // No default is needed: a text that matches no kind comes back as Omzet. While someone types
    // "LABA", the turnover is drawn until the full "LABA PENJUALAN" stands there.
    switch (PilihJenisGrafik(TxtJenis->currentText())) {
    case JenisGrafik::Omzet:
        GrafikOMZET();
        break;
    case JenisGrafik::Laba:
        GrafikLABA();
        break;
    case JenisGrafik::JumlahTransaksi:
        GrafikJUMLAHTRANSAKSIPENJUALAN();
        break;
    case JenisGrafik::TotalPembelian:
        GrafikTOTALPEMBELIAN();
        break;
    }
}

// Shared by the four kinds, which differ only in their DataGrafik row. A failed read still runs to
// the end, giving an empty chart under the new title.
void EeLaporanGrafik::gambar(JenisGrafik j)
{
    const DataJenisGrafik& d = DataGrafik(j);
    const QString bulan = TxtBulan->currentText(), tahun = TxtTahun->currentText();
    // Emptied before the read, so that after a failure the accessors do not hand out the previous
    // month's figures.
    label_.clear();
    nilai_.clear();
    bool terbaca = true;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        nilai_ = NilaiGrafik(*k, j, bulan, tahun);
        gagal_.berhasil();
    } catch (const std::exception& e) {
        // A month that could not be read is not drawn as zeros.
        terbaca = false;
        gagal_.gagal(e, this);
    }

    QChart* chart = Grafik1->chart();
    // The same chart serves every drawing; without this the earlier bars would stay beside the new
    // ones.
    chart->removeAllSeries();
    for (QAbstractAxis* a : chart->axes())
        chart->removeAxis(a);
    auto* set = new QBarSet(d.namaGrafik);
    if (terbaca) {
        // A shorter month also gets 31 bars, its missing days standing at 0. Day h sits at index h
        // - 1, so "Tgl 1" takes nilai_[0].
        for (int h = 1; h <= 31; ++h) {
            label_ << QStringLiteral("Tgl ") + QString::number(h);
            *set << nilai_.value(h - 1);
        }
    }
    set->setColor(d.warna);
    set->setBorderColor(d.warna);
    auto* seri = new QBarSeries;
    seri->append(set);
    chart->addSeries(seri);
    auto* sumbuX = new QBarCategoryAxis;
    sumbuX->append(label_);
    sumbuX->setTitleText(QStringLiteral("Tanggal"));
    // An axis must belong to the chart before a series can be attached to it, which fixes the
    // order of these calls for both axes.
    chart->addAxis(sumbuX, Qt::AlignBottom);
    seri->attachAxis(sumbuX);
    auto* sumbuY = new QValueAxis;
    chart->addAxis(sumbuY, Qt::AlignLeft);
    seri->attachAxis(sumbuY);
    // Both limits start at 0, so the zero line stays in view: values 5 and -2 give -2 to 5, values
    // -3 and -1 give -3 to 0.
    double maks = 0, min = 0;
    for (double v : nilai_) {
        maks = std::max(maks, v);
        min = std::min(min, v);
    }
    // When the values are all 0 or there are none, both limits are 0; the range then becomes 0 to
    // 1 instead of having no height.
    sumbuY->setRange(min, maks > min ? maks : min + 1);
    chart->setTitle(JudulGrafik(j, bulan, tahun));
    TxtHeader->setText(d.namaGrafik);
    TxtHeader->adjustSize();
}

QString EeLaporanGrafik::judulGrafik() const
{
    return Grafik1->chart()->title();
}

// Gives an invalid colour as long as no series has been drawn.
QColor EeLaporanGrafik::warnaBatang() const
{
    const QList<QAbstractSeries*> s = Grafik1->chart()->series();
    if (s.isEmpty())
        return QColor();
    auto* bar = qobject_cast<QBarSeries*>(s.first());
    return bar && !bar->barSets().isEmpty() ? bar->barSets().first()->color() : QColor();
}

void EeLaporanGrafik::CmdKopi_Click()
{
    // Grabs the view as it stands on screen, so the picture has the window's current size and
    // includes the title.
    QApplication::clipboard()->setPixmap(Grafik1->grab());
    ui::info(QStringLiteral("Grafik berhasil dicopy ke clipboard, silakan di Paste ke software desain grafis "
                            "(Paint, Pothoshop dll)"),
             QString(), this);
}

void EeLaporanGrafik::CmdKeluar_Click()
{
    // The focus moves on while this window still exists; unloading stays the last step.
    ui::beriFokus(QStringLiteral("FrmMuka"));
    ui::bongkarJendela(this);
}

void EeLaporanGrafik::aturTata(int H, int W)
{
    Picture1->resize(ui::twip(W), ui::twip(H));
    // The margins leave room for the header above and the button below. At H 9000 and W 15000 the
    // chart is 14500 by 6300; starting at 1440 it ends at 7740, above the button at 8000.
    const int tinggi = H - 2700, lebar = W - 500;
    // A size the chart refuses (negative) keeps the previous one.
    Grafik1->resize(lebar >= 0 ? ui::twip(lebar) : Grafik1->width(),
                    tinggi >= 0 ? ui::twip(tinggi) : Grafik1->height());
    Line1->resize(ui::twip(W), Line1->height());
    Line2->resize(ui::twip(W), Line2->height());
    CmdKeluar->move(ui::twip(W - 1600), ui::twip(H - 1000));
}

void EeLaporanGrafik::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Qt reports pixels while aturTata expects twips, 15 to the pixel, height first: 1000 by 600
    // pixels become W 15000 and H 9000.
    aturTata(e->size().height() * 15, e->size().width() * 15);
}

} // namespace wp
