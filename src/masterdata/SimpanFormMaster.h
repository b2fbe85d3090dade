// The save road the supplier and customer entry forms share: one save at a time, the form's checks,
// the new row or the row selected in the opening list, the outcome message, the list refilled and
// the form unloaded.
#pragma once

#include "masterdata/HasilSimpanMaster.h"
#include "platform/db/Koneksi.h"

#include <QString>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;

namespace wp {

struct LangkahSimpanMaster {
    QString daftar;          // the list window whose selected row an edit rewrites and that is refilled
                             // (a window that is not loaded is left alone)
    QString teksKodeGanda;   // the form's own same-code message
    QString teksBerhasil;    // its success message
    std::function<bool()> periksa;
    std::function<HasilSimpanMaster(db::Koneksi&)> tambah;
    std::function<HasilSimpanMaster(db::Koneksi&, const QString& kodeLama)> ubah;
    std::function<void()> keluar;
};

// The check before a store: a code or a name that is empty once trimmed is refused with the form's own
// message (no icon, empty title) and the focus goes to that box. Blanks alone could not be told apart
// in the lists.
bool periksaKodeNama(QLineEdit* kode, const QString& pesanKode, QLineEdit* nama, const QString& pesanNama,
                     QWidget* induk);

// The buttons at the foot of both forms: the edit save and the new save at one place (the mode shows
// one of them) and "Keluar" (twips). Ctrl+K leaves; Ctrl+S runs the save button shown. `simpan` gets
// whether it is the edit save.
struct TombolFormMaster {
    QPushButton* simpanEdit;
    QPushButton* simpan;
    QPushButton* keluar;
};
TombolFormMaster buatTombolFormMaster(QWidget* form, int kiri, int atas, int kiriKeluar,
                                      const std::function<void(bool edit)>& simpan,
                                      const std::function<void()>& keluar);
// The mode is the visible save button.
void aturModeFormMaster(const TombolFormMaster& tombol, bool edit);

// menyimpan guards against a second save started while one runs (a double press of Ctrl+S).
void simpanFormMaster(bool& menyimpan, bool edit, const LangkahSimpanMaster& langkah, QWidget* form,
                      QWidget* fokusGagal);

}  // namespace wp
