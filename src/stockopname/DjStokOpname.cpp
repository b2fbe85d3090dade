// The stock opname window.
#include "stockopname/DjStokOpname.h"

#include "masterdata/BacaDaftar.h"
#include "masterdata/BukaDialogMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/print/PesanCetak.h"
#include "platform/system/Sistem.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/Global.h"
#include "startup/ModFungsi.h"
#include "startup/ModKoneksi.h"
#include "stockopname/CetakStokOpname.h"
#include "stockopname/DjStokOpnameHapus.h"
#include "stockopname/DjStokOpnameInput.h"
#include "stockopname/PostingStokOpname.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace wp {

namespace {

// Shows stock counts in a list, either by date range, reason and operator or by a search text, and
// keeps the sum of their value differences beside it. Both ways of choosing rows only build a
// query; one shared routine runs it, fills the list and adds up the total. A change of a filter or
// an activation of the window refills the list. Changing and deleting first read the selected
// record afresh and hand it to a dialog, while printing copies what the list and the filter boxes
// show at that moment.
const QString kSemua = QStringLiteral("SEMUA");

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

// The box is editable, so a filter text need not be one of the offered choices. The first text is
// set here, before the constructor connects the change signals, and therefore starts no query.
QComboBox* kotakFilter(QWidget* induk, const char* nama, int kiri, int lebar, const QStringList& isi)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(QString::fromLatin1(nama));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setFont(tata::sans(9.75));
    c->setStyleSheet(QStringLiteral("QComboBox { background: white; }"));
    c->addItems(isi);
    c->setEditText(kSemua);
    ui::letakkan(c, kiri, 1080, lebar, 360);
    return c;
}

QDateEdit* pemilihTanggal(QWidget* induk, const char* nama, int atas)
{
    auto* d = new QDateEdit(induk);
    d->setObjectName(QString::fromLatin1(nama));
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setFont(tata::sans(9.75));
    ui::letakkan(d, 1920, atas, 2415, 375);
    return d;
}

// A stored date in the regional short form of the enforced US-English settings.
QString teksTanggal(const db::Baris& b)
{
    const QString kolom = QStringLiteral("Tanggal");
    if (b.isNull(kolom))
        return QString();
    const QDateTime w = b.waktu(kolom);
    // A value that does not read as a date is shown as its stored text rather than as a blank. 5
    // March 2024 becomes 3/5/2024, month first.
    return w.isValid() ? convert::formatTanggal(w, QStringLiteral("M/d/yyyy")) : b.teks(kolom);
}

} // namespace

DjStokOpname::DjStokOpname(QWidget* parent)
    : JendelaDaftar(QStringLiteral("DjStokOpname"), QStringLiteral("STOK OPNAME / KOREKSI STOK"), parent)
{
    setWindowTitle(QStringLiteral("STOK OPNAME / KOREKSI STOK"));
    // The list frame with this window's title and list places, and no Ctrl or Alt key.
    Label7->setObjectName(QStringLiteral("TxtJudul"));
    QFont fJudul = Label7->font();
    fJudul.setPointSizeF(15.75);
    Label7->setFont(fJudul);
    Label7->adjustSize();
    Label7->move(ui::twip(4800), ui::twip(120));
    LV1->move(ui::twip(120), ui::twip(1560));
    keyPreview->hapusKombinasi();

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    ui::letakkan(Frame1, 120, 120, 4575, 1335);
    labelBiru(Frame1, "Label1", QStringLiteral("MULAI TANGGAL"), 120, 240);
    labelBiru(Frame1, "Label2", QStringLiteral("S/D TANGGAL"), 120, 720);
    TxtTanggal1 = pemilihTanggal(Frame1, "TxtTanggal1", 240);
    TxtTanggal2 = pemilihTanggal(Frame1, "TxtTanggal2", 720);
    // The mirrors lie over the pickers' text and leave their drop-down buttons free.
    TxtTgl1 = tata::kotak(Frame1, "TxtTgl1", 1920, 240, 2055, 375);
    TxtTgl2 = tata::kotak(Frame1, "TxtTgl2", 1920, 720, 2055, 375);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    labelBiru(this, "Label3", QStringLiteral("ALASAN"), 4920, 840);
    TxtAlasan = kotakFilter(
        this, "TxtAlasan", 4920, 1815,
        {kSemua, QStringLiteral("Hilang"), QStringLiteral("Rusak"), QStringLiteral("Dipakai sendiri")});
    labelBiru(this, "Label5", QStringLiteral("OPERATOR"), 6840, 840);
    TxtOperator = kotakFilter(this, "TxtOperator", 6840, 1695, {});
    labelBiru(this, "Label4", QStringLiteral("TOTAL SELISIH"), 8760, 840);
    TxtTotalGrandTotal = new QLabel(QStringLiteral("TOTAL SELISIH"), this);
    TxtTotalGrandTotal->setObjectName(QStringLiteral("TxtTotalGrandTotal"));
    QFont fTotal(QStringLiteral("DejaVu Sans"));
    fTotal.setPointSizeF(12);
    fTotal.setBold(true);
    TxtTotalGrandTotal->setFont(fTotal);
    TxtTotalGrandTotal->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: white;"));
    TxtTotalGrandTotal->adjustSize();
    TxtTotalGrandTotal->move(ui::twip(8760), ui::twip(1080));

    CmdCetak = ui::buatTombolDaftar(this, QStringLiteral("CmdCetak"), QStringLiteral("Cetak"));
    ui::letakkan(CmdCetak, 2760, 0, 735, 375);

    connect(TxtTanggal1, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
    connect(TxtTanggal2, &QDateEdit::dateChanged, this, [this] { IsiLV1(); });
    // Both signals are needed: typing changes the text, while choosing the entry already shown
    // only activates it, which serves as a refresh. Choosing a different entry can fire both and
    // fill the list twice.
    for (QComboBox* c : {TxtAlasan, TxtOperator}) {
        connect(c, &QComboBox::editTextChanged, this, [this] { IsiLV1(); });
        connect(c, &QComboBox::activated, this, [this] { IsiLV1(); });
    }
    connect(Timer1, &QTimer::timeout, this, &DjStokOpname::Timer1_Timer);
    connect(CmdCetak, &QPushButton::clicked, this, &DjStokOpname::CmdCetak_Click);

    // Kept last, because the load step below works on the frame, the date pickers and the timer,
    // which must exist by then.
    muat();
}

void DjStokOpname::BukaKoneksiSaatMuat()
{
    ui::aturLatar(Frame1, palette().color(QPalette::Window));
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The window opens all the same; its queries then fail and leave the list empty.
    }
    // Today without firing the dates' Change: the activation that follows fills the list.
    const QSignalBlocker b1(TxtTanggal1);
    const QSignalBlocker b2(TxtTanggal2);
    TxtTanggal1->setDate(sys::HariIni());
    TxtTanggal2->setDate(sys::HariIni());
    // Called once by hand so that the mirrors show the dates at once; the timer's first tick comes
    // 100 ms after the start.
    Timer1_Timer();
    Timer1->start();
}

void DjStokOpname::Form_Activate()
{
    // The operator box is prepared before the list is filled, since IsiLV1 reads its text as a
    // filter.
    TampilkanUserName();
    IsiLV1();
    TxtCari->setText(teksCari());
}

void DjStokOpname::Header()
{
    // The order is shared with selOpname and the printed report: column 0 is the position and the
    // twelve after it take selOpname's cells in turn. The Id column has width 0, which hides it
    // but keeps its place, so removing it would shift the cells that follow.
    aturKolom({{QStringLiteral("No"), 800},
               {QStringLiteral("Id "), 0},
               {QStringLiteral("Kode "), 1800},
               {QStringLiteral("Nama "), 3000},
               {QStringLiteral("Satuan "), 1500},
               {QStringLiteral("HargaBeli "), 1500},
               {QStringLiteral("StokKomputer "), 1500},
               {QStringLiteral("StokNyata "), 1500},
               {QStringLiteral("Selisih "), 1500},
               {QStringLiteral("TotalSelisih "), 1500},
               {QStringLiteral("Alasan "), 1500},
               {QStringLiteral("Tanggal "), 1500},
               {QStringLiteral("Operator "), 1500}});
}

QStringList DjStokOpname::selOpname(const db::Baris& b)
{
    QStringList sel;
    for (const char* kolom : {"Id", "Kode", "Nama", "Satuan", "HargaBeli", "StokKomputer", "StokNyata",
                              "Selisih", "TotalSelisih", "Alasan"})
        sel << b.teks(QString::fromLatin1(kolom));
    // Ten cells come from the loop, so the date lands in column 11 and the operator in column 12,
    // as Header lays them out.
    sel << teksTanggal(b) << b.teks(QStringLiteral("Operator"));
    return sel;
}

// Runs a query for the list and totals it on the way. The query is built inside the reading step,
// from the connection handed to that step. The running total is shared by the reading and the
// finishing step, both of which may run after this method has returned, and a fresh one is made
// per call, so a refill does not add to an earlier sum.
void DjStokOpname::isiDari(const std::function<QueryCari(db::Koneksi&)>& query)
{
    // The total of the listed TotalSelisih cells, summed as the rows stream past.
    auto total = std::make_shared<double>(0);
    isiDaftarLatar(
        *KoneksiDatabase,
        [query, total](db::Koneksi& k, const std::function<void()>& sela) {
            const QueryCari q = query(k);
            // -2 means not looked up yet. The column is found at the first row and then reused; a
            // negative result from the lookup adds nothing to the total.
            int kolom = -2;
            return bacaDaftar(
                k, q.sql, q.param, &DjStokOpname::selOpname, {},
                [&](const db::TabelSel& t, int r) {
                    if (kolom == -2)
                        kolom = db::Rows::dariSel(t.kepala(), QVariantList()).indexKolom(QStringLiteral("TotalSelisih"));
                    if (kolom >= 0) {
                        // The cell's plain number is used where there is one, otherwise its text
                        // is converted. Differences carry their sign, so cells of 5000 and -2000
                        // add up to 3000.
                        const std::optional<double> a = t.angkaPolos(r, kolom);
                        *total += a ? *a : convert::Val(db::teksNilai(t.nilai(r, kolom)));
                    }
                },
                sela);
        },
        [this, total](bool terisi) {
            // A list that could not be read says so once (the list base) and shows no invented total.
            if (!terisi) {
                TxtTotalGrandTotal->clear();
                return;
            }
            TxtTotalGrandTotal->setText(convert::formatRibuan(*total));
            TxtTotalGrandTotal->adjustSize();
        });
}

void DjStokOpname::IsiLV1()
{
    // The filters are copied out of the widgets now, so the query step touches no widget when it
    // runs later and is not affected by typing in the meantime.
    isiDari([mulai = TxtTanggal1->date(), akhir = TxtTanggal2->date(), alasan = TxtAlasan->currentText(),
             op = TxtOperator->currentText()](db::Koneksi&) {
        return queryDaftarStokOpname(mulai, akhir, alasan, op);
    });
}

void DjStokOpname::LakukanPencarian()
{
    // Only the search text goes into this query; the dates, reason and operator are not passed.
    // The total then covers the rows found.
    isiDari([teks = TxtCari->text()](db::Koneksi& k) { return queryCariStokOpname(k, teks); });
}

void DjStokOpname::TampilkanUserName()
{
    IsiPilihanOperator(TxtOperator, kSemua);
}

void DjStokOpname::Timer1_Timer()
{
    auto cermin = [](QLineEdit* e, const QDate& d) {
        // The text is replaced only when it differs, because setting it on each tick would move
        // the cursor and drop a selection ten times a second.
        const QString t = convert::formatTanggal(d, QStringLiteral("dd mmmm yyyy"));
        if (e->text() != t)
            e->setText(t);
    };
    cermin(TxtTgl1, TxtTanggal1->date());
    cermin(TxtTgl2, TxtTanggal2->date());
}

void DjStokOpname::CmdTambah_Click()
{
    // Nothing is set up here, so the dialog stays in the new-count mode its constructor chose.
    bukaDialogMaster<DjStokOpnameInput>(QStringLiteral("DjStokOpnameInput"), [](DjStokOpnameInput&) {});
}

void DjStokOpname::CmdRubah_Click()
{
    if (!adaBaris() || barisTerpilih() < 0)
        return;
    const QString id = kodeTerpilih();
    // The record is read from the database rather than taken from the list cells, which may be out
    // of date. No value means the read failed, and then no dialog opens; an empty result means the
    // record is gone.
    const std::optional<db::Rows> rows = bacaMasterAman(BacaStokOpname, id, this);
    if (!rows)
        return;
    bukaDialogMaster<DjStokOpnameInput>(QStringLiteral("DjStokOpnameInput"), [&](DjStokOpnameInput& d) {
        if (!rows->empty())
            d.isiDari(rows->at(0));
        // The key is passed separately because the entry dialog has no field for it. It is set
        // even when no record was found, so the dialog still saves as an edit and not as a new
        // count.
        d.aturModeEdit(id);
    });
}

void DjStokOpname::CmdHapus_Click()
{
    if (!adaBaris() || barisTerpilih() < 0)
        return;
    const std::optional<db::Rows> rows = bacaMasterAman(BacaStokOpname, kodeTerpilih(), this);
    if (!rows)
        return;
    // Unlike the entry dialog, this one carries the key in its own Id field, so the record is all
    // it needs.
    bukaDialogMaster<DjStokOpnameHapus>(QStringLiteral("DjStokOpnameHapus"), [&](DjStokOpnameHapus& d) {
        if (!rows->empty())
            d.isiDari(rows->at(0));
    });
}

void DjStokOpname::CmdCetak_Click()
{
    LaporanStokOpname l;
    // The rows are taken from the list as shown, so the paper has the same rows in the same order.
    // All columns are copied, the hidden Id too, because the report picks its cells by column
    // number.
    for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
        QStringList sel;
        for (int c = 0; c < LV1->columnCount(); ++c)
            sel << LV1->teks(i, c);
        l.baris << sel;
    }
    l.tanggal1 = TxtTgl1->text();
    l.tanggal2 = TxtTgl2->text();
    l.total = TxtTotalGrandTotal->text();
    l.alasan = TxtAlasan->currentText();
    l.operatorFilter = TxtOperator->currentText();
    try {
        CetakLaporanStokOpname(l);
    } catch (const print::GagalCetak& g) {
        print::laporGagalCetakLaporan(g, this);
    }
}

void DjStokOpname::aturTata(int H, int W)
{
    // The base places everything first; the lines after it then override the position and size
    // that differ in this window.
    JendelaDaftar::aturTata(H, W);
    CmdCetak->move(CmdCetak->x(), ui::twip(H - 1000));
    // The list leaves room for the filters above it; a negative size keeps the one it had.
    const int tinggi = H - 2700;
    const int lebar = W - 500;
    // Sizes are in twips until converted. H = 9000 gives the list a height of 6300, while H = 2500
    // would give -200, so the current height is kept.
    LV1->resize(lebar >= 0 ? ui::twip(lebar) : LV1->width(), tinggi >= 0 ? ui::twip(tinggi) : LV1->height());
}

} // namespace wp
