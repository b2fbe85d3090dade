// The entry windows' shared parts.
#include "documents/BagianEntri.h"

#include "masterdata/BukaDialogMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Twips.h"
#include "documents/Termin.h"
#include "startup/Global.h"

#include <QAction>
#include <QCursor>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QTreeWidget>

namespace wp::entri {

// Free functions that work on the widgets handed to them and keep no state of their own between
// calls. A refused number goes through salahInput, which shows the warning and brings the user
// back to the field, so a caller only has to stop on false. The list helpers share one row layout:
// column 0 carries the row number, the caller's cells start at column 1, and hapusBaris takes the
// name it asks about from column 2.
const QString kAngkaSalah = QStringLiteral("Isikan angka yang benar, contoh: 1500 atau 2.5");
const QString kBarangTidakAda = QStringLiteral("Barang tidak ditemukan, isikan kode barang yang benar");

namespace {
const QString kDiskonSalah = QStringLiteral("Diskon harus antara 0 sampai 100 persen");
} // namespace

void aturDasar(QWidget* w, const QColor& warna)
{
    QPalette pal = w->palette();
    // The comparison reads the colour group the widget is in now, while setColor below writes the
    // role for all groups. Returning early spares a palette change and repaint at each recompute.
    if (pal.color(QPalette::Base) == warna)
        return;
    pal.setColor(QPalette::Base, warna);
    w->setPalette(pal);
}

void aturWarnaTeks(QWidget* w, const QColor& warna)
{
    QPalette pal = w->palette();
    if (pal.color(QPalette::WindowText) == warna)
        return;
    pal.setColor(QPalette::WindowText, warna);
    w->setPalette(pal);
}

void fokuskan(QWidget* w)
{
    // isVisible() also needs the ancestors to be shown, so a call made before the window appears
    // moves nothing.
    if (w && w->isVisible() && w->isEnabled())
        w->setFocus();
}

void tolak(QWidget* induk, const QString& teks, const QString& judul, QWidget* fokus)
{
    ui::tampilkan({teks, judul, ui::Ikon::Tidak, ui::Tombol::Ok, ui::Jawaban::Ok}, induk);
    // The focus moves after the message has been answered; moved earlier, it would be taken by the
    // message box.
    fokuskan(fokus);
}

void salahInput(QWidget* induk, const QString& teks, QLineEdit* fokus)
{
    ui::peringatan(teks, QStringLiteral("Input Salah"), induk);
    fokuskan(fokus);
    // Selecting the whole text lets the next keystroke replace the refused value.
    if (fokus)
        fokus->selectAll();
}

namespace {
// A typed number by the shared rule; false once its refusal is shown.
bool angkaBoleh(QWidget* induk, QLineEdit* e, convert::JenisAngka jenis, bool bolehNegatif)
{
    // An empty field passes without reaching the reader, so a caller that gets true must still
    // handle empty text before using the value.
    if (e->text().trimmed().isEmpty())
        return true;
    const convert::BacaanAngka n = convert::bacaAngka(e->text(), jenis, bolehNegatif);
    if (n)
        return true;
    salahInput(induk, convert::pesanAngka(n), e);
    return false;
}
} // namespace

bool angkaSah(QWidget* induk, QLineEdit* e, bool bolehNegatif)
{
    return angkaBoleh(induk, e, convert::JenisAngka::Jumlah, bolehNegatif);
}

bool uangSah(QWidget* induk, QLineEdit* e, bool bolehNegatif)
{
    return angkaBoleh(induk, e, convert::JenisAngka::Uang, bolehNegatif);
}

bool jumlahPositif(QWidget* induk, QLineEdit* e)
{
    // There is no shortcut for an empty field here, unlike in angkaSah: the reader judges that
    // text too.
    const convert::BacaanAngka q = convert::bacaAngka(e->text(), convert::JenisAngka::Jumlah);
    if (!q) {
        salahInput(induk, convert::pesanAngka(q), e);
        return false;
    }
    // False has two meanings for the caller: refused with a warning above, or a readable number
    // such as "0" that stops the entry without a message.
    return *q.nilai > 0;
}

bool persenSah(QWidget* induk, QLineEdit* e, bool atas100)
{
    if (e->text().trimmed().isEmpty())
        return true;
    // Negatives are let through the reader so that the range check below answers them: "-5" is
    // read as -5 and gets the discount message, not the reader's. "120" is refused only with
    // atas100.
    const convert::BacaanAngka p = convert::bacaAngka(e->text(), convert::JenisAngka::Jumlah, true);
    if (!p) {
        salahInput(induk, convert::pesanAngka(p), e);
        return false;
    }
    if (*p.nilai < 0 || (atas100 && *p.nilai > 100)) {
        salahInput(induk, kDiskonSalah, e);
        return false;
    }
    return true;
}

bool tombolEnter(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

std::optional<db::Rows> bacaBarang(const QString& kode, QWidget* induk)
{
    return bacaMasterAman(
        [&](db::Koneksi& k) {
            // The code is bound as a parameter. A code that is not stored gives a result without
            // rows, which differs from nullopt, so callers test both.
            return k.query(QStringLiteral("SELECT * FROM MASTERBARANG WHERE Kode = ?"), {kode});
        },
        induk);
}

void ikutiTermin(const QString& teks, QLineEdit* hari, QLabel* lblHari, const std::function<void()>& tunai,
                 const std::function<void()>& kredit)
{
    // Cash by the one rule the save, the print and the registers use, so the screen never shows a
    // credit entry that would be posted as cash ("TUNAI " with a blank).
    if (PenjualanTunai(teks)) {
        // The days are written before the callback runs, here and for a listed term, so the
        // callback already finds the new value in the field.
        hari->setText(QStringLiteral("0"));
        tunai();
        return;
    }
    // The list is looked up on the terms as they are stored, so " 1 Minggu" still sets its 7 days.
    if (const std::optional<int> n = HariTermin(teks)) {
        hari->setText(QString::number(*n));
        kredit();
        return;
    }
    // For unlisted terms the days already in the box stay. The box and its label are shown after
    // kredit(), so they end up visible even if the callback hides them.
    kredit();
    hari->show();
    lblHari->show();
}

QTreeWidget* buatDaftar(QWidget* induk)
{
    auto* lv = new QTreeWidget(induk);
    lv->setObjectName(QStringLiteral("LV1"));
    lv->setFont(tata::sans(9.75));
    lv->setRootIsDecorated(false);
    lv->setUniformRowHeights(true);
    lv->setAllColumnsShowFocus(true);
    lv->setSelectionMode(QAbstractItemView::SingleSelection);
    lv->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list's menu comes from klikKananDaftar on the mouse press, so the widget must not answer
    // the context menu event itself.
    lv->setContextMenuPolicy(Qt::NoContextMenu);
    return lv;
}

void buatMenuHapus(QWidget* induk, QMenu*& menu, QAction*& hapus)
{
    // The menu belongs to induk and the action to the menu, so neither is deleted by the caller;
    // connecting the action is left to the caller.
    menu = new QMenu(QStringLiteral("Menu"), induk);
    menu->setObjectName(QStringLiteral("mnuMenu"));
    hapus = menu->addAction(QStringLiteral("Hapus"));
    hapus->setObjectName(QStringLiteral("mnuHapus"));
}

void aturKolom(QTreeWidget* lv, std::initializer_list<Kolom> kolom)
{
    lv->clear();
    lv->setColumnCount(static_cast<int>(kolom.size()));
    QStringList judul;
    for (const Kolom& k : kolom)
        judul << QString::fromLatin1(k.judul);
    lv->setHeaderLabels(judul);
    int i = 0;
    for (const Kolom& k : kolom) {
        lv->setColumnWidth(i, ui::twip(k.lebar));
        // Set for each column, not just the zero widths, so that a column hidden by an earlier
        // layout comes back when the new one gives it a width.
        lv->setColumnHidden(i, k.lebar == 0);
        ++i;
    }
}

void tambahBaris(QTreeWidget* lv, const QStringList& sel, std::initializer_list<int> kanan)
{
    auto* baris = new QTreeWidgetItem;
    // Counted before the row is added: with three rows in the list the new one reads "4.".
    baris->setText(0, QString::number(lv->topLevelItemCount() + 1) + QLatin1Char('.'));
    for (int i = 0; i < sel.size(); ++i)
        baris->setText(i + 1, sel.at(i));
    // These are list columns, not positions in sel: sel[2] sits in column 3, so 3 right-aligns it.
    for (int i : kanan)
        baris->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    lv->addTopLevelItem(baris);
    if (!lv->currentItem())
        lv->setCurrentItem(lv->topLevelItem(0));
}

void hapusBaris(QTreeWidget* lv, const QString& judul, QWidget* induk)
{
    if (lv->topLevelItemCount() == 0)
        return;
    QTreeWidgetItem* baris = lv->currentItem() ? lv->currentItem() : lv->topLevelItem(0);
    if (ui::tampilkan({baris->text(2) + QString(22, QLatin1Char(' ')), judul, ui::Ikon::Tanya,
                       ui::Tombol::YaTidak, ui::Jawaban::Ya},
                      induk) == ui::Jawaban::Ya) {
        // Deleting the item also takes it out of the tree. The check after it keeps a current row,
        // so the next Delete has a target.
        delete baris;
        if (lv->topLevelItemCount() > 0 && !lv->currentItem())
            lv->setCurrentItem(lv->topLevelItem(0));
    }
}

bool klikKananDaftar(QObject* o, QEvent* e, QTreeWidget* lv, QMenu* menu)
{
    // The event type is tested first because the cast to QMouseEvent holds only for mouse events.
    // The viewport is the widget that receives clicks on rows, and itemAt expects its coordinates.
    if (e->type() != QEvent::MouseButtonPress || o != lv->viewport() ||
        static_cast<QMouseEvent*>(e)->button() != Qt::RightButton || lv->topLevelItemCount() == 0)
        return false;
    // A click below the last row leaves the current row as it was, and the menu still opens for
    // it.
    if (QTreeWidgetItem* it = lv->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
        lv->setCurrentItem(it);
    menu->popup(QCursor::pos());
    return true;
}

bool kunciDaftar(const QKeyEvent* e, QTreeWidget* lv, const std::function<void()>& hapus)
{
    if (e->key() != Qt::Key_Delete || lv->topLevelItemCount() == 0)
        return false;
    hapus();
    return true;
}

void tampilkan(const LayarBesar& layar, const TampilanBesar& t)
{
    // Kosong clears both texts and leaves their colours; Tetap leaves texts and colours alone. The
    // hint frames below are updated in either case.
    if (t.isi == TampilanBesar::Isi::Kosong) {
        tulis(layar.tampil, QString());
        tulis(layar.keterangan, QString());
    } else if (t.isi != TampilanBesar::Isi::Tetap) {
        tulis(layar.tampil, TeksTampilan(t.nilai));
        tulis(layar.keterangan, KeteranganTampilan(t.isi));
        aturWarnaTeks(layar.tampil, WarnaTampilan(t.isi));
        aturWarnaTeks(layar.keterangan, WarnaTampilan(t.isi));
    }
    const bool cukup = t.petunjuk == TampilanBesar::Petunjuk::Cukup;
    const bool tersimpan = t.petunjuk == TampilanBesar::Petunjuk::Tersimpan;
    // Equality means the frame is in the wrong state: hidden while wanted, or shown while not.
    // isHidden() reads the frame's own flag, whereas isVisible() would also be false while the
    // window is not shown.
    if (layar.cukup->isHidden() == cukup)
        layar.cukup->setVisible(cukup);
    if (layar.tersimpan->isHidden() == tersimpan)
        layar.tersimpan->setVisible(tersimpan);
}

bool simpanTerbuka(const QWidget* cmdSimpan, const QWidget* jendela)
{
    return cmdSimpan->isEnabledTo(jendela);
}

QTimer* buatTimer(QObject* induk, const char* nama, int ms)
{
    auto* t = new QTimer(induk);
    t->setObjectName(QString::fromLatin1(nama));
    t->setInterval(ms);
    return t;
}

void urutanTab(std::initializer_list<QWidget*> urutan)
{
    QWidget* sebelum = nullptr;
    for (QWidget* w : urutan) {
        // Each pair builds on the one before: A, B, C gives A to B, then B to C. Running the pairs
        // in another order could break the chain.
        if (sebelum)
            QWidget::setTabOrder(sebelum, w);
        sebelum = w;
    }
}

} // namespace wp::entri
