// Open- and save-file dialogs.
#include "platform/ui/PemilihFile.h"

#include <QFileDialog>

namespace wp::ui {

namespace {
// Holds the replacement for the real dialogs; while it is empty, both functions below use
// QFileDialog.
PemilihFile& pemilih()
{
    static PemilihFile p;
    return p;
}
}  // namespace

PemilihFile aturPemilihFile(PemilihFile p)
{
    PemilihFile lama = std::move(pemilih());
    pemilih() = std::move(p);
    return lama;
}

QString pilihFileBuka(QWidget* induk, const PermintaanFile& p)
{
    // The replacement gets the request and false for open, true for save. The parent widget is not
    // passed on.
    if (pemilih())
        return pemilih()(p, false);
    // fileAwal wins outright and is not joined to folder, so folder counts only when fileAwal is
    // empty.
    QString awal = p.fileAwal.isEmpty() ? p.folder : p.fileAwal;
    return QFileDialog::getOpenFileName(induk, p.judul, awal, p.filter, nullptr, QFileDialog::ReadOnly);
}

QString pilihFileSimpan(QWidget* induk, const PermintaanFile& p)
{
    if (pemilih())
        return pemilih()(p, true);
    QString awal = p.fileAwal.isEmpty() ? p.folder : p.fileAwal;
    return QFileDialog::getSaveFileName(induk, p.judul, awal, p.filter, nullptr,
                                        p.tanyaTimpa ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite);
}

}  // namespace wp::ui
