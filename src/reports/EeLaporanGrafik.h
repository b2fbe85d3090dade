// The monthly chart window: one figure of one month as 31 bars, its kind, month and year chosen in
// three combos that redraw at every change; the chart can be copied to the clipboard.
#pragma once

#include "reports/GrafikBulanan.h"
#include "reports/PesanGagalBaca.h"

#include <QList>
#include <QWidget>

class QBarSet;
class QChartView;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace wp {

class EeLaporanGrafik : public QWidget {
    Q_OBJECT
public:
    explicit EeLaporanGrafik(QWidget* parent = nullptr);

    Q_INVOKABLE void GambarGrafik();
    Q_INVOKABLE void GrafikOMZET() { gambar(JenisGrafik::Omzet); }
    Q_INVOKABLE void GrafikLABA() { gambar(JenisGrafik::Laba); }
    Q_INVOKABLE void GrafikJUMLAHTRANSAKSIPENJUALAN() { gambar(JenisGrafik::JumlahTransaksi); }
    Q_INVOKABLE void GrafikTOTALPEMBELIAN() { gambar(JenisGrafik::TotalPembelian); }

    void CmdKopi_Click();
    void CmdKeluar_Click();
    void aturTata(int tinggiTwip, int lebarTwip);

    // What the last drawing handed the chart: the 31 labels and values (empty when it could not read).
    QStringList labelTerakhir() const { return label_; }
    QList<double> nilaiTerakhir() const { return nilai_; }
    QString judulGrafik() const;
    QColor warnaBatang() const;

    QWidget* Picture1;
    QLabel* TxtHeader;
    QLabel* LblTunaiKredit;
    QComboBox* TxtJenis;
    QLabel* Label1;
    QComboBox* TxtBulan;
    QComboBox* TxtTahun;
    QPushButton* CmdKopi;
    QChartView* Grafik1;
    QPushButton* CmdKeluar;
    QFrame* Line1;
    QFrame* Line2;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void gambar(JenisGrafik j);

    bool memuat_ = false;
    PesanGagalBaca gagal_;
    QStringList label_;
    QList<double> nilai_;
};

} // namespace wp
