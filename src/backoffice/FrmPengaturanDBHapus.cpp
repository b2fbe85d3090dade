/*
 * Empties single database tables on request and carries the dialogs for backing up and restoring
 * the database file. The links are built from daftarTabelHapus, and a click passes the entry's
 * number, counted from 1, to Hapus, which asks, deletes and offers a retry after an error. Backup
 * and restore put all their questions first and only then hand the chosen path to the function
 * that does the work. Both ways of closing make the main window active again.
 */
#include "backoffice/FrmPengaturanDBHapus.h"

#include "backoffice/CadanganDatabase.h"
#include "backoffice/HapusTabel.h"
#include "platform/system/FileAman.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/MenuTautan.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PemilihFile.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace wp {

using ui::letakkan;

// Qt::Dialog makes this a window of its own although it has a parent. CustomizeWindowHint switches
// off the default title bar, so just the title and the close box named here appear.
FrmPengaturanDBHapus::FrmPengaturanDBHapus(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FrmPengaturanDBHapus"));
    setWindowTitle(QString());
    setFixedSize(ui::twip(6855), ui::twip(6570));
    ui::aturLatar(this, QColor(0xC0, 0xC0, 0xC0));

    Label1 = new QLabel(QStringLiteral("Pengaturan Database"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The substitute sans runs the caption under the panel beside it; its narrow cut keeps it whole.
    Label1->setFont(ui::hurufLayar(QStringLiteral("Arial Narrow"), 18));
    Label1->move(ui::twip(120), ui::twip(120));
    Label1->adjustSize();

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::NoFrame);
    letakkan(Frame1, 3840, 0, 2760, 5655);
    ui::aturLatar(Frame1, QColor(0x8E, 0xB0, 0xDA));
    // Created before Label5, because later siblings lie on top: the transparent caption shows over
    // this band.
    auto* header = new QLabel(Frame1);
    header->setObjectName(QStringLiteral("Header"));
    header->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0,y1:0,x2:1,y2:0, stop:0 white, "
                                         "stop:0.4 white, stop:1 rgb(209,219,248));"));
    letakkan(header, 0, 0, 2760, 435);
    Label5 = new QLabel(QStringLiteral("Clear Database"), Frame1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setFont(QFont(QStringLiteral("Verdana"), 12, QFont::Bold));
    Label5->setStyleSheet(QStringLiteral("color: rgb(0,0,192); background: transparent;"));
    Label5->move(ui::twip(120), ui::twip(120));
    Label5->adjustSize();

    // The commands are blue links that do not light up.
    menu_ = new ui::MenuTautan(this, QColor(0, 0, 255), QColor(0, 0, 255));
    // The list must hold at least fourteen entries, and this limit has to agree with the one in
    // Hapus. The last link stands at 600 + 360 * 13 = 5280 twips, inside the frame height of 5655.
    for (int i = 0; i < 14; ++i) {
        const TabelHapus& t = daftarTabelHapus()[i];
        ui::LabelTautan* l =
            menu_->tambah(Frame1, QString::fromLatin1(t.label), QString::fromLatin1(t.caption));
        l->move(ui::twip(120), ui::twip(600 + 360 * i));
        l->adjustSize();
        // i is copied into the lambda, and the entry at index 0 becomes number 1.
        connect(l, &ui::LabelTautan::Click, this, [this, i] { Hapus(i + 1); });
    }

    CmdClose = buatTombol(this, QStringLiteral("CmdClose"), QStringLiteral("Close"));
    letakkan(CmdClose, 2760, 5880, 1335, 495);
    CmdBackup = buatTombol(this, QStringLiteral("CmdBackup"), QStringLiteral("Backup"));
    letakkan(CmdBackup, 120, 600, 1335, 975);
    // Hidden but still connected below, so showing the button is enough to bring the command back.
    // The same goes for Command2.
    CmdBackup->setVisible(false);
    Command2 = buatTombol(this, QStringLiteral("Command2"), QStringLiteral("Restore"));
    letakkan(Command2, 1680, 600, 1335, 975);
    Command2->setVisible(false);

    connect(CmdClose, &QPushButton::clicked, this, &FrmPengaturanDBHapus::CmdClose_Click);
    connect(CmdBackup, &QPushButton::clicked, this, &FrmPengaturanDBHapus::FungsiBackUpDatabase);
    connect(Command2, &QPushButton::clicked, this, &FrmPengaturanDBHapus::FungsiRestoreDatabase);
}

void FrmPengaturanDBHapus::Hapus(int k)
{
    if (k < 1 || k > 14)
        return;
    const TabelHapus& t = daftarTabelHapus()[k - 1];
    // Left by any answer other than Yes or by a successful deletion. An error leads back to the
    // question, never straight to a second attempt.
    for (;;) {
        if (ui::tampilkan({tanyaHapus(t), QStringLiteral("Peringatan"), ui::Ikon::Peringatan,
                           ui::Tombol::YaTidak, ui::Jawaban::Tidak},
                          this) != ui::Jawaban::Ya)
            return;
        try {
            // Fetched again in every round, so a retry works with the connection that is current
            // at that moment.
            const db::KoneksiPtr koneksi = KoneksiDatabase;
            hapusIsiTabel(*koneksi, t);
        } catch (const db::DbError& e) {
            // Nothing was deleted: the operator tries again or stops with No.
            ui::tampilkan(
                {QStringLiteral("Proses hapus gagal, tidak ada data yang terhapus, silakan diulangi. ") +
                     e.pesan(),
                 QStringLiteral("Ulangi")},
                this);
            continue;
        }
        ui::info(QStringLiteral("Proses hapus Data berhasil dilaksanakan    "), QStringLiteral("Berhasil"),
                 this);
        return;
    }
}

void FrmPengaturanDBHapus::FungsiBackUpDatabase()
{
    ui::PermintaanFile p;
    // The year comes first so that the names sort by day. A second backup on the same day suggests
    // the same name and then meets the replace question below.
    p.fileAwal =
        sys::HariIni().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("-DatabaseWirapasar.db");
    p.filter = QStringLiteral("File database (*.db);;Semua file (*)");
    // The window asks about an existing file itself: a name that is not a regular file is refused
    // with its own message, and a regular one is replaced only on Yes.
    p.tanyaTimpa = false;
    const QString tujuan = ui::pilihFileSimpan(this, p);
    // An empty path means that no file was chosen, so the backup ends without a message.
    if (tujuan.isEmpty())
        return;
    QString galat;
    // Tested before the replace question, so the operator is not asked about a target that would
    // be refused anyway. The reason comes back in galat and becomes part of the message.
    if (!sys::bolehDiganti(tujuan, &galat)) {
        ui::galat(QStringLiteral("Database tidak bisa dibackup: file tujuan ") + galat +
                      QStringLiteral(". Pilih nama file lain."),
                  QStringLiteral("GAGAL"), this);
        return;
    }
    // The question appears just for a file that exists; a new name goes straight on to the backup.
    if (QFileInfo::exists(tujuan) &&
        ui::tampilkan({QStringLiteral("File ") + QFileInfo(tujuan).fileName() +
                           QStringLiteral(" sudah ada. Ganti file itu dengan backup yang baru?"),
                       QStringLiteral("Backup Database"), ui::Ikon::Tanya, ui::Tombol::YesNo, ui::Jawaban::Tidak},
                      this) != ui::Jawaban::Ya)
        return;
    cadangkanDatabaseKe(tujuan, true, this);
}

void FrmPengaturanDBHapus::FungsiRestoreDatabase()
{
    ui::PermintaanFile p;
    p.filter = QStringLiteral("File database (*.db *.mdb);;Semua file (*)");
    const QString sumber = ui::pilihFileBuka(this, p);
    if (sumber.isEmpty())
        return;
    // The whole database is replaced, so two separate confirmations are required, both with the
    // refusing answer preset. Nothing has been touched until the second one is answered with OK.
    if (ui::tampilkan(
            {QStringLiteral("Anda akan me-Restore file database dari hasil Backup sebelumnya, Database yang "
                            "ada akan dihapus Total dan akan diganti dengan Database back up yang telah "
                            "Anda pilih, untuk melanjutkan tekan YES, untuk membatalkan tekan NO "),
             QStringLiteral("PERINGATAN !!!"), ui::Ikon::Peringatan, ui::Tombol::YesNo, ui::Jawaban::Tidak},
            this) != ui::Jawaban::Ya)
        return;
    if (ui::tampilkan({QStringLiteral("Tekan OK untuk melanjutkan, tekan CANCEL untuk membatalkan   "),
                       QStringLiteral("Konfirmasi Ulang"), ui::Ikon::Peringatan, ui::Tombol::OkCancel,
                       ui::Jawaban::Batal},
                      this) != ui::Jawaban::Ok)
        return;
    // Reached with a chosen file and both confirmations; the path goes on as the dialog returned
    // it.
    pulihkanDatabaseDari(sumber, this);
}

void FrmPengaturanDBHapus::CmdClose_Click()
{
    // The call after this one uses no member of the window, so it does not depend on the window
    // outliving the unloading.
    ui::bongkarJendela(this);
    ui::aturUtamaAktif(true);
}

// Handles the close box, which does not pass through CmdClose_Click. The unloading waits for a
// zero timer so that the window is not taken apart inside its own close event. The timer keeps the
// name and not the pointer, since the window may be gone by then. The comparison with ui::jendela
// skips the unloading when that name no longer leads to this window.
void FrmPengaturanDBHapus::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    ui::aturUtamaAktif(true);
    // The close box unloads the window too.
    if (ui::jendela(objectName()) == this)
        QTimer::singleShot(0, [nama = objectName()] { ui::tutupJendela(nama); });
}

} // namespace wp
