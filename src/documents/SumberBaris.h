// Rows of a list made when they are asked for: a year's report holds its result compactly and makes
// only the cells that are shown (or printed).
#pragma once

#include <QStringList>

namespace wp {

class SumberBaris {
public:
    virtual ~SumberBaris() = default;
    virtual int jumlah() const = 0;
    // The cells of row i (0 <= i < jumlah()), its line number first.
    virtual QStringList baris(int i) const = 0;
};

} // namespace wp
