// The report menu: 29 links in ten panels, each opening one report window through the registry,
// most of them anew with one filter written in and locked; it reads no table and checks no right.
#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QPushButton;

namespace wp {

namespace ui {
class MenuTautan;
}

// What a link does to its target (by registry name; the combo by objectName; the refill by name).
enum class UrutanTautan {
    BaruDenganPreset, // close, show, write the preset, lock unless "SEMUA" or a chart, refill, focus
    BaruTanpaPreset,  // close, then give the focus (loads it with its defaults)
    KeDepan,          // give the focus: load it, or bring the open one forward as it is
};

struct TautanLaporan {
    QString nama; // A1 .. A30 without A12
    QString teks;
    QString target;
    UrutanTautan urutan;
    QString kotak; // the filter combo's objectName
    QString preset;
    bool aktif = true; // the combo's enabled state after the click
    QString isi;       // IsiLV1 or GambarGrafik
};

// The 29 links in the order A1..A11, A13..A30.
const QList<TautanLaporan>& DaftarTautanLaporan();
// Runs a link's sequence; every step is independent, a target that is not registered opens nothing.
void JalankanTautan(const TautanLaporan& t);

class EeLaporan : public QWidget {
    Q_OBJECT
public:
    explicit EeLaporan(QWidget* parent = nullptr);

    Q_INVOKABLE void BiruSemuaTombol();
    void CmdKeluar_Click();
    void aturTata(int tinggiTwip, int lebarTwip);

    QLabel* Label7;
    QList<QFrame*> Frame; // Frame1 .. Frame10
    QPushButton* CmdKeluar;
    ui::MenuTautan* tautan;

protected:
    void resizeEvent(QResizeEvent* e) override;
};

} // namespace wp
