// The import wizard of the back office: template, workbook, sheet, preview, import, in five numbered
// steps on one full-size window. The four imports are this window with their own layout.
#pragma once

#include "backoffice/TataImpor.h"
#include "platform/workbook/Workbook.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;

namespace wp {

class JendelaImpor : public QWidget {
    Q_OBJECT
public:
    JendelaImpor(const QString& nama, const TataImpor& tata, QWidget* parent = nullptr);
    ~JendelaImpor() override;

    // Writes the template workbook and opens it.
    void TEMPLATE();
    // The preview's columns: "NO" (hidden), then the layout's headers.
    void Header();
    // Fills the preview from the chosen sheet of this window's workbook.
    void ShowExcelFields();
    // Reads the workbook in the reading process on a reading thread, with a progress window whose
    // Batal stops it (GalatWorkbook with no reason); every failure is the reader's GalatWorkbook.
    workbook::Workbook bacaFile(const QString& path);
    // Asks, then appends the preview rows in one transaction.
    void IMPORT();

    void CmdCari_Click();
    void cmdNext_Click();
    void CmdKeluar_Click();

    const TataImpor& tata() const { return tata_; }

    QLabel* TxtJudul;
    QPushButton* CmdTemplate;
    QFrame* Frame1;
    QLineEdit* txtExcelFile;
    QPushButton* CmdCari;
    QPushButton* cmdNext;
    QComboBox* cmbSheets;
    QTreeView* LV1;  // the preview, listed through modelPratinjau()
    ModelPratinjau* modelPratinjau() const { return model_; }
    QPushButton* CmdProses;
    QPushButton* CmdKeluar;
    QLabel* Txt4;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    const TataImpor& tata_;
    workbook::Workbook workbook_; // this window's own workbook: no sheet of another file is read
    ModelPratinjau* model_;
};

class FfImport1 : public JendelaImpor {
    Q_OBJECT
public:
    explicit FfImport1(QWidget* parent = nullptr);
};

class FfImportSuplier : public JendelaImpor {
    Q_OBJECT
public:
    explicit FfImportSuplier(QWidget* parent = nullptr);
};

class FfImportPelanggan : public JendelaImpor {
    Q_OBJECT
public:
    explicit FfImportPelanggan(QWidget* parent = nullptr);
};

class FfImportDokter : public JendelaImpor {
    Q_OBJECT
public:
    explicit FfImportDokter(QWidget* parent = nullptr);
};

} // namespace wp
