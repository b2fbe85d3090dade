/*
 * Builds the back-office menu screen and carries out its few direct actions. Two tables of links
 * drive the import and export groups: an import link brings up a window by its registered name, an
 * export link hands a fixed SELECT to EksportKeExcel. The buttons beside them open other windows,
 * replace the wallpaper or leave the screen. The constructor does all the wiring and finally
 * reopens the shared database connection; later only the exit button moves, as the window is
 * resized.
 */
#include "backoffice/FrmBackOffice.h"

#include "backoffice/CadanganDatabase.h"
#include "platform/image/GambarTerpisah.h"
#include "platform/system/FileAman.h"
#include "platform/ui/Pesan.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeluarModul.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/MenuTautan.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PemilihFile.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "documents/EksportKeExcel.h"
#include "shell/FrmMuka.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/ModKoneksi.h"

#include <QBuffer>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

namespace wp {

using ui::letakkan;

namespace {

// One row of a link table. atas is the top passed to letakkan within the group's frame. A null
// tujuan is allowed only in kImport, whose loop tests for it; the kEksport loop puts tujuan
// straight into its SQL and needs a table name in every row.
struct Tautan {
    const char* nama;
    const char* teks;
    int atas;
    const char* tujuan; // the window it opens, or the table it exports
};

// A5 has no target, so its label is created without a click handler. The tops 2040 and 2760 lie
// beyond the 1815 height given to Frame1.
const Tautan kImport[] = {
    {"A1", "Import Data Barang", 720, "FfImport1"},
    {"A2", "Import Data Suplier", 1080, "FfImportSuplier"},
    {"A3", "Import Data Pelanggan", 1440, "FfImportPelanggan"},
    {"A4", "Import Data Dokter", 2040, "FfImportDokter"},
    {"A5", "Import Data Etiket", 2760, nullptr},
};

// Position comes from atas, in steps of 360, and not from the number in the name, which is why A16
// follows A13 and A14 follows A15.
const Tautan kEksport[] = {
    {"A11", "Eksport Data BARANG", 720, "MASTERBARANG"},
    {"A12", "Eksport Data SUPLIER", 1080, "MASTERSUPLIER"},
    {"A13", "Eksport Data PELANGGAN", 1440, "MASTERPELANGGAN"},
    {"A16", "Eksport Data Pembelian Global", 1800, "PembelianGlobal"},
    {"A17", "Eksport Data Pembelian Detail", 2160, "PembelianDetail"},
    {"A18", "Eksport Data Penjualan Global", 2520, "PenjualanGlobal"},
    {"A19", "Eksport Data Penjualan Detail", 2880, "PenjualanDetail"},
    {"A15", "Eksport Data Kas", 3240, "Kas"},
    {"A14", "Eksport Data Hutang", 3600, "Hutang"},
    {"A20", "Eksport Data Piutang", 3960, "Piutang"},
};

// The header strip: white on its left part fading to light blue at its right edge (159 x 25 pixels).
QPixmap gambarHeader()
{
    QPixmap p(159, 25);
    QPainter g(&p);
    QLinearGradient warna(0, 0, 159, 0);
    warna.setColorAt(0, Qt::white);
    // The second white stop holds the colour flat up to 0.4 of the width, about pixel 63 of 159,
    // and the fade starts there.
    warna.setColorAt(0.4, Qt::white);
    warna.setColorAt(1, QColor(209, 219, 248));
    g.fillRect(p.rect(), warna);
    return p;
}

// The frame is returned and its title label handed out through labelJudul, which must not be null.
// Both labels are children of the frame and are deleted with it. The header is created before the
// title, so the title is stacked above it.
QFrame* buatGrup(QWidget* induk, const char* nama, int kiri, int tinggi, const char* judul,
                 const char* namaJudul, QLabel** labelJudul)
{
    auto* f = new QFrame(induk);
    f->setObjectName(QString::fromLatin1(nama));
    f->setFrameShape(QFrame::NoFrame);
    letakkan(f, kiri, 720, 3360, tinggi);
    ui::aturLatar(f, QColor(216, 229, 248));
    auto* header = new QLabel(f);
    header->setObjectName(QStringLiteral("Header"));
    // The small strip is stretched to the full width of the group.
    header->setScaledContents(true);
    header->setPixmap(gambarHeader());
    letakkan(header, 0, 0, 3360, 555);
    auto* l = new QLabel(QString::fromUtf8(judul), f);
    l->setObjectName(QString::fromLatin1(namaJudul));
    QFont fj(QStringLiteral("Verdana"), 12, QFont::Bold);
    l->setFont(fj);
    l->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    l->move(ui::twip(120), ui::twip(120));
    l->adjustSize();
    *labelJudul = l;
    return f;
}

} // namespace

FrmBackOffice::FrmBackOffice(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmBackOffice"));
    menu_ = new ui::MenuTautan(this);

    Label7 = new QLabel(QStringLiteral("BACK OFFICE"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    QFont judul(QStringLiteral("Arial Black"));
    judul.setPointSizeF(26.25);
    judul.setWeight(QFont::Black);
    Label7->setFont(judul);
    Label7->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    Label7->move(ui::twip(120), 0);
    Label7->adjustSize();

    Frame1 = buatGrup(this, "Frame1", 120, 1815, "Import Data dari Excel", "Label2", &Label2);
    // The columns leave gaps of 120: Frame1 covers 120 to 3480, Frame2 covers 3600 to 6960, and
    // the buttons start at 7080.
    Frame2 = buatGrup(this, "Frame2", 3600, 4455, "Eksport ke Excel", "Label16", &Label16);
    for (const Tautan& t : kImport) {
        ui::LabelTautan* l = menu_->tambah(Frame1, QString::fromLatin1(t.nama), QString::fromUtf8(t.teks));
        letakkan(l, 240, t.atas, 3405, 375);
        if (t.tujuan) {
            // The lambda keeps its own copy of the name and looks the window up at the click, so
            // no import window is needed while this screen is built.
            const QString nama = QString::fromLatin1(t.tujuan);
            connect(l, &ui::LabelTautan::Click, this, [nama] { ui::beriFokus(nama); });
        }
    }
    for (const Tautan& t : kEksport) {
        ui::LabelTautan* l = menu_->tambah(Frame2, QString::fromLatin1(t.nama), QString::fromUtf8(t.teks));
        letakkan(l, 240, t.atas, 3405, 375);
        // The table name comes from the list above, never from input.
        const QString sql = QStringLiteral("SELECT * FROM ") + QLatin1String(t.tujuan);
        connect(l, &ui::LabelTautan::Click, this, [this, sql] { EksportKeExcel(sql, {}, this); });
    }

    auto tombol = [this](const char* nama, const char* teks, int atas) {
        QPushButton* b = buatTombol(this, QString::fromLatin1(nama), QString::fromUtf8(teks));
        letakkan(b, 7080, atas, 3000, 405);
        return b;
    };
    CmdBarcode = tombol("CmdBarcode", "PEMBUATAN BARCODE (Many)", 720);
    CmdBarcode2 = tombol("CmdBarcode2", "PEMBUATAN BARCODE (One)", 1320);
    CmdKodeOtomatis = tombol("CmdKodeOtomatis", "Buat Kode Otomatis", 1920);
    CmdStokOpname = tombol("CmdStokOpname", "Stok Opname", 2520);
    CmdWallpaper = tombol("CmdWallpaper", "Ubah &Walpaper", 3120);
    CmdBackUpDatabase = tombol("CmdBackUpDatabase", "Backup &Database", 3720);
    // The button stays connected, but Alt+D is bound with bisaDiklik and does nothing while it is
    // hidden.
    CmdBackUpDatabase->setVisible(false);
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"));
    // Only the size is set here; resizeEvent gives the button its place.
    CmdKeluar->resize(ui::twip(1095), ui::twip(375));

    // The names cross over: CmdBarcode opens FrmBarcode2, and CmdBarcode2 opens FrmBarcode.
    connect(CmdBarcode, &QPushButton::clicked, this, &FrmBackOffice::CmdBarcode_Click);
    connect(CmdBarcode2, &QPushButton::clicked, this, [] { ui::beriFokus(QStringLiteral("FrmBarcode")); });
    connect(CmdKodeOtomatis, &QPushButton::clicked, this,
            [] { ui::beriFokus(QStringLiteral("FrmKodeOtomatis")); });
    connect(CmdStokOpname, &QPushButton::clicked, this,
            [] { ui::beriFokus(QStringLiteral("DjStokOpname")); });
    connect(CmdWallpaper, &QPushButton::clicked, this, &FrmBackOffice::FungsiRubahWallpaper);
    connect(CmdBackUpDatabase, &QPushButton::clicked, this, &FrmBackOffice::FungsiBackUpDatabase);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmBackOffice::CmdKeluar_Click);
    // The underlined letters: Alt+W and Alt+D click their button while it can be clicked (the hidden
    // backup button never).
    ui::KeyPreview::lepasSemuaMnemonik(this);
    auto* kp = new ui::KeyPreview(this);
    kp->kombinasiAlt(Qt::Key_W, [this] { CmdWallpaper->click(); }, ui::KeyPreview::bisaDiklik(CmdWallpaper));
    kp->kombinasiAlt(Qt::Key_D, [this] { CmdBackUpDatabase->click(); },
                     ui::KeyPreview::bisaDiklik(CmdBackUpDatabase));

    resize(ui::twip(15150), ui::twip(9390));
    // Load: the palette's Transaksi colour, the groups' light blue, the ribbon's picture and colour,
    // then a fresh connection (a failure leaves the one there is).
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Transaksi")));
    ui::terapkanLatarUtama(this, true);
    try {
        BukaKoneksi();
    } catch (const db::DbError&) {
    }
}

// Compares object names one by one and returns nullptr when none matches, so a caller has to test
// the result.
ui::LabelTautan* FrmBackOffice::tautan(const QString& nama) const
{
    for (ui::LabelTautan* t : menu_->tautan())
        if (t->objectName() == nama)
            return t;
    return nullptr;
}

void FrmBackOffice::BiruSemuaTombol()
{
    menu_->biruSemua();
}

void FrmBackOffice::CmdBarcode_Click()
{
    // A top-level window of its own, owned by the main window; a second press brings it forward.
    QWidget* w = ui::muatJendela(QStringLiteral("FrmBarcode2"));
    if (!w)
        return;
    ui::tampilkanDimiliki(w, ui::jendelaUtama());
    w->activateWindow();
}

// Works in four steps: choose a file, have it decoded apart, settle which bytes to keep, then
// write them and refresh the main screen. Each failure before the write is done returns early,
// with a message unless the choice was simply empty.
void FrmBackOffice::FungsiRubahWallpaper()
{
    ui::PermintaanFile p;
    p.filter = QStringLiteral("File Gambar JPG (*.jpg)");
    const QString pilihan = ui::pilihFileBuka(this, p);
    if (pilihan.isEmpty())
        return;
    // The picture is checked and decoded in the reading process: a JPEG of a sane size, kept at most
    // at the screen's size. One that fits is kept as chosen; a larger one as its scaled copy.
    QString alasan;
    QSize ukuranAsli;
    const QImage gambar = gambar::bacaGambarTerpisah(pilihan, FrmMuka::ukuranLayar(), true, &alasan, &ukuranAsli);
    const QString judul = QStringLiteral("Ubah Wallpaper");
    if (gambar.isNull()) {
        ui::galat(QStringLiteral("Gambar tidak bisa dipakai sebagai wallpaper: ") + pilihan + QStringLiteral(" (") +
                      alasan + QLatin1Char(')'),
                  judul, this);
        return;
    }
    QByteArray isi;
    QFile asli(pilihan);
    // The size is tested before reading so that a huge file is never loaded whole; a file that is
    // too large or cannot be opened leaves isi empty and takes the branch below.
    if (asli.size() <= gambar::kFileMaks && asli.open(QIODevice::ReadOnly))
        isi = asli.readAll();
    // Equal sizes mean the picture was not scaled, so its own bytes are kept and no second JPEG
    // compression costs quality. For a 4000 x 3000 picture brought down to a smaller screen the
    // sizes differ, and the decoded image is encoded again.
    if (isi.isEmpty() || ukuranAsli != gambar.size()) {
        QBuffer b(&isi);
        // WriteOnly does not empty a QBuffer, so without this a shorter new JPEG would keep the
        // tail of the original bytes.
        isi.clear();
        b.open(QIODevice::WriteOnly);
        gambar.save(&b, "JPG", 90);
    }
    // Written as the backup is: exclusively under a random name, then renamed into place, so a failed
    // write leaves the wallpaper as it was.
    const QString tujuan = sys::fileProgram(QStringLiteral("wallpaper.jpg"));
    QString salah;
    if (!sys::tulisFileAman(tujuan, isi, &salah)) {
        ui::galat(QStringLiteral("Wallpaper tidak bisa disimpan: ") + salah, judul, this);
        return;
    }
    // Comes after the write, so the background is set again with the new file already in place;
    // the cast skips the step if the window returned is not a FrmMuka.
    if (auto* muka = qobject_cast<FrmMuka*>(ui::tampilkanJendela(QStringLiteral("FrmMuka"))))
        muka->AturBackground();
}

void FrmBackOffice::FungsiBackUpDatabase()
{
    // The result can be ignored because failures are reported inside; cadangkanBertanggal asks for
    // no success message, so a good backup ends silently.
    cadangkanBertanggal(this);
}

void FrmBackOffice::CmdKeluar_Click()
{
    ui::keluarKeMuka(this);
}

void FrmBackOffice::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Uses the new size from the event, so the exit button is placed again at every resize.
    ui::letakkanKeluar(CmdKeluar, e->size());
}

} // namespace wp
