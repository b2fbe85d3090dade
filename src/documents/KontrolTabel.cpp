// Controls shared by the registers and the report windows.
#include "documents/KontrolTabel.h"

#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>

namespace wp::tabel {

QLabel* labelBiru(QWidget* induk, const QString& nama, const QString& teks, int kiri, int atas)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(nama);
    l->setFont(tata::sans(9.75));
    l->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    l->adjustSize();
    l->move(ui::twip(kiri), ui::twip(atas));
    return l;
}

QDateEdit* pemilihTanggal(QWidget* induk, const QString& nama, int kiri, int atas)
{
    auto* d = new QDateEdit(induk);
    d->setObjectName(nama);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setFont(tata::sans(9.75));
    ui::letakkan(d, kiri, atas, 2415, 375);
    return d;
}

QComboBox* kotakFilter(QWidget* induk, const QString& nama, int kiri, int atas, int lebar, int tinggi,
                       const QStringList& isi, const QString& awal)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(nama);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr); // every typed letter reaches the filter as typed
    c->setFont(tata::sans(9.75));
    c->setStyleSheet(QStringLiteral("QComboBox { background: white; }"));
    ui::letakkan(c, kiri, atas, lebar, tinggi);
    c->addItems(isi);
    c->setEditText(awal);
    return c;
}

QString selTanggal(const db::Baris& b, const QString& kolom, const QString& pola)
{
    if (b.isNull(kolom))
        return QString();
    const QDateTime w = b.waktu(kolom);
    if (!w.isValid())
        return b.teks(kolom);
    return convert::formatTanggal(w, pola);
}

} // namespace wp::tabel
