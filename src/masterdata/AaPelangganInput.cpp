// The customer entry form.
#include "masterdata/AaPelangganInput.h"

#include "masterdata/KodeOtomatis.h"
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
#include "startup/ModKoneksi.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wp {

namespace {
// Builds the customer entry form and carries its values between the controls and the customer
// table. One form serves adding and editing: the mode picks the save button, and both buttons end
// in simpan, which hands simpanFormMaster the check, the two store calls and the closing step as
// callbacks. For an edit, the mode and isiDari have to follow construction, which always ends in
// the mode for a new customer. An accepted close gives the main window back.
const QString kNama = QStringLiteral("AaPelangganInput");
}  // namespace

// Because the form deletes itself on closing, it has to live on the heap, and a pointer kept past
// the close dangles.
AaPelangganInput::AaPelangganInput(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(kNama);
    // The close box unloads the form as "Keluar" does.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Input Data Pelanggan"));
    tata::ukuranTetapTengah(this, 6630, 5415);

    struct Baris {
        const char* label;
        const char* teks;
        int atas;
    };
    // Each top repeats that of the control placed beside it further down, so moving a row means
    // changing both places. The tall boxes set the uneven steps: Alamat starts at 1200 and is 600
    // high, so Telpon follows at 1920 after a gap of 120.
    const Baris baris[] = {{"Label1", "Kode :", 240},   {"Label2", "Nama :", 720},
                           {"Label3", "Alamat :", 1200}, {"Label4", "Telpon :", 1920},
                           {"Label5", "Keterangan :", 2400}, {"Label6", "Level :", 3480}};
    for (const Baris& b : baris) {
        QLabel* l = tata::label(this, b.label, QString::fromLatin1(b.teks), 0, b.atas, 1440, 360);
        // The labels end at 1440 and the boxes start at 1560, so right alignment keeps each
        // caption next to its box whatever its length.
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }

    TxtKode = tata::kotak(this, "TxtKode", 1560, 240, 2175, 360);
    CmdKodeAuto = buatTombol(this, QStringLiteral("CmdKodeAuto"), QStringLiteral("Auto"));
    ui::letakkan(CmdKodeAuto, 3840, 240, 735, 360);
    CmdKodeAuto->setFocusPolicy(Qt::NoFocus);  // outside the tab order
    TxtNama = tata::kotak(this, "TxtNama", 1560, 720, 4815, 360);
    TxtAlamat = tata::kotakBaris(this, "TxtAlamat", 1560, 1200, 4815, 600);
    TxtTelpon = tata::kotak(this, "TxtTelpon", 1560, 1920, 4815, 360);
    TxtKeterangan = tata::kotakBaris(this, "TxtKeterangan", 1560, 2400, 4815, 960);
    TxtLevel = tata::kotakLevel(this, 1560, 3480, 2175, 360);

    tata::garisMerah(this, "Line1", 240, 6390, 4200);
    tata::garisMerah(this, "Line2", 240, 6390, 4920);

    const TombolFormMaster tombol = buatTombolFormMaster(
        this, 1560, 4380, 4560, [this](bool edit) { edit ? CmdSimpanEdit_Click() : CmdSimpan_Click(); },
        [this] { CmdKeluar_Click(); });
    // The mode methods pass these three pointers on, so they must be set before aturModeBaru is
    // called below.
    CmdSimpanEdit = tombol.simpanEdit;
    CmdSimpan = tombol.simpan;
    CmdKeluar = tombol.keluar;

    // Both save buttons are in the chain although the mode shows one of them; Qt passes over
    // hidden widgets when tabbing.
    setTabOrder(TxtKode, TxtNama);
    setTabOrder(TxtNama, TxtAlamat);
    setTabOrder(TxtAlamat, TxtTelpon);
    setTabOrder(TxtTelpon, TxtKeterangan);
    setTabOrder(TxtKeterangan, TxtLevel);
    setTabOrder(TxtLevel, CmdSimpanEdit);
    setTabOrder(CmdSimpanEdit, CmdSimpan);
    setTabOrder(CmdSimpan, CmdKeluar);

    connect(CmdKodeAuto, &QPushButton::clicked, this, &AaPelangganInput::CmdKodeAuto_Click);

    // A default for callers that set no mode; aturModeEdit may still replace it afterwards.
    aturModeBaru();
    TxtKode->setFocus();
    Form_Load();
}

void AaPelangganInput::Form_Load()
{
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The form opens all the same; a dead connection shows up as the failed store.
    }
}

void AaPelangganInput::aturModeBaru()
{
    aturModeFormMaster({CmdSimpanEdit, CmdSimpan, CmdKeluar}, false);
}

void AaPelangganInput::aturModeEdit()
{
    // Switches only the buttons. The customer's values come separately, through isiDari.
    aturModeFormMaster({CmdSimpanEdit, CmdSimpan, CmdKeluar}, true);
}

void AaPelangganInput::isiDari(const db::Baris& b)
{
    // A column that is missing from the row is treated like a NULL: its control is left alone and
    // not cleared.
    auto ada = [&b](const QString& kolom) { return b.ada(kolom) && !b.isNull(kolom); };
    if (ada(QStringLiteral("Kode")))
        TxtKode->setText(b.teks(QStringLiteral("Kode")));
    if (ada(QStringLiteral("Nama")))
        TxtNama->setText(b.teks(QStringLiteral("Nama")));
    if (ada(QStringLiteral("Alamat")))
        TxtAlamat->setPlainText(b.teks(QStringLiteral("Alamat")));
    if (ada(QStringLiteral("Telpon")))
        TxtTelpon->setText(b.teks(QStringLiteral("Telpon")));
    if (ada(QStringLiteral("Keterangan")))
        TxtKeterangan->setPlainText(b.teks(QStringLiteral("Keterangan")));
    // setEditText shows the stored level even if it is not among the combo's entries, and
    // currentText in kumpulkan reads the same text back.
    if (ada(QStringLiteral("Level")))
        TxtLevel->setEditText(b.teks(QStringLiteral("Level")));
}

// When no code comes back, the box keeps what was typed in it.
void AaPelangganInput::CmdKodeAuto_Click()
{
    // The counter moves on at once, whether or not this customer is ever saved.
    if (const auto kode = AmbilKodeAuto(QStringLiteral("KodePelanggan"), QStringLiteral("PLG"), 7, this))
        TxtKode->setText(*kode);
}

bool AaPelangganInput::periksa()
{
    // Only the code and the name are checked here; the other four fields pass as they are.
    return periksaKodeNama(TxtKode, QStringLiteral("isi kode pelanggan "), TxtNama, QStringLiteral("isi nama pelanggan "), this);
}

DataPelanggan AaPelangganInput::kumpulkan() const
{
    // The values are matched by position and all of them are text, so the compiler will not notice
    // two that are swapped. Keep the order of DataPelanggan.
    return {TxtKode->text(),     TxtNama->text(),
            TxtAlamat->toPlainText(), TxtTelpon->text(),
            TxtKeterangan->toPlainText(), TxtLevel->currentText()};
}

void AaPelangganInput::simpan(bool edit)
{
    // The right is asked for under the name of the button pressed, so adding and editing can be
    // granted separately.
    if (!IzinkanAksi(this, edit ? "CmdSimpanEdit" : "CmdSimpan"))
        return;
    // kumpulkan is called inside the store callbacks, so the controls are read when the store
    // happens and not when this call is set up. An update gets kodeLama beside the gathered
    // values, whose code is the one now in the box, so the two may differ.
    simpanFormMaster(menyimpan_, edit,
                     {QStringLiteral("AaPelanggan"), QStringLiteral("Pelanggan dengan kode yang sama sudah ada dalam daftar   "),
                      QStringLiteral("Data pelanggan berhasil disimpan  "), [this] { return periksa(); },
                      [this](db::Koneksi& k) { return tambahPelanggan(k, kumpulkan()); },
                      [this](db::Koneksi& k, const QString& kodeLama) { return ubahPelanggan(k, kodeLama, kumpulkan()); },
                      [this] { CmdKeluar_Click(); }},
                     this, TxtKode);
}

void AaPelangganInput::CmdSimpan_Click() { simpan(false); }

void AaPelangganInput::CmdSimpanEdit_Click() { simpan(true); }

void AaPelangganInput::CmdKeluar_Click()
{
    ui::bongkarJendela(this);
}

void AaPelangganInput::closeEvent(QCloseEvent* e)
{
    // The base handler goes first because it settles whether the close is accepted. If it is
    // refused the form stays open, and the main window must not be given back yet.
    QWidget::closeEvent(e);
    if (e->isAccepted())
        utama_.kembalikan();
}

}  // namespace wp
