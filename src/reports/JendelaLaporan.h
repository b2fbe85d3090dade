// The report frame: the full-size report window that the sales, purchase, payables, receivables and
// instalment-history reports (and the later report windows) are, each given as data (BentukLaporan,
// TataCetakLaporan): title, the date range "MULAI TANGGAL" to "S/D TANGGAL" with its mirrored
// texts, the filter combos, the totals, the numbered list, the print and export buttons and "Keluar".
// Any change of a date or a filter and every activation reloads the list (unless the report says
// otherwise); the prints print the list as shown.
#pragma once

#include "platform/ui/DaftarLaporan.h"
#include "platform/db/BacaanJendela.h"
#include "reports/CetakLaporan.h"
#include "reports/Laporan.h"
#include "reports/PesanGagalBaca.h"

#include <QList>
#include <QWidget>

#include <functional>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace wp {

class JendelaLaporan : public QWidget {
    Q_OBJECT
public:
    JendelaLaporan(BentukLaporan bentuk, TataCetakLaporan cetakan, QWidget* parent = nullptr);
    ~JendelaLaporan() override;

    // ---- operations, in the frame's order; invokable by name (the report menu) --------------------
    Q_INVOKABLE virtual void IsiLV1();
    Q_INVOKABLE void CetakLAPORAN();
    Q_INVOKABLE void TampilkanUserName();
    Q_INVOKABLE virtual void Header();
    // The other filter fillers: each refills the filters that name it (FilterLaporan::pengisi).
    Q_INVOKABLE void TampilkanKodeBarang() { isiFilter(QStringLiteral("TampilkanKodeBarang")); }
    Q_INVOKABLE void TampilkanSuplier() { isiFilter(QStringLiteral("TampilkanSuplier")); }
    Q_INVOKABLE void TampilkanKATEGORI() { isiFilter(QStringLiteral("TampilkanKATEGORI")); }
    Q_INVOKABLE void IsiKategori() { isiFilter(QStringLiteral("IsiKategori")); }
    Q_INVOKABLE void TampilkanPelanggan() { isiFilter(QStringLiteral("TampilkanPelanggan")); }

    void Form_Activate();
    void Timer1_Timer(); // the date mirror
    void CmdKeluar_Click();
    // The resize rule, from the window's height and width in twips.
    void aturTata(int tinggiTwip, int lebarTwip);

    // What the print takes from the window at this moment.
    IsiCetakLaporan isiCetakan() const;

    QLabel* TxtHeader;
    QFrame* Frame1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* TxtTgl1;
    QLineEdit* TxtTgl2;
    QDateEdit* TxtTanggal1;
    QDateEdit* TxtTanggal2;
    QTimer* Timer1;
    DaftarLaporan* LV1;
    QPushButton* CmdCetak; // the button named CmdCetak (nullptr in a report without one)
    QPushButton* CmdKeluar;

    // Whether a reload is reading now (off the window's thread; the window answers meanwhile).
    bool sedangMembaca() const;
    // Answers the window's events until the reload that reads now is shown (a test, a measurement).
    void tungguDaftar();

signals:
    // A reload's list and totals went on screen: its first rows while the rest still streams in
    // (lengkap false), or its whole result (true).
    void daftarTampil(bool lengkap);

public:
    QComboBox* filter(int i) const { return filter_.at(i); }
    QLabel* labelFilter(int i) const { return labelFilter_.at(i); }
    QLabel* labelTotal(int i) const { return total_.at(i); }
    QPushButton* tombol(const QString& nama) const;
    const BentukLaporan& bentuk() const { return bentuk_; }

protected:
    // Load, once the subclass's own controls stand: Header, colours, the connection, the dates,
    // TampilkanUserName; the subclass constructor calls it last.
    void muat();
    // The texts of the filter combos, in order.
    QStringList teksFilter() const;
    // Shows a reload's result; a failed one leaves the list and the totals empty.
    void tampilkan(const HasilLaporan& h);
    // Shows the rows a streamed reload read so far with the engine's totals (BacaLaporanMalas's
    // sementara): the first call fills the list, later ones add the rows that came since.
    void tampilkanSementara(const HasilLaporan& h);
    // Fills every filter whose filler is the named operation.
    void isiFilter(const QString& pengisi);
    // Prints the list on a layout of the window's other buttons; a failed print says so.
    void cetakDengan(const TataCetakLaporan& tata);
    // A failing read of the window's own (a label's lookup) said through the frame's once-only message.
    PesanGagalBaca& pesanGagal() { return gagal_; }
    bool eventFilter(QObject* o, QEvent* e) override;

    void resizeEvent(QResizeEvent* e) override;

    // For a window whose reload is its own (an IsiLV1 override): the load's own changes reload nothing.
    bool sedangMuat() const { return memuat_; }
    // Shows what baca reads from the shared connection as the frame's reload does; a failing read is
    // said once and leaves list and totals empty, the title still following the filters. True when
    // shown. A reload reading meanwhile is let go.
    bool muatUlangDengan(const std::function<HasilLaporan(db::Koneksi&)>& baca);
    // The same for a streamed read (BacaLaporanMalas), read off the window's thread on a connection of
    // its own: the change that asks for it returns to the window's events at once, and a reload asked
    // for meanwhile lets this one go. baca holds what it uses by value (the dates and filters as they
    // were asked for): it runs on the reading thread. It calls sela between rows (where a read let go
    // stops) and hands sementara the rows so far with the engine's totals, which the window shows as
    // they come. setelah runs on the window's thread once the read is shown (with its result) or has
    // failed (nullptr).
    using Sementara = std::function<void(const HasilLaporan&)>;
    using BacaAlirLaporan =
        std::function<HasilLaporan(db::Koneksi&, const std::function<void()>& sela, const Sementara& sementara)>;
    void muatUlangAlir(BacaAlirLaporan baca, std::function<void(const HasilLaporan*)> setelah = {});

private:
    BentukLaporan bentuk_;
    TataCetakLaporan cetakan_;
    QList<QComboBox*> filter_;
    QList<QLabel*> labelFilter_;
    QList<QLabel*> total_;
    QList<QPushButton*> tombol_;
    bool memuat_ = false;
    db::BacaanJendela* bacaan_; // the reload reading now
    PesanGagalBaca gagal_;      // a failing read is said once and leaves list and totals empty
};

} // namespace wp
