// What the item and customer pickers share: a small fixed window over the window that opened it (its
// owner: the cashier unless told otherwise) with a list, a search box, "Pilih" and "Keluar", their
// keys, and the unload that hands the owner back.
#pragma once

#include "platform/db/Koneksi.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace wp {

class CcJual;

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
    // fokusKodeSaatTutup: the unload also puts the focus in the cashier's item code field.
    // pemilik: the registry name of the window that opened the picker.
    PemilihJual(const QString& nama, int lebarTwip, int tinggiTwip, bool fokusKodeSaatTutup, QWidget* parent,
                const QString& pemilik = QStringLiteral("CcJual"));

    // Load: the palette's input colour, the connection (a failure skipped), the full list. The
    // subclass constructor calls it last, once its columns stand.
    void muat();
    // Columns with their widths in twips, every header left-aligned; a width of 0 hides the column.
    void aturKolom(const QList<QPair<QString, int>>& kolom);
    // Clears the list and adds one row per record: the row's text is its position, the cells come
    // from sel; the first row becomes the selected one.
    void isiDari(const db::Rows& rows, const std::function<QStringList(const db::Baris&)>& sel);
    // The "Kode" cell of the selected row; false when no row is selected.
    bool kodeTerpilih(QString& kode) const;

    virtual void pilih() = 0;
    // The cashier, when it is loaded.
    static CcJual* kasir();
    // The window that opened the picker, when it is loaded.
    QWidget* pemilik() const;
    // What the unload does after it enabled the owner again (nullptr when the owner is gone); aktifkan
    // is false when the picker goes without closing (the program unloading everything). The cashier's
    // pickers activate it and, when asked, put the focus in its item code field.
    virtual void kembaliKePemilik(QWidget* pemilik, bool aktifkan);
    // Unloads the picker through the registry.
    void tutup();

    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void kembalikanPemilik(bool aktifkan);

    bool fokusKode_;
    QString pemilik_;
    bool pemilikKembali_ = false;
};

}  // namespace wp
