// What the entry windows' pickers share: a small fixed window over its owner (the entry window that
// opened it, named in the registry) with a list, a search box, "Pilih" and "Keluar", their keys, and
// the unload that enables the owner again.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/ui/JendelaDaftar.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace wp {

class PemilihJual : public QWidget {
    Q_OBJECT
public:
    ~PemilihJual() override;

    Q_INVOKABLE virtual void IsiLV1() = 0;
    Q_INVOKABLE virtual void LakukanPencarian() = 0;

    // The pick (the button, Enter and a double-click in the list) and the close without a pick.
    void CmdPilih_Click();
    void CmdKeluar_Click();

    QTreeWidget* LV1;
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
    // Clears the list and adds one row per record: the row's text is its position, the cells come
    // from sel; the first row becomes the selected one.
    void isiDari(const db::Rows& rows, const std::function<QStringList(const db::Baris&)>& sel);
    // Every row of the table, or with `cari` the search over kolomCari; a table that cannot be read
    // gives no rows (the list stays empty) and says so once, "Database tidak bisa diakses: " + the
    // reason, until a read works again.
    db::Rows bacaTabel(const QString& tabel, const QStringList& kolomCari = {},
                       const QString* cari = nullptr);
    // The same for a picker's own read on the connection.
    db::Rows bacaDengan(const std::function<db::Rows(db::Koneksi&)>& baca);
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

private:
    void kembalikanPemilik(bool aktifkan);

    QString pemilik_;
    QString fokus_;
    bool pemilikKembali_ = false;
    bool enterMemilih_ = true;
    ui::LaporanMuat laporanMuat_;
};

}  // namespace wp
