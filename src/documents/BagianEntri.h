// The parts the entry windows (the cashier, the purchase entry, the returns) share: writing a field
// only when it changes, the refusals of a typed value, the item lookup, the list of lines with its
// columns, its numbered rows, its right-click menu and its Delete, the large display and the save
// that posts once.
#pragma once

#include "platform/db/Koneksi.h"
#include "documents/HitunganPenjualan.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <initializer_list>
#include <optional>

class QAction;
class QColor;
class QComboBox;
class QEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QObject;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace wp::entri {

extern const QString kAngkaSalah;     // "Isikan angka yang benar, contoh: 1500 atau 2.5"
extern const QString kBarangTidakAda; // "Barang tidak ditemukan, isikan kode barang yang benar"

// Sets a box's Base colour, or the text colour of a label, only when it differs.
void aturDasar(QWidget* w, const QColor& warna);
void aturWarnaTeks(QWidget* w, const QColor& warna);

// A recompute writes a field only when its text changes (no cursor jump, no needless Change).
template <class W> void tulis(W* w, const QString& teks)
{
    if (w->text() != teks)
        w->setText(teks);
}

// The invoice totals of a recompute, each written only when the arithmetic gives it: the subtotal and
// the reduced percent, then the discount, the grand total and the change (labels whose Change
// matters keep their own type, so the write fires it).
template <class S, class P> void tulisSubTotal(const HasilKeranjang& h, S* subTotal, P* diskonPersen)
{
    if (h.subTotal)
        tulis(subTotal, *h.subTotal);
    if (h.diskonPersen)
        tulis(diskonPersen, *h.diskonPersen);
}
template <class R, class G, class K>
void tulisTotalAkhir(const HasilKeranjang& h, R* diskonRp, G* grandTotal, K* kembali)
{
    if (h.diskonRp)
        tulis(diskonRp, *h.diskonRp);
    if (h.grandTotal)
        tulis(grandTotal, *h.grandTotal);
    if (h.kembali)
        tulis(kembali, *h.kembali);
}

// A window's timer with its name and interval, not started.
QTimer* buatTimer(QObject* induk, const char* nama, int ms);

// The Tab order through the controls given, in that order.
void urutanTab(std::initializer_list<QWidget*> urutan);

// A focus move to a control that cannot take the focus is skipped.
void fokuskan(QWidget* w);

// A refusal of the save or the print: OK only, no icon; the focus then goes to `fokus`.
void tolak(QWidget* induk, const QString& teks, const QString& judul, QWidget* fokus);

// A typed value refused with a warning [Input Salah]; the field gets the focus with its text selected.
void salahInput(QWidget* induk, const QString& teks, QLineEdit* fokus);

// A typed number of a field that allows it empty (a quantity or a count); false once the refusal is
// shown.
bool angkaSah(QWidget* induk, QLineEdit* e, bool bolehNegatif = false);
// The same for an amount of money (a price, the cash): the shared money rule refuses grouped
// thousands ("150.000") as well, with the form to use.
bool uangSah(QWidget* induk, QLineEdit* e, bool bolehNegatif = false);

// The quantity of the entry line: true for a number above 0; a text that is no number is refused,
// 0 or less passes silently as false.
bool jumlahPositif(QWidget* induk, QLineEdit* e);

// A percent field: empty, or a number from 0 up (and to 100 when atas100); false once refused.
bool persenSah(QWidget* induk, QLineEdit* e, bool atas100);

bool tombolEnter(const QKeyEvent* e);

// The MASTERBARANG rows of a code; nullopt when the read fails. With induk, a failure says so
// ("Database tidak bisa diakses: " + the reason [Koneksi Gagal]), so that an item that could not be
// read is never taken for one that does not exist; a lookup at every typed letter passes none.
std::optional<db::Rows> bacaBarang(const QString& kode, QWidget* induk = nullptr);

// The terms switch of TxtTunaiKredit: cash by the trimmed "TUNAI" (0 days), a listed term with its
// days, anything else credit with the days box shown for typing.
void ikutiTermin(const QString& teks, QLineEdit* hari, QLabel* lblHari, const std::function<void()>& tunai,
                 const std::function<void()>& kredit);

// The list of lines: one selected row at a time, no tree, no context menu of its own.
QTreeWidget* buatDaftar(QWidget* induk);
// The list's pop-up menu "Menu" with its one entry "Hapus".
void buatMenuHapus(QWidget* induk, QMenu*& menu, QAction*& hapus);

struct Kolom {
    const char* judul;
    int lebar; // twips; 0 hides the column
};
// Empties the list and sets its headers and widths.
void aturKolom(QTreeWidget* lv, std::initializer_list<Kolom> kolom);

// Adds a row numbered "n." with the cells from column 1 on, right-aligning the columns given; the
// first row becomes the current one when none is.
void tambahBaris(QTreeWidget* lv, const QStringList& sel, std::initializer_list<int> kanan = {});

// Asks (the row's name and 22 blanks, Yes default) and takes the current row, else the first, out.
void hapusBaris(QTreeWidget* lv, const QString& judul, QWidget* induk);

// A right click on the list's viewport with rows in it selects the row under the mouse and pops the
// menu up; true when it did.
bool klikKananDaftar(QObject* o, QEvent* e, QTreeWidget* lv, QMenu* menu);

// A key on the list: Delete runs `hapus` while it has rows and is taken; every other key passes.
bool kunciDaftar(const QKeyEvent* e, QTreeWidget* lv, const std::function<void()>& hapus);

// The large display, its caption and the two hint frames.
struct LayarBesar {
    QLabel* tampil;
    QLabel* keterangan;
    QFrame* cukup;
    QFrame* tersimpan;
};
void tampilkan(const LayarBesar& layar, const TampilanBesar& t);

// CmdSimpan enabled by the window's own state (isEnabled() would turn false while a picker
// disables the whole window).
bool simpanTerbuka(const QWidget* cmdSimpan, const QWidget* jendela);

// F8, Enter and a click all end here: one posting at a time, none while the save is closed. The
// window may be gone when `simpan` returns.
template <class W, class F> void simpanSekali(W* jendela, bool& menyimpan, bool terbuka, F simpan)
{
    if (menyimpan || !terbuka)
        return;
    menyimpan = true;
    QPointer<W> hidup(jendela);
    simpan();
    if (hidup)
        menyimpan = false;
}

} // namespace wp::entri
