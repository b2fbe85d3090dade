// Controls shared by the registers and the report windows.
#include "documents/KontrolTabel.h"

#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace wp::tabel {

QLabel* labelBiru(QWidget* induk, const QString& nama, const QString& teks, int kiri, int atas)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(nama);
    l->setFont(tata::sans(9.75));
    l->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    // The size is taken after the font and the style sheet are set, so that it fits the text as
    // drawn.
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

RentangTanggal rentangTanggal(QWidget* induk, int kiri, int atas, int intervalTimer,
                              const std::function<void()>& saatUbah)
{
    RentangTanggal r;
    auto* bingkai = new QFrame(induk);
    bingkai->setObjectName(QStringLiteral("Frame1"));
    bingkai->setFrameShape(QFrame::Box);
    ui::letakkan(bingkai, kiri, atas, 4575, 1335);
    r.frame = bingkai;
    r.label1 = labelBiru(bingkai, QStringLiteral("Label1"), QStringLiteral("MULAI TANGGAL"), 120, 240);
    r.label2 = labelBiru(bingkai, QStringLiteral("Label2"), QStringLiteral("S/D TANGGAL"), 120, 720);
    r.tgl1 = tata::kotak(bingkai, "TxtTgl1", 1920, 240, 2055, 375);
    r.tgl2 = tata::kotak(bingkai, "TxtTgl2", 1920, 720, 2055, 375);
    // Siblings created later are stacked on top, so the pickers must come after the text fields at
    // the same positions to cover them; at 2415 twips they also reach past the fields' 2055.
    r.tanggal1 = pemilihTanggal(bingkai, QStringLiteral("TxtTanggal1"), 1920, 240);
    r.tanggal2 = pemilihTanggal(bingkai, QStringLiteral("TxtTanggal2"), 1920, 720);
    r.timer = new QTimer(induk);
    r.timer->setObjectName(QStringLiteral("Timer1"));
    r.timer->setInterval(intervalTimer);
    // The lambda keeps its own copy of r, whose widget pointers are all set by now, since the
    // local struct is gone when the timer ticks. With the frame as context the connection ends
    // when the frame is destroyed, even if the timer, a child of induk, lives on.
    QObject::connect(r.timer, &QTimer::timeout, bingkai,
                     [r] { cerminkanTanggal(r.tanggal1, r.tanggal2, r.tgl1, r.tgl2); });
    // Calling an empty std::function throws, so without a callback nothing is connected.
    if (saatUbah)
        for (QDateEdit* d : {r.tanggal1, r.tanggal2})
            QObject::connect(d, &QDateEdit::dateChanged, induk, saatUbah);
    return r;
}

void cerminkanTanggal(const QDateEdit* tanggal1, const QDateEdit* tanggal2, QLineEdit* tgl1, QLineEdit* tgl2)
{
    const QString t1 = convert::formatTanggal(tanggal1->date(), QStringLiteral("dd mmmm yyyy"));
    const QString t2 = convert::formatTanggal(tanggal2->date(), QStringLiteral("dd mmmm yyyy"));
    if (tgl1->text() != t1)
        tgl1->setText(t1);
    if (tgl2->text() != t2)
        tgl2->setText(t2);
}

QComboBox* kotakFilter(QWidget* induk, const QString& nama, int kiri, int atas, int lebar, int tinggi,
                       const QStringList& isi, const QString& awal)
{
    auto* c = new QComboBox(induk);
    c->setObjectName(nama);
    // Editable comes first, since a combo can hold a completer only while it has a line edit.
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setCompleter(nullptr); // every typed letter reaches the filter as typed
    c->setFont(tata::sans(9.75));
    c->setStyleSheet(QStringLiteral("QComboBox { background: white; }"));
    ui::letakkan(c, kiri, atas, lebar, tinggi);
    c->addItems(isi);
    // addItems on an empty combo selects the first entry and puts it in the edit field, so the
    // start text has to be written afterwards.
    c->setEditText(awal);
    return c;
}

QString selTanggal(const db::Baris& b, const QString& kolom, const QString& pola)
{
    // NULL is tested first, so an invalid date further down means a stored value that could not be
    // read as a date.
    if (b.isNull(kolom))
        return QString();
    const QDateTime w = b.waktu(kolom);
    if (!w.isValid())
        return b.teks(kolom);
    return convert::formatTanggal(w, pola);
}

} // namespace wp::tabel
