// The pickers' shared window.
#include "documents/PemilihJual.h"

#include "masterdata/CariMaster.h"
#include "masterdata/TataForm.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace wp {

PemilihJual::PemilihJual(const QString& nama, int lebarTwip, int tinggiTwip, const QString& pemilik,
                         const QString& fokusSaatTutup, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      pemilik_(pemilik),
      fokus_(fokusSaatTutup)
{
    setObjectName(nama);
    setAttribute(Qt::WA_DeleteOnClose);  // the close box unloads the picker as "Keluar" does
    setWindowTitle(QString());
    tata::ukuranTetapTengah(this, lebarTwip, tinggiTwip);

    LV1 = ui::buatDaftarLaporan(this);
    LV1->setAllColumnsShowFocus(true);
    LV1->installEventFilter(this);
    LV1->viewport()->installEventFilter(this);

    TxtCari = tata::kotak(this, "TxtCari", 0, 0, 0, 0);
    TxtCari->setFont(tata::sans(12));
    CmdPilih = buatTombol(this, QStringLiteral("CmdPilih"), QStringLiteral("&Pilih, Enter Atau Dobel Klik"));
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar (Esc)"));
    ui::KeyPreview::lepasSemuaMnemonik(this);

    connect(TxtCari, &QLineEdit::returnPressed, this, [this] { LakukanPencarian(); });
    connect(CmdPilih, &QPushButton::clicked, this, &PemilihJual::CmdPilih_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &PemilihJual::CmdKeluar_Click);

    auto* kp = new ui::KeyPreview(this);
    kp->kombinasi(Qt::Key_K, [this] { CmdKeluar_Click(); });
    kp->kombinasi(Qt::Key_P, [this] { LV1->setFocus(); });
    kp->aturPenangan([this](QKeyEvent* e) {
        // Esc closes with any shift state, Shift and Ctrl held included.
        if (e->key() != Qt::Key_Escape)
            return false;
        tutup();
        return true;
    });

    ui::saatAktif(this, [this] { TxtCari->setFocus(); });
    TxtCari->setFocus();
}

PemilihJual::~PemilihJual()
{
    // Deleted without closing (the program or a test unloading everything): the owner must not
    // stay disabled behind a picker that is gone.
    if (!pemilikKembali_)
        kembalikanPemilik(false);
}

void PemilihJual::tataLebar()
{
    ui::letakkan(LV1, 120, 120, 11655, 4335);
    tata::label(this, "Label2", QStringLiteral("Masukkan kata kunci pencarian lalu tekan [ENTER]"), 120, 4680,
                3975, 255)
        ->setFont(tata::sans(8.25));
    ui::letakkan(TxtCari, 4080, 4560, 3015, 420);
    ui::letakkan(CmdPilih, 7920, 4560, 2415, 375);
    ui::letakkan(CmdKeluar, 10560, 4560, 1215, 375);
}

void PemilihJual::muat()
{
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The picker lists from the connection it finds.
    }
    IsiLV1();
}

void PemilihJual::aturKolom(const QList<QPair<QString, int>>& kolom) { ui::aturKolomDaftar(LV1, kolom); }

db::Rows PemilihJual::bacaTabel(const QString& tabel, const QStringList& kolomCari, const QString* cari)
{
    return bacaDengan([&](db::Koneksi& k) {
        return cari ? cariGabungan(k, tabel, kolomCari, *cari)
                    : k.query(QStringLiteral("SELECT * FROM ") + tabel);
    });
}

db::Rows PemilihJual::bacaDengan(const std::function<db::Rows(db::Koneksi&)>& baca)
{
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        db::Rows rows = baca(*k);
        laporanMuat_.berhasil();
        return rows;
    } catch (const std::exception& e) {
        laporanMuat_.gagal(e, this);
        return {};
    }
}

void PemilihJual::isiDari(const db::Rows& rows, const std::function<QStringList(const db::Baris&)>& sel)
{
    ui::IsiDaftar isi(LV1, rows.size());
    for (const db::Baris b : rows)
        isi.tambah(sel(b));
    isi.selesai();
}

bool PemilihJual::kodeTerpilih(QString& kode) const
{
    QTreeWidgetItem* item = LV1->currentItem();
    if (!item)
        return false;
    kode = item->text(1);
    return true;
}

QWidget* PemilihJual::pemilik() const { return ui::jendela(pemilik_); }

void PemilihJual::CmdPilih_Click() { pilih(); }

void PemilihJual::CmdKeluar_Click() { tutup(); }

void PemilihJual::tutup()
{
    ui::bongkarJendela(this);
}

void PemilihJual::kembalikanPemilik(bool aktifkan)
{
    pemilikKembali_ = true;
    QWidget* p = pemilik();
    if (p)
        p->setEnabled(true);
    kembaliKePemilik(p, aktifkan);
}

void PemilihJual::kembaliKePemilik(QWidget* p, bool aktifkan)
{
    if (!p || !aktifkan)
        return;
    p->activateWindow();
    if (!fokus_.isEmpty())
        if (auto* w = p->findChild<QWidget*>(fokus_))
            w->setFocus();
}

void PemilihJual::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted())
        kembalikanPemilik(true);
}

bool PemilihJual::eventFilter(QObject* o, QEvent* e)
{
    if (o == LV1 && e->type() == QEvent::KeyPress) {
        const auto* ke = static_cast<QKeyEvent*>(e);
        if ((ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) &&
            ui::pengubahTepat(ke->modifiers()) == ui::Pengubah::Tidak) {
            if (enterMemilih_)
                pilih();
            return true;
        }
    } else if (o == LV1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        // The row under the pointer is the one its press selected; outside any row the selection stays.
        if (QTreeWidgetItem* item = LV1->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
            LV1->setCurrentItem(item);
        pilih();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

}  // namespace wp
