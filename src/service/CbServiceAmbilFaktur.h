// The open-order picker of the pick-up window: the orders not yet picked up (all of them, or the
// shown customer's), newest first, or every order matching a search; the chosen number goes into
// the pick-up window's TxtFaktur, whose change loads the order.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/ui/JendelaDaftar.h"

#include <QWidget>

#include <functional>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace wp {

class CbServiceAmbil;

class CbServiceAmbilFaktur : public QWidget {
    Q_OBJECT
public:
    explicit CbServiceAmbilFaktur(QWidget* parent = nullptr);
    ~CbServiceAmbilFaktur() override;

    Q_INVOKABLE void Header();
    Q_INVOKABLE void IsiLV1();
    Q_INVOKABLE void LakukanPencarian();

    void CmdPilih_Click();
    void CmdClose_Click();

    QTreeWidget* LV1;
    QLineEdit* TxtCari;
    QPushButton* CmdClose;
    QPushButton* CmdPilih;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Unload();
    static CbServiceAmbil* ambil();

    void isi(const std::function<db::Rows(db::Koneksi&)>& baca);

    bool dibongkar_ = false;
    ui::LaporanMuat laporanMuat_;
};

} // namespace wp
