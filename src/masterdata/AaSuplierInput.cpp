// The supplier entry form.
#include "masterdata/AaSuplierInput.h"

#include "masterdata/SimpanFormMaster.h"
#include "masterdata/TataForm.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "shell/HakAkses.h"
#include "startup/Global.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wp {

namespace {
// Builds the supplier entry form, fills it from a stored row and gathers its texts for storing. It
// adds and edits with the same boxes: the mode selects the save button, and both handlers pass
// through simpan, which checks the right and leaves the sequence to simpanFormMaster and the
// callbacks it is given. The constructor ends in the mode for a new supplier, so an edit has to
// set its mode and call isiDari afterwards.
const QString kNama = QStringLiteral("AaSuplierInput");
}

// The form frees itself once it is closed, so create it with new and keep no pointer to it past
// that point.
AaSuplierInput::AaSuplierInput(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(kNama);
    // The close box unloads the form as "Keluar" does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Input Data Suplier"));
    tata::ukuranTetapTengah(this, 6840, 5745);

    struct Baris {
        const char* label;
        const char* teks;
        int atas;
    };
    // Each top is repeated at the matching box below and the two must agree. A single-line row
    // takes 480, a box of 360 and a gap of 120; Alamat is 600 high, so Telpon follows it at 1080 +
    // 600 + 120 = 1800.
    const Baris baris[] = {{"Label1", "Kode *", 120},         {"Label2", "Nama suplier *", 600},
                           {"Label3", "Alamat", 1080},        {"Label4", "Telpon", 1800},
                           {"Label5", "Email", 2280},         {"Label6", "Kontak Person", 2760},
                           {"Label7", "Rekening", 3240},      {"Label8", "Keterangan", 3720}};
    for (const Baris& b : baris)
        tata::label(this, b.label, QString::fromLatin1(b.teks), 240, b.atas, 1425, 360);

    TxtKode = tata::kotak(this, "TxtKode", 1680, 120, 2055, 360);
    TxtNama = tata::kotak(this, "TxtNama", 1680, 600, 4695, 360);
    TxtAlamat = tata::kotakBaris(this, "TxtAlamat", 1680, 1080, 4695, 600);
    TxtTelpon = tata::kotak(this, "TxtTelpon", 1680, 1800, 4695, 360);
    TxtEmail = tata::kotak(this, "TxtEmail", 1680, 2280, 4695, 360);
    TxtKontak = tata::kotak(this, "TxtKontak", 1680, 2760, 4695, 360);
    TxtRekening = tata::kotak(this, "TxtRekening", 1680, 3240, 4695, 360);
    TxtKeterangan = tata::kotakBaris(this, "TxtKeterangan", 1680, 3720, 4695, 840);

    tata::garisMerah(this, "Line1", 240, 6360, 4800);
    tata::garisMerah(this, "Line2", 240, 6360, 5400);

    // One callback serves both save buttons, and its flag tells which was pressed. The lambdas
    // hold this, so they must not be called after the form is gone.
    const TombolFormMaster tombol = buatTombolFormMaster(
        this, 1680, 4920, 4680, [this](bool edit) { edit ? CmdSimpanEdit_Click() : CmdSimpan_Click(); },
        [this] { CmdKeluar_Click(); });
    // Stored before aturModeBaru runs, since that method hands these pointers on.
    CmdSimpanEdit = tombol.simpanEdit;
    CmdSimpan = tombol.simpan;
    CmdKeluar = tombol.keluar;

    // The chain follows the boxes from top to bottom. It names both save buttons, and Qt skips the
    // one that is hidden.
    setTabOrder(TxtKode, TxtNama);
    setTabOrder(TxtNama, TxtAlamat);
    setTabOrder(TxtAlamat, TxtTelpon);
    setTabOrder(TxtTelpon, TxtEmail);
    setTabOrder(TxtEmail, TxtKontak);
    setTabOrder(TxtKontak, TxtRekening);
    setTabOrder(TxtRekening, TxtKeterangan);
    setTabOrder(TxtKeterangan, CmdSimpanEdit);
    setTabOrder(CmdSimpanEdit, CmdSimpan);
    setTabOrder(CmdSimpan, CmdKeluar);

    // Load: the palette's input colour; the form uses the shared connection as it finds it.
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    // Comes after all controls exist, and gives the form a usable state even if the caller sets no
    // mode.
    aturModeBaru();
    TxtKode->setFocus();
}

void AaSuplierInput::aturModeBaru()
{
    aturModeFormMaster({CmdSimpanEdit, CmdSimpan, CmdKeluar}, false);
}

void AaSuplierInput::aturModeEdit()
{
    aturModeFormMaster({CmdSimpanEdit, CmdSimpan, CmdKeluar}, true);
}

void AaSuplierInput::isiDari(const db::Baris& b)
{
    // A missing column and a NULL are handled alike: the box is not touched. On a form just built
    // it is therefore empty, but a second call would leave the earlier text standing.
    auto isi = [&b](const QString& kolom, auto* kotak) {
        if (b.ada(kolom) && !b.isNull(kolom)) {
            // QPlainTextEdit has no setText, so an ordinary if would not compile. As kotak is a
            // template parameter here, the branch that does not fit the box type is never
            // instantiated.
            if constexpr (std::is_same_v<std::remove_pointer_t<decltype(kotak)>, QLineEdit>)
                kotak->setText(b.teks(kolom));
            else
                kotak->setPlainText(b.teks(kolom));
        }
    };
    isi(QStringLiteral("Kode"), TxtKode);
    isi(QStringLiteral("Nama"), TxtNama);
    isi(QStringLiteral("Alamat"), TxtAlamat);
    isi(QStringLiteral("Telpon"), TxtTelpon);
    isi(QStringLiteral("Email"), TxtEmail);
    isi(QStringLiteral("Kontak"), TxtKontak);
    isi(QStringLiteral("Rekening"), TxtRekening);
    isi(QStringLiteral("Keterangan"), TxtKeterangan);
}

bool AaSuplierInput::periksa()
{
    // Code and name are the two fields marked with an asterisk on the form; the others are not
    // checked.
    return periksaKodeNama(TxtKode, QStringLiteral("isi kode Suplier "), TxtNama, QStringLiteral("isi nama Suplier "), this);
}

DataSuplier AaSuplierInput::kumpulkan() const
{
    // Filled by position with eight texts, so a swapped pair would compile and store values in the
    // wrong columns. Keep to the order of DataSuplier.
    return {TxtKode->text(),   TxtNama->text(),   TxtAlamat->toPlainText(),  TxtTelpon->text(),
            TxtEmail->text(),  TxtKontak->text(), TxtRekening->text(),       TxtKeterangan->toPlainText()};
}

void AaSuplierInput::simpan(bool edit)
{
    // Each save button has its own name in the rights check, so the edit flag has to be right
    // before anything is stored.
    if (!IzinkanAksi(this, edit ? "CmdSimpanEdit" : "CmdSimpan"))
        return;
    // The callbacks read the boxes only when they are called, so what is stored is the text at
    // that moment. For an update kodeLama is passed apart from the gathered data, which lets the
    // code in the box differ from it.
    simpanFormMaster(menyimpan_, edit,
                     {QStringLiteral("AaSuplier"), QStringLiteral("Suplier dengan kode yang sama sudah ada dalam daftar   "),
                      QStringLiteral("Data Suplier berhasil disimpan  "), [this] { return periksa(); },
                      [this](db::Koneksi& k) { return tambahSuplier(k, kumpulkan()); },
                      [this](db::Koneksi& k, const QString& kodeLama) { return ubahSuplier(k, kodeLama, kumpulkan()); },
                      [this] { CmdKeluar_Click(); }},
                     this, TxtKode);
}

void AaSuplierInput::CmdSimpan_Click() { simpan(false); }

void AaSuplierInput::CmdSimpanEdit_Click() { simpan(true); }

void AaSuplierInput::CmdKeluar_Click()
{
    ui::bongkarJendela(this);
}

void AaSuplierInput::closeEvent(QCloseEvent* e)
{
    // isAccepted has its final answer only after the base handler. On a refused close the form
    // stays, and so does the hold on the main window.
    QWidget::closeEvent(e);
    if (e->isAccepted())
        utama_.kembalikan();
}

}  // namespace wp
