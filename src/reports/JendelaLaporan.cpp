// The report frame.
#include "reports/JendelaLaporan.h"

#include "documents/KontrolTabel.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/print/PesanCetak.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/LabelBerubah.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "shell/PengaturanToko.h"
#include "startup/Global.h"
#include "startup/ModFungsi.h"
#include "startup/ModKoneksi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QMutex>
#include <QMutexLocker>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

namespace wp {

// Builds one report window from a BentukLaporan and keeps its list, totals, title and buttons in
// step with the dates and filters. The constructor makes the widgets; muat then sets colours,
// connection, dates and filter entries, and leaves the first read to Form_Activate. A change or an
// activation calls IsiLV1, which copies its inputs and hands them to muatUlangAlir; rows come back
// through tampilkanSementara and tampilkan on the window's thread. The flag memuat_ holds back
// reloads while the code itself changes the controls. Printing takes its contents from the widgets
// at that moment.
JendelaLaporan::JendelaLaporan(BentukLaporan bentuk, TataCetakLaporan cetakan, QWidget* parent)
    : QWidget(parent), bentuk_(std::move(bentuk)), cetakan_(std::move(cetakan)),
      bacaan_(new db::BacaanJendela(this))
{
    setObjectName(bentuk_.nama);
    setWindowTitle(bentuk_.judulAwal);

    TxtHeader = new QLabel(bentuk_.judulAwal, this);
    TxtHeader->setObjectName(bentuk_.namaJudul);
    QFont fJudul(QStringLiteral("Arial Black"));
    fJudul.setPointSizeF(15.75);
    fJudul.setBold(true);
    TxtHeader->setFont(fJudul);
    TxtHeader->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    TxtHeader->adjustSize();
    TxtHeader->move(ui::twip(bentuk_.kiriJudul), ui::twip(bentuk_.atasJudul));

    // The ranking report reloads at none of the changes: its button alone fills the list.
    const auto ubah = [this] {
        // memuat_ is tested when the signal comes, so one handler serves the dates and the
        // filters, and changes made by muat and Form_Activate pass without a read.
        if (bentuk_.muatUlangSaatUbah && !memuat_)
            IsiLV1();
    };
    const tabel::RentangTanggal rentang =
        tabel::rentangTanggal(this, bentuk_.kiriFrame, bentuk_.atasFrame, bentuk_.intervalCermin, ubah);
    Frame1 = rentang.frame;
    // A report without a period has its date fields hidden, not left out: IsiLV1 reads both dates
    // in every report.
    Frame1->setVisible(bentuk_.periode);
    Timer1 = rentang.timer;
    Label1 = rentang.label1;
    Label2 = rentang.label2;
    TxtTgl1 = rentang.tgl1;
    TxtTgl2 = rentang.tgl2;
    TxtTanggal1 = rentang.tanggal1;
    TxtTanggal2 = rentang.tanggal2;

    // Label and combo are appended once per filter, hidden ones included, so index i means the
    // same filter in bentuk_.filter, filter_ and labelFilter_. isiFilter and teksFilter rely on
    // this.
    for (const FilterLaporan& f : bentuk_.filter) {
        labelFilter_ << tabel::labelBiru(this, f.namaLabel, f.teksLabel, f.kiriLabel, f.atasLabel);
        filter_ << tabel::kotakFilter(this, f.namaKotak, f.kiri, f.atas, f.lebar, f.tinggi, f.isi, f.awal);
        if (f.tersembunyi) {
            labelFilter_.last()->hide();
            filter_.last()->hide();
        }
        if (f.dobelKlikMuatUlang && filter_.last()->lineEdit()) {
            // The property marks the line edit for eventFilter, which tells by it whose double
            // click reloads.
            filter_.last()->lineEdit()->setProperty("dobelKlikMuatUlang", true);
            filter_.last()->lineEdit()->installEventFilter(this);
        }
    }
    // total_ keeps the order of bentuk_.total, the order in which the totals' texts arrive in
    // HasilLaporan. The caption is optional but the value label is not, so the indexes stay
    // aligned.
    for (const TotalLaporan& t : bentuk_.total) {
        // A total whose label says what it is (by its awalan) has no caption of its own.
        QLabel* ket = t.namaKeterangan.isEmpty()
                          ? nullptr
                          : tabel::labelBiru(this, t.namaKeterangan, t.teksKeterangan, t.kiriKet, t.atasKet);
        if (ket && t.lebarKet > 0) {
            ket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ket->resize(ui::twip(t.lebarKet), ket->height());
        }
        auto* l = new QLabel(t.teksAwal, this);
        l->setObjectName(t.namaLabel);
        l->setFont(tata::sans(t.ukuranFont, true));
        l->setStyleSheet(QStringLiteral("background: transparent;"));
        l->adjustSize();
        l->move(ui::twip(t.kiri), ui::twip(t.atas));
        // The substitute sans is wider than the design's: a caption that would run under its value
        // takes the narrow cut of its font.
        if (ket && ket->geometry().right() >= l->x() && ket->y() < l->geometry().bottom() &&
            l->y() < ket->geometry().bottom()) {
            // Size and weight are carried over from the caption's present font; just the family
            // changes. A caption of fixed width keeps its box, the others shrink to the new text.
            const QFont f = ket->font();
            ket->setFont(ui::hurufLayar(QStringLiteral("Arial Narrow"), f.pointSizeF(), f.bold()));
            if (t.lebarKet <= 0)
                ket->adjustSize();
        }
        total_ << l;
    }

    LV1 = new DaftarLaporan(this);
    LV1->move(ui::twip(120), ui::twip(bentuk_.atasDaftar));
    if (bentuk_.fontDaftar != 8.25 || bentuk_.fontDaftarTebal)
        LV1->setFont(tata::sans(bentuk_.fontDaftar, bentuk_.fontDaftarTebal));
    if (bentuk_.lebarDaftarTetap > 0)
        LV1->resize(ui::twip(bentuk_.lebarDaftarTetap), LV1->height());

    // A report that names no buttons gets a single print button at kiriCetak.
    QList<TombolLaporan> tombol = bentuk_.tombol;
    if (tombol.isEmpty())
        tombol << TombolLaporan{QStringLiteral("CmdCetak"), QStringLiteral("Cetak"), bentuk_.kiriCetak};
    // Stays null when no button in the list bears this name, so users of the member must test it.
    CmdCetak = nullptr;
    for (const TombolLaporan& t : tombol) {
        QPushButton* b = ui::buatTombolDaftar(this, t.nama, t.teks, 9);
        ui::letakkan(b, t.kiri, t.atasTetap.value_or(0), t.lebar, t.tinggi);
        // The operation is looked up by name at the click, on the object's real class, so it has
        // to be invokable (Q_INVOKABLE or a slot) there. A name that is not found does nothing but
        // log a Qt warning.
        const QByteArray operasi = t.operasi.toLatin1();
        connect(b, &QPushButton::clicked, this, [this, operasi] {
            QMetaObject::invokeMethod(this, operasi.constData(), Qt::DirectConnection);
        });
        // Remembered for aturTata: a button with a top of its own stays there, the others follow
        // the window's lower edge.
        b->setProperty("atasTetap", t.atasTetap.has_value());
        if (t.nama == QLatin1String("CmdCetak"))
            CmdCetak = b;
        tombol_ << b;
    }
    CmdKeluar = ui::buatTombolDaftar(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), 9);
    ui::letakkan(CmdKeluar, 0, 0, 1095, 375);

    // Connected after the combos got their first entries, so building them starts no read. The
    // activated signal also comes when the entry already shown is picked again, which changes no
    // text but still reloads.
    for (QComboBox* c : filter_) {
        connect(c, &QComboBox::editTextChanged, this, ubah);
        connect(c, &QComboBox::activated, this, [this, ubah] {
            ubah();
            if (bentuk_.klikKeKeluar)
                CmdKeluar->setFocus();
        });
    }
    connect(CmdKeluar, &QPushButton::clicked, this, &JendelaLaporan::CmdKeluar_Click);

    // The resulting resize event runs aturTata, which gives the list its size and moves Keluar and
    // the bottom buttons from their provisional places.
    resize(ui::twip(15000), ui::twip(9000));
}

JendelaLaporan::~JendelaLaporan() = default;

// Kept out of the frame's constructor because Header is virtual: while the base constructor runs,
// a subclass's override would not be reached.
void JendelaLaporan::muat()
{
    // The load's own changes reload nothing: the activation that follows the first showing does.
    memuat_ = true;
    // Header runs once per load, either here or after BukaKoneksi, as the report's data says.
    if (!bentuk_.headerSetelahKoneksi)
        Header();
    if (bentuk_.warnaTetap)
        ui::aturLatar(this,
                      QColor(bentuk_.warnaTetap->merah, bentuk_.warnaTetap->hijau, bentuk_.warnaTetap->biru));
    else
        ui::aturLatar(this, ui::warnaTema(bentuk_.warnaAwal));
    ui::terapkanLatarUtama(this, true);
    // Reads the window's palette, so it has to follow the background calls above.
    ui::aturLatar(Frame1, palette().color(QPalette::Window));
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The window opens all the same; a failing read then says so.
    }
    if (bentuk_.headerSetelahKoneksi)
        Header();
    // Without hariMundur the dates stay as rentangTanggal set them. With 365 the range runs from
    // 365 days ago to today; 0 counts as given and makes both dates today.
    if (bentuk_.periode && bentuk_.hariMundur) {
        TxtTanggal1->setDate(sys::HariIni().addDays(-*bentuk_.hariMundur));
        TxtTanggal2->setDate(sys::HariIni());
    }
    for (const QString& pengisi : bentuk_.isiSaatMuat)
        QMetaObject::invokeMethod(this, pengisi.toLatin1().constData(), Qt::DirectConnection);
    if (bentuk_.periode) {
        // Called once by hand so that the mirrored texts are right before the timer's first tick.
        Timer1_Timer();
        Timer1->start();
    }
    // Cleared before the activation is hooked up: IsiLV1 returns at once while the flag is set,
    // and the first list would never be read.
    memuat_ = false;
    ui::saatAktif(this, [this] { Form_Activate(); });
}

// The order matters: the filters are refilled first, so the reload reads with their new texts.
void JendelaLaporan::Form_Activate()
{
    if (!bentuk_.isiSaatAktif.isEmpty()) {
        // The refilled texts' own changes would reload once per filter; the one reload follows.
        memuat_ = true;
        for (const QString& pengisi : bentuk_.isiSaatAktif)
            QMetaObject::invokeMethod(this, pengisi.toLatin1().constData(), Qt::DirectConnection);
        // Must be false again before IsiLV1 below, which otherwise does nothing.
        memuat_ = false;
    }
    if (bentuk_.muatUlangSaatAktif)
        IsiLV1();
    if (bentuk_.catatanAktif)
        SimpanHistory(sys::HariIni(), sys::Sekarang(), NamaUserAktif, bentuk_.catatanAktif->aksi,
                      bentuk_.catatanAktif->keterangan);
}

// The line number takes column 0, so report column i stands at list column i + 1. The totals count
// the same way: in LaporanJual, GrandTotal is the fifth report column and its total names column
// 5.
void JendelaLaporan::Header()
{
    QList<QPair<QString, int>> kolom{{QStringLiteral("No"), bentuk_.lebarNo}};
    for (const KolomLaporan& k : bentuk_.kolom)
        kolom.append({k.judul, k.lebar});
    LV1->aturKolom(kolom);
}

// Also serves the filters that read from a table but name no filler, since isiFilter gives them
// this name.
void JendelaLaporan::TampilkanUserName()
{
    isiFilter(QStringLiteral("TampilkanUserName"));
}

void JendelaLaporan::isiFilter(const QString& pengisi)
{
    for (int i = 0; i < bentuk_.filter.size(); ++i) {
        const FilterLaporan& f = bentuk_.filter[i];
        // Filters with fixed entries, such as TUNAI and KREDIT, are left alone.
        if (!f.dariTabel)
            continue;
        const QString milik = f.pengisi.isEmpty() ? QStringLiteral("TampilkanUserName") : f.pengisi;
        if (milik != pengisi)
            continue;
        QComboBox* c = filter_[i];
        {
            // Clearing and filling would each signal a text change. The text is also blanked under
            // the block, so the setEditText after it is the one change listeners see; when
            // awalSetelahIsi is empty there is no change and no signal.
            const QSignalBlocker blok(c);
            c->clear();
            c->addItem(QStringLiteral("SEMUA"));
            try {
                const db::KoneksiPtr k = KoneksiDatabase;
                // Table and column names cannot be bound as SQL parameters, so they are put into
                // the text from the report's own data.
                const db::Rows rows =
                    k->query(QStringLiteral("SELECT %1 FROM %2").arg(f.dariTabel->kolom, f.dariTabel->tabel));
                // In one piece: the item-code list holds every item of the shop.
                QStringList nilai;
                nilai.reserve(rows.size());
                for (const db::Baris b : rows)
                    if (!b.isNull(f.dariTabel->kolom))
                        nilai << b.teks(f.dariTabel->kolom);
                c->addItems(nilai);
            } catch (const std::exception& e) {
                // Only "SEMUA" to choose; any value can still be typed. The failure is said (once).
                gagal_.gagal(e, this);
            }
            c->setEditText(QString());
        }
        c->setEditText(f.awalSetelahIsi);
    }
}

// The position in this list is what the report's conditions and titles go by: JudulMenurut(0, ...)
// looks at the first filter.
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
    // The dates, texts and a copy of the shape are captured by value and this is not, because the
    // lambda runs on the reading thread, where widgets may not be touched.
    muatUlangAlir([b = bentuk_, mulai = TxtTanggal1->date(), akhir = TxtTanggal2->date(),
                   teks = teksFilter()](db::Koneksi& k, const std::function<void()>& sela,
                                        const Sementara& sementara) {
        return BacaLaporanMalas(k, b, mulai, akhir, teks, sela, 25, sementara);
    });
}

bool JendelaLaporan::sedangMembaca() const
{
    return bacaan_->sedangMembaca();
}

void JendelaLaporan::tungguDaftar()
{
    bacaan_->tungguSelesai();
}

namespace {

// What a reload on the reading thread hands the window: its latest rows so far, and its result.
struct HasilBersama {
    QMutex kunci;
    std::optional<HasilLaporan> sementara; // under kunci; taken by the window
    std::optional<HasilLaporan> hasil;     // set before the read ends
};

} // namespace

// Splits a reload in three: kerja reads on the other thread, pantau shows what has come so far,
// selesai shows the end result or the failure.
void JendelaLaporan::muatUlangAlir(BacaAlirLaporan baca, std::function<void(const HasilLaporan*)> setelah)
{
    const db::KoneksiPtr k = KoneksiDatabase;
    // Shared by all three callbacks, so it lives as long as the last of them, even when the window
    // has moved on to another reload.
    auto bersama = std::make_shared<HasilBersama>();
    auto kerja = [bersama, baca = std::move(baca)](db::Koneksi& sendiri, const db::KerjaLatar::Kendali& kendali) {
        const std::function<void()> sela = [&kendali] { kendali.periksa(); };
        HasilLaporan h = baca(sendiri, sela, [&bersama](const HasilLaporan& s) {
            const QMutexLocker l(&bersama->kunci);
            // Overwrites an interim result the window has not yet taken; the newest one covers the
            // earlier rows too.
            bersama->sementara = s;
        });
        bersama->hasil = std::move(h);
    };
    auto pantau = [this, bersama] {
        // Swapped out under the lock and drawn after it is released, so the reading thread never
        // waits for the list to be drawn. An empty value means nothing new came.
        std::optional<HasilLaporan> s;
        {
            const QMutexLocker l(&bersama->kunci);
            s.swap(bersama->sementara);
        }
        if (s)
            tampilkanSementara(*s);
    };
    auto selesai = [this, bersama, setelah = std::move(setelah)](const std::optional<db::DbError>& galat) {
        // A read that ends without an error but also without a result counts as failed.
        // KepalaHasil carries no rows, so the list empties while the title follows the filters.
        if (galat || !bersama->hasil) {
            tampilkan(KepalaHasil(bentuk_, teksFilter()));
            gagal_.gagal(galat ? *galat : db::DbError(db::JenisGalat::Lain, 0, QString()), this);
            if (setelah)
                setelah(nullptr);
            return;
        }
        tampilkan(*bersama->hasil);
        // A big read is over: what its threads allocated and freed goes back to the system, leaving
        // the list's own rows (once the list is drawn).
        sys::kembalikanMemoriSesudahDaftar(bersama->hasil->jumlahBaris());
        gagal_.berhasil();
        emit daftarTampil(true);
        if (setelah)
            setelah(&*bersama->hasil);
    };
    bacaan_->mulai(*k, std::move(kerja), std::move(pantau), std::move(selesai));
}

bool JendelaLaporan::muatUlangDengan(const std::function<HasilLaporan(db::Koneksi&)>& baca)
{
    // Let go first, or a streamed reload still under way could later overwrite what is shown here.
    bacaan_->lepas();
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // The read runs on the window's thread and finishes before anything is shown, so a failure
        // in it leaves no half-updated window.
        tampilkan(baca(*k));
        gagal_.berhasil();
        return true;
    } catch (const std::exception& e) {
        tampilkan(KepalaHasil(bentuk_, teksFilter()));
        gagal_.gagal(e, this);
        return false;
    }
}

void JendelaLaporan::tampilkanSementara(const HasilLaporan& h)
{
    // The same source object means the same reload with more rows. Totals and title were written
    // at its first showing and do not change while it streams, so the list just grows and no
    // signal is sent.
    if (h.malas && LV1->sumber() == h.malas) {
        LV1->tumbuh();
        return;
    }
    tampilkan(h);
    emit daftarTampil(false);
}

void JendelaLaporan::tampilkan(const HasilLaporan& h)
{
    if (h.malas && LV1->sumber() == h.malas)
        LV1->tumbuh(); // shown while it streamed in: the view keeps its place
    else if (h.malas)
        LV1->isi(h.malas);
    else
        LV1->isi(h.baris);
    // value(i) gives an empty text when the result has fewer totals than labels, as a result made
    // by KepalaHasil does.
    for (int i = 0; i < total_.size(); ++i)
        ui::tulisLabel(total_[i], h.jumlahBaris() == 0 ? bentuk_.totalKosong : h.total.value(i), true);
    // No value keeps the present title, but an empty text is a value. In LaporanJual a filter
    // typed as far as "TUN" matches no title and blanks it, until "TUNAI" brings "LAPORAN
    // PENJUALAN TUNAI".
    if (h.judul)
        ui::tulisLabel(TxtHeader, *h.judul, true);
    // Shows the named button and hides the rest of tombol_. CmdKeluar is not in that list and
    // stays visible.
    if (h.tombol)
        for (QPushButton* b : tombol_)
            b->setVisible(b->objectName() == *h.tombol);
}

// Returns null for an unknown name, and for CmdKeluar, which is kept apart from tombol_.
QPushButton* JendelaLaporan::tombol(const QString& nama) const
{
    for (QPushButton* b : tombol_)
        if (b->objectName() == nama)
            return b;
    return nullptr;
}

bool JendelaLaporan::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonDblClick && o->property("dobelKlikMuatUlang").toBool())
        IsiLV1();
    // The event is passed on, so the line edit still does its own double-click selection.
    return QWidget::eventFilter(o, e);
}

// Gathers the texts by object name, which is how a print layout can refer to a control of the
// window, including those a subclass added.
IsiCetakLaporan JendelaLaporan::isiCetakan() const
{
    IsiCetakLaporan isi;
    isi.baris = LV1->semuaBaris();
    isi.judul = TxtHeader->text();
    for (const QLabel* l : findChildren<QLabel*>())
        if (!l->objectName().isEmpty())
            isi.teks.insert(l->objectName(), l->text());
    // A combo's inner line edit is skipped; the loop below enters that text under the combo's own
    // name.
    for (const QLineEdit* e : findChildren<QLineEdit*>())
        if (!e->objectName().isEmpty() && !qobject_cast<const QComboBox*>(e->parentWidget()))
            isi.teks.insert(e->objectName(), e->text());
    for (const QComboBox* c : findChildren<QComboBox*>())
        isi.teks.insert(c->objectName(), c->currentText());
    // Missing heading lines become empty texts, and without the setting kepala stays as
    // constructed.
    if (const std::optional<QStringList> h = BacaPengaturan(QStringLiteral("Header")))
        isi.kepala = std::array<QString, 3>{h->value(0), h->value(1), h->value(2)};
    isi.oleh = NamaUserAktif;
    isi.waktu = sys::Sekarang();
    return isi;
}

void JendelaLaporan::CetakLAPORAN()
{
    cetakDengan(cetakan_);
}

// The contents are gathered inside the try, after the printer is set up, so a GagalCetak thrown by
// any of these steps ends in the same message.
void JendelaLaporan::cetakDengan(const TataCetakLaporan& tata)
{
    try {
        print::Printer p(print::Untuk::Dokumen);
        CetakLaporan(p, tata, isiCetakan());
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetakLaporan(e, this);
    }
}

void JendelaLaporan::Timer1_Timer()
{
    tabel::cerminkanTanggal(TxtTanggal1, TxtTanggal2, TxtTgl1, TxtTgl2);
}

void JendelaLaporan::CmdKeluar_Click()
{
    ui::beriFokus(QStringLiteral("FrmMuka"));
    ui::bongkarJendela(this);
}

// Works in twips like the report's data. For a window of 15000 by 9000, Keluar goes to 13400,
// 8000, and the bottom buttons keep their x and take the same top of 8000.
void JendelaLaporan::aturTata(int H, int W)
{
    const int tinggi = H - bentuk_.kurangTinggiDaftar;
    const int lebar = W - bentuk_.kurangLebarDaftar;
    // A negative size cannot be given to the list; it keeps the one it had, the rest still moves.
    const int lebarBaru = bentuk_.lebarDaftarTetap > 0 ? ui::twip(bentuk_.lebarDaftarTetap)
                                                       : (lebar >= 0 ? ui::twip(lebar) : LV1->width());
    LV1->resize(lebarBaru, tinggi >= 0 ? ui::twip(tinggi) : LV1->height());
    CmdKeluar->move(ui::twip(W - 1600), ui::twip(H - 1000));
    for (QPushButton* b : tombol_)
        if (!b->property("atasTetap").toBool())
            b->move(b->x(), ui::twip(H - 1000));
}

void JendelaLaporan::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Turns pixels into twips at 15 to the pixel: a width of 1000 pixels is passed on as 15000.
    // Height goes first.
    aturTata(e->size().height() * 15, e->size().width() * 15);
}

} // namespace wp
