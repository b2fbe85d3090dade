// The stock opname delete confirmation.
#include "stockopname/DjStokOpnameHapus.h"

#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Tombol.h"
#include "platform/ui/Twips.h"
#include "startup/Global.h"
#include "stockopname/DjStokOpnameInput.h"
#include "stockopname/PostingStokOpname.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wp {

using convert::teksAngka;

namespace {

// Shows one stored count in locked fields and deletes it once the user confirms. The caller fills
// the fields from a freshly read record before anything is pressed, and the delete then takes its
// key from the Id field. The posting also returns the item's resulting stock, which is told to the
// user. After a delete, or when the record turns out to be gone, the list is refreshed and the
// dialog closes; after an error it stays open for another try.
const QColor kBiruMuda(200, 226, 255);

QPushButton* tombolKonfirmasi(QWidget* induk, const QString& nama, const QString& teks, const QColor& terang,
                              int kiri)
{
    QPushButton* b = ui::buatTombol(induk, nama, teks, tata::sans(9), terang);
    ui::letakkan(b, kiri, 3960, 1335, 495);
    return b;
}

void pesan(QWidget* induk, const QString& teks)
{
    ui::tampilkan({teks, QString(), ui::Ikon::Informasi, ui::Tombol::Ok, ui::Jawaban::Ok}, induk);
}

} // namespace

DjStokOpnameHapus::DjStokOpnameHapus(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("DjStokOpnameHapus"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Konfirmasi"));
    tata::ukuranTetapTengah(this, 6270, 4620);
    // A fixed colour of its own: the dialog takes no theme colour.
    ui::aturLatar(this, kBiruMuda);

    const struct {
        const char* label;
        const char* teks;
        const char* kotak;
        int lebar;
    } baris[] = {{"Label1", "Id :", "TxtId", 2055},
                 {"Label2", "Kode :", "TxtKode", 2055},
                 {"Label3", "Nama :", "TxtNama", 3855},
                 {"Label4", "Satuan :", "TxtSatuan", 1455},
                 {"Label5", "Harga Beli :", "TxtHargaBeli", 1455},
                 {"Label6", "Stok Komputer :", "TxtStokKomputer", 1455},
                 {"Label7", "Stok Nyata :", "TxtStokNyata", 1455}};
    // Must keep the same order as the table above, since the loop pairs the two by index. Swapping
    // two entries here would make a member point at the wrong box.
    QLineEdit** kotak[] = {&TxtId,        &TxtKode,         &TxtNama,     &TxtSatuan,
                           &TxtHargaBeli, &TxtStokKomputer, &TxtStokNyata};
    int atas = 480;
    // The rows start at 480 and step by 480, so the seventh sits at 3360 and ends at 3720, above
    // the buttons at 3960. A further row would run into them.
    for (int i = 0; i < 7; ++i, atas += 480) {
        QLabel* l = tata::label(this, baris[i].label, QString::fromLatin1(baris[i].teks), 0, atas, 1620, 360);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLineEdit* e = tata::kotak(this, baris[i].kotak, 1680, atas, baris[i].lebar, 360);
        e->setReadOnly(true); // locked: shown, not edited
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, kBiruMuda);
        e->setPalette(pal);
        *kotak[i] = e;
    }

    CmdHapus = tombolKonfirmasi(this, QStringLiteral("CmdHapus"), QStringLiteral("HAPUS"),
                                QColor(255, 192, 192), 1680);
    CmdBatal = tombolKonfirmasi(this, QStringLiteral("CmdBatal"), QStringLiteral("BATAL"),
                                QColor(176, 237, 255), 4200);
    connect(CmdHapus, &QPushButton::clicked, this, &DjStokOpnameHapus::CmdHapus_Click);
    connect(CmdBatal, &QPushButton::clicked, this, &DjStokOpnameHapus::CmdBatal_Click);
}

void DjStokOpnameHapus::isiDari(const db::Baris& b)
{
    // The Id field is more than display: SimpanEditSTOKOPNAME reads the key to delete from it.
    isiKotakRecord(
        b, {{TxtId, "Id"}, {TxtKode, "Kode"}, {TxtNama, "Nama"}, {TxtSatuan, "Satuan"}},
        {{TxtHargaBeli, "HargaBeli"}, {TxtStokKomputer, "StokKomputer"}, {TxtStokNyata, "StokNyata"}});
}

void DjStokOpnameHapus::SimpanEditSTOKOPNAME()
{
    if (menghapus_)
        return;
    // Blocks a second press while the posting or its messages are running. The flag is released
    // only after an error; on the other paths the dialog closes, so it stays set.
    menghapus_ = true;
    HasilPostingStokOpname h;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        h = HapusStokOpname(*k, TxtId->text());
    } catch (const std::exception& e) {
        // Rolled back: the record and the stock stay, and the dialog with them.
        pesanGagalSimpan(e, this);
        menghapus_ = false;
        return;
    }
    // The stock in the message is the figure the posting returned, not one worked out from the
    // fields shown.
    if (h.hasil == HasilStokOpname::Tersimpan) {
        pesan(this, QStringLiteral("Data stok (jumlah) barang berhasil di dikembalikan menjadi = ") +
                        teksAngka(h.stok) + QLatin1Char(' ') + TxtSatuan->text());
        pesan(this, QStringLiteral("Data StokOpname berhasil dihapus  "));
    } else {
        // The record was already gone, so there was nothing to delete. The list is still refreshed
        // below, which removes the stale row.
        pesanTidakDitemukan(this);
    }
    // The list is looked up by name and may not be open, in which case there is nothing to
    // refresh. The direct call starts the refill before this dialog closes.
    if (QWidget* daftar = ui::jendela(QStringLiteral("DjStokOpname")))
        QMetaObject::invokeMethod(daftar, "IsiLV1", Qt::DirectConnection);
    CmdBatal_Click();
}

void DjStokOpnameHapus::CmdHapus_Click()
{
    SimpanEditSTOKOPNAME();
}

void DjStokOpnameHapus::CmdBatal_Click()
{
    ui::bongkarJendela(this);
}

void DjStokOpnameHapus::closeEvent(QCloseEvent* e)
{
    // The base decides first whether the close goes through. The main window is given back only
    // when it does, so a refused close leaves the dialog in charge.
    QWidget::closeEvent(e);
    if (e->isAccepted())
        utama_.kembalikan();
}

} // namespace wp
