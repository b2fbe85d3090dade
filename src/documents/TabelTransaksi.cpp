// The document registers' shared shape.
#include "documents/TabelTransaksi.h"

#include "platform/db/BacaAlir.h"
#include "platform/ui/DaftarLaporan.h"
#include "documents/KontrolTabel.h"

#include "masterdata/CariMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/db/TabelSel.h"
#include "startup/Skema.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/KeluarModul.h"
#include "platform/ui/LabelBerubah.h"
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

// This is real text in the box, not a placeholder property: the constructor and Form_Activate
// write it, and eventFilter empties the box on focus only while it holds exactly this.
const QString kCari = QStringLiteral("Cari...");
// In twips; the constructor sizes the box with it and aturTata centres by it, so both must use the
// same value.
constexpr int kLebarCari = 2415;

// The regional short date of the enforced US-English settings, with the time only when it has one;
// read from the stored wall clock, with no zone lookup per row.
QString teksTanggal(const QVariant& v)
{
    if (db::adalahNull(v))
        return QString();
    const QDateTime w = db::waktuNilai(v);
    // A stored value that gives no valid time is shown as its own text instead of vanishing from
    // the list.
    if (!w.isValid())
        return db::teksNilai(v);
    return convert::teksTanggalPendek(w);
}

// The rows of one fill held compactly; a row's cells are made when the list shows it.
class BarisTabel final : public SumberBaris {
public:
    db::TabelSel tabel;
    // Runs parallel to tanggal: entry c belongs to list column c + 1, so list column 3 reads
    // posisi[2] and tanggal[2]. Both are filled together when the read's header arrives.
    std::vector<int> posisi;   // the stored column of each list column after "No"
    std::vector<bool> tanggal; // shown as a short date

    int jumlah() const override { return tabel.baris(); }

    // c counts from 0 after "No". The sums in bacaTabel convert cells by the same rule, so a
    // change here has to be made there too.
    QString sel(int r, int c) const
    {
        const QVariant v = tabel.nilai(r, posisi[size_t(c)]);
        return tanggal[size_t(c)] ? teksTanggal(v) : db::teksNilai(v);
    }

    QStringList baris(int i) const override
    {
        QStringList s;
        s.reserve(qsizetype(posisi.size()) + 1);
        // The line number is not stored; it follows from the row's place, so row 0 shows "1".
        s << QString::number(i + 1);
        for (int c = 0; c < int(posisi.size()); ++c)
            s << sel(i, c);
        return s;
    }
};

} // namespace

void IsiBarisTersimpan(QTreeWidget* lv, const db::Rows& rows, const QList<SelTersimpan>& sel)
{
    // This deletes the old items, so a pointer to one kept from before is dangling afterwards.
    lv->clear();
    int no = 0;
    for (const db::Baris b : rows) {
        // Constructing the item with the list as parent appends it and gives the list its
        // ownership.
        auto* item = new QTreeWidgetItem(lv);
        item->setText(0, QString::number(++no));
        for (const SelTersimpan& s : sel) {
            if (b.isNull(s.sumber))
                continue;
            // A number is parsed and written anew, so its stored spelling does not reach the list;
            // text loses only its outer blanks.
            item->setText(s.kolom, s.angka ? teksAngka(Val(b.teks(s.sumber))) : b.teks(s.sumber).trimmed());
        }
    }
}

// Builds the controls but reads nothing; muat() is still needed. The parameter is moved from at
// once, so the body must use bentuk_ and not bentuk.
TabelTransaksi::TabelTransaksi(BentukTabel bentuk, QWidget* parent)
    : QWidget(parent), bentuk_(std::move(bentuk)), bacaan_(new db::BacaanJendela(this))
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

    // The callback leads to muatUlang, which reads the dates, the combos and TxtCari. None of
    // those members is set yet, so it must not fire while the constructor runs.
    const tabel::RentangTanggal rentang = tabel::rentangTanggal(this, 120, 120, 100, [this] { ubahFilter(); });
    Frame1 = rentang.frame;
    Timer1 = rentang.timer;
    Label1 = rentang.label1;
    Label2 = rentang.label2;
    TxtTgl1 = rentang.tgl1;
    TxtTgl2 = rentang.tgl2;
    TxtTanggal1 = rentang.tanggal1;
    TxtTanggal2 = rentang.tanggal2;

    // labels, combos and bentuk_.filter share one order; muatUlang pairs a combo with its
    // condition by index.
    for (const FilterTabel& f : bentuk_.filter) {
        labelFilter_ << tabel::labelBiru(this, f.namaLabel, f.teksLabel, f.kiri, 840);
        QComboBox* c = tabel::kotakFilter(this, f.namaKotak, f.kiri, 1080, f.lebar, 360, f.isi, f.awal);
        // Connected after the combo got its start text, so building it asks for no fill. The
        // second signal covers picking the entry that is already shown, which changes no text.
        connect(c, &QComboBox::editTextChanged, this, [this] { ubahFilter(); });
        connect(c, &QComboBox::activated, this, [this] { ubahFilter(); });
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

    LV1 = new DaftarLaporan(this);
    LV1->move(ui::twip(120), ui::twip(1560));
    // Both objects need the filter: keys arrive at the list itself, mouse events at its viewport.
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

    connect(TxtCari, &QLineEdit::returnPressed, this, [this] { LakukanPencarian(); });
    connect(CmdKeluar, &QPushButton::clicked, this, &TabelTransaksi::CmdKeluar_Click);

    // The total's column goes first because selesaiIsi shows entry 0. With kolomTotal 7 and
    // kolomJumlah {5, 6} the order is 7, 5, 6, and jumlah_ follows it index by index.
    kolomJumlah_ << bentuk_.kolomTotal << bentuk_.kolomJumlah;
    jumlah_.fill(0.0, kolomJumlah_.size());

    resize(ui::twip(15000), ui::twip(9000));
}

TabelTransaksi::~TabelTransaksi() = default;

void TabelTransaksi::muat()
{
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Transaksi")));
    ui::terapkanLatarUtama(this, true);
    // Read after the window's own colours are set, so that the frame takes the same background.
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
    // Runs first because IsiLV1 copies the filter texts at once; a combo changed by this step then
    // counts in the fill.
    saatAktifkan();
    IsiLV1();
    // Does not disturb the fill just started, which holds its own copy of the controls, and starts
    // no search, since only Enter does.
    TxtCari->setText(kCari);
}

void TabelTransaksi::Header()
{
    // "No" takes list column 0, which shifts bentuk_.kolom by one: its entry i is list column i +
    // 1.
    QList<QPair<QString, int>> kolom{{QStringLiteral("No"), 800}};
    for (const KolomTabel& k : bentuk_.kolom)
        kolom.append({k.judul, k.lebar});
    LV1->aturKolom(kolom);
}

void TabelTransaksi::IsiLV1()
{
    muatUlang(Permintaan::Filter);
}

void TabelTransaksi::LakukanPencarian()
{
    muatUlang(Permintaan::Cari);
}

void TabelTransaksi::ubahFilter()
{
    // A reload reading meanwhile is let go: this one takes every letter typed so far.
    IsiLV1();
}

bool TabelTransaksi::sedangMembaca() const
{
    return bacaan_->sedangMembaca();
}

void TabelTransaksi::tungguDaftar()
{
    bacaan_->tungguSelesai();
}

namespace {

// What one fill reads on the reading thread, taken from the controls when it was asked for.
struct PermintaanTabel {
    // The fields are copies because the reading thread must not touch widgets.
    bool cari = false;
    QString tabel;
    QList<KolomTabel> kolom;
    QStringList kolomCari;
    QString teksCari;
    QDate mulai, akhir;
    // Each condition is paired with its combo's text. It is called on the reading thread, so it
    // should work from its arguments alone.
    QList<QPair<std::function<void(const QString&, QString&, QVariantList&)>, QString>> filter;
    QList<int> kolomJumlah;
};

// Its rows and sums, handed to the window once the read ended.
struct HasilTabel {
    // Held by pointer so that the list can take over the rows without copying them.
    std::shared_ptr<BarisTabel> isi = std::make_shared<BarisTabel>();
    std::vector<JumlahAlir> jumlah;
};

// Runs on the reading thread and works only on m and h. It composes the query, prepares the step
// that maps columns once the header is known, then streams the rows and sums in a single pass.
void bacaTabel(db::Koneksi& k, const PermintaanTabel& m, HasilTabel& h, const std::atomic<bool>* berhenti)
{
    QString sql;
    QVariantList params;
    if (m.cari) {
        // A search covers the whole table: neither the date range nor the filter combos limit it.
        const QueryCari q = queryCariGabungan(k, m.tabel, m.kolomCari, m.teksCari);
        sql = q.sql;
        params = q.param;
    } else {
        // Both end dates are included. Their two placeholders come first, so each condition below
        // must append its SQL and its values in the same order; the first value a condition adds
        // is the third parameter.
        sql = QStringLiteral("SELECT * FROM %1 WHERE Tanggal >= ? AND Tanggal <= ?")
                  .arg(DariRentang(k, m.tabel, QStringLiteral("Tanggal"), m.mulai, m.akhir));
        params = {m.mulai, m.akhir};
        for (const auto& [kondisi, teks] : m.filter)
            if (kondisi)
                kondisi(teks, sql, params);
    }
    BarisTabel& isi = *h.isi;
    std::vector<JumlahAlir>& jumlah = h.jumlah;
    // Sized before the read so that the header step can set up each entry by index; the window
    // later copies the sums by the same index.
    jumlah.resize(size_t(m.kolomJumlah.size()));
    const int nKolom = int(m.kolom.size());
    AturanAlir aturan;
    aturan.berhenti = berhenti;
    aturan.kepala = [&](const db::KepalaPtr& kepala) {
        // Each column's position is looked up once, not per row and cell.
        const db::Rows kosong = db::Rows::dariSel(kepala, QVariantList());
        for (const KolomTabel& kol : m.kolom) {
            const int i = kosong.indexKolom(kol.kolom);
            // A configured column that the result lacks fails the whole fill with its name, rather
            // than listing an empty column.
            if (i < 0)
                throw db::DbError(db::JenisGalat::TidakAdaTabelKolom, 0, QStringLiteral("Kolom tidak ada: ") + kol.kolom);
            isi.posisi.push_back(i);
            isi.tanggal.push_back(kol.tanggal);
        }
        // Summed as the listed cell's text reads, exactly as the list shows it.
        for (size_t j = 0; j < jumlah.size(); ++j) {
            // Column 0 is "No", which has no stored cell, so its line number is summed. Other
            // columns are shifted by one: list column 4 uses posisi[3].
            const int c = m.kolomJumlah[qsizetype(j)];
            if (c == 0) {
                jumlah[j].dari = JumlahAlir::Dari::NomorBaris;
            } else if (c > 0 && c <= nKolom) {
                const int pos = isi.posisi[size_t(c - 1)];
                const bool tanggal = isi.tanggal[size_t(c - 1)];
                jumlah[j].dari = JumlahAlir::Dari::Sel;
                jumlah[j].posisi = pos;
                jumlah[j].teksApaAdanya = !tanggal;
                // Captures by value, since it is called per row long after this loop's locals are
                // gone. The conversion mirrors BarisTabel::sel.
                jumlah[j].nilai = [pos, tanggal](const db::SelAlir* sel) {
                    const QVariant v = db::nilaiAlir(sel[pos]);
                    return Val(tanggal ? teksTanggal(v) : db::teksNilai(v));
                };
            }
        }
    };
    BacaAlir(k, sql, params, isi.tabel, jumlah, aturan);
}

} // namespace

// Copies the controls on the window's thread, hands the copy to a background job, and lists the
// rows in the closing callback. Nothing typed after the copy affects this fill.
void TabelTransaksi::muatUlang(Permintaan p)
{
    PermintaanTabel m;
    m.cari = p == Permintaan::Cari;
    m.tabel = bentuk_.tabel;
    m.kolom = bentuk_.kolom;
    m.kolomCari = bentuk_.kolomCari;
    m.teksCari = TxtCari->text();
    m.mulai = TxtTanggal1->date();
    m.akhir = TxtTanggal2->date();
    for (int i = 0; i < bentuk_.filter.size(); ++i)
        m.filter.append({bentuk_.filter[i].kondisi, filter_[i]->currentText()});
    m.kolomJumlah = kolomJumlah_;
    // Shared by the job, which writes it, and the closing callback, which reads it once the job
    // has ended. Each fill has its own, so an abandoned read cannot mix its rows into a newer one.
    auto hasil = std::make_shared<HasilTabel>();
    auto kerja = [m = std::move(m), hasil](db::Koneksi& k, const db::KerjaLatar::Kendali& kendali) {
        bacaTabel(k, m, *hasil, kendali.tanda());
    };
    bacaan_->mulai(*KoneksiDatabase, std::move(kerja), {}, [this, hasil](const std::optional<db::DbError>& galat) {
        if (galat) {
            gagalIsi(*galat);
            return;
        }
        laporanMuat_.berhasil();
        for (qsizetype j = 0; j < jumlah_.size(); ++j)
            jumlah_[j] = hasil->jumlah[size_t(j)].jumlah;
        // Hands the rows to the list; hasil->isi is null from here on.
        LV1->isi(std::move(hasil->isi));
        selesaiIsi();
    });
}

void TabelTransaksi::selesaiIsi()
{
    // Selected before saatTerisi and terisi, so that a subclass or listener finds a current row.
    // An empty result selects nothing.
    if (adaBaris())
        LV1->pilihBaris(0);
    ui::tulisLabel(TxtTotalGrandTotal, convert::formatRibuan(jumlah_.value(0)), true);
    saatTerisi();
    emit terisi();
}

void TabelTransaksi::gagalIsi(const std::exception& e)
{
    // The list stays empty, the failure is said once, and the total is left blank (no invented 0).
    LV1->kosongkan();
    // Keeps the length and drops the previous fill's sums, so jumlah() answers 0 after a failure.
    jumlah_.fill(0.0);
    TxtTotalGrandTotal->clear();
    laporanMuat_.gagal(e, this);
    saatTerisi();
    emit terisi();
}

double TabelTransaksi::jumlah(int kolom) const
{
    const qsizetype i = kolomJumlah_.indexOf(kolom);
    return i < 0 ? 0.0 : jumlah_.value(i);
}

bool TabelTransaksi::adaBaris() const
{
    return LV1->topLevelItemCount() > 0;
}

bool TabelTransaksi::selTerpilih(int kolom, QString& teks) const
{
    // With no row selected, teks is left as the caller passed it.
    const int r = LV1->barisTerpilih();
    if (r < 0)
        return false;
    teks = LV1->teks(r, kolom);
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
    tabel::cerminkanTanggal(TxtTanggal1, TxtTanggal2, TxtTgl1, TxtTgl2);
}

void TabelTransaksi::saatDobelKlik()
{
    // A register without CmdLihat, or one that has hidden it, gets no reopening by double-click
    // either. isHidden() tests the button's own state, so a hidden parent does not count.
    for (QPushButton* b : tombol_)
        if (b->objectName() == QLatin1String("CmdLihat") && !b->isHidden())
            CmdLihat_Click();
}

void TabelTransaksi::aturTata(int H, int W)
{
    // For a window of 9000 by 15000 twips the list is 6300 high and 14500 wide. Starting at 1560
    // it ends at 7860, just above the button row at 8000; "Keluar" stands at 13400.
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
    // Pixels become twips at 15 each, so 600 pixels give 9000.
    aturTata(e->size().height() * 15, e->size().width() * 15);
}

bool TabelTransaksi::eventFilter(QObject* o, QEvent* e)
{
    // Only the untouched hint is cleared; a search text typed earlier survives coming back to the
    // box. The focus event itself still passes on.
    if (o == TxtCari && e->type() == QEvent::FocusIn && TxtCari->text() == kCari) {
        TxtCari->clear();
    } else if (o == LV1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        saatDobelKlik();
        // Consumes the double-click, so the list does not handle it as well.
        return true;
    } else if (o == LV1->viewport() && e->type() == QEvent::MouseButtonRelease) {
        // The press has selected the row already.
        if (adaBaris())
            saatPilihBerubah();
    } else if (o == LV1 && e->type() == QEvent::KeyRelease) {
        // Unlike the mouse branch this also runs on an empty list, so an override must cope with
        // no selected row.
        saatPilihBerubah();
    }
    return QWidget::eventFilter(o, e);
}

} // namespace wp
