// Database-location window.
#include "startup/FrmLokasiDatabase.h"

#include "platform/system/Sistem.h"
#include "platform/ui/Bingkai.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/PemilihFile.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Tombol.h"
#include "platform/ui/Twips.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/PeriksaDatabase.h"

#include <QFileInfo>

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

using ui::letakkan;

// Lets the user choose the database file and leads from there to the login window. The constructor
// builds the controls, then Form_Load closes the main and login windows and shows the current
// PathDatabase. CmdCari_Click only fills the text box; CmdOK_Click checks the file, opens it
// through the global PathDatabase, shows frmLogin and at the end calls SimpanDatabaseIni. Cancel
// ends the process. The button helper is shared with the MySQL server window.
QPushButton* buatTombol(QWidget* induk, const QString& nama, const QString& teks)
{
    return ui::buatTombol(induk, nama, teks, ui::hurufLayar(QStringLiteral("Tahoma"), 9));
}

FrmLokasiDatabase::FrmLokasiDatabase(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("FrmLokasiDatabase"));
    setWindowTitle(QStringLiteral("Select Database Location"));
    setFixedSize(ui::twip(11205), ui::twip(3510));

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("jcFrames1"));
    frame->setFrameShape(QFrame::StyledPanel);
    letakkan(frame, 20, 0, 11175, 3495);

    auto* label1 = new QLabel(QStringLiteral("Database location"), frame);
    label1->setObjectName(QStringLiteral("Label1"));
    label1->move(ui::twip(120), ui::twip(120));
    label1->adjustSize();

    TxtLokasi = new QLineEdit(frame);
    TxtLokasi->setObjectName(QStringLiteral("TxtLokasi"));
    TxtLokasi->setStyleSheet(QStringLiteral("background: white;"));
    letakkan(TxtLokasi, 120, 360, 9855, 360);

    CmdCari = buatTombol(frame, QStringLiteral("CmdCari"), QStringLiteral("Browse"));
    letakkan(CmdCari, 10080, 360, 975, 345);
    CmdKeluar = buatTombol(frame, QStringLiteral("CmdKeluar"), QStringLiteral("Cancel"));
    letakkan(CmdKeluar, 7200, 960, 1215, 375);
    CmdOK = buatTombol(frame, QStringLiteral("CmdOK"), QStringLiteral("Ok"));
    letakkan(CmdOK, 8760, 960, 1215, 375);

    auto* label2 = new QLabel(
        QStringLiteral("Software ini menggunakan file database Access sebagai media penyimpanan datanya. File database "
                       "bisa berupa file database Access 2003 ke bawah dengan ekstensi *.mdb atau file database access "
                       "2007 ke atas dengan ekstensi *.accdb. Lokasi database bisa anda tentukan di dalam komputer ini "
                       "sendiri atau di drive atau folder di jaringan yang di sharing secara penuh (boleh baca dan "
                       "modifikasi)."),
        frame);
    label2->setObjectName(QStringLiteral("Label2"));
    label2->setWordWrap(true);
    label2->setFont(ui::hurufLayar(QStringLiteral("Microsoft Sans Serif"), 8.25));
    letakkan(label2, 120, 1920, 10695, 615);

    auto* line1 = new QFrame(frame);
    line1->setObjectName(QStringLiteral("Line1"));
    line1->setFrameShape(QFrame::HLine);
    line1->setStyleSheet(QStringLiteral("color: rgb(128,128,255);"));
    letakkan(line1, 120, 2630, 10800, 30);

    auto* label3 = new QLabel(
        QStringLiteral("This software uses the Access database file as a data storage medium. Database files can be a "
                       "file under the Access 2003 database with the extension *. Mdb database or file access 2007 to "
                       "the top with the extension *. Accdb. You can specify the database location within the computer "
                       "itself or on the drive or folder on the network in sharing in full (may read and modify)."),
        frame);
    label3->setObjectName(QStringLiteral("Label3"));
    label3->setWordWrap(true);
    letakkan(label3, 120, 2760, 10695, 615);

    connect(CmdCari, &QPushButton::clicked, this, &FrmLokasiDatabase::CmdCari_Click);
    connect(CmdOK, &QPushButton::clicked, this, &FrmLokasiDatabase::CmdOK_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &FrmLokasiDatabase::CmdKeluar_Click);

    ui::pusatkanDiLayar(this);
    // Comes last because it writes into TxtLokasi, which must exist by then.
    Form_Load();
}

void FrmLokasiDatabase::Form_Load()
{
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Transaksi")));
    // Set before the two windows are closed, so that anything reading it during their closing
    // already finds 0.
    KonfirmasiKeluar = 0;
    // Each closing has its own try: a failure in the first neither skips the second nor keeps this
    // window from opening.
    try { ui::tutupJendela(QStringLiteral("FrmUtama")); } catch (...) {}
    try { ui::tutupJendela(QStringLiteral("frmLogin")); } catch (...) {}
    // Has to run before the next line, which shows PathDatabase in the box.
    BacaDatabaseIni();
    TxtLokasi->setText(PathDatabase);
}

void FrmLokasiDatabase::CmdCari_Click()
{
    ui::PermintaanFile p;
    p.judul = QStringLiteral("Lokasi File Database");
    p.folder = sys::folderProgram();
    p.filter = QStringLiteral("File Database Access 2000-2007  (*.mdb, * accdb) (*.mdb *.accdb *.db);;Semua file (*)");
    // Only a file picked through this dialog is remembered; a path typed into TxtLokasi is not
    // passed on to it.
    p.fileAwal = fileTerakhir_;
    const QString dipilih = ui::pilihFileBuka(this, p);
    if (!dipilih.isEmpty())
        fileTerakhir_ = dipilih;
    // A cancelled dialog gives back the last file chosen, or nothing when none was.
    TxtLokasi->setText(fileTerakhir_);
}

void FrmLokasiDatabase::TesKon()
{
    try {
        // Takes no path of its own: PathDatabase must be set before the call. Since KoneksiGagal
        // does not return, a caller that gets control back has passed BukaKoneksi without an
        // exception.
        BukaKoneksi();
    } catch (const std::exception&) {
        KoneksiGagal();
    }
}

void FrmLokasiDatabase::CmdOK_Click()
{
    if (TxtLokasi->text().isEmpty()) {
        ui::tampilkan({QStringLiteral("Please select the database location"), QString(), ui::Ikon::Tidak,
                       ui::Tombol::Ok, ui::Jawaban::Ok},
                      this);
        TxtLokasi->setFocus();
        return;
    }
    const QString dipilih = TxtLokasi->text().trimmed();
    // A file from anywhere is checked apart, with its -wal, before this process opens it; it is then
    // opened only in the state checked. One that changes in between is checked again.
    if (QFileInfo(dipilih).isFile()) {
        // The loop has no end condition: it is left by break once the file is open, or by return
        // after a cancel or a refusal. ke counts the rounds, so a file that keeps changing is
        // checked three times at most.
        for (int ke = 1;; ++ke) {
            bool batal = false;
            // An empty text means the file was accepted, any other text is the reason shown to the
            // user. batal is separate, so that a cancelled check returns to the window without a
            // message.
            QString alasan = PeriksaUntukDibuka(dipilih, this, &batal);
            if (batal)
                return;
            if (alasan.isEmpty()) {
                // No mark of its own until database.ini names it: a death on the way leaves the mark of
                // the file the next start opens.
                PathDatabase = dipilih;
                try {
                    BukaKoneksi();
                    break;
                } catch (const db::DbError& e) {
                    // Berubah is the one failure worth another check. Any other goes to
                    // KoneksiGagal, which does not return, so the lines below deal with a changed
                    // file only.
                    if (e.jenis() != db::JenisGalat::Berubah)
                        KoneksiGagal();
                    alasan = QStringLiteral("file terus berubah selama diperiksa, mungkin masih dipakai program "
                                            "lain; tutup program itu lalu coba lagi");
                    // Rounds 1 and 2 start over with a fresh check; round 3 falls through to the
                    // refusal below, with the reason just set.
                    if (ke < 3)
                        continue;
                }
            }
            QString saran = QStringLiteral(". Pilih file database lain.");
            db::HasilPeriksaDb kunciLain;
            kunciLain.status = db::HasilPeriksaDb::Status::KunciLain;
            // The reason arrives as plain text, so the other-key case is recognised by building
            // its text again and comparing. This holds only while PeriksaUntukDibuka hands that
            // text on unaltered; otherwise the general advice is shown.
            if (alasan == AlasanTolakDatabase(kunciLain, false))
                saran = QStringLiteral(". Pilih file database lain, atau simpan dulu kata kunci database itu dengan "
                                       "wirapasar --set-database-password.");
            ui::galat(QStringLiteral("File database yang dipilih tidak bisa dipakai: ") + alasan + saran,
                      QStringLiteral("Lokasi Database"), this);
            TxtLokasi->setFocus();
            return;
        }
    } else {
        // Reached when the path is not an existing regular file, for instance a name with no file
        // behind it. There is nothing to check beforehand, so the path goes straight to the
        // connection, and a failure there does not come back.
        PathDatabase = dipilih;
        TesKon();
    }
    // Finds out whether this object is the one registered under its name. It is asked before any
    // window is closed or shown, and decides below how this window goes away.
    const bool dariRegistry = ui::jendela(QStringLiteral("FrmLokasiDatabase")) == this;
    try {
        // A login window still open is closed first, then the login is shown. An exception from
        // either step does not stop the remaining ones.
        ui::tutupJendela(QStringLiteral("frmLogin"));
        ui::tampilkanJendela(QStringLiteral("frmLogin"));
    } catch (...) {
    }
    SelesaiMembukaDatabase();
    if (dariRegistry) {
        ui::tutupJendela(QStringLiteral("FrmLokasiDatabase"));
    } else {
        close();
        // A window outside the registry has to dispose of itself. The deletion is put off to the
        // event loop because this method, called from a button's click, is still running.
        deleteLater();
    }
    // Runs only after the connection was opened, as a refused or cancelled file has returned
    // earlier. This window may already be gone here, so no member may be used after the closing
    // above.
    SimpanDatabaseIni();
}

void FrmLokasiDatabase::CmdKeluar_Click()
{
    hide();
    sys::proses().endNow(0);
}

}  // namespace wp
