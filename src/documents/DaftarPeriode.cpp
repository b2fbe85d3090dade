// The date range list base.
#include "documents/DaftarPeriode.h"

#include "documents/KontrolTabel.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/ModKoneksi.h"

#include <QDateEdit>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace wp {

namespace {

// Builds the date range frame of a list window and decides when a date change reloads the list.
// Either picker's change reaches filterBerubah, which calls IsiLV1 unless menunda_ is set;
// tanpaMuatUlang holds that flag while several filters change. The constructor only builds and
// connects, and muatPeriode then sets the range and starts the timer that copies the dates into
// the text fields. Since muatPeriode holds back the reloads, the first filling is a separate step
// for the window.
QDateEdit* pemilihTanggal(QWidget* induk, const QString& nama, int atas)
{
    auto* d = new QDateEdit(induk);
    d->setObjectName(nama);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    d->setFont(tata::sans(9.75));
    ui::letakkan(d, 1200, atas, 2055, 375);
    return d;
}

} // namespace

DaftarPeriode::DaftarPeriode(const QString& nama, const QString& judul, double ukuranLabel, int lebarTgl,
                             QWidget* parent)
    : JendelaDaftar(nama, judul, parent)
{
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    ui::letakkan(Frame1, 120, 120, 3375, 1095);
    labelBiru(Frame1, QStringLiteral("Label1"), QStringLiteral("MULAI TGL"), 120, 120, ukuranLabel);
    labelBiru(Frame1, QStringLiteral("Label2"), QStringLiteral("S/D TGL"), 120, 600, ukuranLabel);
    // The two text fields lie under the pickers, which cover them; they hold the dates for the print.
    TxtTgl1 = tata::kotak(Frame1, "TxtTgl1", 1200, 120, lebarTgl, 375);
    TxtTgl2 = tata::kotak(Frame1, "TxtTgl2", 1200, 600, lebarTgl, 375);
    // Later siblings are stacked above earlier ones, so the pickers must be created after the text
    // fields to cover them.
    TxtTanggal1 = pemilihTanggal(Frame1, QStringLiteral("TxtTanggal1"), 120);
    TxtTanggal2 = pemilihTanggal(Frame1, QStringLiteral("TxtTanggal2"), 600);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(300);

    connect(TxtTanggal1, &QDateEdit::dateChanged, this, &DaftarPeriode::filterBerubah);
    connect(TxtTanggal2, &QDateEdit::dateChanged, this, &DaftarPeriode::filterBerubah);
    connect(Timer1, &QTimer::timeout, this, &DaftarPeriode::Timer1_Timer);
}

QLabel* DaftarPeriode::labelBiru(QWidget* induk, const QString& nama, const QString& teks, int kiri, int atas,
                                 double ukuran, bool tebal)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(nama);
    l->setFont(tata::sans(ukuran, tebal));
    l->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    // The size is fitted after the font and style are set, since both affect it.
    l->adjustSize();
    l->move(ui::twip(kiri), ui::twip(atas));
    return l;
}

void DaftarPeriode::filterBerubah()
{
    if (!menunda_)
        IsiLV1();
}

void DaftarPeriode::tanpaMuatUlang(const std::function<void()>& langkah)
{
    // Calls must not be nested: the inner one would clear the flag at its end, and the outer one's
    // remaining steps would reload again.
    menunda_ = true;
    langkah();
    menunda_ = false;
}

void DaftarPeriode::muatPeriode(int hariMundur, const std::function<void()>& bersama)
{
    ui::aturLatar(Frame1, palette().color(QPalette::Window));
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The window opens all the same; its queries then fail and leave the list empty.
    }
    tanpaMuatUlang([&] {
        // Each setDate may fire dateChanged; without the hold the list would load in between, with
        // the new start and the old end. With hariMundur 30 on 31 March the range starts on 1
        // March; 0 gives today alone.
        TxtTanggal1->setDate(sys::HariIni().addDays(-hariMundur));
        TxtTanggal2->setDate(sys::HariIni());
        if (bersama)
            bersama();
    });
    // The text fields follow at the first tick, 300 ms from here, not at once.
    Timer1->start();
}

void DaftarPeriode::Timer1_Timer()
{
    tabel::cerminkanTanggal(TxtTanggal1, TxtTanggal2, TxtTgl1, TxtTgl2);
}

} // namespace wp
