// The quick customer entry the cashier and the service intake open over themselves: the boxes of a
// new customer with "Auto" for its code, the save and "Keluar" under two red lines, Ctrl+K and Ctrl+S,
// and the save of a new customer only (no list is refilled; the window behind shows it instead).
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace wp {

struct IsianPelangganCepat {
    QLineEdit* kode = nullptr;
    QPushButton* kodeAuto = nullptr;
    QLineEdit* nama = nullptr;
    QPlainTextEdit* alamat = nullptr;
    QLineEdit* telpon = nullptr;
    QPlainTextEdit* keterangan = nullptr;
};

// Where the two windows differ, in twips.
struct TataPelangganCepat {
    int kiriAuto;         // the "Auto" button's left edge
    int lebarTelpon;      // the phone box's width
    bool keteranganLevel; // the row caption "Level  :" (the cashier's level box below the boxes)
};

// The row captions and the boxes Kode .. Keterangan; "Auto" takes no focus.
IsianPelangganCepat buatIsianPelangganCepat(QWidget* form, const TataPelangganCepat& bentuk);

// The red lines at atasGaris1/atasGaris2 reaching kananGaris, "Simpan" and "Keluar" at atasTombol, the
// tab order from the code box to "Keluar", the buttons' clicks and Ctrl+K / Ctrl+S (Esc is left
// alone: a half-typed customer is not thrown away by a stray key).
struct TombolPelangganCepat {
    QPushButton* simpan;
    QPushButton* keluar;
};
TombolPelangganCepat buatTombolPelangganCepat(QWidget* form, const IsianPelangganCepat& isian, int kananGaris,
                                              int atasGaris1, int atasGaris2, int atasTombol,
                                              const std::function<void()>& simpan,
                                              const std::function<void()>& keluar);

// The load: the focus in the code box, the palette's input colour, the connection renewed (the window
// opens all the same when it fails; a dead connection shows up as the failed store).
void muatPelangganCepat(QWidget* form, const IsianPelangganCepat& isian);

// "Auto": the counter moves on at once, whether or not this customer is ever saved.
void kodeAutoPelangganCepat(const IsianPelangganCepat& isian, QWidget* form);

// Stores a new customer with Jenis unset and, when tulisLevel, the level given; after the success
// message `setelahSimpan` runs (it shows the customer behind and unloads the window).
void simpanPelangganCepat(bool& menyimpan, QWidget* form, const IsianPelangganCepat& isian,
                          const QString& level, bool tulisLevel, const std::function<void()>& setelahSimpan);

// What a quick entry window needs of the window it was opened over (the cashier, the intake): its
// customer code box, which follows every change of the entry's code; the showing of the stored
// customer there; enabling it again, however the entry goes; and a step after the close box.
struct PemilikPelangganCepat {
    std::function<QLineEdit*()> kode;     // nullptr when the owner is not open
    std::function<void()> tampilkan;      // shows the customer its code box names
    std::function<void()> kembalikan;     // enables the owner again
    std::function<void()> setelahTutup;   // may be empty
};

// Where the two windows differ: their name, height, the boxes' and buttons' layout, and the level a
// customer is stored with (the cashier's "ECER", shown in a locked level box; the intake's none).
struct BentukPelangganCepat {
    QString nama;
    int tinggi;
    TataPelangganCepat tata;
    int kananGaris, atasGaris1, atasGaris2, atasTombol;
    QString level;
    bool tulisLevel;
};

// The quick customer entry window: "Input Data Pelanggan", fixed in size and centred, unloaded by
// its close box as by "Keluar".
class JendelaPelangganCepat : public QWidget {
    Q_OBJECT
public:
    ~JendelaPelangganCepat() override;

    void CmdKodeAuto_Click();
    void CmdSimpan_Click();
    void CmdKeluar_Click();

    QLineEdit* TxtKode;
    QPushButton* CmdKodeAuto;
    QLineEdit* TxtNama;
    QPlainTextEdit* TxtAlamat;
    QLineEdit* TxtTelpon;
    QPlainTextEdit* TxtKeterangan;
    QPushButton* CmdSimpan;
    QPushButton* CmdKeluar;

protected:
    JendelaPelangganCepat(QWidget* parent, const BentukPelangganCepat& bentuk, PemilikPelangganCepat pemilik);
    void closeEvent(QCloseEvent* e) override;

    QComboBox* kotakLevel_ = nullptr; // the cashier's locked level box, when the layout shows it

private:
    void TxtKode_Change(const QString& teks);
    void kembalikan();

    BentukPelangganCepat bentuk_;
    PemilikPelangganCepat pemilik_;
    IsianPelangganCepat isian_;
    bool menyimpan_ = false;
    bool kembali_ = false;
};

} // namespace wp
