// The shape the document registers share (sales, purchases and the later ones): a title, a date range
// with its two mirrored text fields, filter combos whose "SEMUA" (any case, blanks around) adds no
// condition, the total of one list column, a numbered list, the "Cari..." search box, a row of
// buttons at the bottom left and "Keluar" at the bottom right, the resize rule, and the reopening
// of the selected document in its entry window over a backdrop. A register gives its table, columns,
// filters and buttons as data (BentukTabel) and its own steps (LIHAT, rights) as overrides.
#pragma once

#include "platform/db/BacaanJendela.h"
#include "platform/db/Koneksi.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/DaftarLaporan.h"
#include "documents/KondisiFilter.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QWidget>

#include <exception>
#include <functional>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace wp {

// One list column after "No": its heading, width in twips and the stored column it shows (a date
// column in the regional short date form).
struct KolomTabel {
    QString judul;
    int lebar = 0;
    QString kolom;
    bool tanggal = false;
};

// One filter combo: its caption label, the combo's place (twips), its list and start text, and the
// condition its text adds to the query (nothing for "SEMUA").
struct FilterTabel {
    QString namaLabel;
    QString teksLabel;
    QString namaKotak;
    int kiri = 0;
    int lebar = 0;
    QStringList isi;
    QString awal;
    std::function<void(const QString& teks, QString& sql, QVariantList& param)> kondisi;
};

// A button of the bottom row: name, caption, left and width in twips.
struct TombolTabel {
    QString nama;
    QString teks;
    int kiri = 0;
    int lebar = 0;
};

struct BentukTabel {
    QString nama;  // registry name and objectName
    QString judul; // window title and TxtJudul
    QString tabel; // the header table listed
    QList<KolomTabel> kolom;
    QStringList kolomCari;  // joined for the search
    int kolomTotal = 0;     // the list column summed into TxtTotalGrandTotal
    QList<int> kolomJumlah; // further list columns summed in the same read (jumlah())
    int kiriTotal = 8280;   // left of "TOTAL GRANDTOTAL" and its label
    QList<FilterTabel> filter;
    QList<TombolTabel> tombol;
};


// One cell of a stored document's line written into an entry window's list: the list column, the
// stored column, and whether it is written as plain number text (else trimmed text).
struct SelTersimpan {
    int kolom;
    QString sumber;
    bool angka;
};
// The entry window's lines from stored rows: its list emptied, then one row per stored line, its own
// text the position, a NULL leaving its cell empty.
void IsiBarisTersimpan(QTreeWidget* lv, const db::Rows& rows, const QList<SelTersimpan>& sel);

class TabelTransaksi : public QWidget {
    Q_OBJECT
public:
    ~TabelTransaksi() override;

    Q_INVOKABLE virtual void IsiLV1();
    Q_INVOKABLE virtual void LakukanPencarian();
    Q_INVOKABLE virtual void LIHAT() = 0;
    Q_INVOKABLE void Header();

    // Activate: the register's own steps, the list by the filters, "Cari..." in the search box.
    virtual void Form_Activate();
    void CmdLihat_Click(); // LIHAT when the list has rows
    void CmdKeluar_Click();
    void Timer1_Timer();

    // A column of the selected row; false when no row is selected.
    bool selTerpilih(int kolom, QString& teks) const;
    bool adaBaris() const;
    // The sum of a list column (kolomTotal or one of kolomJumlah) over the listed rows, as the cells'
    // texts give it; 0 for another column.
    double jumlah(int kolom) const;
    // Whether a fill is reading now (off the window's thread; the window answers meanwhile).
    bool sedangMembaca() const;
    // Answers the window's events until the fill that reads now is listed (a test, a measurement).
    void tungguDaftar();

signals:
    // A fill ended (its rows listed, or its failure said).
    void terisi();

public:
    // The resize rule, from the window's height and width in twips.
    void aturTata(int tinggiTwip, int lebarTwip);

    QLabel* TxtJudul;
    QFrame* Frame1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* TxtTgl1;
    QLineEdit* TxtTgl2;
    QDateEdit* TxtTanggal1;
    QDateEdit* TxtTanggal2;
    QTimer* Timer1;
    QLabel* Label4;
    QLabel* TxtTotalGrandTotal;
    DaftarLaporan* LV1;
    QLineEdit* TxtCari;
    QPushButton* CmdKeluar;

protected:
    explicit TabelTransaksi(BentukTabel bentuk, QWidget* parent = nullptr);

    // Load: the colours, the connection, Header, both dates today; the subclass constructor calls it
    // last, once its own controls stand.
    void muat();
    // Steps of the subclass at each activation, before the list is filled (rights, operator list).
    virtual void saatAktifkan() {}
    // The double-click in the list (default: as CmdLihat).
    virtual void saatDobelKlik();
    // The selection moved (click or key in the list).
    virtual void saatPilihBerubah() {}
    // After every fill, whether it worked or failed (jumlah() then holds its sums).
    virtual void saatTerisi() {}

    QComboBox* filter(int i) const { return filter_.at(i); }
    QLabel* labelFilter(int i) const { return labelFilter_.at(i); }
    QPushButton* tombol(int i) const { return tombol_.at(i); }
    const BentukTabel& bentuk() const { return bentuk_; }

    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    enum class Permintaan { Filter, Cari };
    // The list by the filters or by the search text, read off the window's thread as the controls
    // hold it now: rows kept compact, their cells made when shown, the sums taken in the same pass.
    // Asked again while reading, the read before is let go.
    void muatUlang(Permintaan p);
    // A filter or date changed.
    void ubahFilter();
    void selesaiIsi();
    void gagalIsi(const std::exception& e);

    BentukTabel bentuk_;
    db::BacaanJendela* bacaan_; // the fill reading now
    ui::LaporanMuat laporanMuat_;
    QList<int> kolomJumlah_; // kolomTotal, then bentuk_.kolomJumlah
    QList<double> jumlah_;
    QList<QComboBox*> filter_;
    QList<QLabel*> labelFilter_;
    QList<QPushButton*> tombol_;
};

} // namespace wp
