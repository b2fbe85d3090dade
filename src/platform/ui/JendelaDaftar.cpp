// The list-window base.
#include "platform/ui/JendelaDaftar.h"

#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeluarModul.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tombol.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QMutex>
#include <QMutexLocker>
#include <QThreadPool>
#include <QTreeWidget>
#include <QWaitCondition>

#include <algorithm>
#include <atomic>
#include <vector>

#include <utility>

namespace wp::ui {

namespace {
constexpr int lebarCari = 2415;
}

QPushButton* buatTombolDaftar(QWidget* induk, const QString& nama, const QString& teks, double ukuranFont)
{
    QPushButton* b = buatTombol(induk, nama, teks, hurufSans(ukuranFont));
    KeyPreview::lepasMnemonik(b);  // the window's key preview serves the underlined letter
    return b;
}

JendelaDaftar::JendelaDaftar(const QString& nama, const QString& judul, QWidget* parent)
    : QWidget(parent), bacaan_(new db::BacaanJendela(this))
{
    setObjectName(nama);
    setWindowTitle(nama);

    Label7 = new QLabel(judul, this);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont fJudul(QStringLiteral("Arial Black"), 26);
    fJudul.setPointSizeF(26.25);
    fJudul.setBold(true);
    Label7->setFont(fJudul);
    Label7->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    Label7->setAttribute(Qt::WA_TranslucentBackground);
    Label7->adjustSize();
    Label7->move(twip(120), 0);

    LV1 = buatDaftarLaporan(this);
    LV1->move(twip(120), twip(840));
    LV1->viewport()->installEventFilter(this);

    CmdTambah = buatTombolDaftar(this, QStringLiteral("CmdTambah"), QStringLiteral("&Tambah"));
    CmdRubah = buatTombolDaftar(this, QStringLiteral("CmdRubah"), QStringLiteral("&Edit"));
    CmdHapus = buatTombolDaftar(this, QStringLiteral("CmdHapus"), QStringLiteral("&Hapus"));
    letakkan(CmdTambah, 240, 0, 735, 375);
    letakkan(CmdRubah, 1080, 0, 735, 375);
    letakkan(CmdHapus, 1920, 0, 735, 375);

    TxtCari = new QLineEdit(teksCari(), this);
    TxtCari->setObjectName(QStringLiteral("TxtCari"));
    TxtCari->setFont(hurufSans(9.75));
    TxtCari->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    letakkan(TxtCari, 0, 0, lebarCari, 360);
    TxtCari->installEventFilter(this);

    CmdKeluar = buatTombolDaftar(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), 9);  // Tahoma 9
    letakkan(CmdKeluar, 0, 0, 1095, 375);

    connect(CmdTambah, &QPushButton::clicked, this, [this] { CmdTambah_Click(); });
    connect(CmdRubah, &QPushButton::clicked, this, [this] { CmdRubah_Click(); });
    connect(CmdHapus, &QPushButton::clicked, this, [this] { CmdHapus_Click(); });
    connect(CmdKeluar, &QPushButton::clicked, this, [this] { CmdKeluar_Click(); });
    connect(TxtCari, &QLineEdit::returnPressed, this, [this] { LakukanPencarian(); });

    keyPreview = new KeyPreview(this);
    keyPreview->kombinasi(Qt::Key_K, [this] { CmdKeluar_Click(); });
    keyPreview->kombinasi(Qt::Key_T, [this] { CmdTambah_Click(); }, KeyPreview::bisaDiklik(CmdTambah));
    keyPreview->kombinasi(Qt::Key_E, [this] { CmdRubah_Click(); }, KeyPreview::bisaDiklik(CmdRubah));
    keyPreview->kombinasi(Qt::Key_H, [this] { CmdHapus_Click(); }, KeyPreview::bisaDiklik(CmdHapus));

    resize(twip(12000), twip(8000));
}

void JendelaDaftar::muat()
{
    if (dimuat_)
        return;
    dimuat_ = true;
    Header();
    aturLatar(this, warnaTema(QStringLiteral("Transaksi")));
    terapkanLatarUtama(this, true);
    BukaKoneksiSaatMuat();
    AturKetersediaanTombol();
    saatAktif(this, [this] { Form_Activate(); });
}

void JendelaDaftar::Form_Activate()
{
    IsiLV1();
    TxtCari->setText(teksCari());
    AturKetersediaanTombol();
}

void JendelaDaftar::CmdKeluar_Click()
{
    keluarKeMuka(this);
}

void JendelaDaftar::aturTata(int H, int W)
{
    const int atas = H - 1000;
    for (QWidget* w : {static_cast<QWidget*>(CmdTambah), static_cast<QWidget*>(CmdRubah),
                       static_cast<QWidget*>(CmdHapus)})
        w->move(w->x(), twip(atas));
    TxtCari->move(twip((W - lebarCari) / 2), twip(atas));
    CmdKeluar->move(twip(W - 1600), twip(atas));
    // A negative size cannot be given to the list; it keeps the size it had, the rest still moves.
    const int tinggi = H - 2000;
    const int lebar = W - 500;
    LV1->resize(lebar >= 0 ? twip(lebar) : LV1->width(), tinggi >= 0 ? twip(tinggi) : LV1->height());
}

void JendelaDaftar::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    aturTata(e->size().height() * 15, e->size().width() * 15);
}

void JendelaDaftar::showEvent(QShowEvent* e)
{
    muat();  // a subclass that forgot to load at construction still loads before it is seen
    QWidget::showEvent(e);
}

bool JendelaDaftar::eventFilter(QObject* o, QEvent* e)
{
    if (o == TxtCari && e->type() == QEvent::FocusIn && TxtCari->text() == teksCari())
        TxtCari->clear();
    else if (o == LV1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        // The row under the pointer is the selected one, as its press already made it.
        if (QTreeWidgetItem* item = LV1->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
            LV1->setCurrentItem(item);
        if (!CmdRubah->isHidden())
            CmdRubah_Click();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void JendelaDaftar::aturKolom(const QList<QPair<QString, int>>& kolom) { aturKolomDaftar(LV1, kolom); }

void JendelaDaftar::mulaiIsi()
{
    isi_.reset();
    isi_ = std::make_unique<IsiDaftar>(LV1);
}

QTreeWidgetItem* JendelaDaftar::tambahBaris(const QStringList& isi)
{
    if (!isi_)
        isi_ = std::make_unique<IsiDaftar>(LV1);
    return isi_->tambah(isi);
}

void JendelaDaftar::selesaiIsi()
{
    if (isi_) {
        isi_->selesai();
        isi_.reset();
    } else if (LV1->topLevelItemCount() > 0) {
        LV1->setCurrentItem(LV1->topLevelItem(0));
    }
}

bool JendelaDaftar::isiDaftar(const std::function<void()>& isi)
{
    mulaiIsi();
    try {
        isi();
    } catch (const std::exception& e) {
        mulaiIsi();
        laporanMuat_.gagal(e, this);
        return false;
    }
    laporanMuat_.berhasil();
    selesaiIsi();
    return true;
}

void LaporanMuat::gagal(const std::exception& e, QWidget* induk)
{
    if (terlapor_)
        return;
    terlapor_ = true;
    pesanKoneksiGagal(e, induk);
}

bool JendelaDaftar::sedangMembaca() const
{
    return bacaan_->sedangMembaca();
}

void JendelaDaftar::tungguDaftar()
{
    bacaan_->tungguSelesai();
}

QVariant SumberDaftar::data(int, int, int) const
{
    return {};
}

namespace {

// The source of one fill's rows, set once on the window's thread before its rows reach the list (the
// rows made ahead of it hold this, not the source).
struct PemegangSumber {
    std::shared_ptr<const SumberDaftar> sumber;
};

// A row whose texts and roles come from its source unless set on the item itself.
class BarisMalas final : public QTreeWidgetItem {
public:
    BarisMalas(std::shared_ptr<const PemegangSumber> pemegang, int r)
        : QTreeWidgetItem(QTreeWidgetItem::UserType), pemegang_(std::move(pemegang)), r_(r)
    {
    }

    QVariant data(int kolom, int peran) const override
    {
        QVariant v = QTreeWidgetItem::data(kolom, peran);
        if (v.isValid() || kolom < 0)
            return v;
        if (peran == Qt::DisplayRole || peran == Qt::EditRole)
            return kolom == 0 ? QString::number(r_ + 1) : pemegang_->sumber->baris(r_).value(kolom - 1);
        return pemegang_->sumber->data(r_, kolom, peran);
    }

private:
    std::shared_ptr<const PemegangSumber> pemegang_;
    int r_;
};

// The thread that makes a fill's rows ahead and deletes the ones not taken: an item outside a list
// belongs to no thread, so only the handing over to the list is left to the window.
QThreadPool& pembuatBaris()
{
    struct Kolam : QThreadPool {
        Kolam() { setMaxThreadCount(1); }
    };
    static Kolam pool;
    return pool;
}

void hapusDiLatar(std::vector<BarisMalas*> baris)
{
    if (baris.empty())
        return;
    pembuatBaris().start([baris = std::move(baris)] {
        for (BarisMalas* b : baris)
            delete b;
    });
}

// The light rows of one lazy fill, made off the window's thread while its read runs, as many as the
// list holds now (a reload of the same range lists about as many again). The window takes them when
// the read ends, making there whatever is still missing, and never waits for a making that has not
// begun; the rest, and all of them when the fill is let go, are deleted off the window's thread.
class BarisSiap {
public:
    explicit BarisSiap(int perkiraan) : b_(std::make_shared<Bersama>())
    {
        if (perkiraan <= 0) {
            b_->keadaan = Keadaan::Selesai;
            return;
        }
        pembuatBaris().start([b = b_, perkiraan] {
            {
                const QMutexLocker l(&b->kunci);
                if (b->berhenti) {
                    // Taken or let go before its turn: nothing to make.
                    b->keadaan = Keadaan::Selesai;
                    return;
                }
                b->keadaan = Keadaan::Membuat;
            }
            std::vector<BarisMalas*> dibuat;
            dibuat.reserve(size_t(perkiraan));
            for (int r = 0; r < perkiraan && !b->berhenti.load(std::memory_order_relaxed); ++r)
                dibuat.push_back(new BarisMalas(b->pemegang, r));
            QMutexLocker l(&b->kunci);
            b->keadaan = Keadaan::Selesai;
            if (b->dilepas) {
                l.unlock();
                for (BarisMalas* baris : dibuat)
                    delete baris;
                return;
            }
            b->baris = std::move(dibuat);
            b->berubah.wakeAll();
        });
    }

    ~BarisSiap()
    {
        if (diambil_)
            return;
        QMutexLocker l(&b_->kunci);
        b_->berhenti = true;
        b_->dilepas = true;
        // While making, the maker deletes its rows itself at its end.
        if (b_->keadaan == Keadaan::Selesai) {
            std::vector<BarisMalas*> baris = std::move(b_->baris);
            l.unlock();
            hapusDiLatar(std::move(baris));
        }
    }

    BarisSiap(const BarisSiap&) = delete;
    BarisSiap& operator=(const BarisSiap&) = delete;

    // The fill's rows, one for each of the source's, in order.
    QList<QTreeWidgetItem*> ambil(std::shared_ptr<const SumberDaftar> sumber)
    {
        std::vector<BarisMalas*> siap;
        {
            QMutexLocker l(&b_->kunci);
            b_->berhenti = true;
            // A making under way stops at its next row.
            while (b_->keadaan == Keadaan::Membuat)
                b_->berubah.wait(&b_->kunci);
            siap = std::move(b_->baris);
        }
        diambil_ = true;
        b_->pemegang->sumber = std::move(sumber);
        const int n = b_->pemegang->sumber ? b_->pemegang->sumber->jumlah() : 0;
        QList<QTreeWidgetItem*> hasil;
        hasil.reserve(n);
        for (int r = 0; r < n; ++r)
            hasil.append(r < int(siap.size()) ? siap[size_t(r)] : new BarisMalas(b_->pemegang, r));
        siap.erase(siap.begin(), siap.begin() + std::min<qsizetype>(n, qsizetype(siap.size())));
        hapusDiLatar(std::move(siap));
        return hasil;
    }

private:
    enum class Keadaan { Menunggu, Membuat, Selesai };
    struct Bersama {
        std::shared_ptr<PemegangSumber> pemegang = std::make_shared<PemegangSumber>();
        QMutex kunci;
        QWaitCondition berubah;
        Keadaan keadaan = Keadaan::Menunggu;
        std::atomic<bool> berhenti{false};
        bool dilepas = false;           // the fill was let go: the maker deletes what it made
        std::vector<BarisMalas*> baris; // what the maker made, once it is done
    };
    std::shared_ptr<Bersama> b_;
    bool diambil_ = false;
};

// The list's rows replaced by the given ones, the first selected, as IsiDaftar::selesai does.
void isiBaris(QTreeWidget* lv, const QList<QTreeWidgetItem*>& baris)
{
    lv->clear();
    lv->addTopLevelItems(baris);
    if (!baris.isEmpty())
        lv->setCurrentItem(lv->topLevelItem(0));
}

// What a fill on the reading thread hands the window at its end.
struct HasilDaftar {
    std::shared_ptr<const SumberDaftar> sumber;
};

} // namespace

void JendelaDaftar::isiDaftarLatar(db::Koneksi& k, BacaDaftarLatar baca, std::function<void(bool)> setelah)
{
    auto hasil = std::make_shared<HasilDaftar>();
    auto kerja = [hasil, baca = std::move(baca)](db::Koneksi& sendiri, const db::KerjaLatar::Kendali& kendali) {
        hasil->sumber = baca(sendiri, [&kendali] { kendali.periksa(); });
    };
    // The rows are made while the read runs; a fill let go deletes its own.
    auto siap = std::make_shared<BarisSiap>(LV1->topLevelItemCount());
    bacaan_->mulai(k, std::move(kerja), {},
                   [this, hasil, siap, setelah = std::move(setelah)](const std::optional<db::DbError>& galat) {
                       isi_.reset();
                       if (galat) {
                           LV1->clear();
                           laporanMuat_.gagal(*galat, this);
                       } else {
                           laporanMuat_.berhasil();
                           isiBaris(LV1, siap->ambil(std::move(hasil->sumber)));
                       }
                       if (setelah)
                           setelah(!galat);
                   });
}

void isiMalas(QTreeWidget* lv, std::shared_ptr<const SumberDaftar> sumber)
{
    isiBaris(lv, BarisSiap(0).ambil(std::move(sumber)));
}

bool JendelaDaftar::adaBaris() const { return LV1->topLevelItemCount() > 0; }

QString JendelaDaftar::kodeTerpilih() const
{
    QTreeWidgetItem* item = LV1->currentItem();
    if (!item && adaBaris())
        item = LV1->topLevelItem(0);
    return item ? item->text(1) : QString();
}

void JendelaDaftar::aturTombolHak(bool tambah, bool rubah, bool hapus)
{
    CmdTambah->setVisible(tambah);
    CmdRubah->setVisible(rubah);
    CmdHapus->setVisible(hapus);
}

IsiDaftar::IsiDaftar(QTreeWidget* lv, qsizetype perkiraan) : lv_(lv)
{
    lv_->clear();
    baris_.reserve(perkiraan);
}

IsiDaftar::~IsiDaftar()
{
    if (!selesai_) {
        lv_->addTopLevelItems(baris_);
        baris_.clear();
    }
}

QTreeWidgetItem* IsiDaftar::tambah(const QStringList& isi)
{
    auto* item = new QTreeWidgetItem;
    item->setText(0, QString::number(baris_.size() + 1));
    for (int i = 0; i < isi.size(); ++i)
        item->setText(i + 1, isi[i]);
    baris_.append(item);
    return item;
}

void IsiDaftar::selesai()
{
    if (selesai_)
        return;
    selesai_ = true;
    lv_->addTopLevelItems(baris_);
    baris_.clear();
    if (lv_->topLevelItemCount() > 0)
        lv_->setCurrentItem(lv_->topLevelItem(0));
}

QTreeWidget* buatDaftarLaporan(QWidget* induk, const QString& nama)
{
    auto* lv = new QTreeWidget(induk);
    lv->setObjectName(nama);
    lv->setRootIsDecorated(false);
    lv->setItemsExpandable(false);
    lv->setUniformRowHeights(true);
    lv->setSortingEnabled(false);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv->header()->setSectionsClickable(false);
    lv->header()->setStretchLastSection(false);
    return lv;
}

void aturKolomDaftar(QTreeWidget* lv, const QList<QPair<QString, int>>& kolom)
{
    QStringList judul;
    for (const auto& k : kolom)
        judul << k.first;
    lv->setColumnCount(int(kolom.size()));
    lv->setHeaderLabels(judul);
    for (int i = 0; i < kolom.size(); ++i) {
        lv->setColumnWidth(i, twip(kolom[i].second));
        lv->setColumnHidden(i, kolom[i].second == 0);
        lv->headerItem()->setTextAlignment(i, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

}  // namespace wp::ui
