// The entry window the cashier, the purchase entry and the returns are built on: the controls they
// all carry, the window keys (Esc, F1, F5, F7, F8, F9 and their guards), Enter on the entry row and
// Delete on the list, the right-click menu, the save that posts once and locks the entry, and the
// unload that runs once. Each window gives its differences as a BentukEntri and a few overrides: its
// checks, its posting, what follows a save, its print.
//
// JendelaEntriTermin adds what the cashier and the purchase entry share beyond that: the terms with
// their days and due date, the cash boxes they show or hide, the large display and the screen rule.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/ui/LabelBerubah.h"
#include "platform/ui/Pesan.h"
#include "startup/Global.h"

#include <QDate>
#include <QList>
#include <QMargins>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>

class QAction;
class QComboBox;
class QDateEdit;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace wp {

namespace ui {
class KeyPreview;
}

// What an entry window differs in beyond its controls: its names, its questions and its live keys.
struct BentukEntri {
    QString nama;             // registry name and objectName
    QString judul;            // window title at load
    QString tanyaKeluar;      // the question of Esc
    ui::Jawaban bawaanKeluar; // its default button
    QString judulHapus;       // title of the question that takes a row out of LV1
    bool pemilihBarang;       // a double click on TxtKode opens the item picker
    bool f1Cari;              // F1 looks the typed code up
    bool f6Diskon;            // F6 takes the focus to the invoice discount while it may be changed
    bool f7Tunai;             // F7 takes the focus to the cash
    bool f8IkutTombol;        // F8 follows CmdSimpan's enabled state, not only the window's own state
    bool hitungSebelumTunai;  // any key in TxtTunai first recomputes the totals on the text it had
};

class JendelaEntri : public QWidget {
    Q_OBJECT
public:
    ~JendelaEntri() override;

    Q_INVOKABLE void EnableIsian();
    Q_INVOKABLE void DisableIsian();
    Q_INVOKABLE void TampilkanDataBarangENTER();
    Q_INVOKABLE void TampilkanDataBarang();
    Q_INVOKABLE virtual void AturHitungan() = 0;

    void CmdSimpan_Click(); // F8, Enter and a click: one posting at a time, none while the save is closed
    virtual void CmdCetak_Click() = 0;
    virtual void CmdBaru_Click() = 0;
    virtual void mnuHapus_Click(); // asks, then takes the selected row out
    virtual void bukaPemilihBarang() {}

    // ---- the controls every entry window has -------------------------------------------------------
    QDateEdit* TxtTanggal;
    QLineEdit* TxtFaktur;
    QLineEdit* TxtKode;
    QLineEdit* TxtJumlah;
    QLineEdit* TxtNama;
    QLineEdit* TxtSatuan;
    QLineEdit* TxtHargaBersih;
    QLineEdit* TxtTotal;
    QTreeWidget* LV1;
    QMenu* mnuMenu;
    QAction* mnuHapus;
    ui::LabelBerubah* TxtSubTotal;
    QLabel* LblTunai;
    QLineEdit* TxtTunai;
    QPushButton* CmdSimpan;
    QPushButton* CmdCetak;
    QPushButton* CmdBaru;
    QTimer* Timer1;

protected:
    JendelaEntri(BentukEntri bentuk, QWidget* parent);

    // The controls EnableIsian and DisableIsian switch, in their order.
    void aturIsian(std::initializer_list<QWidget*> kontrol);
    // The item lookup of TxtKode; at Enter a code not found may open a picker.
    virtual void tampilkanBarang(bool saatEnter) = 0;

    // Connects the menu and the three buttons, watches the controls given and starts the key preview;
    // the buttons lose their automatic mnemonics first.
    void hubungkanEntri(std::initializer_list<QWidget*> dipantau);
    // A double click on this box (a party code, an invoice number) opens its picker.
    void aturPemilih(QWidget* kotak, std::function<void()> buka);
    bool eventFilter(QObject* o, QEvent* e) override;
    // A key in a watched control; the shared part handles Delete on LV1, Enter in TxtKode and in TxtTunai.
    virtual bool tanganiKunci(QObject* o, QKeyEvent* e);
    virtual bool enterLain(QObject*) { return false; }          // Enter in another watched control
    virtual bool kunciJendelaLain(QKeyEvent*) { return false; } // a window key beyond the shared ones

    // CmdSimpan enabled by the window's own state (not by a picker disabling the whole window).
    bool simpanTerbuka() const;
    // The save in its steps: the window's checks, its posting in one transaction (the number, or
    // nullopt when it refused and said why), then, the entry locked, what the window shows of it.
    virtual bool periksaSimpan() = 0;
    virtual std::optional<QString> posting() = 0;
    virtual void tersimpan(const QString& nomor); // the print button takes the focus

    void closeEvent(QCloseEvent* e) override;
    // Runs Form_Unload once, however the window goes; a window's destructor calls it.
    void tutup();
    virtual void Form_Unload() = 0;
    // The window opens even when the database cannot; its lookups and the save then fail on their own.
    static void bukaKoneksiDiam();

    const BentukEntri& bentuk() const { return bentuk_; }

private:
    bool Form_KeyDown(QKeyEvent* e);
    void simpan();
    // Disables the controls; the focus stays with the window when it was in one of them.
    void matikan(const QList<QWidget*>& kontrol);

    BentukEntri bentuk_;
    ui::KeyPreview* keyPreview_ = nullptr;
    QList<QWidget*> isian_;
    QWidget* kotakPemilih_ = nullptr;
    std::function<void()> bukaPemilih_;
    bool menyimpan_ = false;
    bool ditutup_ = false;
};

class JendelaEntriTermin : public JendelaEntri {
    Q_OBJECT
public:
    Q_INVOKABLE void Tunai();
    Q_INVOKABLE void Kredit();
    Q_INVOKABLE void TampilkanUangFormatAngkaBesar();

    QComboBox* TxtTunaiKredit;
    QLineEdit* TxtHari;
    QLabel* LblHari;
    QLabel* TxtJatuhTempo;
    QLabel* LblJatuhTempo;
    QLabel* LblTampil;
    QLabel* LblTampilKet;
    QLineEdit* TxtDiskPersen;
    QFrame* FrameBawah;
    QLineEdit* TxtDiskonPersen;
    QLabel* TxtDiskonRp;
    QLabel* LblKembali;
    QFrame* LblCukup;
    QFrame* LblTersimpan;

protected:
    // The due date of a date and a days text.
    using JatuhTempo = QDate (*)(const QDate& tanggal, const QString& hari);
    // jenis names the title's first word ("Penjualan" / "Pembelian"); a bottom frame that follows the
    // height takes the client area's rest, else it only moves.
    JendelaEntriTermin(BentukEntri bentuk, QString jenis, JatuhTempo jatuhTempo, bool bawahIkutTinggi,
                       QWidget* parent);

    // The terms box with its choices, TUNAI shown.
    QComboBox* buatTermin(const QStringList& pilihan);
    // The party's caption and code box, which the terms colour, and the totals the cash boxes show.
    void kenalkan(QLabel* ketPihak, QLineEdit* kodePihak, QLabel* grandTotal, QLabel* kembali);
    // The terms and the due date follow the date, the terms box and the days.
    void hubungkanTermin();
    void TxtTunaiKredit_Change();
    void TxtHari_Change();
    bool kunciJendelaLain(QKeyEvent* e) override;

    // The save's shared checks, each refusing with its message: the list is not empty; a credit has its
    // party, a cash payment covers the total; the typed cash, days and invoice percent are numbers.
    bool daftarTerisi();
    bool periksaTunaiKredit(bool pihakAda, const QString& pesanPihak);
    bool angkaTerminSah();
    bool tunai() const;
    // The head of the posting that both documents carry under the same names.
    struct Kepala {
        QDate tanggal;
        QString tunaiKredit;
        QString nHari;
        double diskonPersen = 0;
        double grandTotal = 0;
        double tunai = 0; // 0 for a credit
    };
    Kepala kepala() const;
    template <class D> void isiKepala(D& d) const
    {
        const Kepala k = kepala();
        d.Tanggal = k.tanggal;
        d.TunaiKredit = k.tunaiKredit;
        d.nHari = k.nHari;
        d.DiskonFakturPersen = k.diskonPersen;
        d.GrandTotal = k.grandTotal;
        d.Tunai = k.tunai;
        d.Operator = NamaUserAktif;
    }

    // Scanner safety of TxtKode's Change: the line fills on its own only for a whole code that no
    // longer code begins with; otherwise it waits for Enter.
    // The item rows of TxtKode's code (a row a Baris reads from), when it is a whole code.
    std::optional<db::Rows> barangKodeLengkap() const;

    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    void aturTataTinggi();

    QString jenis_;
    JatuhTempo jatuhTempo_;
    bool bawahIkutTinggi_;
    QLabel* ketPihak_ = nullptr;
    QLineEdit* kodePihak_ = nullptr;
    QLabel* grandTotal_ = nullptr;
    QLabel* kembali_ = nullptr;
    bool menataTinggi_ = false;
    std::optional<QMargins> dipusatkan_; // the frame it was centred across the screen with
};

} // namespace wp
