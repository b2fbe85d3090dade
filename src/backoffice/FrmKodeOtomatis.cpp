/*
 * Makes a batch of codes from a prefix and a count, stores it in KodeOtomatis and exports that
 * table. One click runs a chain in which each step calls the next: HapusDataLama checks the count,
 * BuatDataBaru writes the batch and Eksport opens the result. A bad count or a database error ends
 * the chain before the export. The checked count travels in jumlah_, so BuatDataBaru relies on
 * HapusDataLama having run first.
 */
#include "backoffice/FrmKodeOtomatis.h"

#include "backoffice/BatchKode.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeluarModul.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "documents/EksportKeExcel.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

namespace wp {

using ui::letakkan;

namespace {

// The steps put this and their own words into the window title, so every way out of the chain has
// to clear the title again.
const QString kTunggu = QStringLiteral("Tunggu........................");

// All boxes share the row at 1320 twips; callers choose the left edge, width and height.
QLineEdit* buatKotak(QWidget* induk, const char* nama, const QString& teks, int kiri, int lebar, int tinggi)
{
    auto* t = new QLineEdit(teks, induk);
    t->setObjectName(QString::fromLatin1(nama));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(12);
    t->setFont(f);
    t->setAlignment(Qt::AlignCenter);
    letakkan(t, kiri, 1320, lebar, tinggi);
    return t;
}

QLabel* buatLabel(QWidget* induk, const char* nama, const char* teks, int kiri)
{
    auto* l = new QLabel(QString::fromLatin1(teks), induk);
    l->setObjectName(QString::fromLatin1(nama));
    l->setStyleSheet(QStringLiteral("background: transparent;"));
    l->move(ui::twip(kiri), ui::twip(1080));
    l->adjustSize();
    return l;
}

} // namespace

FrmKodeOtomatis::FrmKodeOtomatis(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmKodeOtomatis"));
    ui::aturLatar(this, QColor(0x8E, 0xB0, 0xDA));
    Label1 = buatLabel(this, "Label1", "Prefik", 1800);
    TxtFront = buatKotak(this, "TxtFront", QStringLiteral("ABC"), 1800, 1095, 420);
    // QLineEdit cuts text that is already longer than a new limit, so the starting prefix has to
    // fit into three characters.
    TxtFront->setMaxLength(3);
    Label2 = buatLabel(this, "Label2", "Jumlah", 3120);
    TxtBanyak = buatKotak(this, "TxtBanyak", QStringLiteral("1000"), 3120, 1095, 420);
    TxtBanyak->setMaxLength(23);
    TxtKode = buatKotak(this, "TxtKode", QStringLiteral("Hasil"), 4680, 3135, 375);
    TxtKode->setReadOnly(true);
    // Replaces the centring that buatKotak gives every box.
    TxtKode->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    CmdEksport = buatTombol(this, QStringLiteral("CmdEksport"), QStringLiteral("Eksport"));
    letakkan(CmdEksport, 1800, 2040, 1095, 255);
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"));
    CmdKeluar->resize(ui::twip(1095), ui::twip(375));
    setTabOrder(TxtFront, TxtBanyak);

    connect(CmdEksport, &QPushButton::clicked, this, &FrmKodeOtomatis::CmdEksport_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmKodeOtomatis::CmdKeluar_Click);

    move(ui::twip(60), ui::twip(60));
    resize(ui::twip(13605), ui::twip(9300));
    ui::terapkanLatarUtama(this, true);
}

void FrmKodeOtomatis::CmdEksport_Click()
{
    setWindowTitle(kTunggu);
    HapusDataLama();
}

void FrmKodeOtomatis::HapusDataLama()
{
    setWindowTitle(kTunggu + QStringLiteral("menghapus kodeotomatis yang ada"));
    // An empty optional means the text is not a usable count. A count of 0 is a value like any
    // other and goes on to BuatDataBaru.
    const std::optional<qint64> n = jumlahBatchKode(TxtBanyak->text());
    if (!n) {
        setWindowTitle(QString());
        ui::peringatan(QStringLiteral("Isikan jumlah kode dengan angka 0 sampai 9999999, contoh: 1000"),
                       QStringLiteral("Input Salah"), this);
        // The focus returns to the box with its text selected, so the next typing replaces the
        // wrong entry.
        TxtBanyak->setFocus();
        TxtBanyak->selectAll();
        return;
    }
    jumlah_ = *n;
    BuatDataBaru();
}

void FrmKodeOtomatis::BuatDataBaru()
{
    setWindowTitle(kTunggu + QStringLiteral("membuat kode otomatis baru"));
    StrSQL = QStringLiteral("select * from KodeOtomatis");
    QString terakhir;
    // Override cursors are stacked, so this one needs exactly one restore on each path. On failure
    // the restore comes before the message, which would otherwise appear under the wait cursor.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        terakhir = buatBatchKode(*k, TxtFront->text(), jumlah_);
    } catch (const db::DbError& e) {
        QGuiApplication::restoreOverrideCursor();
        setWindowTitle(QString());
        // Only the second message promises that no data changed, and that promise rests on
        // buatBatchKode doing its work in one transaction. For a lost connection the operator is
        // just told that the database cannot be reached.
        if (e.jenis() == db::JenisGalat::KoneksiPutus)
            ui::galat(QStringLiteral("Database tidak bisa diakses: ") + e.pesan(),
                      QStringLiteral("Koneksi Gagal"), this);
        else
            ui::galat(QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ") + e.pesan(),
                      QStringLiteral("GAGAL"), this);
        return;
    }
    QGuiApplication::restoreOverrideCursor();
    // When no last code comes back the box keeps its earlier text, but the export still runs.
    if (!terakhir.isEmpty())
        TxtKode->setText(terakhir);
    Eksport();
}

void FrmKodeOtomatis::Eksport()
{
    setWindowTitle(kTunggu + QStringLiteral("melakukan proses eksport"));
    // The export reads the table again and takes nothing from memory, so it has to come after the
    // batch is stored.
    EksportKeExcel(QStringLiteral("SELECT * FROM KodeOtomatis"), {}, this);
    setWindowTitle(QString());
}

void FrmKodeOtomatis::CmdKeluar_Click()
{
    ui::keluarKeMuka(this);
}

void FrmKodeOtomatis::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The button is placed from the new size carried by the event, so it follows the window at
    // every resize.
    ui::letakkanKeluar(CmdKeluar, e->size());
}

} // namespace wp
