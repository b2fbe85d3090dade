// The category editors of the cash book and the expense book.
#include "cashbook/EditorKategori.h"

#include "cashbook/BukuKas.h"
#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace wp {

// One half of the editor: its list, name box and two buttons (twips).
struct SeparuhKategori {
    // One table serves the whole half: isi reads it, tambah writes to it and hapus deletes from
    // it, each picking it by the same index.
    const char* tabel;
    const char* judul;
    int kiri, atas; // the list's corner
    int kiriKotak, atasKotak;
    // Left edges only; both buttons take atasKotak as their top, so they stand level with the name
    // box.
    int kiriTambah, kiriHapus;
};

// The editor keeps a reference to its data (bentuk_), so an instance must outlive the window; both
// instances are constants at namespace scope.
struct BentukEditorKategori {
    const char* nama;
    const char* namaDialog; // the entry dialog it belongs to
    int lebar, tinggi;
    SeparuhKategori daftar[2];
    bool kotak1Putih; // list 1's box white (else the system's window colour)
};

namespace {

const BentukEditorKategori kBentukKas{
    "FrmKasInputKategori",
    "FrmKasInput",
    6885,
    4050,
    {{"KasKategori1", "Kategori Pemasukan", 240, 240, 240, 3480, 2070, 2445},
     {"KasKategori2", "Kategori Pengeluaran", 3840, 240, 3840, 3480, 5670, 6045}},
    true};

// Only list 2 is in view; list 1 stands right of the window's edge.
const BentukEditorKategori kBentukBiaya{
    "CdBiayaInputKategori",
    "CdBiayaInput",
    3060,
    3840,
    {{"BiayaKategori1", "Kategori Biaya", 3240, 120, 3240, 3360, 5160, 5640},
     {"BiayaKategori2", "Kategori Biaya", 120, 120, 120, 3360, 2040, 2520}},
    false};

QString L(const char* s)
{
    return QString::fromLatin1(s);
}

} // namespace

EditorKategori::EditorKategori(const BentukEditorKategori& bentuk, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      bentuk_(bentuk)
{
    // The object name comes from the data, so one constructor serves both editor classes.
    setObjectName(L(bentuk.nama));
    // An accepted close also deletes the window, so the destructor runs after closeEvent; selesai_
    // keeps the return to the dialog from happening twice.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Input kategori"));
    tata::ukuranTetapTengah(this, bentuk.lebar, bentuk.tinggi);

    // Addresses of the members, so the loop can build both halves by index and still fill the
    // separately named public pointers.
    QTreeWidget** lv[2] = {&LV1, &LV2};
    QLineEdit** kotak[2] = {&TxtKategori1, &TxtKategori2};
    QPushButton** plus[2] = {&CmdTambah1, &CmdTambah2};
    QPushButton** minus[2] = {&CmdHapus1, &CmdHapus2};
    for (int i = 0; i < 2; ++i) {
        const SeparuhKategori& s = bentuk.daftar[i];
        const QString n = QString::number(i + 1);
        *lv[i] = ui::buatDaftarLaporan(this, QStringLiteral("LV") + n);
        // With the width of 2775 the cash book's lists span 240 to 3015 and 3840 to 6615 inside a
        // window of 6885; the expense book's list 1 begins at 3240, beyond its window's 3060.
        ui::letakkan(*lv[i], s.kiri, s.atas, 2775, 3135);
        // Column 0 has no width and holds the running number; the name is in column 1, where hapus
        // reads it.
        ui::aturKolomDaftar(*lv[i], {{QString(), 0}, {L(s.judul), 2600}});
        *kotak[i] =
            tata::kotak(this, i == 0 ? "TxtKategori1" : "TxtKategori2", s.kiriKotak, s.atasKotak, 1815, 375);
        *plus[i] = buatTombol(this, QStringLiteral("CmdTambah") + n, QStringLiteral("+"));
        ui::letakkan(*plus[i], s.kiriTambah, s.atasKotak, 375, 375);
        *minus[i] = buatTombol(this, QStringLiteral("CmdHapus") + n, QStringLiteral("-"));
        ui::letakkan(*minus[i], s.kiriHapus, s.atasKotak, 375, 375);
        for (QPushButton* b : {*plus[i], *minus[i]})
            b->setFont(tata::sans(8.25));
        // The index is captured by value, so each button keeps its own half after the loop has
        // ended.
        connect(*plus[i], &QPushButton::clicked, this, [this, i] { tambah(i); });
        connect(*minus[i], &QPushButton::clicked, this, [this, i] { hapus(i); });
    }
    if (!bentuk.kotak1Putih) {
        QPalette pal = TxtKategori1->palette();
        pal.setColor(QPalette::Base, palette().color(QPalette::Base));
        TxtKategori1->setPalette(pal);
    }

    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    // Both lists at load as well as at each activation, so an editor never shows stale lists.
    IsiLV1();
    IsiLV2();
    ui::saatAktif(this, [this] {
        IsiLV1();
        IsiLV2();
    });
}

// Covers an end without an accepted close, such as deletion by the parent; otherwise the entry
// dialog would stay disabled.
EditorKategori::~EditorKategori()
{
    if (!selesai_)
        kembaliKeDialog();
}

void EditorKategori::IsiLV1()
{
    isi(0);
}

void EditorKategori::IsiLV2()
{
    isi(1);
}

// Refills one list from its table. The old rows go first, so a failed read leaves an empty list
// and not an outdated one.
void EditorKategori::isi(int daftar)
{
    QTreeWidget* lv = daftar == 0 ? LV1 : LV2;
    lv->clear();
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        for (const QString& nama : bacaKategoriBuku(*k, L(bentuk_.daftar[daftar].tabel))) {
            auto* item = new QTreeWidgetItem(lv);
            // The new item already belongs to the list when it is counted, so the first row gets
            // 1, not 0.
            item->setText(0, QString::number(lv->topLevelItemCount()));
            item->setText(1, nama);
        }
        laporanMuat_.berhasil();
    } catch (const std::exception& e) {
        lv->clear();
        laporanMuat_.gagal(e, this);
    }
    // Each refill puts the selection back on the first row, so the delete button has a target as
    // soon as the list holds anything.
    if (lv->topLevelItemCount() > 0)
        lv->setCurrentItem(lv->topLevelItem(0));
}

// Checks the typed name, writes it, then reloads the list from the table, so what is shown is what
// was stored.
void EditorKategori::tambah(int daftar)
{
    QLineEdit* kotak = daftar == 0 ? TxtKategori1 : TxtKategori2;
    // Outer spaces are dropped: a box of blanks counts as empty, and " Listrik " is passed on as
    // "Listrik".
    const QString nama = kotak->text().trimmed();
    if (nama.isEmpty()) {
        ui::tampilkan({QStringLiteral("Masukkan Kategori"), QString(), ui::Ikon::Tidak}, this);
        kotak->setFocus();
        return;
    }
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // A name the list already holds, in any case, is not added and nothing is said.
        tambahKategoriBuku(*k, L(bentuk_.daftar[daftar].tabel), nama);
    } catch (const std::exception& e) {
        pesanGagalSimpan(e, this);
        // Leaving here skips the clearing below, so the typed name stays in the box for another
        // try.
        return;
    }
    isi(daftar);
    // A name the list already held is cleared from the box as well, because only an exception
    // leaves earlier.
    kotak->clear();
}

void EditorKategori::hapus(int daftar)
{
    QTreeWidget* lv = daftar == 0 ? LV1 : LV2;
    QTreeWidgetItem* item = lv->currentItem();
    if (!item)
        return;
    // The name is copied before the question: closing the question can activate the editor again,
    // which refills the lists and destroys the item. Do not use item after this point.
    const QString nama = item->text(1);
    if (!ui::tanya(QStringLiteral("Hapus ") + nama + QStringLiteral("  ?"), QString(), false, this))
        return;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // False means that no row was deleted, for example because the name had already been
        // removed elsewhere; this gets its own message.
        if (hapusKategoriBuku(*k, L(bentuk_.daftar[daftar].tabel), nama))
            ui::tampilkan({QStringLiteral("Kategori berhasil dihapus "), QString(), ui::Ikon::Informasi},
                          this);
        else
            pesanTidakDitemukan(this);
    } catch (const std::exception& e) {
        pesanGagalSimpan(e, this);
    }
    // Reloads after success, a missing row and an error alike, so a name that is already gone
    // leaves the list.
    isi(daftar);
}

// Gives control back to the entry dialog: enables it, then has it reload the category list that
// fits its direction.
void EditorKategori::kembaliKeDialog()
{
    // Set before the dialog is looked up, so the return counts as done even when no dialog is
    // found.
    selesai_ = true;
    QWidget* dialog = ui::jendela(L(bentuk_.namaDialog));
    if (!dialog)
        return;
    dialog->setEnabled(true);
    auto* arah = dialog->findChild<QComboBox*>(QStringLiteral("TxtPemasukanPengeluaran"));
    // Without a direction box, or with any text but the income one, the second list is chosen;
    // case and outer spaces do not matter.
    const bool masuk =
        arah && arah->currentText().trimmed().compare(teksPemasukan(), Qt::CaseInsensitive) == 0;
    // Called by name, which is why both methods are Q_INVOKABLE; a renamed method would still
    // compile but no longer be reached. The direct connection refills the list before this call
    // returns.
    QMetaObject::invokeMethod(dialog, masuk ? "IsiKATEGORI1" : "IsiKATEGORI2", Qt::DirectConnection);
}

// The base class decides first. A refused close leaves the editor open, so the dialog must stay
// disabled.
void EditorKategori::closeEvent(QCloseEvent* e)
{
    QWidget::closeEvent(e);
    if (e->isAccepted() && !selesai_)
        kembaliKeDialog();
}

FrmKasInputKategori::FrmKasInputKategori(QWidget* parent) : EditorKategori(kBentukKas, parent) {}

CdBiayaInputKategori::CdBiayaInputKategori(QWidget* parent) : EditorKategori(kBentukBiaya, parent) {}

} // namespace wp
