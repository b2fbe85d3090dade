// Layout pieces and steps the intake and pick-up windows share: the customer group, the light-blue
// code boxes, the amount boxes read strictly, the refusals, the opening of their pickers and the
// customer lookup.
#pragma once

#include <QString>

#include <optional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace wp::service {

// A frame with the window's background; caption may be empty.
QGroupBox* frame(QWidget* induk, const char* nama, const QString& judul, int kiri, int atas, int lebar,
                 int tinggi);
// A caption label beside a field.
QLabel* keterangan(QWidget* induk, const QString& teks, int kiri, int atas);
// A value label in blue text, empty.
QLabel* nilai(QWidget* induk, const char* nama, int kiri, int atas, int lebar);
// A code or number box: light blue (#C8E2FF), MS Sans Serif 12.
QLineEdit* kotakBiru(QWidget* induk, const char* nama, int kiri, int atas, int lebar);
// A white amount box.
QLineEdit* kotakAngka(QWidget* induk, const char* nama, int kiri, int atas, int lebar);
// The small ".." / "+" buttons, no tab stops.
QPushButton* tombolKecil(QWidget* induk, const char* nama, const QString& teks, int kiri, int atas);
// The row buttons "1. SIMPAN", "2. CETAK", "3. BARU" in Arial.
QPushButton* tombolBaris(QWidget* induk, const char* nama, const QString& teks, int kiri, int atas);

// The customer group "PELANGGAN" at the top of both windows: the code box, its picker "..", on the
// intake the quick entry "+", and the customer's name, address and phone.
struct GrupPelanggan {
    QGroupBox* frame = nullptr;
    QLineEdit* kode = nullptr;
    QPushButton* cari = nullptr;
    QPushButton* input = nullptr; // the intake's only
    QLabel* nama = nullptr;
    QLabel* alamat = nullptr;
    QLabel* telpon = nullptr;
};
GrupPelanggan grupPelanggan(QWidget* induk, bool denganInput);

// A refusal: the text with an OK button, no icon, an empty title; then the focus to fokus.
void tolak(const QString& teks, QWidget* fokus, QWidget* induk);
// The customer messages of both windows.
inline const QString kIsikanPelanggan = QStringLiteral("    Isikan data pelanggan     ");
inline const QString kBelumDisimpan =
    QStringLiteral("  Silakan simpan dulu transaksinya sebelum dicetak      ");
inline const QString kBerhasil = QStringLiteral("Transaksi Penerimaan Service Berhasil Disimpan   ");

// The checks the save and the print begin with: a customer code with its customer shown, then a
// description (refused with the window's own text); false once refused.
bool adaPelangganDanDeskripsi(QLineEdit* kode, QLabel* nama, QPlainTextEdit* deskripsi,
                              const QString& isikanDeskripsi, QWidget* induk);
// The print's checks: those above, then the entry saved (CmdSimpan disabled).
bool bolehCetak(QLineEdit* kode, QLabel* nama, QPlainTextEdit* deskripsi, const QString& isikanDeskripsi,
                QPushButton* cmdSimpan, QWidget* induk);

// An amount typed for a posting: empty reads 0; otherwise the shared money rule, no sign (no grouped
// thousands, at most 15 digits). nullopt after it showed the rule's refusal [Input Salah] and put the
// focus in the box.
std::optional<double> bacaJumlah(QLineEdit* kotak, QWidget* induk);

// Opens a picker or the quick customer entry owned by the main window and disables the main window;
// a window that cannot be loaded opens nothing and disables nothing.
void bukaPemilih(const QString& nama);

// The customer of a code (compared trimmed): true and the three texts when a row was found; false
// when there is none; nullopt when the read fails, said with induk. A NULL field reads empty.
std::optional<bool> bacaPelangganService(const QString& kode, QString& nama, QString& alamat, QString& telpon,
                                         QWidget* induk = nullptr);

} // namespace wp::service
