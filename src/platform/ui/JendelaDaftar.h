// The base of the full-size list windows (items, suppliers, customers and the later registers): title,
// numbered report list, Tambah / Edit / Hapus, the search box, Keluar, their keys, the resize rule and
// the Load / Activate steps. It runs no query itself; a subclass fills the list and reads the rights.
//
// Usage (see masterdata/AaBarang for a full one):
//
//   class AaSuplier : public ui::JendelaDaftar {
//   public:
//       AaSuplier() : JendelaDaftar("AaSuplier", "SUPLIER") { muat(); }  // muat() last: it runs Load
//       void Header() override { aturKolom({{"NO", 800}, {"Kode", 1800}, ...}); }
//       void IsiLV1() override {            // streamed off the window's thread (masterdata/BacaDaftar),
//           isiDaftarLatar(*KoneksiDatabase, // cells made when shown (LV1 is a DaftarLaporan):
//               [](db::Koneksi& k, auto& sela) { return bacaDaftar(k, sql, {}, &selSuplier, {}, {}, sela); });
//       }                                   // (or, eagerly: mulaiIsi(); tambahBaris({...}); selesaiIsi();)
//       void LakukanPencarian() override;   // the same with the search text (TxtCari->text())
//       void AturKetersediaanTombol() override { auto h = HakOperator::Baca();
//           aturTombolHak(h.boleh("SuplierA"), h.boleh("SuplierB"), h.boleh("SuplierC")); }
//       void CmdTambah_Click() override;    // open the entry form through the registry
//       void CmdRubah_Click() override;     // if (!adaBaris()) return; kodeTerpilih() ...
//       void CmdHapus_Click() override;
//   protected:
//       void BukaKoneksiSaatMuat() override { try { BukaKoneksi(); } catch (...) {} }
//   };
#pragma once

#include "platform/db/BacaanJendela.h"
#include "platform/ui/DaftarLaporan.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace wp::ui {

class KeyPreview;

// The rows of a list window whose cells are made when they are asked for (shown, read by a print or a
// search): a year of rows costs a compact copy of the read, not an item or a text per cell. Column 0
// numbers the rows; baris(r) gives row r's cells from column 1 on.
class SumberDaftar {
public:
    virtual ~SumberDaftar() = default;
    virtual int jumlah() const = 0;
    virtual QStringList baris(int r) const = 0;
    // Another role of a cell (a colour, the row id a window keeps in column 0); invalid when none.
    virtual QVariant data(int r, int kolom, int peran) const;
};

// Replaces the list's rows by the source's (no item per row: the view asks the source for the cells
// it shows) and selects the first, as every fill does; no source empties the list.
void isiMalas(DaftarLaporan* lv, std::shared_ptr<const SumberDaftar> sumber);

// A list's fill whose query failed says so, once: "Database tidak bisa diakses: " + the reason
// [Koneksi Gagal]. The same failure at the next keystroke or activation (the box itself re-activates
// the window) says nothing more; once a fill has worked, a new failure is said again.
class LaporanMuat {
public:
    void gagal(const std::exception& e, QWidget* induk);
    void berhasil() { terlapor_ = false; }

private:
    bool terlapor_ = false;
};

class JendelaDaftar : public QWidget {
    Q_OBJECT
public:
    // nama: the window's registry name and objectName; judul: the caption of Label7.
    JendelaDaftar(const QString& nama, const QString& judul, QWidget* parent = nullptr);

    // The operations the list windows share; the subclass gives each its table's content. Invokable
    // by name, so an entry form reached through the registry can refill its list (IsiLV1).
    Q_INVOKABLE virtual void Header() = 0;
    Q_INVOKABLE virtual void IsiLV1() = 0;
    Q_INVOKABLE virtual void LakukanPencarian() = 0;
    Q_INVOKABLE virtual void AturKetersediaanTombol() = 0;

    virtual void CmdTambah_Click() = 0;
    virtual void CmdRubah_Click() = 0;
    virtual void CmdHapus_Click() = 0;
    // Gives the focus to FrmMuka and unloads this window through the registry.
    virtual void CmdKeluar_Click();

    // Load: Header, the Transaksi colour, the ribbon's picture and colour, BukaKoneksiSaatMuat,
    // AturKetersediaanTombol. Runs once; the subclass constructor calls it as its last statement.
    void muat();
    // Activate: IsiLV1, "Cari..." in the search box, AturKetersediaanTombol. Runs by itself whenever
    // the window really becomes the active one (ui::saatAktif); a window with other steps overrides it.
    virtual void Form_Activate();

    // The resize rule, H and W being the window's outer height and width in twips; a window with more
    // controls on the bottom row moves them in its override after the base's.
    virtual void aturTata(int tinggiTwip, int lebarTwip);

    static QString teksCari() { return QStringLiteral("Cari..."); }

protected:
    // The connection step of Load (BukaKoneksi, its failure skipped); the base has no database.
    virtual void BukaKoneksiSaatMuat() {}

    // Header: the columns with their widths in twips, every header left-aligned.
    void aturKolom(const QList<QPair<QString, int>>& kolom);

    // Filling: clear, add rows (column 1 numbers them 1, 2, 3 ...; isi holds columns 2 onwards),
    // then selesaiIsi hands them to the list in one batch and selects the first row, as every fill must.
    void mulaiIsi();
    void tambahBaris(const QStringList& isi);
    void selesaiIsi();
    // The whole fill: mulaiIsi, isi (the query and its tambahBaris), selesaiIsi. When isi throws, the
    // list is left empty and the failure is said once (LaporanMuat); returns whether the fill worked.
    bool isiDaftar(const std::function<void()>& isi);

    // The lazy fill, read off the window's thread, on a connection of its own to k (db::BacaanJendela): the
    // change that asks for it returns to the window's events at once. baca holds what it uses by value
    // and calls sela between rows (where a read let go stops); the list takes the rows when the read
    // ends, and setelah then runs with whether it worked (a failure leaves the list empty and is said
    // once). A fill asked for meanwhile, either way, lets this one go: it is never shown.
    using BacaDaftarLatar =
        std::function<std::shared_ptr<const SumberDaftar>(db::Koneksi& k, const std::function<void()>& sela)>;
    void isiDaftarLatar(db::Koneksi& k, BacaDaftarLatar baca, std::function<void(bool)> setelah = {});

public:
    // Whether a fill is reading off the window's thread now.
    bool sedangMembaca() const;
    // Answers the window's events until the fill that reads now is listed (a test, a measurement).
    void tungguDaftar();

protected:

    bool adaBaris() const;
    // The selected row, -1 when none.
    int barisTerpilih() const;
    // The code of the selected row (column 2), the key by which Edit and Hapus find the record again.
    QString kodeTerpilih() const;

    // Shows or hides the three buttons by the operator's rights.
    void aturTombolHak(bool tambah, bool rubah, bool hapus);

    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    QLabel* Label7;
    DaftarLaporan* LV1;
    QPushButton* CmdTambah;
    QPushButton* CmdRubah;
    QPushButton* CmdHapus;
    QLineEdit* TxtCari;
    QPushButton* CmdKeluar;
    KeyPreview* keyPreview;  // a subclass may add keys of its own

private:
    bool dimuat_ = false;
    std::unique_ptr<QList<QStringList>> isi_; // the rows of an eager fill not yet handed over
    LaporanMuat laporanMuat_;
    db::BacaanJendela* bacaan_; // the fill reading off the window's thread
};

// A list in report view as every list of the program has it: one selected row at a time, whole rows,
// no tree decoration, no editing, headers that do not sort; named nama (the windows call theirs LV1).
QTreeWidget* buatDaftarLaporan(QWidget* induk, const QString& nama = QStringLiteral("LV1"));

// The columns of a report list: headers left-aligned with their widths in twips; a width of 0 hides
// the column (it still holds its cells).
void aturKolomDaftar(QTreeWidget* lv, const QList<QPair<QString, int>>& kolom);

// A push button in the look of the list windows' buttons.
QPushButton* buatTombolDaftar(QWidget* induk, const QString& nama, const QString& teks,
                              double ukuranFont = 8.25);

}  // namespace wp::ui
