// The ribbon of the main window and of the palette windows: tabs, categories (button groups) and
// buttons with ids and icons, in one of three themes that also give the background picture and
// colour full-size windows take over.
//
// Visible is the widget's own. A ribbon without tabs is a plain themed bar that may hold its owner's
// widgets (the main window's alternative button bar).
//
// Contract for tests and outside drivers: every button's objectName is its id, every tab header's
// objectName is "tab:" + the tab's id, every category launcher's "dlg:" + the category's id.
#pragma once

#include <QColor>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>

class QButtonGroup;
class QHBoxLayout;
class QSpacerItem;
class QStackedWidget;
class QToolButton;

namespace wp::ui {

class Ribbon : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Theme READ Theme WRITE setTheme)

public:
    explicit Ribbon(QWidget* parent = nullptr);

    // 0 (graphite), 1 (blue) or 2 (silver); any other value is taken as 0. Reading gives the number
    // that was accepted.
    void setTheme(qint16 tema);
    qint16 Theme() const { return tema_; }

    // The current theme's background picture: a soft band at the top that fades into BackColor, meant
    // to be drawn at its natural size at a window's top-left corner. A new copy on every read.
    QPixmap LoadBackground() const;
    QColor BackColor() const;
    static QPixmap latarTema(qint16 tema);
    static QColor warnaTema(qint16 tema);

    // Icons are addressed from 1; a position outside the list gives a button without icon.
    void setImageList(const QList<QIcon>& daftar);
    // True centres each tab's categories; false (the main window's choice) keeps them at the left.
    void setButtonCenter(bool tengah);

    // Each returns false and adds nothing for a duplicate id or an unknown tab or category.
    bool AddTab(const QString& id, const QString& caption);
    bool AddCat(const QString& id, const QString& tab, const QString& caption, bool dialogButton);
    bool AddButton(const QString& id, const QString& category, const QString& caption, qint16 icon);
    // Lays the ribbon out anew with the current theme and centring.
    void Refresh();

    // What was added (tests and drivers).
    QStringList daftarTab() const;
    QString captionTab(const QString& tabId) const;
    QStringList kategoriDiTab(const QString& tabId) const;
    QStringList tombolDiTab(const QString& tabId) const;  // button ids in order, over its categories
    QString captionTombol(const QString& id) const;
    QToolButton* tombol(const QString& id) const;
    QString tabAktif() const;
    void pilihTab(const QString& tabId);

signals:
    void ButtonClick(const QString& id, const QString& caption);
    // The launcher of a category added with dialogButton true.
    void DialogClick(const QString& categoryId);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    struct Kategori {
        QString id;
        QString tab;
        QWidget* panel = nullptr;
        QHBoxLayout* baris = nullptr;
        QStringList tombol;
    };
    struct Tab {
        QString id;
        QString caption;
        QToolButton* kepala = nullptr;
        QWidget* halaman = nullptr;
        QSpacerItem* kiri = nullptr;  // expands when the categories are centred
        QHBoxLayout* isi = nullptr;
        QStringList kategori;
    };

    Tab* cariTab(const QString& id);
    const Tab* cariTab(const QString& id) const;
    Kategori* cariKategori(const QString& id);
    void terapkanGaya();
    void aturTengah();

    qint16 tema_ = 1;
    bool tengah_ = true;
    QList<QIcon> ikon_;
    QList<Tab> tab_;
    QList<Kategori> kategori_;
    QHash<QString, QToolButton*> tombol_;
    QWidget* barisTab_ = nullptr;
    QHBoxLayout* tataTab_ = nullptr;
    QButtonGroup* grupTab_ = nullptr;
    QStackedWidget* halaman_ = nullptr;
};

}  // namespace wp::ui
