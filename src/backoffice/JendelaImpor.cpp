/*
 * Builds the import window and carries a workbook from file to database. cmdNext_Click has
 * bacaFile read the file on a second thread, keeps the result in workbook_ and lists its sheets;
 * ShowExcelFields hands the chosen sheet to model_, and IMPORT stores that same sheet. model_
 * keeps only a pointer into workbook_, so it must be given null before workbook_ is replaced. The
 * layout in tata_ decides title, columns, target table and closing message, and the four classes
 * at the end differ only in the name and layout they pass.
 */
#include "backoffice/JendelaImpor.h"

#include "platform/system/Sistem.h"
#include "platform/ui/JamPasir.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/KeluarModul.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/PemilihFile.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "documents/EksportKeExcel.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QEventLoop>
#include <QHeaderView>
#include <QMetaObject>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QTreeView>

#include <atomic>
#include <memory>
#include <new>

namespace wp {

using ui::letakkan;

namespace {

using ui::JamPasir;

// The parent widget owns the label. Its background is transparent so that the window's own colour
// or picture shows behind the text.
QLabel* buatLabel(QWidget* induk, const QString& nama, const QString& teks, const QFont& f, const char* warna)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(nama);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(warna)));
    return l;
}

} // namespace

// tata is kept by reference, here and in model_, so it must outlive the window; the layouts passed
// below are function statics.
JendelaImpor::JendelaImpor(const QString& nama, const TataImpor& tata, QWidget* parent)
    : QWidget(parent), tata_(tata)
{
    setObjectName(nama);
    QFont fJudul(QStringLiteral("Arial Black"));
    fJudul.setPointSizeF(26.25);
    TxtJudul = buatLabel(this, QStringLiteral("TxtJudul"), QStringLiteral("IMPORT "), fJudul, "rgb(0,0,192)");
    TxtJudul->move(ui::twip(120), 0);

    QFont fAngka(QStringLiteral("Arial Black"));
    fAngka.setPointSizeF(21.75);
    // Positions in twips. The digit shown does not follow the object name: Label5 shows "1" and
    // Txt4 shows "5".
    const struct {
        const char* nama;
        const char* teks;
        int kiri, atas;
    } angka[] = {{"Label5", "1", 6360, 915},
                 {"Label1", "2", 240, 960},
                 {"Label2", "3", 240, 1560},
                 {"Label3", "4", 240, 2280},
                 {"Txt4", "5", 240, 2880}};
    for (const auto& a : angka) {
        QLabel* l =
            buatLabel(this, QString::fromLatin1(a.nama), QString::fromLatin1(a.teks), fAngka, "rgb(0,0,255)");
        letakkan(l, a.kiri, a.atas, 285, 615);
        // Only this number is kept, because resizeEvent moves it along with the bottom edge.
        if (QLatin1String(a.nama) == QLatin1String("Txt4"))
            Txt4 = l;
    }

    CmdTemplate = buatTombol(this, QStringLiteral("CmdTemplate"), QStringLiteral("Buat Tempate"));
    letakkan(CmdTemplate, 6720, 1080, 1575, 375);
    // txtExcelFile and CmdCari are children of this frame, so their positions count from its
    // corner, not the window's.
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    letakkan(Frame1, 720, 960, 5205, 615);
    txtExcelFile = new QLineEdit(Frame1);
    txtExcelFile->setObjectName(QStringLiteral("txtExcelFile"));
    letakkan(txtExcelFile, 120, 120, 2715, 405);
    CmdCari = buatTombol(Frame1, QStringLiteral("CmdCari"), QStringLiteral("Cari File Excel (*.xls)"));
    letakkan(CmdCari, 2880, 120, 2175, 375);
    cmdNext = buatTombol(this, QStringLiteral("cmdNext"), QStringLiteral("Next >"));
    // The button stays hidden; CmdCari_Click runs its step directly once a file is chosen.
    cmdNext->setVisible(false);
    cmbSheets = new QComboBox(this);
    cmbSheets->setObjectName(QStringLiteral("cmbSheets"));
    QFont fSheet(QStringLiteral("MS Sans Serif"));
    fSheet.setPointSizeF(13.5);
    cmbSheets->setFont(fSheet);
    cmbSheets->move(ui::twip(720), ui::twip(1680));
    // The height comes from sizeHint, so the font has to be set before this.
    cmbSheets->resize(ui::twip(5235), cmbSheets->sizeHint().height());
    LV1 = new QTreeView(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setRootIsDecorated(false);
    LV1->setItemsExpandable(false);
    // Lets the view take one row's height for all of them instead of measuring each row of a big
    // sheet.
    LV1->setUniformRowHeights(true);
    LV1->setSortingEnabled(false);
    LV1->setSelectionMode(QAbstractItemView::SingleSelection);
    LV1->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV1->header()->setSectionsClickable(false);
    LV1->header()->setStretchLastSection(false);
    model_ = new ModelPratinjau(tata_, this);
    LV1->setModel(model_);
    LV1->move(ui::twip(720), ui::twip(2325));
    CmdProses = buatTombol(this, QStringLiteral("CmdProses"), QStringLiteral("------ PROSES --->>"));
    letakkan(CmdProses, 720, 3000, 2415, 375);
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"));
    CmdKeluar->resize(ui::twip(1095), ui::twip(375));

    QFont fPetunjuk(QStringLiteral("Verdana"));
    fPetunjuk.setPointSizeF(8.25);
    const char* petunjuk[] = {"PROSES IMPORT DATA EXCEL:",
                              "1. Buat dan simpanlah template file Excel untuk di copy paste data anda",
                              "2. Buka file excel anda yang sudah ada data yang akan diimport",
                              "3. Pilih Sheet yang berisi data anda",
                              "4. Pastikan semua data berada pada field atau urutan yang benar",
                              "5. Klik Proses untuk memulai Import data."};
    // The names skip Label5, which the step number "1" already has: i = 1 gives Label6 at 1080
    // twips, i = 5 gives Label10 at 2040.
    for (int i = 0; i < 6; ++i) {
        const QString n = i == 0 ? QStringLiteral("Label4") : QStringLiteral("Label%1").arg(i + 5);
        QLabel* l = buatLabel(this, n, QString::fromUtf8(petunjuk[i]), fPetunjuk, "rgb(0,0,255)");
        l->move(ui::twip(8640), ui::twip(i == 0 ? 840 : 1080 + (i - 1) * 240));
        l->adjustSize();
    }

    connect(CmdTemplate, &QPushButton::clicked, this, &JendelaImpor::TEMPLATE);
    connect(CmdCari, &QPushButton::clicked, this, &JendelaImpor::CmdCari_Click);
    connect(cmdNext, &QPushButton::clicked, this, &JendelaImpor::cmdNext_Click);
    // activated fires only when the operator picks an entry, so the clear, addItem and
    // setCurrentIndex calls in cmdNext_Click do not start a preview.
    connect(cmbSheets, &QComboBox::activated, this, &JendelaImpor::ShowExcelFields);
    connect(CmdProses, &QPushButton::clicked, this, &JendelaImpor::IMPORT);
    connect(CmdKeluar, &QPushButton::clicked, this, &JendelaImpor::CmdKeluar_Click);

    // resizeEvent uses LV1, CmdKeluar, CmdProses and Txt4, so the size is set after they exist.
    resize(ui::twip(15150), ui::twip(9390));
    // Load: the title, the palette's Transaksi colour, the ribbon's picture and colour, the frame's
    // colour, a fresh connection (a failure leaves the one there is), the preview's columns.
    TxtJudul->setText(tata_.judul);
    TxtJudul->adjustSize();
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Transaksi")));
    ui::terapkanLatarUtama(this, true);
    ui::aturLatar(Frame1, QColor(200, 226, 255));
    try {
        BukaKoneksi();
    } catch (const db::DbError&) {
    }
    Header();
}

// The body runs before workbook_ is destroyed, so the row counts can still be read here.
JendelaImpor::~JendelaImpor()
{
    // A big sheet (a 100,000-item workbook holds some 31 MB) goes with the window: its pages go back
    // to the system once the windows left are drawn, as a big list's do.
    for (const workbook::Lembar& l : std::as_const(workbook_.lembar))
        sys::kembalikanMemoriSesudahDaftar(l.jumlahBaris()); // several asks give one trim
}

void JendelaImpor::Header()
{
    // "NO" is hidden; every layout column 1500 twips wide.
    LV1->setColumnHidden(0, true);
    // Column 0 is the row number, so layout column i - 1 stands at view column i; the goods layout
    // with 15 columns fills 1 to 15.
    for (int i = 1; i <= tata_.kolom.size(); ++i) {
        LV1->setColumnHidden(i, false);
        LV1->setColumnWidth(i, ui::twip(1500));
    }
}

void JendelaImpor::TEMPLATE()
{
    JamPasir jam;
    const QString path = FileEksportBaru();
    try {
        tulisTemplate(tata_, path);
    } catch (const workbook::GalatWorkbook& e) {
        // The hourglass is released before the message opens, not at the end of the scope, which
        // comes only after the operator has answered.
        jam.lepas();
        ui::galat(QStringLiteral("File Excel tidak bisa dibuat: ") + e.alasan(), QStringLiteral("Import"),
                  this);
        return;
    }
    jam.lepas();
    BukaFileEksport(path, this);
}

void JendelaImpor::CmdCari_Click()
{
    ui::PermintaanFile p;
    p.filter = QStringLiteral("Excel file (*.xls *.xlsx)");
    const QString path = ui::pilihFileBuka(this, p);
    // A cancelled choice leaves the file name, the sheet list and the preview as they are.
    if (path.isEmpty())
        return;
    txtExcelFile->setText(path);
    cmdNext_Click();
}

void JendelaImpor::cmdNext_Click()
{
    if (txtExcelFile->text().trimmed().isEmpty()) {
        ui::tampilkan({QStringLiteral("Please specify Excel source file"), QStringLiteral("Error occured")},
                      this);
        return;
    }
    PathFileExcel = txtExcelFile->text();
    // This window's sheet list holds the sheets of this file alone.
    model_->aturLembar(nullptr);
    // Only after the model has let go of its sheet, which lives inside workbook_; otherwise a
    // repaint could read freed rows. The old workbook also goes before the new one is read, so the
    // two are not held together.
    workbook_ = workbook::Workbook();
    cmbSheets->clear();
    try {
        workbook_ = bacaFile(PathFileExcel);
    } catch (const workbook::GalatWorkbook& e) {
        workbook_ = workbook::Workbook();
        // Batal leaves the window as it was before the file was chosen, without a message.
        if (!e.alasan().isEmpty())
            ui::peringatan(QStringLiteral("File Excel tidak bisa dibuka: ") + e.alasan(),
                           QStringLiteral("Import"), this);
        return;
    } catch (const std::bad_alloc&) {
        // Memory running out on the reading thread arrives as a GalatWorkbook; this branch is for
        // an allocation that fails on this thread.
        workbook_ = workbook::Workbook();
        ui::peringatan(QStringLiteral("File Excel tidak bisa dibuka: File Excel terlalu besar untuk diimport: ") +
                           PathFileExcel + QStringLiteral(" (memori tidak cukup)"),
                       QStringLiteral("Import"), this);
        return;
    }
    for (const workbook::Lembar& l : std::as_const(workbook_.lembar))
        cmbSheets->addItem(l.nama);
    // A combo box selects the first item added to an empty list by itself; -1 undoes that, in step
    // with the preview, which is empty until a sheet is picked.
    cmbSheets->setCurrentIndex(-1);
}

// The reading thread does the work while a local event loop keeps the window painted and Batal
// usable. The call returns only when the thread has ended, and its failure is kept as text and
// thrown again here, since an exception cannot cross threads. Must be called on the GUI thread.
workbook::Workbook JendelaImpor::bacaFile(const QString& path)
{
    // What the reading thread leaves for this one: shared, so that a window closed meanwhile loses
    // nothing it would still touch.
    struct Bacaan {
        // batal and permil are atomic because both threads use them during the read; hasil and
        // galat are plain and may be looked at here only after the thread has ended.
        std::atomic_bool batal{false};
        std::atomic_int permil{0};
        workbook::Workbook hasil;
        QString galat;
    };
    auto b = std::make_shared<Bacaan>();
    QEventLoop tunggu;
    // Modal to the whole program, so that nothing closes this window while its file is read.
    QProgressDialog kemajuan(QStringLiteral("Membaca file Excel ..."), QStringLiteral("Batal"), 0, 1000);
    kemajuan.setObjectName(QStringLiteral("KemajuanBaca"));
    kemajuan.setWindowTitle(QStringLiteral("Import"));
    kemajuan.setWindowModality(Qt::ApplicationModal);
    // A read expected to end within 300 ms shows no progress window.
    kemajuan.setMinimumDuration(300);
    // Otherwise the dialog would reset itself on reaching 1000, while the reader may still be
    // finishing.
    kemajuan.setAutoReset(false);
    kemajuan.setAutoClose(false);
    kemajuan.setValue(0);
    // Batal only raises the flag; the wait goes on until the reader has stopped and the thread
    // ends.
    connect(&kemajuan, &QProgressDialog::canceled, &tunggu, [b] { b->batal = true; });
    QThread* baca = QThread::create([b, path] {
        // No exception may leave the thread's function, as that would end the program. bad_alloc
        // is itself a std::exception, so its branch has to stand before the general one.
        try {
            b->hasil = workbook::bacaWorkbookTerpisah(path, [b](int p) { b->permil = p; }, &b->batal);
        } catch (const workbook::GalatWorkbook& e) {
            b->galat = e.alasan();
        } catch (const std::bad_alloc&) {
            b->hasil = workbook::Workbook();
            b->galat = QStringLiteral("File Excel terlalu besar untuk diimport: ") + path +
                       QStringLiteral(" (memori tidak cukup)");
        } catch (const std::exception&) {
            b->hasil = workbook::Workbook();
            b->galat = QStringLiteral("File Excel rusak atau tidak bisa dibaca: ") + path;
        }
    });
    // The signal comes from the other thread, so quit is queued to this one: even a read that ends
    // before exec is entered still ends the loop.
    connect(baca, &QThread::finished, &tunggu, &QEventLoop::quit);
    QTimer detak;
    // The reader never touches the dialog, which belongs to this thread; the timer fetches its
    // last figure ten times a second, 250 meaning a quarter read.
    connect(&detak, &QTimer::timeout, &kemajuan, [&kemajuan, b] { kemajuan.setValue(b->permil.load()); });
    JamPasir jam;
    baca->start();
    detak.start(100);
    tunggu.exec();
    // finished is emitted just before the thread really ends, and deleting a QThread that still
    // runs aborts the program. After the wait, hasil and galat can be read.
    baca->wait();
    delete baca;
    detak.stop();
    kemajuan.reset();
    jam.lepas();
    // Tested first, so a cancel wins over a result or an error that came in meanwhile. The empty
    // reason is what makes cmdNext_Click stay silent.
    if (b->batal)
        throw workbook::GalatWorkbook(QString());
    if (!b->galat.isEmpty())
        throw workbook::GalatWorkbook(b->galat);
    // hasil is a member of a shared object, so without the move the whole workbook would be
    // copied.
    return std::move(b->hasil);
}

void JendelaImpor::ShowExcelFields()
{
    // The model stores this pointer and copies no cells, so workbook_ must stay unchanged while
    // the sheet is shown.
    model_->aturLembar(workbook_.cari(cmbSheets->currentText()));
    Header();
}

// Stores every data row of the chosen sheet, not a selection in the preview; with no sheet chosen
// it passes an empty list and no row is stored.
void JendelaImpor::IMPORT()
{
    if (!ui::tanya(QStringLiteral("Apakah anda yakin akan melakukan proses import data ?  "),
                   QStringLiteral("Konfirmasi"), true, this))
        return;
    StrSQL = QStringLiteral("SELECT * FROM ") + tata_.tabel;
    HasilImpor hasil;
    {
        // The layout decides whether the hourglass is shown. The inner block ends it before the
        // result message below.
        JamPasir jam(tata_.jamPasir);
        try {
            const db::KoneksiPtr k = KoneksiDatabase;
            // The preview's rows, stored straight from the sheet's cells.
            hasil = model_->lembar() ? simpanImpor(*k, tata_, *model_->lembar())
                                     : simpanImpor(*k, tata_, QList<QStringList>());
        } catch (const db::DbError& e) {
            // Duplicate keys and values too long do not get here: the store counts those rows as
            // refused and goes on. Any other database error ends the whole import.
            jam.lepas();
            if (e.jenis() == db::JenisGalat::KoneksiPutus)
                ui::galat(QStringLiteral("Database tidak bisa diakses: ") + e.pesan(),
                          QStringLiteral("Koneksi Gagal"), this);
            else
                ui::galat(QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ") +
                              e.pesan(),
                          QStringLiteral("GAGAL"), this);
            return;
        }
    }
    // With refused rows the text adds both counts and at most 20 of the refused codes; with none
    // it is the layout's closing message alone.
    ui::info(pesanHasilImpor(tata_, hasil), QStringLiteral("Status Import"), this);
}

void JendelaImpor::CmdKeluar_Click()
{
    ui::keluarKeMuka(this);
}

void JendelaImpor::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Pixels to twips at 15 each, so that the margins are in the constructor's unit. A window of
    // 1000 x 600 gives w = 15000 and h = 9000: the list becomes 13900 x 5500 and, starting at
    // 2325, ends at 7825, above the buttons at 8000.
    const int h = e->size().height() * 15;
    const int w = e->size().width() * 15;
    // A window lower than 3500 twips would give a negative height, hence the floor of 0.
    LV1->resize(std::max(0, ui::twip(w - 1100)), std::max(0, ui::twip(h - 3500)));
    CmdKeluar->move(ui::twip(w - 1600), ui::twip(h - 1000));
    // Only the height changes; the left position stays as the constructor set it.
    CmdProses->move(CmdProses->x(), ui::twip(h - 1000));
    Txt4->move(Txt4->x(), ui::twip(h - 1100));
}

FfImport1::FfImport1(QWidget* parent) : JendelaImpor(QStringLiteral("FfImport1"), tataImporBarang(), parent)
{
}
// This layout's rows go through tambahSuplier instead of the general INSERT, which takes the first
// eight values by position, so the order of its columns matters.
FfImportSuplier::FfImportSuplier(QWidget* parent)
    : JendelaImpor(QStringLiteral("FfImportSuplier"), tataImporSuplier(), parent)
{
}
FfImportPelanggan::FfImportPelanggan(QWidget* parent)
    : JendelaImpor(QStringLiteral("FfImportPelanggan"), tataImporPelanggan(), parent)
{
}
// RatingTransaksi and RatingAkumulasi are stored as text here, while the customer layout converts
// the same two to numbers.
FfImportDokter::FfImportDokter(QWidget* parent)
    : JendelaImpor(QStringLiteral("FfImportDokter"), tataImporDokter(), parent)
{
}

} // namespace wp
