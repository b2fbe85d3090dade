// The password change.
#include "shell/FrmPassword.h"

#include "platform/db/Koneksi.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KotakSandi.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "shell/FrmLogin.h"
#include "shell/HakAkses.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace wp {

using ui::letakkan;

namespace {

// Runs one step and drops any std::exception it throws, so the steps after it still run. A return
// inside the passed lambda leaves only that step, not the calling method. Nothing is reported, so
// code whose failure the user must see has its own try block instead.
template <class F>
void langkah(F&& kerja)
{
    try {
        kerja();
    } catch (const std::exception&) {
    }
}

// Shown when a database call throws, and also when the name typed has no row.
const QString kGagalEksekusi = QStringLiteral("Eksekusi tidak dapat dijalankan..");

void pesanGagalEksekusi(QWidget* induk)
{
    ui::tampilkan({kGagalEksekusi, QString(), ui::Ikon::Tidak}, induk);
}

QFont buatFont(const char* nama, double ukuran, bool tebal)
{
    return ui::hurufLayar(QString::fromLatin1(nama), ukuran, tebal);
}

}  // namespace

// Brings the background window forward. Callers wrap it in langkah, so a failure here cannot stop
// them from closing or clearing.
void FokusKeFrmMuka() { ui::beriFokus(QStringLiteral("FrmMuka")); }

// Builds the widgets, connects them and runs Form_Load last, because that step already uses
// FrameNama and TxtNama. The resize below comes before CmdKeluar exists; this is harmless because
// Qt holds back the resize event of a hidden widget until it is shown.
FrmPassword::FrmPassword(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmPassword"));
    setWindowTitle(QStringLiteral("Password"));
    resize(ui::twip(10530), ui::twip(8415));

    Label7 = new QLabel(QStringLiteral("PASSWORD"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setFont(buatFont("Arial Black", 26.25, true));
    {
        QPalette pal = Label7->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
        Label7->setPalette(pal);
    }
    letakkan(Label7, 120, 0, 5535, 735);

    FrameNama = new QGroupBox(this);
    FrameNama->setObjectName(QStringLiteral("FrameNama"));
    letakkan(FrameNama, 1680, 1440, 5295, 3255);

    auto buatLabel = [this](const char* nama, const char* teks, int atas) {
        auto* l = new QLabel(QString::fromLatin1(teks), FrameNama);
        l->setObjectName(QString::fromLatin1(nama));
        l->setFont(buatFont("MS Sans Serif", 9.75, false));
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
        l->setPalette(pal);
        // Up to the boxes: the substitute font needs a little more than 1,455 for "Password Lama".
        letakkan(l, 240, atas, 1545, 375);
    };
    buatLabel("Label4", "Nama", 600);
    buatLabel("Label1", "Password Lama", 1080);
    buatLabel("Label2", "Password Baru", 1560);
    buatLabel("Label3", "Password Baru", 2040);

    TxtNama = new QComboBox(FrameNama);
    TxtNama->setObjectName(QStringLiteral("TxtNama"));
    TxtNama->setEditable(true);
    // A typed name stays in the edit line and is not added to the list, which holds only names
    // read from MASTERUSER.
    TxtNama->setInsertPolicy(QComboBox::NoInsert);
    TxtNama->setFont(buatFont("Verdana", 9.75, false));
    letakkan(TxtNama, 1800, 480, 2895, 360);
    // No key has an action of its own here: Enter would otherwise pick the matching list entry.
    TxtNama->lineEdit()->installEventFilter(this);

    auto buatSandi = [this](const char* nama, int atas) {
        auto* e = new QLineEdit(FrameNama);
        e->setObjectName(QString::fromLatin1(nama));
        ui::aturKotakSandi(e);
        e->setFont(buatFont("MS Sans Serif", 18, true));
        letakkan(e, 1800, atas, 2895, 375);
        return e;
    };
    TxtPasswordLama = buatSandi("TxtPasswordLama", 1080);
    TxtPasswordBaru1 = buatSandi("TxtPasswordBaru1", 1560);
    TxtPasswordBaru2 = buatSandi("TxtPasswordBaru2", 2040);

    CmdRubah = buatTombol(FrameNama, QStringLiteral("CmdRubah"), QStringLiteral("Rubah"));
    letakkan(CmdRubah, 1800, 2520, 1095, 375);
    CmdBatal = buatTombol(FrameNama, QStringLiteral("CmdBatal"), QStringLiteral("Batal"));
    letakkan(CmdBatal, 3600, 2520, 1095, 375);
    CmdKeluar = buatTombol(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"));
    // Only the size is set here; resizeEvent gives the button its place, since that depends on the
    // window's size.
    CmdKeluar->resize(ui::twip(1095), ui::twip(375));

    connect(CmdRubah, &QPushButton::clicked, this, &FrmPassword::CmdRubah_Click);
    connect(CmdBatal, &QPushButton::clicked, this, &FrmPassword::CmdBatal_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmPassword::CmdKeluar_Click);
    ui::saatAktif(this, [this] { Form_Activate(); });

    Form_Load();
}

// Four independent steps: theme colour, ribbon background, connection, name. The theme colour
// comes first so that the ribbon's picture or colour, where there is one, can replace it. If
// opening the connection fails, the window still comes up with the name filled in.
void FrmPassword::Form_Load()
{
    langkah([this] {
        const QColor transaksi = ui::warnaTema(QStringLiteral("Transaksi"));
        ui::aturLatar(this, transaksi);
        ui::aturLatar(FrameNama, transaksi);
    });
    langkah([this] {
        QWidget* utama = ui::jendela(QStringLiteral("FrmUtama"));
        QObject* pita = utama ? utama->findChild<ui::Ribbon*>(QStringLiteral("ACPRibbon1")) : nullptr;
        if (!pita)
            return;
        // Picture and colour are tested separately, so the ribbon may supply both, one or neither.
        if (const auto gambar = gambarLatarDari(pita)) {
            gambarLatar_ = *gambar;
            update();
        }
        if (const auto warna = warnaLatarDari(pita)) {
            QPalette pal = palette();
            pal.setColor(QPalette::Window, *warna);
            setPalette(pal);
            // The frame keeps the palette colour.
            ui::aturLatar(FrameNama, ui::warnaTema(QStringLiteral("Transaksi")));
        }
    });
    langkah([] { BukaKoneksi(); });
    langkah([this] { TxtNama->setEditText(NamaUserAktif); });
}

// The focus is set before the list is read, so an unreachable database still leaves the cursor in
// the old password box.
void FrmPassword::Form_Activate()
{
    langkah([this] { TxtPasswordLama->setFocus(); });
    langkah([this] { TampilkanUserName(); });
}

// Refills the name list and lets a query error pass to the caller, where langkah absorbs it.
void FrmPassword::TampilkanUserName()
{
    StrSQL = QStringLiteral("SELECT * FROM MASTERUSER");
    TxtNama->clear();
    // The logged-in operator's name comes back even when the list cannot be read.
    struct Kembalikan {
        QComboBox* kotak;
        // Runs on leaving the method, after the loop or during an exception. It is needed on
        // success too: adding the first item to an empty combo box selects it, so with rows "Ani"
        // and "Budi" the box would otherwise show "Ani" instead of the logged-in operator.
        ~Kembalikan() { kotak->setEditText(NamaUserAktif); }
    } kembalikan{TxtNama};
    const db::KoneksiPtr k = KoneksiDatabase;
    const db::Rows rows = k->query(StrSQL);
    for (const db::Baris b : rows)
        TxtNama->addItem(b.teks(QStringLiteral("Nama")));
}

// First half of the change: finds the row for the name in the box and compares the old password
// with it. Nothing is written here; only a match goes on to TernyataPasswordLamaBenar. Database
// errors are caught on the spot because this runs from a button click, and exceptions must not
// travel through Qt's event loop.
void FrmPassword::CekPasswordLamaApakahBenar()
{
    const QString nama = TxtNama->currentText();
    db::Rows rows;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        rows = k->query(QStringLiteral("SELECT * FROM MASTERUSER WHERE Nama = ?"), {nama});
    } catch (const std::exception&) {
        pesanGagalEksekusi(this);
        return;
    }
    if (rows.empty()) {
        pesanGagalEksekusi(this);
        return;
    }
    const db::Baris b = rows.at(0);
    // Unlike the login, this window takes the name with its capitals.
    const bool benar = b.teks(QStringLiteral("Nama")) == nama &&
                       CocokkanPassword(TxtPasswordLama->text(), b.nilai(QStringLiteral("Password")));
    // With "Budi" stored, typing "budi" ends here even if the query found the row and the password
    // fits. The new passwords stay in their boxes for another try.
    if (!benar) {
        ui::tampilkan({QStringLiteral(" Password Lama Salah !!!          "), QStringLiteral("GAGAL"), ui::Ikon::Peringatan},
                      this);
        TxtPasswordLama->setFocus();
        return;
    }
    TernyataPasswordLamaBenar();
}

// Second half, reached only after the old password matched. If the two new entries differ, it
// stops before touching the database and leaves the boxes as they are.
void FrmPassword::TernyataPasswordLamaBenar()
{
    if (TxtPasswordBaru1->text() != TxtPasswordBaru2->text()) {
        ui::tampilkan(
            {QStringLiteral("     Password baru harus diketik dua kali yang sama      "), QString(), ui::Ikon::Tidak},
            this);
        return;
    }
    const QString nama = TxtNama->currentText();
    qint64 berubah = 0;
    try {
        // Hashing sits inside the try block, so its failure gives the same message as a failed
        // update. Only the hash goes into the statement, not the typed text.
        const QString hash = BuatHashPassword(TxtPasswordBaru1->text());
        const db::KoneksiPtr k = KoneksiDatabase;
        berubah = k->execute(QStringLiteral("UPDATE MASTERUSER SET Password = ? WHERE Nama = ?"), {hash, nama});
    } catch (const std::exception&) {
        pesanGagalEksekusi(this);
        return;
    }
    if (berubah == 0) {
        // Deleted or renamed at another workstation since the old password was checked.
        ui::galat(QStringLiteral("Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain"),
                  QStringLiteral("GAGAL"), this);
        return;
    }
    ui::tampilkan({QStringLiteral("  Password berhasil dirubah          "), QString(), ui::Ikon::Informasi}, this);
    TxtPasswordLama->clear();
    TxtPasswordBaru1->clear();
    TxtPasswordBaru2->clear();
    langkah([] { FokusKeFrmMuka(); });
}

void FrmPassword::CmdRubah_Click() { CekPasswordLamaApakahBenar(); }

// The window is not closed, only left behind FrmMuka; the name in TxtNama stays.
void FrmPassword::CmdBatal_Click()
{
    // Typed passwords do not wait behind the background window for the next person at this desk.
    TxtPasswordLama->clear();
    TxtPasswordBaru1->clear();
    TxtPasswordBaru2->clear();
    langkah([] { FokusKeFrmMuka(); });
}

void FrmPassword::CmdKeluar_Click()
{
    langkah([] { FokusKeFrmMuka(); });
    // A window registered under this name is closed through ui. Any other instance closes itself,
    // and deleteLater waits until this slot has returned, because the clicked button is a child of
    // the window being destroyed.
    if (ui::jendela(QStringLiteral("FrmPassword")) == this) {
        ui::tutupJendela(QStringLiteral("FrmPassword"));
    } else {
        close();
        deleteLater();
    }
}

// Returning true swallows Return and the keypad's Enter before the line edit sees them. Other keys
// and events go on as usual.
bool FrmPassword::eventFilter(QObject* o, QEvent* e)
{
    if (o == TxtNama->lineEdit() && e->type() == QEvent::KeyPress) {
        const int kunci = static_cast<QKeyEvent*>(e)->key();
        if (kunci == Qt::Key_Return || kunci == Qt::Key_Enter)
            return true;
    }
    return QWidget::eventFilter(o, e);
}

void FrmPassword::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Keeps the button at a fixed distance from the bottom right corner. At the starting size of
    // 10530 by 8415 twips its corner lies at 8930, 7415; being 1095 by 375, it leaves 505 twips
    // free on the right and 625 below.
    CmdKeluar->move(width() - ui::twip(1600), height() - ui::twip(1000));
}

void FrmPassword::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    // The pixmap stays null unless Form_Load got a picture from the ribbon. It is drawn unscaled
    // from the top left corner, so a larger window shows its background colour beyond it.
    if (!gambarLatar_.isNull()) {
        QPainter p(this);
        p.drawPixmap(0, 0, gambarLatar_);
    }
}

}  // namespace wp
