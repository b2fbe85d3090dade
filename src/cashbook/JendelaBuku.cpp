// The cash book and expense book windows.
#include "cashbook/JendelaBuku.h"

#include "cashbook/DialogEntriBuku.h"
#include "masterdata/BacaDaftar.h"
#include "masterdata/BukaDialogMaster.h"
#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/print/PesanCetak.h"
#include "platform/system/Sistem.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/LabelBerubah.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "shell/HakAkses.h"
#include "shell/PengaturanToko.h"
#include "startup/Global.h"
#include "startup/ModFungsi.h"
#include "startup/ModKoneksi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace wp {

// One total of the window: its caption label and the label of the amount.
struct TotalJendela {
    const char* namaLabel;
    const char* teksLabel;
    // Besides being the object name, this picks the member the label is stored in: TxtPemasukan,
    // TxtSaldo or, for other names, TxtPengeluaran.
    const char* namaNilai;
    int atas;
};

// One print button; arah is the direction filter that shows it (empty: always shown) with the
// heading the window then takes.
struct TombolCetakBuku {
    const char* nama;
    const char* teks;
    CetakanBuku cetakan;
    const char* arah;
    const char* judul;
};

// Everything that sets the two books apart. The window keeps only a reference, so an instance must
// outlive it.
struct BentukJendelaBuku {
    Buku buku;
    const char* nama;
    const char* judul;
    const char* labelPilihan;
    const char* namaPilihan;
    QStringList pilihanTetap; // the filter's fixed items; empty: read from the book's second category table
    const char* kolom5;
    int lebar5;
    const char* kolom6;
    int lebar6;
    const char* hak; // the rights' prefix: + "A", "B", "C"
    const char* namaInput;
    const char* namaHapus;
    const char* teksHapus;
    int kiriNilai; // the amounts' left edge
    QList<TotalJendela> total;
    bool garisSaldo; // the red rule above the balance and the "-" behind the expense
    QList<TombolCetakBuku> cetak;
};

namespace {

// The direction of each print button repeats an item of the fixed filter list, because
// aturJudulDanCetak pairs them by text. Change one and the other must follow, or choosing that
// item clears the heading.
const BentukJendelaBuku kBentukKas{
    Buku::Kas,
    "FrmKas",
    "CASH FLOW",
    "ARAH",
    "TxtPemasukanPengeluaran",
    {QStringLiteral("SEMUA"), QStringLiteral("PEMASUKAN"), QStringLiteral("PENGELUARAN")},
    "PEMASUKAN",
    1800,
    "PENGELUARAN",
    1800,
    "Kas",
    "FrmKasInput",
    "FrmKasHapus",
    "Kas berhasil dihapus ",
    10395,
    {{"Label6", "PEMASUKAN KAS", "TxtPemasukan", 240},
     {"Label3", "PENGELUARAN KAS", "TxtPengeluaran", 480},
     {"Label8", "SALDO (SELISIH)", "TxtSaldo", 840}},
    true,
    {{"CmdCetak", "Cetak", CetakanBuku::Semua, "SEMUA", "CASH FLOW"},
     {"CmdCetakPemasukan", "Cetak Pemasukan", CetakanBuku::Pemasukan, "PEMASUKAN", "KAS MASUK"},
     {"CmdCetakPengeluaran", "Cetak Pengeluaran", CetakanBuku::Pengeluaran, "PENGELUARAN", "KAS KELUAR"}}};

// The empty item list makes isiPilihan read the filter from the category table. Column 5 has no
// heading and no width but still exists, so the columns after it keep the same index in both
// books.
const BentukJendelaBuku kBentukBiaya{Buku::Biaya,
                                     "CdBiaya",
                                     "BIAYA",
                                     "KATEGORI",
                                     "TxtKategori",
                                     {},
                                     "",
                                     0,
                                     "TOTAL BIAYA Rp.",
                                     1900,
                                     "Biaya",
                                     "CdBiayaInput",
                                     "CdBiayaHapus",
                                     "Biaya berhasil dihapus ",
                                     9120,
                                     {{"Label3", "TOTAL", "TxtPengeluaran", 480}},
                                     false,
                                     {{"CmdCetak", "Cetak", CetakanBuku::Biaya, "", ""}}};

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Editable, so a filter can be typed as well as picked; NoInsert keeps typed texts from being
// added to the list.
QComboBox* kotakFilter(QWidget* induk, const char* nama, int kiri)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(L(nama));
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    // The text stays as typed: a part of a name is no name (no completion from the list).
    c->setCompleter(nullptr);
    c->setFont(tata::sans(9.75));
    c->setStyleSheet(QStringLiteral("QComboBox { background: white; }"));
    ui::letakkan(c, kiri, 720, 2055, 360);
    return c;
}

// A blue caption: 9.75 points unless given.
QLabel* keterangan(QWidget* induk, const char* nama, const QString& teks, int kiri, int atas,
                   bool tebal = false, double ukuran = 9.75)
{
    return DaftarPeriode::labelBiru(induk, L(nama), teks, kiri, atas, ukuran, tebal);
}

} // namespace

// Builds all widgets from the data but loads nothing; the derived constructors call muat() once
// this one is done.
JendelaBuku::JendelaBuku(const BentukJendelaBuku& bentuk, QWidget* parent)
    : DaftarPeriode(L(bentuk.nama), L(bentuk.judul), 9.75, 1695, parent), bentuk_(bentuk)
{
    // No keys of their own here: Ctrl/Alt with T, E, H and K do nothing.
    keyPreview->hapusKombinasi();

    // No new label: TxtHeader is the base's title label under another object name, so a text set
    // through it changes the window's heading.
    TxtHeader = Label7;
    TxtHeader->setObjectName(QStringLiteral("TxtHeader"));
    QFont fJudul(QStringLiteral("Arial Black"));
    fJudul.setPointSizeF(15.75);
    fJudul.setBold(true);
    TxtHeader->setFont(fJudul);
    TxtHeader->adjustSize();
    TxtHeader->move(ui::twip(3600), 0);

    TxtTgl1->setText(QStringLiteral("Text1"));
    TxtTgl2->setText(QStringLiteral("Text1"));

    keterangan(this, "LblTunaiKredit", L(bentuk.labelPilihan), 3600, 480);
    TxtPilihan = kotakFilter(this, bentuk.namaPilihan, 3600);
    TxtPilihan->addItems(bentuk.pilihanTetap);
    TxtPilihan->setEditText(teksSemua());
    keterangan(this, "LblOperator", QStringLiteral("OPERATOR"), 5760, 480);
    TxtOperator = kotakFilter(this, "TxtOperator", 5760);
    TxtOperator->setEditText(teksSemua());

    for (const TotalJendela& t : bentuk.total) {
        keterangan(this, t.namaLabel, L(t.teksLabel), 8280, t.atas);
        QLabel* nilai =
            keterangan(this, t.namaNilai, QStringLiteral("TOTAL LABA"), bentuk.kiriNilai, t.atas, true, 8.25);
        // A fixed width keeps the amounts in line whatever their length: in the cash book they run
        // from 10395 to 12390 and end before the "-" at 12675.
        nilai->setFixedSize(ui::twip(1995), ui::twip(195) + 4);
        if (bentuk.garisSaldo)
            nilai->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The conditional yields the member itself, and the label is assigned to it. The expense
        // book names only TxtPengeluaran, so the other two stay null and need a test before use.
        // TxtPengeluaran has no initial value, so each book's data must name it.
        const QString n = L(t.namaNilai);
        (n == QLatin1String("TxtPemasukan") ? TxtPemasukan
         : n == QLatin1String("TxtSaldo")   ? TxtSaldo
                                            : TxtPengeluaran) = nilai;
    }
    if (bentuk.garisSaldo) {
        keterangan(this, "Label10", QStringLiteral("-"), 12675, 480, true, 13.5);
        tata::garisMerah(this, "Line1", 8280, 12480, 720);
    }

    LV1->move(ui::twip(120), ui::twip(1320));

    // The buttons share one place, so only one may be visible at a time. They are appended in the
    // order of the data, and aturJudulDanCetak relies on equal indexes in both lists.
    for (const TombolCetakBuku& t : bentuk.cetak) {
        QPushButton* b = ui::buatTombolDaftar(this, L(t.nama), L(t.teks), 9);
        // The top of 0 is provisional; aturTata moves the buttons to the bottom of the window.
        ui::letakkan(b, 2760, 0, 1815, 375);
        const CetakanBuku c = t.cetakan;
        connect(b, &QPushButton::clicked, this, [this, c] { cetak(c); });
        tombolCetak << b;
    }
    // The filter starts on the text for all rows, so the first button is the one left in view.
    for (int i = 1; i < tombolCetak.size(); ++i)
        tombolCetak[i]->hide();

    // Connected last, so the texts set above start no reload. Both signals are needed:
    // editTextChanged reports typing and a new choice, while activated also comes when the same
    // item is picked again and the text does not change.
    for (QComboBox* c : {TxtPilihan, TxtOperator}) {
        connect(c, &QComboBox::editTextChanged, this, &JendelaBuku::filterBerubah);
        connect(c, &QComboBox::activated, this, &JendelaBuku::filterBerubah);
    }
}

Buku JendelaBuku::buku() const
{
    return bentuk_.buku;
}

void JendelaBuku::BukaKoneksiSaatMuat()
{
    // The dates without their Change: the activation that follows fills the list.
    muatPeriode(30, [this] {
        isiPilihan();
        TampilkanUserName();
    });
}

// Runs at each activation: first the buttons by the user's rights, then the filter boxes, then the
// list.
void JendelaBuku::Form_Activate()
{
    AturKetersediaanTombol();
    // The several reloads of one activation (the category list restored, the operator reset) are one.
    tanpaMuatUlang([this] {
        isiPilihan();
        TampilkanUserName();
    });
    // Must come after the filter boxes are settled, since isiFilter reads their current texts.
    IsiLV1();
}

// The order matters beyond the screen: isiCetakan hands the cells to the printout in this column
// order.
void JendelaBuku::Header()
{
    aturKolom({{QStringLiteral("NO"), 800},
               {QStringLiteral("FAKTUR"), 2300},
               {QStringLiteral("TANGGAL"), 1300},
               {QStringLiteral("JENIS"), 1800},
               {QStringLiteral("KATEGORI"), 2000},
               {L(bentuk_.kolom5), bentuk_.lebar5},
               {L(bentuk_.kolom6), bentuk_.lebar6},
               {QStringLiteral("KETERANGAN"), 3500},
               {QStringLiteral("OPERATOR"), 1500}});
}

namespace {

// The rows with their cells, the row id in column 0, and the totals summed in the same pass.
std::shared_ptr<SumberBacaan> bacaBuku(db::Koneksi& k, const QueryCari& q, bool dariCari, JumlahBuku* jumlah,
                                       const std::function<void()>& sela)
{
    // Reads the rows for both the filter and the search. The callbacks give the cells of a row,
    // its extra data and its share in the totals. The row id is offered only for column 0 under
    // UserRole, where idTerpilih fetches it.
    return bacaDaftar(
        k, q.sql, q.param, [dariCari](const db::Baris& b) { return selBarisBuku(b, dariCari); },
        [](const db::Baris& b, int kolom, int peran) {
            // Edit and delete find the row again by the id column 0 carries.
            return kolom == 0 && peran == Qt::UserRole ? b.nilai(QStringLiteral("IdBaris")) : QVariant();
        },
        [jumlah](const db::TabelSel& t, int r) {
            // The search passes no totals object, so its rows are listed without being summed.
            if (jumlah)
                jumlah->tambah(t, r);
        },
        sela);
}

} // namespace

void JendelaBuku::IsiLV1()
{
    isiFilter();
}

void JendelaBuku::isiFilter()
{
    // A failed query leaves the list empty and the totals empty texts, and says so once.
    auto jumlah = std::make_shared<JumlahBuku>();
    // The filter is copied out of the widgets here, so the read callback works on plain values and
    // touches no widget.
    const FilterBuku f{TxtTanggal1->date(), TxtTanggal2->date(), TxtPilihan->currentText(),
                       TxtOperator->currentText()};
    // Both callbacks share ownership of the totals: the first sums into them while reading, the
    // second writes them to the labels. That keeps the raw pointer handed to bacaBuku valid for
    // the whole read.
    isiDaftarLatar(
        *KoneksiDatabase,
        [buku = bentuk_.buku, f, jumlah](db::Koneksi& k, const std::function<void()>& sela) {
            return bacaBuku(k, queryDaftarBuku(k, buku, f), false, jumlah.get(), sela);
        },
        [this, jumlah](bool terisi) {
            if (!terisi) {
                // The labels for income and balance are null in the expense book, hence the test.
                for (QLabel* label : {TxtPemasukan, TxtPengeluaran, TxtSaldo})
                    if (label)
                        label->clear();
                // The heading and print buttons follow the filter text even when no rows could be
                // read.
                aturJudulDanCetak();
                return;
            }
            const TotalBuku t = jumlah->total();
            for (auto [label, teks] : {std::pair{TxtPemasukan, t.pemasukan},
                                       std::pair{TxtPengeluaran, t.pengeluaran}, std::pair{TxtSaldo, t.saldo}})
                ui::tulisLabel(label, teks);
            aturJudulDanCetak();
        });
}

// Matches the direction text with the print buttons' data. " pemasukan " is trimmed, equals
// "PEMASUKAN" without regard to case and gives index 1: the heading becomes "KAS MASUK" and only
// CmdCetakPemasukan shows. The expense book has one button and leaves here at once, so its heading
// stays "BIAYA".
void JendelaBuku::aturJudulDanCetak()
{
    if (tombolCetak.size() < 2)
        return; // one print button and a fixed heading
    const QString d = TxtPilihan->currentText().trimmed();
    for (int i = 0; i < bentuk_.cetak.size(); ++i) {
        if (d.compare(L(bentuk_.cetak[i].arah), Qt::CaseInsensitive) != 0)
            continue;
        TxtHeader->setText(L(bentuk_.cetak[i].judul));
        // The label does not grow with its text by itself; without this a longer heading would be
        // cut off.
        TxtHeader->adjustSize();
        for (int j = 0; j < tombolCetak.size(); ++j)
            tombolCetak[j]->setVisible(j == i);
        // Leaves before the heading is cleared below, which is meant only for texts that match no
        // entry.
        return;
    }
    // Another text: no heading, the print buttons as they were.
    TxtHeader->clear();
}

void JendelaBuku::LakukanPencarian()
{
    // The totals, the heading and the print buttons stay those of the last filter reload.
    isiDaftarLatar(*KoneksiDatabase,
                   [buku = bentuk_.buku, teks = TxtCari->text()](db::Koneksi& k, const std::function<void()>& sela) {
                       // Only the book and the search text go into this query; the date range, the
                       // category or direction and the operator are not passed.
                       return bacaBuku(k, queryCariBuku(k, buku, teks), true, nullptr, sela);
                   });
}

// Asks for three rights made of the book's prefix and a letter, "KasA", "KasB" and "KasC" for the
// cash book, and passes the answers on in that order. The rights are read anew on each call, so a
// change takes effect at the next activation.
void JendelaBuku::AturKetersediaanTombol()
{
    const HakOperator hak = HakOperator::Baca();
    const QString h = L(bentuk_.hak);
    aturTombolHak(hak.boleh(h + QLatin1Char('A')), hak.boleh(h + QLatin1Char('B')),
                  hak.boleh(h + QLatin1Char('C')));
}

void JendelaBuku::TampilkanUserName()
{
    IsiPilihanOperator(TxtOperator, teksSemua());
}

// Refills the category filter and puts its text back. A book with fixed items returns at once,
// because its list never changes.
void JendelaBuku::isiPilihan()
{
    if (!bentuk_.pilihanTetap.isEmpty())
        return;
    const QString teks = TxtPilihan->currentText();
    {
        // Clearing and filling an editable box changes its text several times; without the blocker
        // each step would call filterBerubah.
        const QSignalBlocker blok(TxtPilihan);
        TxtPilihan->clear();
        TxtPilihan->addItem(teksSemua());
        // When the read fails, the list offers just the entry for all rows, and the earlier text
        // still returns below.
        try {
            const db::KoneksiPtr k = KoneksiDatabase;
            TxtPilihan->addItems(bacaKategoriBuku(*k, sifatBuku(bentuk_.buku).kategori2));
        } catch (const std::exception&) {
        }
        // Emptied while signals are still blocked, so that restoring the text below is a real
        // change. With "Listrik" in the box, the refill is silent and the last call sends one
        // editTextChanged; an empty text sends none.
        TxtPilihan->setEditText(QString());
    }
    TxtPilihan->setEditText(teks);
}

// The optional keeps "no row selected" apart from a selected row whose id is itself an empty
// QVariant.
std::optional<QVariant> JendelaBuku::idTerpilih() const
{
    const int r = LV1->barisTerpilih();
    if (r < 0)
        return std::nullopt;
    return LV1->data(r, 0, Qt::UserRole);
}

void JendelaBuku::CmdTambah_Click()
{
    if (!IzinkanAksi(this, "CmdTambah"))
        return;
    // One template call serves both books: the name from the data selects the dialog, and the
    // callback needs only the common base class.
    bukaDialogMaster<DialogEntriBuku>(L(bentuk_.namaInput),
                                      [](DialogEntriBuku& d) { d.aturModeBaru(sys::HariIni()); });
}

namespace {
// An empty optional makes the callers stop, while an empty row set means that the read worked but
// the row is no longer there.
std::optional<db::Rows> bacaAman(Buku b, const QVariant& id, QWidget* induk)
{
    return bacaMasterAman([&](db::Koneksi& k) { return bacaBarisBuku(k, b, id); }, induk);
}
} // namespace

void JendelaBuku::CmdRubah_Click()
{
    const std::optional<QVariant> id = idTerpilih();
    // The selection is tested first, so without a selected row the permission check is not run at
    // all.
    if (!id || !IzinkanAksi(this, "CmdRubah"))
        return;
    const std::optional<db::Rows> rows = bacaAman(bentuk_.buku, *id, this);
    if (!rows)
        return;
    // Rows and id are held by reference and live only until this method returns, so the callback
    // must not be kept for later.
    bukaDialogMaster<DialogEntriBuku>(L(bentuk_.namaInput), [&](DialogEntriBuku& d) {
        if (!rows->empty())
            d.isiDari(rows->at(0));
        // Hands over the id read at the start, so the edit stays tied to this row even if the
        // list's selection moves.
        d.aturModeEdit(*id);
    });
}

// Deletes nothing itself: it reads the row and shows it in the confirmation dialog. The deletion
// is done by HAPUSDELETETERPILIH.
void JendelaBuku::CmdHapus_Click()
{
    const std::optional<QVariant> id = idTerpilih();
    if (!id || !IzinkanAksi(this, "CmdHapus"))
        return;
    if (const auto rows = bacaAman(bentuk_.buku, *id, this))
        bukaDialogHapusMaster<DialogHapusMaster>(L(bentuk_.namaHapus), *rows);
}

void JendelaBuku::HAPUSDELETETERPILIH()
{
    if (!IzinkanAksi(this, "HAPUSDELETETERPILIH"))
        return;
    // The id is taken from the list again, not handed over by the dialog, so the selection must
    // stay on the row while the confirmation is open.
    const std::optional<QVariant> id = idTerpilih();
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // No selection and a row that is already gone end in the same "not found" message; the
        // success text comes from the book's data.
        if (id && hapusBarisBuku(*k, bentuk_.buku, *id))
            ui::tampilkan({L(bentuk_.teksHapus), QString(), ui::Ikon::Informasi}, this);
        else
            pesanTidakDitemukan(this);
    } catch (const std::exception& e) {
        pesanGagalSimpan(e, this);
    }
    // Reloads whatever the outcome, so a row deleted elsewhere disappears from the list too.
    IsiLV1();
}

// The base lays out first, then the list and print buttons get this window's own values. The list
// starts at 1320 and is H - 2500 high, so it ends at H - 1180, 180 twips above the buttons. With H
// = 9000 it is 6500 high and the buttons stand at 8000.
void JendelaBuku::aturTata(int H, int W)
{
    JendelaDaftar::aturTata(H, W);
    const int tinggi = H - 2500;
    const int lebar = W - 500;
    // In a window too small for the margins the difference is negative, for example -500 at H =
    // 2000; the list then keeps its present size in that direction.
    LV1->resize(lebar >= 0 ? ui::twip(lebar) : LV1->width(), tinggi >= 0 ? ui::twip(tinggi) : LV1->height());
    for (QPushButton* b : tombolCetak)
        b->move(b->x(), ui::twip(H - 1000));
}

// Collects the printout from the widgets and not from the database, so paper and screen agree.
// Columns without width are copied too, which keeps the cell positions the same for both books.
IsiCetakanBuku JendelaBuku::isiCetakan() const
{
    IsiCetakanBuku isi;
    for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
        QStringList sel;
        for (int c = 0; c < LV1->columnCount(); ++c)
            sel << LV1->teks(i, c);
        isi.baris << sel;
    }
    isi.judul = TxtHeader->text();
    isi.tanggal1 = TxtTgl1->text();
    isi.tanggal2 = TxtTgl2->text();
    isi.operatorFilter = TxtOperator->currentText();
    // The expense book has no label for income or balance, so these texts are empty there.
    isi.pemasukan = TxtPemasukan ? TxtPemasukan->text() : QString();
    isi.pengeluaran = TxtPengeluaran->text();
    isi.saldo = TxtSaldo ? TxtSaldo->text() : QString();
    // Without the setting, kepala keeps its initial state. With fewer than three lines, value()
    // gives empty texts for the rest: one stored line becomes that line and two empty ones.
    if (const std::optional<QStringList> h = BacaPengaturan(QStringLiteral("Header")))
        isi.kepala = std::array<QString, 3>{h->value(0), h->value(1), h->value(2)};
    isi.oleh = NamaUserAktif;
    isi.waktu = sys::Sekarang();
    return isi;
}

void JendelaBuku::cetak(CetakanBuku c)
{
    if (cetakanBertanya(c) && !ui::tanya(QStringLiteral("Cetak Laporan ke printer ?         "),
                                         QStringLiteral("Konfirmasi"), false, this))
        return;
    cetakLangsung(c);
}

// Prints without asking; cetak comes here after its question, CetakLAPORAN directly.
void JendelaBuku::cetakLangsung(CetakanBuku c)
{
    try {
        // Created inside the try, so a printer that cannot be opened is reported like a failure
        // while printing. Only GagalCetak is handled here; other exceptions pass on to the caller.
        print::Printer p(print::Untuk::Dokumen);
        cetakBuku(p, c, isiCetakan());
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetakLaporan(e, this);
    }
}

FrmKas::FrmKas(QWidget* parent) : JendelaBuku(kBentukKas, parent)
{
    // Called here and not in a base constructor, so the filter boxes, labels and print buttons
    // exist before loading touches them.
    muat();
}

void FrmKas::CetakLAPORAN()
{
    cetakLangsung(CetakanBuku::Semua);
}

CdBiaya::CdBiaya(QWidget* parent) : JendelaBuku(kBentukBiaya, parent)
{
    muat();
}

namespace {
// One shape for both delete dialogs, which differ only in their own name and that of their list
// window.
BentukDialogHapus bentukHapus()
{
    BentukDialogHapus b{6270, 1950, QStringLiteral("Barcode"), QStringLiteral("Kategori"),
                        QStringLiteral("Kategori")};
    b.kolomKode = QStringLiteral("Faktur");
    b.kolomNama = QStringLiteral("Keterangan");
    return b;
}
} // namespace

// The second name repeats the one kBentukKas gives the list window, so a rename must change both.
FrmKasHapus::FrmKasHapus(QWidget* parent)
    : DialogHapusMaster(QStringLiteral("FrmKasHapus"), QStringLiteral("FrmKas"), parent, bentukHapus())
{
}

CdBiayaHapus::CdBiayaHapus(QWidget* parent)
    : DialogHapusMaster(QStringLiteral("CdBiayaHapus"), QStringLiteral("CdBiaya"), parent, bentukHapus())
{
}

} // namespace wp
