// The report list's accessible table and its cells.
#include "platform/ui/AksesDaftar.h"

#include "platform/ui/DaftarLaporan.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPointer>
#include <QTreeView>

#include <limits>
#include <utility>

namespace wp {

namespace {

// Cells kept at once; past it the kept ones are let go and made again when asked for.
constexpr int kSelMaks = 4096;

// One cell of the table, holding just the view and a row and column number. Text, place and
// selection are read from the view at each call, so a changed value needs no new cell, while rows
// that shift make the numbers point at something else; TabelDaftar therefore drops its cells when
// rows or columns come or go.
class SelDaftar final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    SelDaftar(QTreeView* view, int baris, int kolom) : view_(view), baris_(baris), kolom_(kolom) {}

    bool isValid() const override
    {
        // The QPointer turns null when the view is destroyed, so it is tested before anything is
        // reached through it. The row and column are checked against the model as it is now, since
        // a tool may hold a cell longer than its row lasts.
        return view_ && view_->model() && baris_ < view_->model()->rowCount() &&
               kolom_ < view_->model()->columnCount();
    }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || (t != QAccessible::Name && t != QAccessible::Value))
            return {};
        return indeks().data(Qt::DisplayRole).toString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect r = view_->visualRect(indeks());
        // visualRect() answers in viewport coordinates while a tool expects screen ones; only the
        // corner is mapped, the size stays.
        return QRect(view_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.selectable = true;
        s.selected = isSelected();
        // A column hidden by a width of 0 still counts in the table, so its cells exist and are
        // marked invisible here.
        s.invisible = !isValid() || view_->isColumnHidden(kolom_);
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // With two base classes the table-cell part lies at its own address inside the object. The
        // cast must come before the pointer becomes void*, or the caller would read the wrong
        // part.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    bool isSelected() const override
    {
        return isValid() && view_->selectionModel() && view_->selectionModel()->isSelected(indeks());
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return kolom_; }
    int rowIndex() const override { return baris_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    // Does not check the view or the model: call it only after isValid() has returned true.
    QModelIndex indeks() const { return view_->model()->index(baris_, kolom_); }
    QPointer<QTreeView> view_;
    int baris_, kolom_;
};

class TabelDaftar final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TabelDaftar(QTreeView* view) : QAccessibleWidget(view, QAccessible::Table)
    {
        // The cells go with the rows they stood for, whether or not a tool is told of the change.
        if (QAbstractItemModel* m = view->model()) {
            // A change of cell values alone is not listened for, because cells keep no text. Only
            // the model the view has at this moment is watched, so the view must have its model
            // before this interface is made.
            const auto lepas = [this] { lepasSel(); };
            QObject::connect(m, &QAbstractItemModel::modelReset, &penjaga_, lepas);
            QObject::connect(m, &QAbstractItemModel::layoutChanged, &penjaga_, lepas);
            QObject::connect(m, &QAbstractItemModel::rowsInserted, &penjaga_, lepas);
            QObject::connect(m, &QAbstractItemModel::rowsRemoved, &penjaga_, lepas);
            QObject::connect(m, &QAbstractItemModel::columnsInserted, &penjaga_, lepas);
            QObject::connect(m, &QAbstractItemModel::columnsRemoved, &penjaga_, lepas);
        }
    }
    ~TabelDaftar() override { lepasSel(); }

    QTreeView* view() const { return static_cast<QTreeView*>(widget()); }

    int childCount() const override
    {
        // Multiplied in 64 bits and then capped, as rows times columns can pass what an int holds.
        const qint64 n = qint64(rowCount()) * columnCount();
        return int(std::min<qint64>(n, std::numeric_limits<int>::max()));
    }
    QAccessibleInterface* child(int i) const override
    {
        const int kolom = columnCount();
        // Cells are numbered row by row: with 5 columns, child 12 is row 12 / 5 = 2, column 12 % 5
        // = 2. Without columns the division is never reached, and an index past the end is refused
        // by cellAt().
        return i < 0 || kolom == 0 ? nullptr : cellAt(i / kolom, i % kolom);
    }
    int indexOfChild(const QAccessibleInterface* anak) const override
    {
        const auto* sel = dynamic_cast<const SelDaftar*>(anak);
        // The reverse of child(): row 2, column 2 of 5 columns gives 2 * 5 + 2 = 12. Anything that
        // is not one of our cells is left to the widget's own interface.
        return sel ? sel->rowIndex() * columnCount() + sel->columnIndex() : QAccessibleWidget::indexOfChild(anak);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The tool gives a screen point and indexAt() wants a viewport one; a point on no row
        // gives nullptr.
        const QModelIndex i = view()->indexAt(view()->viewport()->mapFromGlobal(QPoint(x, y)));
        return i.isValid() ? cellAt(i.row(), i.column()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Gives the kept cell for a place, or makes and registers one. The toolkit's registry owns the
    // cell from then on, so callers must not delete it, and the pointer lasts only until the next
    // lepasSel().
    QAccessibleInterface* cellAt(int baris, int kolom) const override
    {
        if (baris < 0 || kolom < 0 || baris >= rowCount() || kolom >= columnCount())
            return nullptr;
        // Row and column packed into one key, the column in the low 16 bits: row 3, column 2 gives
        // 3 * 65536 + 2 = 196610. Keys stay distinct as long as there are fewer than 65536
        // columns.
        const qint64 kunci = qint64(baris) << 16 | kolom;
        // A missing key gives id 0, which counts as not found. An id whose interface is gone from
        // the registry falls through too, and a new cell takes its place under the same key.
        if (const QAccessible::Id id = sel_.value(kunci))
            if (QAccessibleInterface* ada = QAccessible::accessibleInterface(id))
                return ada;
        // Room is made before the new cell is registered, so the cell about to be returned is not
        // among those deleted.
        if (sel_.size() >= kSelMaks)
            lepasSel();
        auto* baru = new SelDaftar(view(), baris, kolom);
        sel_.insert(kunci, QAccessible::registerAccessibleInterface(baru));
        return baru;
    }
    int selectedCellCount() const override { return int(terpilih().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> hasil;
        for (const QModelIndex& i : terpilih())
            hasil << cellAt(i.row(), i.column());
        return hasil;
    }
    QString columnDescription(int kolom) const override
    {
        return view()->model() ? view()->model()->headerData(kolom, Qt::Horizontal).toString() : QString();
    }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(barisTerpilih().size()); }
    int columnCount() const override { return view()->model() ? view()->model()->columnCount() : 0; }
    int rowCount() const override { return view()->model() ? view()->model()->rowCount() : 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return barisTerpilih(); }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int baris) const override { return barisTerpilih().contains(baris); }
    bool selectRow(int baris) override
    {
        if (!view()->model() || baris < 0 || baris >= rowCount())
            return false;
        // Making the row current also selects it under the list's single selection, the same way
        // DaftarLaporan::pilihBaris does.
        view()->setCurrentIndex(view()->model()->index(baris, 0));
        return true;
    }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int baris) override
    {
        if (!isRowSelected(baris))
            return false;
        // The row is known to be selected, so a selection model exists. The list selects one row
        // at a time, so clearing everything clears just this row; the current index stays where it
        // was.
        view()->selectionModel()->clearSelection();
        return true;
    }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override { lepasSel(); }

private:
    QModelIndexList terpilih() const
    {
        return view()->selectionModel() ? view()->selectionModel()->selectedIndexes() : QModelIndexList();
    }
    QList<int> barisTerpilih() const
    {
        QList<int> b;
        // selectedRows() counts a row only when it is selected across its whole width, which the
        // list's row-wise selection gives: one selected row of 5 columns is 5 cells but 1 row.
        if (view()->selectionModel())
            for (const QModelIndex& i : view()->selectionModel()->selectedRows())
                b << i.row();
        return b;
    }
    void lepasSel() const
    {
        // The table is emptied before any cell is deleted, so it never holds the id of a cell
        // being destroyed. Ids the registry no longer knows are skipped.
        const QHash<qint64, QAccessible::Id> lama = std::exchange(sel_, {});
        for (const QAccessible::Id id : lama)
            if (QAccessible::accessibleInterface(id))
                QAccessible::deleteAccessibleInterface(id);
    }

    // Ids rather than pointers, so a cell that has been deleted elsewhere is noticed on lookup.
    // Mutable because the const cellAt() fills it. Keep it declared before penjaga_: members are
    // destroyed in reverse order, so the connections end while this table still exists.
    mutable QHash<qint64, QAccessible::Id> sel_;
    QObject penjaga_; // the context of the model's connections: they end with this interface
};

// The toolkit asks with a class name, going up through the object's base classes, so a class
// derived from DaftarLaporan gets this table too. nullptr leaves the object to other factories.
QAccessibleInterface* pabrik(const QString& kelas, QObject* o)
{
    if (kelas == QLatin1String(DaftarLaporan::staticMetaObject.className()) && o && o->isWidgetType())
        return new TabelDaftar(static_cast<QTreeView*>(o));
    return nullptr;
}

}  // namespace

void pasangAksesDaftar()
{
    // A static local is initialised on the first call only, so every list's constructor can call
    // this.
    static const bool terpasang = [] {
        QAccessible::installFactory(pabrik);
        return true;
    }();
    (void)terpasang;
}

}  // namespace wp
