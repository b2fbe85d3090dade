// The list of a report window, a picker or a list window: a view over the cells held as one table of
// texts. A year's movements or sale lines are hundreds of thousands of rows; the view draws only the
// rows in sight, so a reload costs the query and the cells, not one widget item per row.
#pragma once

#include "platform/ui/SumberBaris.h"

#include <QAbstractTableModel>
#include <QHash>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QTreeView>

#include <memory>

namespace wp {

class ModelLaporan : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;
    ~ModelLaporan() override;

    int rowCount(const QModelIndex& induk = {}) const override;
    int columnCount(const QModelIndex& induk = {}) const override;
    QVariant data(const QModelIndex& i, int peran = Qt::DisplayRole) const override;
    QVariant headerData(int bagian, Qt::Orientation arah, int peran = Qt::DisplayRole) const override;

    void aturJudul(QStringList judul);
    // The alignment of a column's cells (left and centred in height unless set).
    void aturRata(int kolom, Qt::Alignment rata) { rata_.insert(kolom, int(rata)); }
    void isi(QList<QStringList> baris);
    // Rows made as they are shown; the rows of an earlier fill are let go.
    void isi(std::shared_ptr<const SumberBaris> sumber);
    // The source's rows that came since (a source still being read grows): they join the list.
    void tumbuh();
    const std::shared_ptr<const SumberBaris>& sumber() const { return sumber_; }
    int jumlahBaris() const { return sumber_ ? jumlahSumber_ : int(baris_.size()); }
    // Row i's cells (a row made on demand is kept while it is near what was shown last).
    QStringList baris(int i) const;
    // The rows made on demand and kept now: those shown (or read) last, not every row.
    int barisDibuat() const { return int(dibuat_.size()); }
    const QStringList& judul() const { return judul_; }

private:
    QStringList judul_;
    QList<QStringList> baris_;
    std::shared_ptr<const SumberBaris> sumber_;
    int jumlahSumber_ = 0; // the source's rows the view was told of
    mutable QHash<int, QStringList> dibuat_;
    QHash<int, int> rata_;
};

class DaftarLaporan : public QTreeView {
    Q_OBJECT
public:
    explicit DaftarLaporan(QWidget* induk, const QString& nama = QStringLiteral("LV1"));

    // The headings with their widths in twips; a width of 0 hides the column.
    void aturKolom(const QList<QPair<QString, int>>& kolom);
    // The alignment of a column's cells (left and centred in height unless set).
    void aturRata(int kolom, Qt::Alignment rata) { model_->aturRata(kolom, rata); }
    // Replaces every row at once.
    void isi(QList<QStringList> baris);
    // Replaces every row by rows made as they are shown.
    void isi(std::shared_ptr<const SumberBaris> sumber);
    // Adds the rows the source (still being read) got since: the view keeps its place and selection.
    void tumbuh() { model_->tumbuh(); }
    const std::shared_ptr<const SumberBaris>& sumber() const { return model_->sumber(); }
    void kosongkan() { isi(QList<QStringList>()); }

    int topLevelItemCount() const { return model_->jumlahBaris(); }
    int columnCount() const { return int(model_->judul().size()); }
    // The text of a cell; empty outside the list or past the row's cells.
    QString teks(int baris, int kolom) const;
    // Another role of a cell (the row id in column 0, a colour), as the source gives it.
    QVariant data(int baris, int kolom, int peran) const;
    QString judulKolom(int kolom) const { return model_->judul().value(kolom); }
    // The rows whose cells are made and kept now (a source's rows are made when shown).
    int barisDibuat() const { return model_->barisDibuat(); }
    // Every row's cells (a print or an export): rows made on demand are made here, all of them.
    QList<QStringList> semuaBaris() const;

    // The selected row, -1 when none; pilihBaris makes row i the current and selected one.
    int barisTerpilih() const;
    void pilihBaris(int i);
    // The first row whose cell in kolom is exactly teks, -1 when none (every row's cells are made).
    int cariBaris(const QString& teks, int kolom) const;
    // Where row i lies in the viewport (empty when it is not laid out).
    QRect kotakBaris(int i) const;

private:
    ModelLaporan* model_;
};

} // namespace wp
