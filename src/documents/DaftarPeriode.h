// The base of the list windows that show the rows of a date range (the cash and expense books, the
// open payables and receivables): the frame "MULAI TGL" / "S/D TGL" at the top left with its two
// pickers over the text fields the printout takes, the 300 ms timer that writes the dates into them,
// and a reload on every filter change except while a step sets several filters at once.
#pragma once

#include "platform/ui/JendelaDaftar.h"

#include <functional>

class QDateEdit;
class QFrame;
class QTimer;

namespace wp {

class DaftarPeriode : public ui::JendelaDaftar {
    Q_OBJECT
public:
    // The dates as "dd mmmm yyyy" into the text fields, each only when its text changes.
    void Timer1_Timer();

    QFrame* Frame1;
    QDateEdit* TxtTanggal1;
    QDateEdit* TxtTanggal2;
    QLineEdit* TxtTgl1;
    QLineEdit* TxtTgl2;
    QTimer* Timer1;

    // A blue caption label of its own size, as the frame's captions are.
    static QLabel* labelBiru(QWidget* induk, const QString& nama, const QString& teks, int kiri, int atas,
                             double ukuran, bool tebal = false);

protected:
    // ukuranLabel: the captions' point size; lebarTgl: the text fields' width in twips.
    DaftarPeriode(const QString& nama, const QString& judul, double ukuranLabel, int lebarTgl,
                  QWidget* parent);
    // A filter changed: the list reloads unless a step holds the reloads.
    void filterBerubah();
    // The load: the frame in the window's colour, the connection (on failure the window opens all the
    // same and its queries fail), the range from `hariMundur` days back to today and what the window
    // sets with it, all without a reload; then the timer.
    void muatPeriode(int hariMundur, const std::function<void()>& bersama = {});
    // Runs the steps as one change of the filters: no reload of their own.
    void tanpaMuatUlang(const std::function<void()>& langkah);

private:
    bool menunda_ = false;
};

} // namespace wp
