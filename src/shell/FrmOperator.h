// Operator maintenance: the operator panel of the settings window (list and buttons) and the operator
// window in which one operator is entered or changed.
#pragma once

#include "platform/db/Koneksi.h"
#include "platform/ui/UtamaKembali.h"

#include <QCheckBox>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace wp {

// ---- the record ---------------------------------------------------------------------------------

// The 58 flag columns every save writes, spelled as the schema spells them: the 50 that have a tick
// box and the 8 that have none (always "False"). serviceA..serviceC are never written.
const QStringList& KolomHakOperator();
// The column a tick box stores into; empty for the four Sales boxes, which store nowhere.
QString KolomUntukKotak(const QString& namaKotak);

struct DataOperator {
    QString nama;
    QString hashPassword;        // already made by BuatHashPassword
    QSet<QString> hak;           // lower-cased names of the granted columns
};

// Adds a row; throws db::DbError (KunciGanda when the name exists).
void TambahOperator(db::Koneksi& k, const DataOperator& data);
// Rewrites the row of namaLama (renaming it to data.nama); the password only when gantiPassword.
// Returns the number of rows changed (0 when the row is gone). Throws db::DbError.
qint64 UbahOperator(db::Koneksi& k, const QString& namaLama, const DataOperator& data, bool gantiPassword);

// ---- the operator window ------------------------------------------------------------------------

class FrmOperator : public QWidget {
    Q_OBJECT
public:
    explicit FrmOperator(QWidget* parent = nullptr);

    // New mode: empty boxes, nothing ticked.
    void aturModeBaru();
    // Edit mode for the operator named nama as stored: the name shown, its granted rights ticked.
    void aturModeEdit(const QString& nama);
    bool modeEdit() const { return modeEdit_; }
    const QString& namaDiedit() const { return namaDiedit_; }

    QCheckBox* kotak(const QString& nama) const { return kotak_.value(nama); }

public slots:
    void TambahUserBaruFresh();
    void SimpanUserEdit();

    void CmdSimpan_Click();
    void CmdSimpanEdit_Click();
    void CmdKeluar_Click();

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    void Form_Load();
    void bangunKotak();
    DataOperator kumpulkan(const QString& hashPassword) const;
    void selesaiTersimpan();
    // The message of a failed save: a taken name, an unreachable database, or any other failure.
    void pesanGagalSimpan(const std::exception& e);

    QLineEdit* TxtNama;
    QLineEdit* TxtPassword1;
    QLineEdit* TxtPassword2;
    QPushButton* CmdSimpan;
    QPushButton* CmdSimpanEdit;
    QPushButton* CmdKeluar;
    QHash<QString, QCheckBox*> kotak_;

    bool modeEdit_ = false;
    QString namaDiedit_;
    ui::UtamaKembali utama_; // the main window enabled again however the window goes
};

// ---- the operator panel of the settings window --------------------------------------------------

// The contents of the settings window's frame "Pengaturan Data Operator" (Frame2): the list LV1 and
// the buttons CmdBaru, CmdEdit, CmdHapus, placed at the frame's own coordinates. Create it as a child
// of the frame; it covers the frame, paints nothing of its own, and keeps LV1 400 twips narrower than
// itself when resized.
class PanelOperator : public QWidget {
    Q_OBJECT
public:
    explicit PanelOperator(QWidget* frame);

    QTreeWidget* daftar() const { return LV1; }

public slots:
    void TambahUserBaru();
    void EditingUserYangAda();
    void HapusItemTerpilih();
    void IsiLV1();

    void CmdBaru_Click();
    void CmdEdit_Click();
    void CmdHapus_Click();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    QString namaTerpilih(bool* ada) const;

    QTreeWidget* LV1;
    QPushButton* CmdBaru;
    QPushButton* CmdEdit;
    QPushButton* CmdHapus;
};

}  // namespace wp
