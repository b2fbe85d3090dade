// What the three full-size service windows share: the title, the tab buttons "DAFTAR", "TERIMA" and
// "AMBIL" that bring up the register, the intake and the pick-up window (the current one standing
// out as a raised tab), "Keluar", the background and the resize rule.
#pragma once

#include <QWidget>

#include <initializer_list>

class QLabel;
class QPushButton;

namespace wp {

enum class TabService { Daftar, Terima, Ambil };

class JendelaService : public QWidget {
    Q_OBJECT
public:
    // Brings a service window up: loaded when it is not (maximised in the main window), then made
    // the active window; the window left stays loaded with its input.
    void CmdDaftar_Click();
    void CmdTerima_Click();
    void CmdAmbil_Click();
    // Gives the focus to FrmMuka and unloads this window; the other service windows stay open.
    virtual void CmdKeluar_Click();

    QLabel* Label7;
    QPushButton* CmdDaftar;
    QPushButton* CmdTerima;
    QPushButton* CmdAmbil;
    QPushButton* CmdKeluar;

protected:
    JendelaService(const QString& nama, const QString& judul, TabService tab, QWidget* parent);

    // The load's background: the palette's Input colour, then the ribbon's picture and colour; the
    // given frames keep the window's colour.
    void aturLatarMuat(std::initializer_list<QWidget*> bingkai = {});
    // The resize rule from the window's height and width in twips; the base places "Keluar".
    virtual void aturTata(int tinggiTwip, int lebarTwip);

    void resizeEvent(QResizeEvent* e) override;

private:
    void pindah(TabService tab);

    TabService tab_;
};

// The registry names of the three windows.
QString namaJendelaService(TabService tab);

} // namespace wp
