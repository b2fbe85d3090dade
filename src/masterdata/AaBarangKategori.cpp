// The category dialog and the list dialog it shares with the unit dialog.
#include "masterdata/AaBarangKategori.h"

#include "masterdata/AaBarangInput.h"
#include "masterdata/PesanMaster.h"
#include "platform/ui/Bingkai.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/KeyPreview.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace wp {

using ui::letakkan;

namespace {

// Only the width varies between the dialogs. The input row ends at 4440 + 345 = 4785 twips, so it
// fits this shared height.
constexpr int kTinggiTwip = 5220;

}  // namespace

// Builds the dialog from its JenisDaftarNilai alone, with the right-hand controls measured back
// from the width. At 4320 twips the text box spans 120 to 3060, the plus button 3120 to 3600 and
// the minus button 3660 to 4140.
DialogDaftarNilai::DialogDaftarNilai(const JenisDaftarNilai& jenis, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      jenis_(jenis)
{
    setObjectName(jenis_.namaJendela);
    // Closing also destroys the dialog, so closeEvent runs before the destructor and sudahKembali_
    // tells the destructor whether the form was already given back.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(jenis_.judul);
    const int lebar = jenis_.lebarTwip;
    setFixedSize(ui::twip(lebar), ui::twip(kTinggiTwip));
    ui::pusatkanDiLayar(this);

    LV1 = new QTreeWidget(this);
    LV1->setObjectName(QStringLiteral("LV1"));
    LV1->setRootIsDecorated(false);
    LV1->setUniformRowHeights(true);
    LV1->setAllColumnsShowFocus(true);
    LV1->setSelectionBehavior(QAbstractItemView::SelectRows);
    LV1->setSelectionMode(QAbstractItemView::SingleSelection);
    LV1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LV1->setColumnCount(2);
    LV1->setHeaderLabels({QString(), jenis_.judulKolom});
    LV1->header()->setSectionsClickable(false);
    LV1->setColumnWidth(0, ui::twip(600));
    letakkan(LV1, 120, 120, lebar - 240, 4200);

    kotak_ = new QLineEdit(this);
    kotak_->setObjectName(jenis_.namaKotak);
    letakkan(kotak_, 120, 4440, lebar - 1380, 345);
    CmdTambah1 = buatTombol(this, QStringLiteral("CmdTambah1"), QStringLiteral("+"));
    letakkan(CmdTambah1, lebar - 1200, 4440, 480, 345);
    CmdHapus1 = buatTombol(this, QStringLiteral("CmdHapus1"), QStringLiteral("-"));
    letakkan(CmdHapus1, lebar - 660, 4440, 480, 345);

    connect(CmdTambah1, &QPushButton::clicked, this, &DialogDaftarNilai::CmdTambah1_Click);
    connect(CmdHapus1, &QPushButton::clicked, this, &DialogDaftarNilai::CmdHapus1_Click);
    // The constructor does not read the table itself; the first fill depends on this callback.
    ui::saatAktif(this, [this] { IsiLV1(); });

    Form_Load();
}

DialogDaftarNilai::~DialogDaftarNilai()
{
    // Deleted without closing (the program or a test unloading everything): the form must not stay
    // disabled behind a dialog that is gone.
    if (!sudahKembali_)
        if (QWidget* form = ui::jendela(QStringLiteral("AaBarangInput")))
            form->setEnabled(true);
}

// The background colour is optional: if it cannot be obtained, the dialog still opens with its
// default one.
void DialogDaftarNilai::Form_Load()
{
    try {
        ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    } catch (const std::exception&) {
    }
}

// Rebuilds the list from the table. Column 0 is a running number made here, not the row id: ids 3,
// 7 and 9 show as 1, 2 and 3.
void DialogDaftarNilai::IsiLV1()
{
    LV1->clear();
    db::Rows rows;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        const QString id = k->kolomIdBaris();
        // Names cannot be bound as parameters, so they are spliced in from jenis_ and the
        // connection, not from typed text. The alias IdBaris lets the loop read the id whatever
        // the database calls that column.
        rows = k->query(QStringLiteral("SELECT %1 AS IdBaris, %2 FROM %2 ORDER BY %1").arg(id, jenis_.tabel));
    } catch (const std::exception& e) {
        laporanMuat_.gagal(e, this);  // the list stays empty
        return;
    }
    laporanMuat_.berhasil();
    for (int i = 0; i < rows.size(); ++i) {
        const db::Baris b = rows.at(i);
        auto* item = new QTreeWidgetItem({QString::number(i + 1), b.teks(jenis_.tabel)});
        // The hidden id is what CmdHapus1_Click deletes by, so two rows with the same text stay
        // distinct.
        item->setData(0, Qt::UserRole, b.nilai(QStringLiteral("IdBaris")));
        LV1->addTopLevelItem(item);
    }
    // Each refill moves the selection back to the first row, which is then the one the minus
    // button acts on.
    if (LV1->topLevelItemCount() > 0)
        LV1->setCurrentItem(LV1->topLevelItem(0));
}

void DialogDaftarNilai::CmdTambah1_Click()
{
    // Surrounding blanks are dropped before the check, so a text of blanks alone counts as empty
    // and "  Botol " is stored as "Botol".
    const QString nilai = kotak_->text().trimmed();
    if (nilai.isEmpty()) {
        ui::tampilkan({jenis_.pesanKosong, QString(), ui::Ikon::Tidak}, this);
        kotak_->setFocus();
        return;
    }
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // The text is bound, so a quote in it is stored as an ordinary character.
        k->execute(QStringLiteral("INSERT INTO %1 (%1) VALUES (?)").arg(jenis_.tabel), {nilai});
    } catch (const std::exception&) {
        // A refused value (too long for its column) is simply not in the refilled list.
    }
    // Runs after a refused insert too, and the box is cleared in both cases.
    IsiLV1();
    kotak_->clear();
}

void DialogDaftarNilai::CmdHapus1_Click()
{
    QTreeWidgetItem* item = LV1->currentItem();
    if (LV1->topLevelItemCount() == 0 || !item)
        return;
    if (!ui::tanya(QStringLiteral("Hapus ") + item->text(1) + QStringLiteral("  ?"), QString(), false, this))
        return;
    qint64 terhapus = 0;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        // The tables have no key: a delete names the exact row that was listed by its row id.
        terhapus = k->execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(jenis_.tabel, k->kolomIdBaris()),
                              {item->data(0, Qt::UserRole)});
    } catch (const std::exception& e) {
        // Unlike a refused add, a failed delete is reported.
        pesanGagalSimpan(e, this);
        IsiLV1();
        return;
    }
    // Zero rows is not an error to the database: the listed row may have been removed elsewhere
    // since the last fill.
    if (terhapus > 0)
        ui::info(jenis_.pesanDihapus, QString(), this);
    else
        pesanTidakDitemukan(this);
    IsiLV1();
}

void DialogDaftarNilai::closeEvent(QCloseEvent* e)
{
    // The base class decides first; a refused close must leave the form as it is.
    QWidget::closeEvent(e);
    if (e->isAccepted())
        kembaliKeForm();
}

void DialogDaftarNilai::kembaliKeForm()
{
    // Set before the lookup, so the destructor does not repeat the work even when the form no
    // longer exists.
    sudahKembali_ = true;
    auto* form = ui::jendela<AaBarangInput>(QStringLiteral("AaBarangInput"));
    if (!form)
        return;
    // Enabled before the refill, so an exception there cannot leave the form locked.
    form->setEnabled(true);
    try {
        (form->*jenis_.isiUlang)();
    } catch (const std::exception&) {
    }
}

// The values follow the field order of JenisDaftarNilai. The first "Kategori" names both table and
// column in the SQL; the second is only the column title.
AaBarangKategori::AaBarangKategori(QWidget* parent)
    : DialogDaftarNilai({QStringLiteral("AaBarangKategori"), QStringLiteral("Input Kategori"),
                         QStringLiteral("Kategori"), QStringLiteral("TxtKategori1"), QStringLiteral("Kategori"),
                         QStringLiteral("Masukkan kategori"), QStringLiteral("Kategori berhasil dihapus "),
                         &AaBarangInput::IsiKategori, 4320},
                        parent)
{
}

}  // namespace wp
