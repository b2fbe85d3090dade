// What an assistive tool (a screen reader) sees of a report list: a table of cells. The toolkit's own
// interface for a tree view makes a new cell object each time a tool asks for a cell and keeps it
// until the program ends, so a screen reader walking a year's list held megabytes for every list
// shown, long after the window closed. These cells are made once per cell, kept at most a few
// thousand at a time, and let go with the list's rows and with the list itself.
#pragma once

class QTreeView;

namespace wp {

// Installs, once, the interface for every DaftarLaporan.
void pasangAksesDaftar();

}  // namespace wp
