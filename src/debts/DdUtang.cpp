// The open payables and receivables windows.
#include "debts/DdUtang.h"

#include "debts/CetakUtang.h"
#include "debts/DaftarUtang.h"
#include "debts/DialogBayar.h"
#include "debts/PostingAngsuran.h"
#include "masterdata/BacaDaftar.h"
#include "masterdata/BukaDialogMaster.h"
#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/print/PesanCetak.h"
#include "platform/system/Sistem.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "shell/PengaturanToko.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QBrush>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

namespace wp {

// Everything in which the two windows differ. The constants below are filled by position, so field
// order matters, and they last for the whole run as the window goes on reading them after
// construction.
struct BentukDdUtang {
    JenisUtang jenis;
    const char* nama;
    const char* judul;
    // In twips, like the other measures given to letakkan.
    int lebarJudul;
    const char* labelPihak;
    const char* kotakPihak;
    const char* namaPihak[3]; // the name, address and telephone labels
    const char* kolom[5];     // the headings of list columns 5 to 9
    const char* teksTotal[3];
    const char* namaTotal[3];
    // Window name under which the payment dialog is registered.
    const char* dialog;
    // Name of the window that the "Daftar Angsuran" button brings to the front.
    const char* riwayat;
    const char* kosong;
};

namespace {

const BentukDdUtang kBentukHutang{
    JenisUtang::Hutang,
    "DdHutang",
    "HUTANG",
    1545,
    "SUPLIER",
    "TxtSuplierKode",
    {"TxtSuplierNama", "TxtSuplierAlamat", "TxtSuplierTelpon"},
    {"Kode Suplier", "Nama Suplier", "Hutang Awal", "Telah Dibayar", "Sisa Hutang"},
    {"Hutang Awal", "Telah dibayar", "Sisa Hutang"},
    {"TxtTotalHutangAwal", "TxtTotalHutangDibayar", "TxtTotalHutang"},
    "DdHutangBayar",
    "EeLaporanBayarHutang",
    "Daftar Hutang Kosong !     "};

const BentukDdUtang kBentukPiutang{
    JenisUtang::Piutang,
    "DdPiutang",
    "PIUTANG",
    1620,
    "PELANGGAN",
    "TxtPelangganKode",
    {"TxtPelangganNama", "TxtPelangganAlamat", "TxtPelangganTelpon"},
    {"Kode Pelanggan", "Nama Pelanggan", "Piutang Awal", "Telah Dibayar", "Sisa Piutang"},
    {"Piutang Awal", "Telah dibayar", "Sisa Piutang"},
    {"TxtTotalPiutangAwal", "TxtTotalPiutangDibayar", "TxtTotalPiutang"},
    "DdPiutangBayar",
    "EeLaporanBayarPiutang",
    "Daftar Piutang Kosong !     "};

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

// Without a width the label takes the size of its text and tinggi is ignored. Labels that start
// empty or change later are therefore given a fixed width and height.
QLabel* label(QWidget* induk, const QString& nama, const QString& teks, int kiri, int atas, int lebar = 0,
              int tinggi = 0, const char* warna = "rgb(0,0,255)")
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(nama);
    l->setFont(tata::sans(8.25));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(L(warna)));
    if (lebar > 0)
        ui::letakkan(l, kiri, atas, lebar, tinggi);
    else {
        l->adjustSize();
        l->move(ui::twip(kiri), ui::twip(atas));
    }
    return l;
}

// One colour square of the legend; left edge and size are the same for both, only the height on
// the form differs.
QFrame* kotakWarna(QWidget* induk, const QColor& warna, int atas)
{
    auto* f = new QFrame(induk);
    ui::aturLatar(f, warna);
    ui::letakkan(f, 9960, atas, 135, 135);
    return f;
}

} // namespace

// Builds the widgets only. Loading is left to muat(), which the constructors of DdHutang and
// DdPiutang call once everything here exists.
DdUtang::DdUtang(const BentukDdUtang& bentuk, QWidget* parent)
    : DaftarPeriode(L(bentuk.nama), L(bentuk.judul), 8.25, 2055, parent), bentuk_(bentuk)
{
    keyPreview->hapusKombinasi(); // no keys of its own

    QFont fJudul(QStringLiteral("Arial Black"));
    fJudul.setPointSizeF(15.75);
    fJudul.setBold(true);
    Label7->setFont(fJudul);
    ui::letakkan(Label7, 3600, 0, bentuk.lebarJudul, 450);

    label(this, QStringLiteral("LblPihak"), L(bentuk.labelPihak), 3600, 480);
    TxtPihakKode = new QComboBox(this);
    TxtPihakKode->setObjectName(L(bentuk.kotakPihak));
    TxtPihakKode->setEditable(true);
    TxtPihakKode->setInsertPolicy(QComboBox::NoInsert);
    TxtPihakKode->setCompleter(nullptr); // the text stays as typed
    TxtPihakKode->setFont(tata::sans(8.25));
    TxtPihakKode->setStyleSheet(QStringLiteral("QComboBox { background: white; }"));
    ui::letakkan(TxtPihakKode, 3600, 720, 1575, 360);
    // Pointers to the members, so that one loop creates the three labels and stores each in its
    // own member. The lines lie 240 twips apart: 360, 600 and 840.
    QLabel** pihak[3] = {&TxtPihakNama, &TxtPihakAlamat, &TxtPihakTelpon};
    for (int i = 0; i < 3; ++i)
        *pihak[i] = label(this, L(bentuk.namaPihak[i]), QString(), 5280, 360 + 240 * i, 1530, 195, "black");

    QLabel** total[3] = {&TxtTotalAwal, &TxtTotalDibayar, &TxtTotalSisa};
    for (int i = 0; i < 3; ++i) {
        const int atas = 360 + 240 * i;
        label(this, QStringLiteral("LblTotal%1").arg(i + 1), L(bentuk.teksTotal[i]), 7080, atas);
        label(this, QStringLiteral("LblTitik%1").arg(i + 1), QStringLiteral(":"), 8160, atas);
        *total[i] = label(this, L(bentuk.namaTotal[i]), QStringLiteral("0"), 8400, atas, 975, 255, "black");
        (*total[i])->setFont(tata::sans(8.25, true));
    }
    kotakWarna(this, Qt::black, 165);
    kotakWarna(this, Qt::red, 405);
    label(this, QStringLiteral("LblBelumJatuhTempo"), QStringLiteral("Belum jatuh tempo (belum lunas)"),
          10200, 120, 0, 0, "black");
    label(this, QStringLiteral("LblSudahJatuhTempo"), QStringLiteral("Sudah jatuh tempo (belum lunas)"),
          10200, 360, 0, 0, "red");

    CmdCetak = ui::buatTombolDaftar(this, QStringLiteral("CmdCetak"), QStringLiteral("Cetak"));
    ui::letakkan(CmdCetak, 9960, 720, 615, 255);

    LV1->move(ui::twip(120), ui::twip(1320));

    // The base's buttons serve this window: edit is "Bayar" (the double-click pays), add is
    // "Daftar Angsuran"; there is nothing to delete.
    CmdBayar = CmdRubah;
    CmdBayar->setObjectName(QStringLiteral("CmdBayar"));
    CmdBayar->setText(QStringLiteral("Bayar"));
    ui::letakkan(CmdBayar, 480, 0, 1095, 375);
    CmdDaftarBayar = CmdTambah;
    CmdDaftarBayar->setObjectName(QStringLiteral("CmdDaftarBayar"));
    CmdDaftarBayar->setText(QStringLiteral("Daftar Angsuran"));
    ui::letakkan(CmdDaftarBayar, 2000, 0, 1575, 375);
    CmdHapus->hide();
    CmdKeluar->setFont(tata::sans(9));

    // Both the party labels and the list depend on the code, so each change of the text renews the
    // two together.
    auto pihakBerubah = [this] {
        TampilkanPihakName();
        IsiLV1();
    };
    connect(TxtPihakKode, &QComboBox::editTextChanged, this, pihakBerubah);
    // Choosing the entry that is already shown does not change the text; activated is still
    // emitted then, and so the choice reloads the list.
    connect(TxtPihakKode, &QComboBox::activated, this, pihakBerubah);
    // In an editable box the mouse events of the text part go to its line edit, so the filter for
    // the double-click must sit there and not on the box.
    TxtPihakKode->lineEdit()->installEventFilter(this);
    connect(CmdCetak, &QPushButton::clicked, this, &DdUtang::CetakLAPORAN);
}

JenisUtang DdUtang::jenis() const
{
    return bentuk_.jenis;
}

// The period has to come first: TampilkanPihak ends with a text change that runs IsiLV1, and this
// reads the two dates.
void DdUtang::BukaKoneksiSaatMuat()
{
    muatPeriode(360);
    TampilkanPihak();
}

// Reads the list again whenever the window becomes active, so that changes made elsewhere, such as
// a payment, show up.
void DdUtang::Form_Activate()
{
    IsiLV1();
}

// The order follows the cells of BarisUtang shifted by one, since column 0 holds the list's own
// number. CetakLAPORAN passes the cells on by these same indexes, so a moved column also changes
// the print.
void DdUtang::Header()
{
    aturKolom({{QStringLiteral("No"), 600},
               {QStringLiteral("Faktur"), 1500},
               {QStringLiteral("Tanggal"), 1500},
               {QStringLiteral("Tempo"), 1500},
               {QStringLiteral("JatuhTempo"), 1500},
               {L(bentuk_.kolom[0]), 1500},
               {L(bentuk_.kolom[1]), 2000},
               {L(bentuk_.kolom[2]), 1500},
               {L(bentuk_.kolom[3]), 1500},
               {L(bentuk_.kolom[4]), 1500},
               {QStringLiteral("keterangan"), 1500},
               {QStringLiteral("Operator"), 1500},
               {QStringLiteral("Status"), 1500}});
}

namespace {

// The open items with their cells, the row id in column 0, red where due by hariIni; a failed
// query gives no rows (the totals then stay "0").
std::shared_ptr<SumberBacaan> bacaUtang(db::Koneksi& k, const std::function<QueryCari(db::Koneksi&)>& query,
                                        JenisUtang j, const QDate& hariIni, JumlahUtang* jumlah,
                                        const std::function<void()>& sela)
{
    try {
        const QueryCari q = query(k);
        // The first function gives the texts of a row, the second what a cell carries besides its
        // text, and the third sees each stored row for the totals. j and hariIni are captured by
        // value, so the first two do not depend on this call's variables.
        return bacaDaftar(
            k, q.sql, q.param, [j, hariIni](const db::Baris& b) { return barisUtang(b, j, hariIni).sel; },
            [j, hariIni](const db::Baris& b, int kolom, int peran) -> QVariant {
                // Column 0 carries the row id, which CmdBayar_Click reads back to find the stored
                // item.
                if (peran == Qt::UserRole && kolom == 0)
                    return barisUtang(b, j, hariIni).idBaris;
                // Answers for every column, so the whole row takes the colour.
                if (peran == Qt::ForegroundRole)
                    return QBrush(barisUtang(b, j, hariIni).merah ? Qt::red : Qt::black);
                return {};
            },
            [jumlah, j](const db::TabelSel& t, int r) {
                if (jumlah)
                    jumlah->tambah(t, r, j);
            },
            sela);
    } catch (const std::exception&) {
        // Some rows may have been added before the failure; a fresh object drops that partial sum.
        if (jumlah)
            *jumlah = JumlahUtang();
        return nullptr;
    }
}

} // namespace

// Reloads rows and totals for the period and party. The reading function works on copies of the
// inputs and touches no widget; only the second function writes to the labels.
void DdUtang::IsiLV1()
{
    // Each reload has its own sum, shared by the reading and the finishing function, so that it
    // lives until both are done and two reloads never add into the same object.
    auto jumlah = std::make_shared<JumlahUtang>();
    isiDaftarLatar(
        *KoneksiDatabase,
        [j = bentuk_.jenis, mulai = TxtTanggal1->date(), akhir = TxtTanggal2->date(),
         pihak = TxtPihakKode->currentText(), hari = sys::HariIni(), jumlah](db::Koneksi& k, const std::function<void()>& sela) {
            // The inner function may capture by reference because bacaUtang calls it before
            // returning.
            return bacaUtang(
                k, [&](db::Koneksi& kk) { return queryDaftarUtang(kk, j, mulai, akhir, pihak); }, j, hari,
                jumlah.get(), sela);
        },
        [this, jumlah](bool) {
            // The flag is not looked at: after a failed query the sum is an empty one and the
            // labels show "0".
            const TotalUtang t = jumlah->total();
            TxtTotalAwal->setText(t.awal);
            TxtTotalDibayar->setText(t.dibayar);
            TxtTotalSisa->setText(t.sisa);
        });
}

// Searches in the chosen period over all parties; the party box is not consulted. Passing no sum
// to bacaUtang is what leaves the total labels alone.
void DdUtang::LakukanPencarian()
{
    // The totals stay those of the last reload.
    isiDaftarLatar(*KoneksiDatabase,
                   [j = bentuk_.jenis, mulai = TxtTanggal1->date(), akhir = TxtTanggal2->date(),
                    teks = TxtCari->text(), hari = sys::HariIni()](db::Koneksi& k, const std::function<void()>& sela) {
                       return bacaUtang(
                           k, [&](db::Koneksi& kk) { return queryCariUtang(kk, j, mulai, akhir, teks); }, j, hari,
                           nullptr, sela);
                   });
}

void DdUtang::TampilkanPihak()
{
    {
        // Clearing and filling the box changes its text several times; without the block each
        // change would query the party and reload the list.
        const QSignalBlocker blok(TxtPihakKode);
        TxtPihakKode->clear();
        TxtPihakKode->addItem(QStringLiteral("SEMUA"));
        try {
            const db::KoneksiPtr k = KoneksiDatabase;
            TxtPihakKode->addItems(kodePihakUtang(*k, bentuk_.jenis));
        } catch (const std::exception&) {
            // "SEMUA" alone.
        }
        // The first added entry may already have put "SEMUA" into the text. Emptying it while
        // signals are blocked makes the call below a real change, so that editTextChanged fires
        // once and loads the labels and the list.
        TxtPihakKode->setEditText(QString());
    }
    TxtPihakKode->setEditText(QStringLiteral("SEMUA"));
}

// Runs at each change of the text, so a code typed only halfway usually finds no party and empties
// the three labels. A failed query has the same result as an unknown code.
void DdUtang::TampilkanPihakName()
{
    std::optional<PihakUtang> p;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        p = bacaPihakUtang(*k, bentuk_.jenis, TxtPihakKode->currentText());
    } catch (const std::exception&) {
    }
    TxtPihakNama->setText(p ? p->nama : QString());
    TxtPihakAlamat->setText(p ? p->alamat : QString());
    TxtPihakTelpon->setText(p ? p->telpon : QString());
}

void DdUtang::CmdBayar_Click()
{
    // Must stand before the row is read, as row 0 exists only in a list that is not empty.
    if (!adaBaris()) {
        ui::tampilkan({L(bentuk_.kosong), QString(), ui::Ikon::Tidak}, this);
        return;
    }
    // With no row selected barisTerpilih is taken to be negative, and the first row is used.
    const int r = std::max(barisTerpilih(), 0);
    // The row the list showed, by its row id: a number that repeats between parties pays only this one.
    std::optional<UtangTerbuka> u;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // Reads the item afresh instead of taking the list's cells, which may be out of date by
        // the time the button is pressed.
        u = bacaUtangTerbuka(*k, bentuk_.jenis, LV1->data(r, 0, Qt::UserRole));
    } catch (const db::DbError& e) {
        // Unreadable: no dialog (a save would book cash against nothing); a lost connection says so.
        if (e.jenis() == db::JenisGalat::KoneksiPutus)
            pesanGagalSimpan(e, this);
        else
            pesanTidakDitemukan(this);
        return;
    }
    if (!u) {
        // Paid off or deleted on another workstation since the list was filled.
        pesanTidakDitemukan(this);
        // Reloads so that the row which is no longer open leaves the list.
        IsiLV1();
        return;
    }
    // Only reached with a value in u; the dialog is filled from the stored item just read.
    bukaDialogMaster<DialogBayar>(L(bentuk_.dialog), [&](DialogBayar& d) { d.isiDari(*u); });
}

void DdUtang::CmdDaftarBayar_Click()
{
    ui::beriFokus(L(bentuk_.riwayat));
}

// Collects what the window shows at this moment, without a new query for the rows, and hands it to
// cetakDaftarUtang.
void DdUtang::CetakLAPORAN()
{
    IsiCetakDaftarUtang isi;
    for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
        QStringList sel;
        // Column 0 is taken along although it is not printed, so that the cell indexes stay equal
        // to the column indexes the print expects.
        for (int c = 0; c < LV1->columnCount(); ++c)
            sel << LV1->teks(i, c);
        isi.baris << sel;
    }
    if (isi.baris.isEmpty())
        return; // nothing to print, no job
    isi.tanggal1 = TxtTgl1->text();
    isi.tanggal2 = TxtTgl2->text();
    // Empty labels keep their separators: with "SEMUA" and no party found the line reads "SEMUA -
    // -  - ".
    isi.pihak = QStringList{TxtPihakKode->currentText(), TxtPihakNama->text(), TxtPihakAlamat->text(),
                            TxtPihakTelpon->text()}
                    .join(QStringLiteral(" - "));
    isi.totalAwal = TxtTotalAwal->text();
    isi.totalDibayar = TxtTotalDibayar->text();
    isi.totalSisa = TxtTotalSisa->text();
    // Without the setting kepala stays unset and the print uses empty header lines. value() gives
    // an empty text where fewer than three lines are stored.
    if (const std::optional<QStringList> h = BacaPengaturan(QStringLiteral("Header")))
        isi.kepala = std::array<QString, 3>{h->value(0), h->value(1), h->value(2)};
    isi.oleh = NamaUserAktif;
    isi.waktu = sys::Sekarang();
    try {
        // Created inside the try block, so a failure to open the printer is reported in the same
        // way as one while printing.
        print::Printer p(print::Untuk::Dokumen);
        cetakDaftarUtang(p, bentuk_.jenis, isi);
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetakLaporan(e, this);
    }
}

// A double-click in the party text refreshes the labels and the list even though the text is
// unchanged. The event is still passed on, so the field reacts to it as usual.
bool DdUtang::eventFilter(QObject* o, QEvent* e)
{
    if (o == TxtPihakKode->lineEdit() && e->type() == QEvent::MouseButtonDblClick) {
        TampilkanPihakName();
        IsiLV1();
    }
    return JendelaDaftar::eventFilter(o, e);
}

// aturTata calculates in twips, at 15 to the pixel: a width of 800 pixels becomes 12000.
void DdUtang::ukuranDanTataLetak()
{
    aturTata(height() * 15, width() * 15);
}

void DdUtang::aturTata(int H, int W)
{
    // The base goes first, because the size set below must have the last word for the list.
    JendelaDaftar::aturTata(H, W);
    // The list starts at 1320 twips, so taking off 2500 leaves 1180 free below it; with its left
    // edge at 120, taking off 500 leaves 380 on the right.
    const int tinggi = H - 2500;
    const int lebar = W - 500;
    // In a window too small for these margins the difference is negative and that side keeps its
    // present size.
    LV1->resize(lebar >= 0 ? ui::twip(lebar) : LV1->width(), tinggi >= 0 ? ui::twip(tinggi) : LV1->height());
}

DdHutang::DdHutang(QWidget* parent) : DdUtang(kBentukHutang, parent)
{
    // Comes after the DdUtang constructor, because loading steps such as BukaKoneksiSaatMuat fill
    // the widgets made there and read bentuk_.
    muat();
}

DdPiutang::DdPiutang(QWidget* parent) : DdUtang(kBentukPiutang, parent)
{
    // As in DdHutang, loading has to wait until the widgets exist.
    muat();
}

} // namespace wp
