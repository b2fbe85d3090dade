// The report list as a view over its cells.
#include "platform/ui/DaftarLaporan.h"

#include "platform/ui/AksesDaftar.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Twips.h"

#include <QHeaderView>

namespace wp {

int ModelLaporan::rowCount(const QModelIndex& induk) const
{
    // A valid parent is a cell, and cells have no children: the tree view shows a flat table.
    return induk.isValid() ? 0 : jumlahBaris();
}

// The caller keeps i within 0 and jumlahBaris() - 1; nothing is checked here. The row is returned
// by value, so it outlives the clearing of the kept rows: with 2048 kept, asking for one more
// empties them all and leaves just that one.
QStringList ModelLaporan::baris(int i) const
{
    if (!sumber_)
        return baris_.at(i);
    if (const auto ada = dibuat_.constFind(i); ada != dibuat_.cend())
        return *ada;
    // A few screens of made rows are kept; scrolling on makes the next ones.
    if (dibuat_.size() >= 2048)
        dibuat_.clear();
    return *dibuat_.insert(i, sumber_->baris(i));
}

int ModelLaporan::columnCount(const QModelIndex& induk) const
{
    return induk.isValid() ? 0 : int(judul_.size());
}

QVariant ModelLaporan::data(const QModelIndex& i, int peran) const
{
    if (peran == Qt::TextAlignmentRole && i.isValid()) {
        const auto rata = rata_.constFind(i.column());
        // An empty value leaves the alignment to the view's default.
        return rata == rata_.cend() ? QVariant() : QVariant(*rata);
    }
    if (!i.isValid())
        return {};
    // value() gives an empty text when a row has fewer cells than there are headings.
    if (peran == Qt::DisplayRole || peran == Qt::EditRole)
        return baris(i.row()).value(i.column());
    // Other roles come from a source only; rows given as plain texts have none.
    return sumber_ ? sumber_->data(i.row(), i.column(), peran) : QVariant();
}

QVariant ModelLaporan::headerData(int bagian, Qt::Orientation arah, int peran) const
{
    if (arah != Qt::Horizontal)
        return {};
    if (peran == Qt::DisplayRole)
        return judul_.value(bagian);
    if (peran == Qt::TextAlignmentRole)
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    return {};
}

void ModelLaporan::aturJudul(QStringList judul)
{
    // The number of headings is the number of columns, so new headings need a full reset.
    beginResetModel();
    judul_ = std::move(judul);
    endResetModel();
}

ModelLaporan::~ModelLaporan()
{
    // A big list let go with its window: its rows go back to the system once the windows left are
    // drawn, as when a big list is refilled.
    sys::kembalikanMemoriSesudahDaftar(rowCount());
}

void ModelLaporan::isi(QList<QStringList> baris)
{
    // Counted before the old rows go, since the memory call is about the list let go, not the new
    // one.
    const int lama = rowCount();
    beginResetModel();
    baris_ = std::move(baris);
    // jumlahBaris() and baris() go by whether there is a source, so it must go within the same
    // reset, or the new rows would stay unseen.
    sumber_.reset();
    jumlahSumber_ = 0;
    dibuat_.clear();
    endResetModel();
    // A big list let go: its reading threads' blocks go back to the system.
    sys::kembalikanMemoriSesudahDaftar(lama);
}

void ModelLaporan::isi(std::shared_ptr<const SumberBaris> sumber)
{
    const int lama = rowCount();
    beginResetModel();
    baris_.clear();
    sumber_ = std::move(sumber);
    // The source may grow at any time, but the view must see a row count that changes only with a
    // signal. The count is therefore fixed here and moved on by tumbuh(). A null source gives an
    // empty list.
    jumlahSumber_ = sumber_ ? sumber_->jumlah() : 0;
    dibuat_.clear();
    endResetModel();
    sys::kembalikanMemoriSesudahDaftar(lama);
}

void ModelLaporan::tumbuh()
{
    // Read once, so that the rows announced and the count stored agree even if the source grows
    // meanwhile. With 500 rows known and 750 in the source, rows 500 to 749 are inserted; the
    // count changes only between the begin and end calls.
    const int n = sumber_ ? sumber_->jumlah() : 0;
    if (n <= jumlahSumber_)
        return;
    beginInsertRows(QModelIndex(), jumlahSumber_, n - 1);
    jumlahSumber_ = n;
    endInsertRows();
}

DaftarLaporan::DaftarLaporan(QWidget* induk, const QString& nama) : QTreeView(induk), model_(new ModelLaporan(this))
{
    pasangAksesDaftar();
    setObjectName(nama);
    setModel(model_);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    // Every row one line high: the view then places rows without measuring them.
    setUniformRowHeights(true);
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsClickable(false);
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(QHeaderView::Interactive);
}

void DaftarLaporan::aturKolom(const QList<QPair<QString, int>>& kolom)
{
    QStringList judul;
    for (const auto& k : kolom)
        judul << k.first;
    // The headings come first: they create the columns whose widths are set below.
    model_->aturJudul(judul);
    for (int i = 0; i < kolom.size(); ++i) {
        setColumnWidth(i, ui::twip(kolom[i].second));
        // Set both ways, so a column hidden by an earlier call shows again once it has a width.
        setColumnHidden(i, kolom[i].second == 0);
    }
}

void DaftarLaporan::isi(QList<QStringList> baris)
{
    model_->isi(std::move(baris));
}

void DaftarLaporan::isi(std::shared_ptr<const SumberBaris> sumber)
{
    model_->isi(std::move(sumber));
}

QString DaftarLaporan::teks(int baris, int kolom) const
{
    // The model's baris() does not check its row, so the range is tested here.
    if (baris < 0 || baris >= model_->jumlahBaris())
        return {};
    return model_->baris(baris).value(kolom);
}

QVariant DaftarLaporan::data(int baris, int kolom, int peran) const
{
    // A row or column outside the list makes an invalid index, for which the model returns an
    // empty value.
    return model_->data(model_->index(baris, kolom), peran);
}

QList<QStringList> DaftarLaporan::semuaBaris() const
{
    QList<QStringList> semua;
    const int n = model_->jumlahBaris();
    semua.reserve(n);
    for (int i = 0; i < n; ++i)
        semua << model_->baris(i);
    return semua;
}

int DaftarLaporan::barisTerpilih() const
{
    // Goes by the current index, not the selection, so a cleared selection alone does not make
    // this -1.
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void DaftarLaporan::pilihBaris(int i)
{
    if (i < 0 || i >= model_->jumlahBaris())
        setCurrentIndex(QModelIndex());
    else
        setCurrentIndex(model_->index(i, 0));
}

int DaftarLaporan::cariBaris(const QString& teks, int kolom) const
{
    const int n = model_->jumlahBaris();
    // Goes through the rows from the top, making a source's rows on the way. A row too short to
    // have the column reads as empty there, so a search for an empty text finds it.
    for (int i = 0; i < n; ++i)
        if (model_->baris(i).value(kolom) == teks)
            return i;
    return -1;
}

QRect DaftarLaporan::kotakBaris(int i) const
{
    return visualRect(model_->index(i, 0));
}

} // namespace wp
