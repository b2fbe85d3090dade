// The stock opname entry dialog.
#include "stockopname/DjStokOpnameInput.h"

#include "documents/BagianEntri.h"
#include "masterdata/CariMaster.h"
#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Tombol.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace wp {

using convert::teksAngka;
using convert::Val;

namespace {

// Takes a physical count of one item and saves it, as a new record or over an existing one. A code
// brings in the item's name, unit, price and computer stock, the user types the real count, and a
// timer keeps the two differences in step with the fields. Saving checks the input, gathers the
// fields into one data record and posts it with the stock, then closes the dialog and refreshes
// the list. New and edit mode share this path and differ in the visible save button and the kept
// key.
const QString kNama = QStringLiteral("DjStokOpnameInput");
const QColor kBiruMuda(200, 226, 255);
constexpr int kKiriLabel = 120;
constexpr int kLebarLabel = 1800;
constexpr int kKiriIsi = 2040;

void warnai(QWidget* w, const QColor& c)
{
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, c);
    w->setPalette(pal);
}

QLineEdit* kotakBaca(QWidget* induk, const char* nama, int atas, int lebar)
{
    QLineEdit* e = tata::kotak(induk, nama, kKiriIsi, atas, lebar, 360);
    e->setReadOnly(true);
    e->setFocusPolicy(Qt::ClickFocus); // no Tab stop
    warnai(e, kBiruMuda);
    return e;
}

// Return and the keypad's Enter both count, but not together with a modifier key; such a press
// goes on to the field.
bool tombolEnter(const QEvent* e)
{
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto* ke = static_cast<const QKeyEvent*>(e);
    return (ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter) &&
           ui::pengubahTepat(ke->modifiers()) == ui::Pengubah::Tidak;
}

void pesan(QWidget* induk, const QString& teks, ui::Ikon ikon)
{
    ui::tampilkan({teks, QString(), ikon, ui::Tombol::Ok, ui::Jawaban::Ok}, induk);
}

// The item of a code (no row when it is gone); nullopt when it cannot be read, said with induk.
std::optional<db::Rows> bacaBarang(const QString& kode, QWidget* induk)
{
    // An empty code counts as no item, not as a failed read, so the caller clears the fields and
    // no query or message is made.
    if (kode.isEmpty())
        return db::Rows{};
    return entri::bacaBarang(kode, induk);
}

} // namespace

DjStokOpnameInput::DjStokOpnameInput(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(kNama);
    setAttribute(Qt::WA_DeleteOnClose); // the close box unloads the dialog as "Keluar" does
    setWindowTitle(QString());
    tata::ukuranTetapTengah(this, 6435, 6930);

    TxtHeader = new QLabel(QStringLiteral("STOK OPNAME / KOREKSI STOK"), this);
    TxtHeader->setObjectName(QStringLiteral("TxtHeader"));
    QFont fJudul(QStringLiteral("Arial Black"));
    fJudul.setPointSizeF(15.75);
    fJudul.setBold(true);
    TxtHeader->setFont(fJudul);
    TxtHeader->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    ui::letakkan(TxtHeader, 120, 120, 6195, 495);

    const struct {
        const char* nama;
        const char* teks;
    } label[] = {{"Label1", "Kode :"},          {"Label2", "Nama :"},
                 {"Label3", "Satuan :"},        {"Label4", "Harga Beli :"},
                 {"Label5", "Stok Komputer :"}, {"Label6", "Stok Nyata :"},
                 {"Label7", "Selisih :"},       {"Label8", "Total Selisih Rp :"},
                 {"Label9", "Alasan :"},        {"Label10", "Tanggal :"}};
    int atas = 840;
    for (const auto& l : label) {
        QLabel* w =
            tata::label(this, l.nama, QString::fromLatin1(l.teks), kKiriLabel, atas, kLebarLabel, 360);
        w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        atas += 480;
    }

    TxtKode = tata::kotak(this, "TxtKode", kKiriIsi, 840, 2055, 360);
    CmdKodeBarang = buatTombol(this, QStringLiteral("CmdKodeBarang"), QString());
    ui::namaiTombolGambar(CmdKodeBarang, QStringLiteral("Daftar Barang"));
    CmdKodeBarang->setFocusPolicy(Qt::NoFocus);
    ui::letakkan(CmdKodeBarang, 4140, 840, 375, 360);
    TxtNama = kotakBaca(this, "TxtNama", 1320, 4095);
    TxtSatuan = kotakBaca(this, "TxtSatuan", 1800, 1455);
    TxtHargaBeli = kotakBaca(this, "TxtHargaBeli", 2280, 1455);
    TxtStokKomputer = kotakBaca(this, "TxtStokKomputer", 2760, 1455);
    TxtStokNyata = tata::kotak(this, "TxtStokNyata", kKiriIsi, 3240, 1455, 360);
    TxtSelisih = kotakBaca(this, "TxtSelisih", 3720, 1455);
    TxtTotalSelisih = kotakBaca(this, "TxtTotalSelisih", 4200, 1455);

    TxtAlasan = new QComboBox(this);
    TxtAlasan->setObjectName(QStringLiteral("TxtAlasan"));
    TxtAlasan->setEditable(true);
    TxtAlasan->setInsertPolicy(QComboBox::NoInsert);
    TxtAlasan->setFont(tata::sans(9.75));
    TxtAlasan->addItems(
        {QStringLiteral("Hilang"), QStringLiteral("Rusak"), QStringLiteral("Dipakai sendiri")});
    TxtAlasan->setEditText(QString());
    warnai(TxtAlasan, kBiruMuda);
    ui::letakkan(TxtAlasan, kKiriIsi, 4680, 2055, 360);

    TxtTanggal = new QDateEdit(this);
    TxtTanggal->setObjectName(QStringLiteral("TxtTanggal"));
    TxtTanggal->setCalendarPopup(true);
    TxtTanggal->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TxtTanggal->setFont(tata::sans(9.75));
    ui::letakkan(TxtTanggal, kKiriIsi, 5160, 2055, 375);

    tata::garisMerah(this, "Line1", 120, 6315, 5700);
    tata::garisMerah(this, "Line2", 120, 6315, 6420);
    // Both save buttons occupy the same place and just one is shown: this one when editing,
    // CmdSimpan for a new count.
    CmdSimpanEdit = buatTombol(this, QStringLiteral("CmdSimpanEdit"), QStringLiteral("&Simpan"));
    ui::letakkan(CmdSimpanEdit, kKiriIsi, 5880, 1215, 375);
    CmdSimpan = buatTombol(this, QStringLiteral("CmdSimpan"), QStringLiteral("&Simpan"));
    ui::letakkan(CmdSimpan, kKiriIsi, 5880, 1215, 375);
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("&Keluar"));
    ui::letakkan(CmdKeluar, 3480, 5880, 1215, 375);
    ui::KeyPreview::lepasSemuaMnemonik(this);

    // Hidden buttons are skipped by Tab, so one chain serves both modes. A new count goes from the
    // count to the reason and then to saving, while an edit goes from the count to saving and then
    // to the reason.
    setTabOrder(TxtKode, TxtStokNyata);
    setTabOrder(TxtStokNyata, CmdSimpanEdit);
    setTabOrder(CmdSimpanEdit, TxtAlasan);
    setTabOrder(TxtAlasan, CmdSimpan);
    setTabOrder(CmdSimpan, CmdKeluar);
    setTabOrder(CmdKeluar, TxtTanggal);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    connect(TxtKode, &QLineEdit::textChanged, this, &DjStokOpnameInput::TxtKode_Change);
    connect(CmdKodeBarang, &QPushButton::clicked, this, &DjStokOpnameInput::CmdKodeBarang_Click);
    connect(CmdSimpan, &QPushButton::clicked, this, &DjStokOpnameInput::CmdSimpan_Click);
    connect(CmdSimpanEdit, &QPushButton::clicked, this, &DjStokOpnameInput::CmdSimpanEdit_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &DjStokOpnameInput::CmdKeluar_Click);
    connect(Timer1, &QTimer::timeout, this, &DjStokOpnameInput::Timer1_Timer);
    // Enter has its own meaning in these three fields, which eventFilter gives it before the field
    // itself sees the key.
    for (QWidget* w : {static_cast<QWidget*>(TxtKode), static_cast<QWidget*>(TxtStokNyata),
                       static_cast<QWidget*>(TxtAlasan)})
        w->installEventFilter(this);

    auto* kp = new ui::KeyPreview(this);
    kp->kombinasi(Qt::Key_K, [this] { CmdKeluar_Click(); });
    // The S key works only while the new-count button is the one in use. The test is isHidden,
    // which tells the mode even before the dialog is on screen; isVisible would be false until
    // then.
    kp->kombinasi(
        Qt::Key_S, [this] { CmdSimpan_Click(); }, [this] { return !CmdSimpan->isHidden(); });

    // Load: the palette's input colour, today, the connection (a failure skipped), the new-count mode.
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    TxtTanggal->setDate(sys::HariIni());
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
    }
    CmdSimpan->setVisible(true);
    CmdSimpanEdit->setVisible(false);
    Timer1->start();
    TxtKode->setFocus();
}

void DjStokOpnameInput::aturModeEdit(const QString& id)
{
    // Kept here because no field shows the key. The edit save passes it on to find the record to
    // change.
    idEdit_ = id;
    CmdSimpan->setVisible(false);
    CmdSimpanEdit->setVisible(true);
}

// Shared with the delete dialog. The boxes are filled in the order given, which matters where
// setting one box triggers code that writes to others.
void isiKotakRecord(const db::Baris& b, std::initializer_list<std::pair<QLineEdit*, const char*>> teks,
                    std::initializer_list<std::pair<QLineEdit*, const char*>> angka)
{
    for (const auto& [kotak, kolom] : teks)
        kotak->setText(b.teks(QString::fromLatin1(kolom)).trimmed());
    // The stored number goes through a number and back, so the box holds the same number form that
    // the calculations here write.
    for (const auto& [kotak, kolom] : angka)
        kotak->setText(teksAngka(Val(b.teks(QString::fromLatin1(kolom)))));
}

void DjStokOpnameInput::isiDari(const db::Baris& b)
{
    // The code has to come first. Setting it fires TxtKode_Change, which may fill the name, unit,
    // price and stock from the item as it is today and clears the count. The stored values written
    // after it replace those again; with the code last, the record's own count would be lost.
    isiKotakRecord(b, {{TxtKode, "Kode"}, {TxtNama, "Nama"}, {TxtSatuan, "Satuan"}},
                   {{TxtHargaBeli, "HargaBeli"},
                    {TxtStokKomputer, "StokKomputer"},
                    {TxtStokNyata, "StokNyata"},
                    {TxtSelisih, "Selisih"},
                    {TxtTotalSelisih, "TotalSelisih"}});
    TxtAlasan->setEditText(b.teks(QStringLiteral("Alasan")).trimmed());
    const QDateTime tanggal = b.waktu(QStringLiteral("Tanggal"));
    // Without a readable stored date the picker keeps the day the constructor set, which is today.
    if (tanggal.isValid())
        TxtTanggal->setDate(tanggal.date());
}

void DjStokOpnameInput::TxtKode_Change()
{
    const QString kode = TxtKode->text().trimmed();
    // Silent at every typed letter: Enter or the picker says why the item could not be read.
    const db::Rows r = bacaBarang(kode, nullptr).value_or(db::Rows{});
    // Starts as true so that an unknown code clears the fields. A found item is shown only when no
    // longer code begins with the same text, because showing it moves the focus away from the
    // code. With codes 12 and 123, typing 12 shows nothing yet, and typing 123 shows its item.
    bool lebihPanjang = true;
    if (!r.empty()) {
        const db::KoneksiPtr k = KoneksiDatabase;
        lebihPanjang = adaKodeLebihPanjang(*k, kode);
    }
    tampilkan(lebihPanjang ? nullptr : &r);
}

void DjStokOpnameInput::TampilkanDataBarang()
{
    // On a failed read the fields stay as they were, and the user is told because the dialog is
    // passed along. A code without an item does reach tampilkan, which clears them.
    const std::optional<db::Rows> r = bacaBarang(TxtKode->text().trimmed(), this);
    if (r)
        tampilkan(&*r);
}

void DjStokOpnameInput::tampilkan(const db::Rows* r)
{
    // A null pointer and an empty result both mean nothing to show. The code box is left alone,
    // since changing it here would call TxtKode_Change again and wipe what the user is typing.
    if (!r || r->empty()) {
        for (QLineEdit* e : {TxtNama, TxtSatuan, TxtHargaBeli, TxtStokKomputer, TxtStokNyata})
            e->clear();
        return;
    }
    const db::Baris b = r->at(0);
    TxtNama->setText(b.teks(QStringLiteral("Nama")).trimmed());
    TxtSatuan->setText(b.teks(QStringLiteral("Satuan")).trimmed());
    TxtHargaBeli->setText(teksAngka(Val(b.teks(QStringLiteral("HargaBeli")))));
    // The item's current quantity becomes the computer stock against which the count is compared.
    TxtStokKomputer->setText(teksAngka(Val(b.teks(QStringLiteral("Jumlah")))));
    // A count typed for the previous item must not carry over to this one, so it is emptied and
    // the focus waits there for a new figure.
    TxtStokNyata->clear();
    TxtStokNyata->setFocus();
}

void DjStokOpnameInput::Timer1_Timer()
{
    auto tulis = [](QLineEdit* e, const QString& t) {
        if (e->text() != t)
            e->setText(t);
    };
    // The name stands for a chosen item. Without one the differences are blank rather than 0,
    // which would look like a count that matches.
    if (TxtNama->text().trimmed().isEmpty()) {
        tulis(TxtSelisih, QString());
        tulis(TxtTotalSelisih, QString());
        return;
    }
    // Real count less computer stock, so a shortage is negative: 8 counted against 10 gives -2,
    // and at a price of 5000 the total becomes -10000. The total is worked out from the difference
    // box, so the difference has to be written first.
    tulis(TxtSelisih, teksAngka(Val(TxtStokNyata->text()) - Val(TxtStokKomputer->text())));
    tulis(TxtTotalSelisih, teksAngka(Val(TxtSelisih->text()) * Val(TxtHargaBeli->text())));
}

// Checks the code, then the item, then the count, and stops at the first that fails with a message
// and the focus on the field to correct. The count is handed back only when the result is true.
bool DjStokOpnameInput::periksa(double& stokNyata)
{
    if (TxtKode->text().isEmpty()) {
        pesan(this, QStringLiteral("    Isikan barcode / kode barang   "), ui::Ikon::Tidak);
        TxtKode->setFocus();
        return false;
    }
    // The name box is read-only and filled from an item or a stored record, so an empty one means
    // the typed code has not been taken yet, for example one that begins a longer code and still
    // needs Enter.
    if (TxtNama->text().isEmpty()) {
        pesan(this, QStringLiteral("    data belum terplih    "), ui::Ikon::Tidak);
        TxtKode->setFocus();
        return false;
    }
    // The count feeds the stock: a typed number of 0 or more, nothing else.
    const convert::BacaanAngka n = convert::bacaAngka(TxtStokNyata->text(), convert::JenisAngka::Jumlah);
    if (!n) {
        ui::peringatan(convert::pesanAngka(n), QStringLiteral("Input Salah"), this);
        TxtStokNyata->setFocus();
        TxtStokNyata->selectAll();
        return false;
    }
    stokNyata = *n.nilai;
    return true;
}

DataStokOpname DjStokOpnameInput::kumpulkan(double stokNyata)
{
    // The differences as the dialog shows them at the save, recomputed from the fields first.
    Timer1_Timer();
    DataStokOpname d;
    d.Kode = TxtKode->text();
    d.Nama = TxtNama->text();
    d.Satuan = TxtSatuan->text();
    d.HargaBeli = Val(TxtHargaBeli->text());
    d.StokKomputer = Val(TxtStokKomputer->text());
    // This is the number periksa accepted, while the two differences below are read back from
    // their boxes.
    d.StokNyata = stokNyata;
    d.Selisih = Val(TxtSelisih->text());
    d.TotalSelisih = Val(TxtTotalSelisih->text());
    d.Alasan = TxtAlasan->currentText();
    d.Tanggal = TxtTanggal->date();
    d.Operator = NamaUserAktif;
    return d;
}

// The one path behind both save buttons. The flag is set before the checks, because their messages
// already leave room for a second press, and each early return has to release it or the dialog
// could not save again.
void DjStokOpnameInput::simpan(bool edit)
{
    if (menyimpan_)
        return; // one save at a time: a second press while its messages show does nothing
    menyimpan_ = true;
    double stokNyata = 0;
    if (!periksa(stokNyata)) {
        menyimpan_ = false;
        return;
    }
    // The fields are gathered after the checks and before the posting, so the posting works on a
    // fixed copy and not on the widgets.
    const DataStokOpname data = kumpulkan(stokNyata);
    HasilPostingStokOpname h;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // Today is passed apart from the date in the data, which the user may have set to another
        // day.
        h = edit ? SimpanEditStokOpname(*k, idEdit_, data, sys::HariIni())
                 : SimpanStokOpname(*k, data, sys::HariIni());
    } catch (const std::exception& e) {
        // The dialog stays open with its entries, so the user can try again without typing them
        // anew.
        pesanGagalSimpan(e, this);
        menyimpan_ = false;
        return;
    }
    // Only a completed save goes on below. The other two results show a message, release the flag
    // and leave the dialog open.
    switch (h.hasil) {
    case HasilStokOpname::SudahAda:
        pesan(this, QStringLiteral("Tidak bisa menyimpan data stok opname   "), ui::Ikon::Tidak);
        menyimpan_ = false;
        return;
    case HasilStokOpname::TidakDitemukan:
        pesanTidakDitemukan(this);
        menyimpan_ = false;
        return;
    case HasilStokOpname::Tersimpan:
        break;
    }
    // The stock shown is the one the posting returned. The messages come before the close because
    // they use this dialog as parent and read its unit field.
    pesan(this,
          QStringLiteral("Data stok (jumlah) barang berhasil di set menjadi = ") + teksAngka(h.stok) +
              QLatin1Char(' ') + TxtSatuan->text(),
          ui::Ikon::Informasi);
    pesan(this, QStringLiteral("Data StokOpname berhasil disimpan  "), ui::Ikon::Informasi);
    // The flag stays set, since the dialog is on its way out. Nothing after this line uses its
    // fields or members.
    CmdKeluar_Click();
    // The list may not be open, and then there is nothing to refresh. Otherwise it is refilled
    // with its present filters, so a count dated outside its range does not appear.
    if (QWidget* daftar = ui::jendela(QStringLiteral("DjStokOpname")))
        QMetaObject::invokeMethod(daftar, "IsiLV1", Qt::DirectConnection);
}

void DjStokOpnameInput::SimpanSTOKOPNAME()
{
    simpan(false);
}

void DjStokOpnameInput::SimpanEditSTOKOPNAME()
{
    simpan(true);
}

void DjStokOpnameInput::CmdSimpan_Click()
{
    SimpanSTOKOPNAME();
}

void DjStokOpnameInput::CmdSimpanEdit_Click()
{
    SimpanEditSTOKOPNAME();
}

void DjStokOpnameInput::CmdKeluar_Click()
{
    ui::bongkarJendela(this);
}

void DjStokOpnameInput::CmdKodeBarang_Click()
{
    // A picker not registered opens nothing, and the dialog stays usable.
    ui::bukaDimiliki(QStringLiteral("DjStokOpnameInputBarang"), this);
}

// Handles Enter in the three watched fields. Returning true swallows the key, while other events,
// and Enter in a widget not named here, go on to the base class.
bool DjStokOpnameInput::eventFilter(QObject* o, QEvent* e)
{
    if (tombolEnter(e)) {
        if (o == TxtKode) {
            // Enter takes the code as it stands, also one that begins a longer code.
            TampilkanDataBarang();
            return true;
        }
        if (o == TxtStokNyata) {
            // With no count typed, Enter does nothing and the focus stays, without a warning.
            if (TxtStokNyata->text().trimmed().isEmpty())
                return true;
            // The same reading as in periksa, so a count that passes here is not refused for its
            // number when saving.
            const convert::BacaanAngka n =
                convert::bacaAngka(TxtStokNyata->text(), convert::JenisAngka::Jumlah);
            if (!n) {
                ui::peringatan(convert::pesanAngka(n), QStringLiteral("Input Salah"), this);
                TxtStokNyata->selectAll();
            } else {
                // Any count the save takes moves on, 0 (nothing found on the shelf) included.
                TxtAlasan->setFocus();
            }
            return true;
        }
        if (o == TxtAlasan) {
            // In edit mode this button is hidden, so the focus stays on the reason. Enter only
            // moves to the button and does not save by itself.
            if (!CmdSimpan->isHidden())
                CmdSimpan->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(o, e);
}

void DjStokOpnameInput::closeEvent(QCloseEvent* e)
{
    // The main window is given back only after the base has accepted the close, whether it came
    // from the button, the key or the close box.
    QWidget::closeEvent(e);
    if (e->isAccepted())
        utama_.kembalikan();
}

} // namespace wp
