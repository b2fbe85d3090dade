// Settings window.
#include "shell/FrmPengaturan.h"

#include "platform/db/Koneksi.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "shell/FrmOperator.h"
#include "startup/CahDrawer.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

using ui::letakkan;

namespace {

// Application and section name of the drawer's port and codes in the settings store. Form_Activate
// reads under it and CmdCashDrawer_Click writes under it, so both sides must keep the same name.
// The shop settings rows are separate and go through BacaNilaiPengaturan and SimpanPengaturan.
const QString kAppDrawer = QStringLiteral("CashDrawer");
// Serves twice: as the first text of the code box and as the fallback in Form_Activate when no
// Kode is stored. It has to stay a comma-separated list of numbers from 0 to 255, the form the
// save handler asks for.
const QString kKodeBawaan = QStringLiteral("27,112,0,25,250");

// The position is the contract: entry i - 1 belongs to box i and to column i of the
// RubahTanggalHarga row. The first three go into the purchase frame and the last three into the
// sales frame, so reordering would attach stored texts to other permissions.
constexpr IzinRubah kIzin[] = {IzinRubah::TanggalPembelian, IzinRubah::HargaPembelian, IzinRubah::DiskonPembelian,
                               IzinRubah::TanggalPenjualan, IzinRubah::HargaPenjualan, IzinRubah::DiskonPenjualan};

// Every step of a handler stands on its own: one that fails is skipped and the next one runs.
template <class F>
void langkah(F&& f)
{
    // Anything thrown is swallowed without a message, so a step that must tell the user something
    // has to do it itself. The rest of a step is lost after a throw, which is why independent work
    // gets its own call.
    try {
        f();
    } catch (...) {
    }
}

// The parent decides what later coordinates are relative to: the window, or the frame that
// encloses this one. It also owns the box. The number in the object name equals the index in
// Frame.
QGroupBox* buatFrame(QWidget* induk, int nomor, const QString& judul)
{
    auto* f = new QGroupBox(judul, induk);
    f->setObjectName(QStringLiteral("Frame%1").arg(nomor));
    return f;
}

QLineEdit* buatIsian(QWidget* induk, const QString& nama)
{
    auto* e = new QLineEdit(induk);
    e->setObjectName(nama);
    // A style sheet set on the box itself takes precedence over one inherited from a parent.
    e->setStyleSheet(QStringLiteral("background: white;"));
    return e;
}

// The starting text is given apart from the entries and need not be one of them, because the box
// is editable.
QComboBox* buatPilihan(QWidget* induk, const QString& nama, const QStringList& isi, const QString& awal)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(nama);
    c->setEditable(true);
    // A typed text stays a text of the box; it never becomes an entry of the list.
    c->setInsertPolicy(QComboBox::NoInsert);
    // The entries go in before the text. Filling an empty box selects its first entry and would
    // overwrite a text set earlier: the code box would then start with "NO" instead of
    // kKodeBawaan.
    c->addItems(isi);
    c->setEditText(awal);
    return c;
}

QLabel* buatLabel(QWidget* induk, const QString& nama, const QString& teks)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(nama);
    return l;
}

// A value shown into a box: a missing row or a NULL leaves the box as it was.
std::optional<QString> nilaiKe(const std::optional<QVariantList>& baris, int kolom)
{
    // Columns count from 1 and the list from 0, so column 11 is read at index 10. The row is
    // tested first, since its size may be read only when there is one. A column beyond the row's
    // end counts as no value.
    if (!baris || kolom < 1 || kolom > baris->size())
        return std::nullopt;
    const QVariant v = baris->at(kolom - 1);
    if (db::adalahNull(v))
        return std::nullopt;
    return v.toString();
}

}  // namespace

// Creates all controls, then connects them, then adds the operator panel, and loads last, because
// loading writes into the boxes and the panel. Positions are in twips: at 15 twips to the pixel
// the window's 16485 by 8880 come to 1099 by 592 pixels.
FrmPengaturan::FrmPengaturan(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPengaturan"));
    setWindowTitle(QStringLiteral("Pengaturan"));
    resize(ui::twip(16485), ui::twip(8880));

    auto* label7 = buatLabel(this, QStringLiteral("Label7"), QStringLiteral("PENGATURAN"));
    label7->setFont(ui::hurufLayar(QStringLiteral("Arial Black"), 24));
    letakkan(label7, 120, 0, 5055, 735);

    // Operators
    Frame[2] = buatFrame(this, 2, QStringLiteral("Pengaturan Data Operator"));
    letakkan(Frame[2], 240, 720, 12375, 2175);

    // Header and footer lines
    Frame[1] = buatFrame(this, 1, QString());
    letakkan(Frame[1], 240, 3000, 6015, 2535);
    Frame[3] = buatFrame(Frame[1], 3, QStringLiteral("Header"));
    letakkan(Frame[3], 120, 120, 5775, 1095);
    Frame[5] = buatFrame(Frame[1], 5, QStringLiteral("Footer nota"));
    letakkan(Frame[5], 120, 1200, 5775, 1095);
    for (int i = 1; i <= 3; ++i) {
        TxtHeader[i] = buatIsian(Frame[3], QStringLiteral("TxtHeader%1").arg(i));
        // The tops are 240, 510 and 780. The step equals the box height, so the three lines touch,
        // and the last ends at 1050, inside the frame's 1095.
        letakkan(TxtHeader[i], 120, 240 + (i - 1) * 270, 5535, 270);
        TxtFooter[i] = buatIsian(Frame[5], QStringLiteral("TxtFooter%1").arg(i));
        letakkan(TxtFooter[i], 120, 240 + (i - 1) * 270, 5535, 270);
    }
    CmdHeader = buatTombol(Frame[1], QStringLiteral("CmdHeader"), QStringLiteral("Save"));
    letakkan(CmdHeader, 2520, 2280, 615, 255);
    // These two lie beyond the panel's right edge: never seen, yet saved back with what was loaded.
    Frame[7] = buatFrame(Frame[1], 7, QStringLiteral("Promosi di header surat jalan"));
    letakkan(Frame[7], 6360, 120, 5775, 615);
    // The fourth line sits in a frame of its own but shares the array. The load and save loops run
    // from 1 to 4 without a null check, so this box must exist before Form_Load.
    TxtHeader[4] = buatIsian(Frame[7], QStringLiteral("TxtHeader4"));
    letakkan(TxtHeader[4], 120, 240, 5535, 270);
    Frame[6] = buatFrame(Frame[1], 6, QStringLiteral("Footer surat jalan"));
    letakkan(Frame[6], 6360, 1200, 5775, 615);
    TxtFooter[4] = buatIsian(Frame[6], QStringLiteral("TxtFooter4"));
    letakkan(TxtFooter[4], 120, 240, 5535, 270);

    // Editing permissions
    Frame[8] = buatFrame(this, 8, QStringLiteral("Ketersediaan Editing Pembelian"));
    letakkan(Frame[8], 6360, 3000, 4935, 1335);
    Frame[9] = buatFrame(this, 9, QStringLiteral("Ketersediaan Editing Penjualan"));
    letakkan(Frame[9], 6360, 4440, 4935, 1335);
    for (int i = 1; i <= 6; ++i) {
        // Box 5, for example, takes kIzin[4], the sales price, goes into Frame[9], and stands in
        // its second row at 240 + 1 * 345 = 585.
        const IzinRubah izin = kIzin[i - 1];
        QGroupBox* induk = i <= 3 ? Frame[8] : Frame[9];
        // The first of the two texts is also the starting one, so a box keeps it when its column
        // is missing or NULL.
        txtRubahTanggalHarga[i] =
            buatPilihan(induk, QStringLiteral("txtRubahTanggalHarga%1").arg(i),
                        {TeksIzinRubah(izin), TeksIzinRubahTolak(izin)}, TeksIzinRubah(izin));
        letakkan(txtRubahTanggalHarga[i], 120, 240 + ((i - 1) % 3) * 345, 4695, 315);
        // This signal comes from a choice by the user, not from setEditText, so showing the stored
        // values does not save them again. Each choice saves at once; these boxes have no Save
        // button.
        connect(txtRubahTanggalHarga[i], &QComboBox::activated, this, &FrmPengaturan::MenyimpanRubahTanggalHarga);
    }

    // Title
    Frame[10] = buatFrame(this, 10, QStringLiteral("Title Bar"));
    letakkan(Frame[10], 6360, 5880, 8175, 615);
    TxtTitleBar = buatIsian(Frame[10], QStringLiteral("TxtTitleBar"));
    letakkan(TxtTitleBar, 120, 240, 6975, 300);
    CmdTitleBar = buatTombol(Frame[10], QStringLiteral("CmdTitleBar"), QStringLiteral("Save"));
    letakkan(CmdTitleBar, 7200, 240, 855, 300);

    // Cash drawer
    Frame[4] = buatFrame(this, 4, QStringLiteral("Setting CashDrawer"));
    letakkan(Frame[4], 11400, 3000, 3135, 2775);
    auto* label16 = buatLabel(
        Frame[4], QStringLiteral("Label16"),
        QStringLiteral("Escape Code (Kode Buka) - Jika ada di daftar tinggal dipilih, jika tidak ada silakan ketik "
                       "manual. Escape code ada di manual book cashdrawer anda. Tiap merek bisa sama bisa beda"));
    label16->setWordWrap(true);
    label16->setFont(ui::hurufSans(7));
    letakkan(label16, 120, 240, 2895, 1095);
    TxtCashDrawerKode = buatPilihan(
        Frame[4], QStringLiteral("TxtCashDrawerKode"),
        {QStringLiteral("NO"), QStringLiteral("27,112,0,48,251"), QStringLiteral("27,112,0,50,250"),
         QStringLiteral("27,112,1,49,251"), QStringLiteral("27,112,1,50,250"), QStringLiteral("27,112,48,55,121"),
         QStringLiteral("27,112,0,50,250"), QStringLiteral("27,112,0,25,250"), QStringLiteral("27,112,32,55,255"),
         QStringLiteral("27,112,32,25"), QStringLiteral("27,120,1"), QStringLiteral("27,7,11,55,7")},
        kKodeBawaan);
    letakkan(TxtCashDrawerKode, 120, 1380, 2895, 315);
    auto* label15 = buatLabel(Frame[4], QStringLiteral("Label15"), QStringLiteral("PORT"));
    letakkan(label15, 120, 1740, 2895, 240);
    // "NO" plus 25 parallel and 25 serial names gives 51 entries, the same ranges the save handler
    // names when it refuses a port. A device address can be typed instead, because the box is
    // editable.
    QStringList port{QStringLiteral("NO")};
    for (int i = 1; i <= 25; ++i)
        port << QStringLiteral("LPT%1").arg(i);
    for (int i = 1; i <= 25; ++i)
        port << QStringLiteral("COM%1").arg(i);
    TxtCashDrawerPort = buatPilihan(Frame[4], QStringLiteral("TxtCashDrawerPort"), port, QStringLiteral("NO"));
    letakkan(TxtCashDrawerPort, 120, 1980, 2895, 315);
    CmdCasDrawerTes = buatTombol(Frame[4], QStringLiteral("CmdCasDrawerTes"), QStringLiteral("TES"));
    letakkan(CmdCasDrawerTes, 120, 2370, 1380, 300);
    CmdCashDrawer = buatTombol(Frame[4], QStringLiteral("CmdCashDrawer"), QStringLiteral("Save"));
    letakkan(CmdCashDrawer, 1635, 2370, 1380, 300);

    // Database
    Frame[11] = buatFrame(this, 11, QStringLiteral("Pengaturan Database"));
    letakkan(Frame[11], 240, 5640, 6015, 855);
    CmdLokasiDatabase = buatTombol(Frame[11], QStringLiteral("CmdLokasiDatabase"), QStringLiteral("Pilih Lokasi Database"));
    letakkan(CmdLokasiDatabase, 120, 300, 2775, 375);
    CmdDatabaseHapus = buatTombol(Frame[11], QStringLiteral("CmdDatabaseHapus"), QStringLiteral("Hapus Data"));
    letakkan(CmdDatabaseHapus, 3120, 300, 2775, 375);

    auto* label2 = buatLabel(this, QStringLiteral("Label2"), QStringLiteral("Lokasi Database Saat Ini :"));
    // Starting from the label's own font keeps its family and size and changes only the weight.
    QFont tebal = label2->font();
    tebal.setBold(true);
    label2->setFont(tebal);
    letakkan(label2, 240, 6600, 6015, 240);
    // The first label's name has no digit, so the names are listed rather than built from the
    // index. The empty entry at 0 lines the array up with TxtLokasiDatabase[1] to [3].
    const QString namaLokasi[] = {QString(), QStringLiteral("TxtLokasiDatabase"), QStringLiteral("TxtLokasiDatabase2"),
                                  QStringLiteral("TxtLokasiDatabase3")};
    for (int i = 1; i <= 3; ++i) {
        // The dashes stay in the second and third labels when the database is not reached through
        // MySQL, as Form_Activate then fills only the first.
        TxtLokasiDatabase[i] = buatLabel(this, namaLokasi[i], QStringLiteral("---"));
        letakkan(TxtLokasiDatabase[i], 240, 6600 + i * 240, 11000, 240);
    }

    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"));
    letakkan(CmdKeluar, 11760, 7440, 1095, 375);

    connect(CmdHeader, &QPushButton::clicked, this, &FrmPengaturan::MenyimpanHeaderFooter);
    connect(CmdTitleBar, &QPushButton::clicked, this, &FrmPengaturan::CmdTitleBar_Click);
    connect(CmdCasDrawerTes, &QPushButton::clicked, this, &FrmPengaturan::CmdCasDrawerTes_Click);
    connect(CmdCashDrawer, &QPushButton::clicked, this, &FrmPengaturan::CmdCashDrawer_Click);
    connect(CmdLokasiDatabase, &QPushButton::clicked, this, &FrmPengaturan::CmdLokasiDatabase_Click);
    connect(CmdDatabaseHapus, &QPushButton::clicked, this, &FrmPengaturan::CmdDatabaseHapus_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmPengaturan::CmdKeluar_Click);

    // Must come before Form_Load, whose IsiLV1 goes through panelOperator_. Using a null pointer
    // is not an exception, so langkah would not catch it.
    pasangPanelOperator();
    ui::saatAktif(this, [this] { Form_Activate(); });
    Form_Load();
}

// ---- operator panel --------------------------------------------------------------------------------

void FrmPengaturan::pasangPanelOperator()
{
    // The frame is the panel's parent, so it owns the panel, and the panel's geometry counts from
    // the frame's corner. No layout keeps the two in step; resizeEvent sets the geometry again
    // after each change.
    panelOperator_ = new PanelOperator(Frame[2]);
    panelOperator_->setGeometry(Frame[2]->rect());
}

// These four only pass the call on, so they need pasangPanelOperator to have run.
void FrmPengaturan::TambahUserBaru() { panelOperator_->TambahUserBaru(); }
void FrmPengaturan::EditingUserYangAda() { panelOperator_->EditingUserYangAda(); }
void FrmPengaturan::HapusItemTerpilih() { panelOperator_->HapusItemTerpilih(); }
void FrmPengaturan::IsiLV1() { panelOperator_->IsiLV1(); }

// ---- load, activation, resize ----------------------------------------------------------------------

void FrmPengaturan::Form_Load()
{
    // Colours come first, then the connection, then the rows that are read through it. Each part
    // is a step of its own, so a failed read leaves just its own boxes at their starting texts.
    langkah([&] { ui::aturLatar(this, ui::warnaTema(QStringLiteral("Transaksi"))); });
    langkah([&] {
        for (int i = 1; i <= 11; ++i)
            ui::aturLatar(Frame[i], palette().color(QPalette::Window));
    });
    langkah([&] { ui::terapkanLatarUtama(this); });
    // Comes ahead of the four reads below. If connecting throws, they are still tried, each
    // failing or succeeding by itself.
    langkah([] { BukaKoneksi(); });
    langkah([&] { IsiLV1(); });
    langkah([&] { MenampilkanHeaderFooter(); });
    langkah([&] { MenampilkanTitleBar(); });
    langkah([&] { MenampilkanRubahTanggalHarga(); });
}

// Reads the drawer settings and the database location again on each activation, so a port or code
// typed but not saved gives way to the stored one when the user comes back. The shop settings rows
// are not read here, and their boxes keep unsaved edits.
void FrmPengaturan::Form_Activate()
{
    langkah([&] {
        const QString port = settings::GetSetting(kAppDrawer, kAppDrawer, QStringLiteral("Port"), QStringLiteral("NO"));
        TxtCashDrawerPort->setEditText(port.trimmed());
    });
    // Nothing stored means the codes every drawer kick uses, not "NO", which is no code list at all.
    langkah([&] {
        const QString kode = settings::GetSetting(kAppDrawer, kAppDrawer, QStringLiteral("Kode"), kKodeBawaan);
        TxtCashDrawerKode->setEditText(kode.trimmed());
    });
    // With MySQL the three labels show server, port and user; otherwise the first shows the
    // database path and the others are left alone.
    langkah([&] {
        if (JalurMySQL()) {
            TxtLokasiDatabase[1]->setText(QStringLiteral("Server MySQL: ") + ServerMySQL);
            TxtLokasiDatabase[2]->setText(QStringLiteral("Port MySQL: ") + PortMySQL);
            TxtLokasiDatabase[3]->setText(QStringLiteral("User MySQL: ") + UserMySQL);
        } else {
            TxtLokasiDatabase[1]->setText(PathDatabase);
        }
    });
}

void FrmPengaturan::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    langkah([&] {
        // Only the width follows the window. Of the 600 twips left free, 240 lie to the left of
        // the frame and 360 to its right.
        const QRect f = Frame[2]->geometry();
        Frame[2]->resize(width() - ui::twip(600), f.height());
        // The panel keeps its list 400 twips narrower than itself.
        panelOperator_->setGeometry(Frame[2]->rect());
        // Replaces the position given in the constructor and ties the button to the lower right
        // corner. With its size of 1095 by 375 it keeps 505 twips to the right and 625 below.
        CmdKeluar->move(width() - ui::twip(1600), height() - ui::twip(1000));
    });
}

// ---- shop settings rows ----------------------------------------------------------------------------

bool FrmPengaturan::simpanJenis(const QString& jenis, const QList<NilaiPengaturan>& nilai,
                                const QString& pesanBerhasil)
{
    // Success needs both no exception and at least one row written. Each other outcome shows a
    // message and returns false, so callers need no message of their own; the callers here ignore
    // the result.
    qint64 tertulis = 0;
    try {
        tertulis = SimpanPengaturan(jenis, nilai);
    } catch (const db::DbError& e) {
        // A database error is shown with its own pesan() text, and other standard exceptions with
        // what(). Anything else thrown passes through to the caller.
        ui::galat(QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ") + e.pesan(),
                  QStringLiteral("GAGAL"), this);
        return false;
    } catch (const std::exception& e) {
        ui::galat(QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ") + QString::fromUtf8(e.what()),
                  QStringLiteral("GAGAL"), this);
        return false;
    }
    // A write that raised no error but touched no row is still a failure for the user, as nothing
    // was stored.
    if (tertulis < 1) {
        ui::galat(QStringLiteral("Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain"),
                  QStringLiteral("GAGAL"), this);
        return false;
    }
    ui::info(pesanBerhasil, QString(), this);
    return true;
}

void FrmPengaturan::MenampilkanHeaderFooter()
{
    // One row holds both groups: columns 1 to 4 are the header lines and 11 to 14 the footer
    // lines. For i = 4 the footer comes from column 14; a shorter row leaves that box as it was.
    const std::optional<QVariantList> baris = BacaNilaiPengaturan(QStringLiteral("Header"));
    for (int i = 1; i <= 4; ++i) {
        if (const auto v = nilaiKe(baris, i))
            TxtHeader[i]->setText(*v);
        if (const auto v = nilaiKe(baris, 10 + i))
            TxtFooter[i]->setText(*v);
    }
}

void FrmPengaturan::MenyimpanHeaderFooter()
{
    // Uses the same column numbers as MenampilkanHeaderFooter, so the two must change together.
    // The texts are not trimmed, which keeps blanks typed to position a line on the receipt.
    QList<NilaiPengaturan> nilai;
    for (int i = 1; i <= 4; ++i)
        nilai.append({i, TxtHeader[i]->text()});
    for (int i = 1; i <= 4; ++i)
        nilai.append({10 + i, TxtFooter[i]->text()});
    simpanJenis(QStringLiteral("Header"), nilai,
                QStringLiteral("Pengaturan Header, Footer struk nota berhasil disimpan ke database pusat    "));
}

void FrmPengaturan::MenampilkanRubahTanggalHarga()
{
    // Columns 1 to 6 follow the order of kIzin. The text is shown as stored, even when it is
    // neither of the two entries.
    const std::optional<QVariantList> baris = BacaNilaiPengaturan(QStringLiteral("RubahTanggalHarga"));
    for (int i = 1; i <= 6; ++i) {
        if (const auto v = nilaiKe(baris, i))
            txtRubahTanggalHarga[i]->setEditText(v->trimmed());
    }
}

void FrmPengaturan::MenyimpanRubahTanggalHarga()
{
    // All six boxes are written, not just the one that was changed, so the row always matches what
    // the window shows.
    QList<NilaiPengaturan> nilai;
    for (int i = 1; i <= 6; ++i)
        nilai.append({i, txtRubahTanggalHarga[i]->currentText().trimmed()});
    simpanJenis(QStringLiteral("RubahTanggalHarga"), nilai,
                QStringLiteral("Pengaturan RubahTanggalHarga berhasil disimpan     "));
    // Runs after a failed save as well. With the focus off the box, further arrow keys do not pick
    // and save another entry.
    CmdKeluar->setFocus();
}

void FrmPengaturan::MenampilkanTitleBar()
{
    if (const auto v = nilaiKe(BacaNilaiPengaturan(QStringLiteral("TitleBar")), 1))
        TxtTitleBar->setText(*v);
}

void FrmPengaturan::MenyimpanTitleBar()
{
    simpanJenis(QStringLiteral("TitleBar"), {{1, TxtTitleBar->text()}},
                QStringLiteral("Pengaturan Title bar berhasil disimpan ke database pusat    "));
}

void FrmPengaturan::CmdTitleBar_Click()
{
    // A notice, not a refusal: the title is saved afterwards whatever its length. Outer blanks do
    // not count, so "  Toko  " has 4 characters and brings up the message.
    if (TxtTitleBar->text().trimmed().size() < 5)
        ui::tampilkan({QStringLiteral("Jika kurang dari 5 karakter maka yg ditampilkann adalah title bar default"),
                       QString(), ui::Ikon::Tidak, ui::Tombol::Ok, ui::Jawaban::Ok},
                      this);
    MenyimpanTitleBar();
    langkah([] {
        // Called by name through Qt's meta-object system, so the main window's class is not needed
        // here, but renaming that method would break the call without a compile error. It also
        // runs after a failed save.
        if (QWidget* utama = ui::jendela(QStringLiteral("FrmUtama")))
            QMetaObject::invokeMethod(utama, "MenampilkanTitleBar");
    });
}

// ---- cash drawer -----------------------------------------------------------------------------------

void FrmPengaturan::CmdCasDrawerTes_Click()
{
    if (!ui::tanya(QStringLiteral("Perhatian, ketika anda melakukan klik tes, ketika nomor port yang anda tentukan "
                                  "tidak valid, kemungkinan aplikasi akan Not Responding. Sebelum melakukan tes "
                                  "pastikan nomor port sudah benar. Apakah anda akan melanjutkan tes ?"),
                   QStringLiteral("KONFIRMASI PORT"), false, this))
        return;
    // Lets the closed question box disappear and the window repaint before the send, which may
    // block for a while.
    QCoreApplication::processEvents();
    try {
        // Takes the texts standing in the boxes, saved or not, so a combination can be tried
        // before it is stored.
        KirimKodeCashDrawer(TxtCashDrawerPort->currentText(), TxtCashDrawerKode->currentText());
    } catch (...) {
        ui::peringatan(QStringLiteral("Belum cocok, coba dengan nomor port dan atau kode escape yang lain"), QString(),
                       this);
        return;
    }
    // Tells only that sending raised no error. Whether the drawer opened is for the user to see.
    ui::info(QStringLiteral("Tes telah dilaksanan"), QString(), this);
}

void FrmPengaturan::CmdCashDrawer_Click()
{
    if (!ui::tanya(QStringLiteral("Perhatian, ketika anda melakukan klik Save, ketika nomor port yang anda tentukan "
                                  "tidak valid, kemungkinan aplikasi akan Not Responding ketika melakukan penyimpanan "
                                  "transaksi penjualan (KASIR). Sebelum melakukan save silakan Tes dulu pastikan nomor "
                                  "port sudah benar dan cashdrawer berhasil keluar. Apakah anda akan melanjutkan save ?"),
                   QStringLiteral("KONFIRMASI SIMPAN"), false, this))
        return;
    // Only a port that can be a drawer is stored (a regular file is no device); with the port "NO"
    // nothing is ever sent, so its code list, "NO" included, is not checked.
    const QString portMentah = TxtCashDrawerPort->currentText();
    if (!sys::portPerangkatSah(portMentah)) {
        ui::peringatan(QStringLiteral("Port cash drawer harus NO, LPT1-LPT25, COM1-COM25 atau alamat perangkat"),
                       QStringLiteral("GAGAL"), this);
        return;
    }
    // The port is checked as typed and only then brought into its stored form, which the
    // comparison with "NO" below uses.
    const QString port = sys::portDisimpan(portMentah);
    const QString kode = TxtCashDrawerKode->currentText().toUpper().trimmed();
    // Port "NO" with code "NO" is accepted, while COM1 with code "NO" is refused, because that is
    // not a list of numbers.
    if (port != QLatin1String("NO") && !KodeCashDrawerSah(kode)) {
        ui::peringatan(QStringLiteral("Kode cash drawer harus angka 0 sampai 255 dipisah koma"), QStringLiteral("GAGAL"),
                       this);
        return;
    }

    const QString kunciPort = QStringLiteral("Port");
    const QString kunciKode = QStringLiteral("Kode");
    // Whether the key existed is noted separately, since the text read back cannot tell a missing
    // key from an empty one.
    const bool adaPort = settings::AdaSetting(kAppDrawer, kAppDrawer, kunciPort);
    const QString portLama = settings::GetSetting(kAppDrawer, kAppDrawer, kunciPort);
    try {
        // The port goes first, so a failure at the codes leaves a new port beside old codes, and
        // that is what the handler below takes back.
        settings::SaveSetting(kAppDrawer, kAppDrawer, kunciPort, port);
        settings::SaveSetting(kAppDrawer, kAppDrawer, kunciKode, kode);
    } catch (const std::exception& e) {
        // The two belong together: a port without its codes would kick the drawer wrongly.
        langkah([&] {
            // Without an earlier port the key is removed, so the next activation falls back to
            // "NO" again. The whole undo is one langkah, so the message below appears even if the
            // undo fails too.
            if (adaPort)
                settings::SaveSetting(kAppDrawer, kAppDrawer, kunciPort, portLama);
            else
                settings::DeleteSetting(kAppDrawer, kAppDrawer, kunciPort);
        });
        ui::galat(QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ") + QString::fromUtf8(e.what()),
                  QStringLiteral("GAGAL"), this);
        return;
    }
    ui::info(QStringLiteral("Pengaturan CashDrawer berhasil disimpan    "), QString(), this);
}

// ---- database --------------------------------------------------------------------------------------

void FrmPengaturan::CmdLokasiDatabase_Click()
{
    if (!ui::tanya(QStringLiteral("    Apakah Anda yakin akan menentukan lokasi database ?        "),
                   QStringLiteral("Konfirmasi"), false, this))
        return;
    // The way the database is reached decides which window opens: the server form for MySQL, the
    // path form otherwise.
    langkah([] {
        ui::tampilkanJendela(JalurMySQL() ? QStringLiteral("FrmLokasiServer") : QStringLiteral("FrmLokasiDatabase"));
    });
}

void FrmPengaturan::CmdDatabaseHapus_Click()
{
    // Two questions in a row, both with No as the preset answer, so pressing Enter twice does not
    // lead on to the clearing window. Any answer but Ya stops here.
    if (ui::tampilkan({QStringLiteral("Masuk ke Hapus Data ? Untuk melanjutkan klik Yes !   "),
                       QStringLiteral("Peringatan"), ui::Ikon::Peringatan, ui::Tombol::YesNo, ui::Jawaban::Tidak},
                      this) != ui::Jawaban::Ya)
        return;
    if (ui::tampilkan({QStringLiteral("Klik YES untuk melanjutkan masuk ke hapus data, klik NO untuk membatalkan "),
                       QString(), ui::Ikon::Tidak, ui::Tombol::YesNo, ui::Jawaban::Tidak},
                      this) != ui::Jawaban::Ya)
        return;
    langkah([] {
        // A window that did not open must not leave the main window disabled.
        ui::bukaDimilikiUtama(QStringLiteral("FrmPengaturanDBHapus"));
    });
}

void FrmPengaturan::CmdKeluar_Click()
{
    langkah([] { ui::beriFokus(QStringLiteral("FrmMuka")); });
    // Only the instance registered under this name is closed through the window registry. Another
    // instance closes itself, and deleteLater waits for the event loop because this code still
    // runs inside the click of one of its own buttons.
    if (ui::jendela(QStringLiteral("FrmPengaturan")) == this) {
        ui::tutupJendela(QStringLiteral("FrmPengaturan"));
    } else {
        close();
        deleteLater();
    }
}

}  // namespace wp
