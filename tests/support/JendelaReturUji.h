// Driving a return window in a test as the operator drives it.
#pragma once

#include "support/DuniaJual.h"

#include "returns/JendelaRetur.h"

#include <QLineEdit>

// A code and its quantity typed into the entry row and Enter, then the totals as the timer sets them.
inline void masukkanRetur(wp::JendelaRetur* w, const QString& kode, const QString& jumlah)
{
    w->TxtKode->clear();
    DuniaJual::ketik(w->TxtKode, kode);
    DuniaJual::ketik(w->TxtJumlah, jumlah);
    DuniaJual::tekan(w->TxtJumlah, Qt::Key_Return);
    w->AturHitungan();
}
