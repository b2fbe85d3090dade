// What the intake and the pick-up window share beyond the service frame: the customer group at the
// top, the order's boxes, the row buttons "1. SIMPAN", "2. CETAK", "3. BARU", the entry enabled and
// disabled as one, the save that keeps the entry when its posting fails, and the receipt's customer.
#pragma once

#include "service/JendelaService.h"
#include "service/StrukService.h"

#include <QList>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace wp {

namespace db {
class Koneksi;
}

class JendelaOrderService : public JendelaService {
    Q_OBJECT
public:
    Q_INVOKABLE virtual void BersihkanIsian();
    Q_INVOKABLE void EnableIsian();
    Q_INVOKABLE void DisableIsian();
    Q_INVOKABLE virtual void TampilkanPelanggan() = 0;
    Q_INVOKABLE virtual void CetakStrukKECIL() = 0;

    virtual void CmdSimpan_Click() = 0;
    // The print's checks (the window's own description text), the receipt, then the focus to BARU.
    void CmdCetak_Click();
    void CmdBaru_Click();
    // The window's customer picker ("<window>Pelanggan").
    void CmdPelanggan_Click();

    QGroupBox* Frame1;
    QLineEdit* TxtPelangganKode;
    QPushButton* CmdPelanggan;
    QLabel* TxtPelangganNama;
    QLabel* TxtPelangganAlamat;
    QLabel* TxtPelangganTelpon;
    QGroupBox* Frame2 = nullptr;
    QLineEdit* TxtFaktur = nullptr;
    QPlainTextEdit* TxtDeskripsi = nullptr;
    QLineEdit* TxtBiaya = nullptr;
    QLineEdit* TxtUangMuka = nullptr;
    QPushButton* CmdSimpan = nullptr;
    QPushButton* CmdCetak = nullptr;
    QPushButton* CmdBaru = nullptr;

protected:
    // The frame with the customer group (on the intake with its quick entry "+").
    JendelaOrderService(const QString& nama, const QString& judul, TabService tab, bool denganInput,
                        const QString& isikanCetak, QWidget* parent);

    // The three row buttons at the given top, wired to the window's steps.
    void buatTombolBaris(int atas);
    // The load's end: the background (the frames keep the window's colour), the empty and enabled
    // entry with the given controls, and the connection.
    void muat(QList<QWidget*> isian, QList<QWidget*> urutanTab);
    // The customer of the typed code into the three labels (emptied when there is none); true when found.
    // A read that fails is said with induk (none at every typed letter) and remembered.
    bool isiPelanggan(QWidget* induk = nullptr);
    // False, once said, when the last customer lookup could not reach the database and a new read still
    // cannot: the save then never takes the customer for one that does not exist.
    bool pelangganTerbaca();
    // The receipt's title and customer as the window shows them.
    StrukService struk(const QString& judul) const;
    // The posting with the entry disabled; when it throws, the entry comes back, the failure is told
    // and the focus returns to SIMPAN, and false. koneksiBaru renews the connection first.
    bool simpan(const std::function<void(db::Koneksi&)>& posting, bool koneksiBaru = false);

    QPushButton* inputPelanggan_ = nullptr;

private:
    void aturIsian(bool aktif);

    QString isikanCetak_;
    QList<QWidget*> isian_;
    bool pelangganTakTerbaca_ = false;
};

} // namespace wp
