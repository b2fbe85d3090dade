// The open-file dialog, replaceable so tests never block on a real dialog.
#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace wp::ui {

struct PermintaanFile {
    QString judul;
    QString folder;
    QString filter;       // Qt filter text, e.g. "Database (*.db *.mdb)"
    QString fileAwal;     // the file name the dialog starts with
    bool tanyaTimpa = true;  // the save dialog asks before an existing file is chosen; false: the caller asks
};

// The chosen path; empty when the user cancelled.
QString pilihFileBuka(QWidget* induk, const PermintaanFile& p);
QString pilihFileSimpan(QWidget* induk, const PermintaanFile& p);

using PemilihFile = std::function<QString(const PermintaanFile&, bool simpan)>;
PemilihFile aturPemilihFile(PemilihFile p);

}  // namespace wp::ui
