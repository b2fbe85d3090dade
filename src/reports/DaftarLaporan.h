// The list of a report window: a view over the report's cells held as one table of texts. A year's
// movements or sale lines are hundreds of thousands of rows; the view draws only the rows in sight,
// so a reload costs the query and the cells, not one widget item per row.
#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTreeView>

namespace wp {

class ModelLaporan : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& induk = {}) const override;
    int columnCount(const QModelIndex& induk = {}) const override;
    QVariant data(const QModelIndex& i, int peran = Qt::DisplayRole) const override;
    QVariant headerData(int bagian, Qt::Orientation arah, int peran = Qt::DisplayRole) const override;

    void aturJudul(QStringList judul);
    void isi(QList<QStringList> baris);
    const QList<QStringList>& baris() const { return baris_; }
    const QStringList& judul() const { return judul_; }

private:
    QStringList judul_;
    QList<QStringList> baris_;
};

class DaftarLaporan : public QTreeView {
    Q_OBJECT
public:
    explicit DaftarLaporan(QWidget* induk, const QString& nama = QStringLiteral("LV1"));

    // The headings with their widths in twips; a width of 0 hides the column.
    void aturKolom(const QList<QPair<QString, int>>& kolom);
    // Replaces every row at once.
    void isi(QList<QStringList> baris);
    void kosongkan() { isi({}); }

    int topLevelItemCount() const { return int(model_->baris().size()); }
    int columnCount() const { return int(model_->judul().size()); }
    // The text of a cell; empty outside the list or past the row's cells.
    QString teks(int baris, int kolom) const;
    QString judulKolom(int kolom) const { return model_->judul().value(kolom); }
    const QList<QStringList>& semuaBaris() const { return model_->baris(); }

private:
    ModelLaporan* model_;
};

} // namespace wp
