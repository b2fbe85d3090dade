// What the entry windows' pickers share: a small fixed window over its owner (the entry window that
// opened it, named in the registry) with a list, a search box, "Pilih" and "Keluar", their keys, and
// the unload that enables the owner again. The list is a view over its rows as a read streams them in
// off the window's thread: a catalogue of 100,000 items shows its first rows at once and costs no
// widget item per row.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/ui/JendelaDaftar.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QLineEdit;
class QPushButton;
class QTimer;

namespace wp {

namespace db {
class BacaLatar;
}
class DaftarLaporan;

class PemilihJual : public QWidget {
    Q_OBJECT
public:
    // A row's cells after its position, from the row alone.
    using BuatSel = std::function<QStringList(const db::Baris&)>;

    ~PemilihJual() override;

    Q_INVOKABLE virtual void IsiLV1() = 0;
    Q_INVOKABLE virtual void LakukanPencarian() = 0;

    // The pick (the button, Enter and a double-click in the list) and the close without a pick.
    void CmdPilih_Click();
    void CmdKeluar_Click();

    // Whether the list's rows still stream in; tungguDaftar waits for the last and shows them (for
    // a test or a measurement that needs the whole list).
    bool sedangMembaca() const;
    Q_INVOKABLE void tungguDaftar();

    DaftarLaporan* LV1;
    QLineEdit* TxtCari;
    QPushButton* CmdPilih;
    QPushButton* CmdKeluar;

protected:
    // pemilik: the registry name of the owner window; fokusSaatTutup: the objectName of the owner's
    // control that the unload gives the focus (empty: none).
    PemilihJual(const QString& nama, int lebarTwip, int tinggiTwip, const QString& pemilik,
                const QString& fokusSaatTutup, QWidget* parent);

    // The wide item and invoice pickers' layout (11940 x 5055 twips): the list over the search hint,
    // the search box, "Pilih" and "Keluar".
    void tataLebar();
    // Load: the palette's input colour, the connection (a failure skipped), the full list. The
    // subclass constructor calls it last, once its columns stand.
    void muat();
    // Columns with their widths in twips, every header left-aligned; a width of 0 hides the column.
    void aturKolom(const QList<QPair<QString, int>>& kolom);
    // Fills the list with the rows of `pilih` (the columns sel reads) from tabel in the database's
    // own order: every row, or with `cari` the rows whose kolomCari, joined, contain it. The list
    // empties at once and the rows stream in off the window's thread, the first selected as it comes;
    // a row's text is its position, its cells are made by sel when the row is shown. A read that
    // fails leaves the list empty and says so once, "Database tidak bisa diakses: " + the reason,
    // until a read works again.
    void isiTabel(const QString& tabel, const QString& pilih, BuatSel sel, const QStringList& kolomCari = {},
                  const QString* cari = nullptr);
    // The item pickers' fill: the columns kolom of every item of MASTERBARANG, or with cari the items
    // whose Kode, Nama and Kategori, joined, contain the search box's text as typed.
    void isiBarang(const QString& kolom, BuatSel sel, bool cari);
    // The "Kode" cell of the selected row; false when no row is selected.
    bool kodeTerpilih(QString& kode) const;

    // Enter in the list picks (the default) or does nothing.
    void aturEnterMemilih(bool memilih) { enterMemilih_ = memilih; }

    virtual void pilih() = 0;
    // The window that opened the picker, when it is loaded.
    QWidget* pemilik() const;
    template <class T>
    T* pemilik() const { return qobject_cast<T*>(pemilik()); }
    // What the unload does after it enabled the owner again (nullptr when the owner is gone); aktifkan
    // is false when the picker goes without closing (the program unloading everything). By default it
    // activates the owner and gives the focus to the control named at construction.
    virtual void kembaliKePemilik(QWidget* pemilik, bool aktifkan);
    // Unloads the picker through the registry.
    void tutup();

    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

signals:
    // A fill's rows went on screen: its first while the rest still streams in (lengkap false), or its
    // whole result, an empty one included (true).
    void daftarTampil(bool lengkap);

private:
    void kembalikanPemilik(bool aktifkan);
    // The pick asked for: while the read has no row yet, it waits for the first (or the read's end).
    void mintaPilih();
    // The rows the read holds by now join the list; at its end a failure is said.
    void terimaBaris();

    QString pemilik_;
    QString fokus_;
    bool pemilikKembali_ = false;
    bool enterMemilih_ = true;
    ui::LaporanMuat laporanMuat_;
    std::shared_ptr<db::BacaLatar> baca_;
    QTimer* pantau_;
    bool pilihTertunda_ = false;
    bool adaBaris_ = false; // the fill's first rows are on screen
};

}  // namespace wp
