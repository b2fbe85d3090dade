// Rows of a list made when they are asked for: a year's report holds its result compactly and makes
// only the cells that are shown (or printed).
#pragma once

#include <QStringList>
#include <QVariant>

namespace wp {

class SumberBaris {
public:
    virtual ~SumberBaris() = default;
    virtual int jumlah() const = 0;
    // The cells of row i (0 <= i < jumlah()), its line number first.
    virtual QStringList baris(int i) const = 0;
    // Another role of a cell of row i (a colour, the row id a list keeps in column 0); invalid when none.
    virtual QVariant data(int i, int kolom, int peran) const
    {
        Q_UNUSED(i);
        Q_UNUSED(kolom);
        Q_UNUSED(peran);
        return {};
    }
};

} // namespace wp
