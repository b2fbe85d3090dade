// The master lists' delete confirmations.
#include "masterdata/DialogHapusMaster.h"

#include "masterdata/TataForm.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Tombol.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace wp {

namespace {

// Builds a small fixed-size confirmation that shows one row and hands the delete back to the list
// window. The constructor puts a dash in each value label, and isiDari then replaces the dashes
// with the row's values. HAPUS looks the list up by name, has it delete its selected row and then
// takes the same way out as BATAL. Once a close is accepted, the main window is given back.
QPushButton* tombolKonfirmasi(QWidget* induk, const QString& nama, const QString& teks, const QColor& terang)
{
    return ui::buatTombol(induk, nama, teks, ui::hurufLayar(QStringLiteral("Tahoma"), 9), terang);
}

// The colour goes into a copy of the label's own palette, so its other colours stay as they were.
// Position and width are in twips, and the height is 375 for each label.
QLabel* labelBiru(QWidget* induk, const char* nama, const QString& teks, double ukuran, bool tebal, int kiri,
                  int atas, int lebar)
{
    QLabel* l = tata::label(induk, nama, teks, kiri, atas, lebar, 375);
    l->setFont(tata::sans(ukuran, tebal));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    l->setPalette(pal);
    return l;
}

}  // namespace

DialogHapusMaster::DialogHapusMaster(const QString& nama, const QString& namaDaftar, QWidget* parent,
                                     const BentukDialogHapus& bentuk)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      namaDaftar_(namaDaftar), bentuk_(bentuk)
{
    setObjectName(nama);
    // Closing destroys the dialog, so it must be created with new, and a pointer to it must not be
    // used after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Konfirmasi"));
    tata::ukuranTetapTengah(this, bentuk.lebar, bentuk.tinggi);
    // A fixed colour of its own: the dialog takes no theme colour.
    ui::aturLatar(this, QColor(255, 192, 192));

    labelBiru(this, "Label1", bentuk.judulKode, 12, false, 360, 120, 1215);
    labelBiru(this, "Label2", QStringLiteral("Nama"), 12, false, 360, 480, 1335);
    labelBiru(this, "Label4", bentuk.judulKetiga, 12, false, 360, 840, 1215);
    TxtKode = labelBiru(this, "TxtKode", QStringLiteral("-"), 13.5, false, 1560, 120, 5055);
    TxtNama = labelBiru(this, "TxtNama", QStringLiteral("-"), 12, true, 1560, 480, 5055);
    // Held in a named variable so that the bytes behind constData() outlive the call below. The
    // column "Alamat" gives the label name "TxtAlamat".
    const QByteArray namaKetiga = "Txt" + bentuk.kolomKetiga.toLatin1();
    TxtKetiga = labelBiru(this, namaKetiga.constData(), QStringLiteral("-"), 12, true, 1560, 840, 5055);

    CmdHapus = tombolKonfirmasi(this, QStringLiteral("CmdHapus"), QStringLiteral("HAPUS"), QColor(255, 192, 192));
    ui::letakkan(CmdHapus, 1560, 1320, 1335, 495);
    CmdBatal = tombolKonfirmasi(this, QStringLiteral("CmdBatal"), QStringLiteral("BATAL"), QColor(176, 237, 255));
    ui::letakkan(CmdBatal, 3600, 1320, 1335, 495);

    connect(CmdHapus, &QPushButton::clicked, this, &DialogHapusMaster::CmdHapus_Click);
    connect(CmdBatal, &QPushButton::clicked, this, &DialogHapusMaster::CmdBatal_Click);
}

void DialogHapusMaster::isiDari(const db::Baris& b)
{
    auto isi = [&b](const QString& kolom, QLabel* l) {
        // A column missing from the row is treated like a NULL and leaves the dash. A stored empty
        // text is neither, so it replaces the dash with a blank label.
        if (b.ada(kolom) && !b.isNull(kolom))
            l->setText(b.teks(kolom));
    };
    isi(bentuk_.kolomKode, TxtKode);
    isi(bentuk_.kolomNama, TxtNama);
    isi(bentuk_.kolomKetiga, TxtKetiga);
}

// The dialog passes no code along: the list works from its own selection. If the list is no longer
// loaded, nothing is deleted and the dialog just closes. HAPUSDELETETERPILIH is called by its name
// as text, so renaming it in a list window must be matched here.
void DialogHapusMaster::CmdHapus_Click()
{
    // The dialog stays open, and the main window disabled, while the delete shows its message.
    if (QWidget* daftar = ui::jendela(namaDaftar_))
        QMetaObject::invokeMethod(daftar, "HAPUSDELETETERPILIH", Qt::DirectConnection);
    // Reached only after the list's delete has returned, because the direct connection runs it
    // within the call above.
    CmdBatal_Click();
}

void DialogHapusMaster::CmdBatal_Click()
{
    ui::bongkarJendela(this);
}

void DialogHapusMaster::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    // The base class decides first; a refused close leaves the dialog up, so the main window must
    // stay disabled.
    if (e->isAccepted())
        utama_.kembalikan();
}

}  // namespace wp
