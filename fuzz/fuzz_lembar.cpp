// The compact sheet against a plain map: cells put in any order, repeated, of every kind, read back
// as the last one put at each place.
#include "platform/workbook/Workbook.h"

#include <QtEndian>

#include <cstdlib>
#include <map>

using wp::workbook::Lembar;
using wp::workbook::Sel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Lembar l;
    std::map<std::pair<int, int>, Sel> acuan;
    // Each record takes 12 bytes: four for the row, two for the column, one for the kind, four for
    // the value and one for the text's repeat count. A tail shorter than that is ignored. The cap
    // counts distinct places, so repeats at one place do not use it up.
    for (size_t i = 0; i + 12 <= size && acuan.size() < 4096; i += 12) {
        const int baris = int(qFromLittleEndian<quint32>(data + i) % wp::workbook::kBarisMaks);
        const int kolom = int(qFromLittleEndian<quint16>(data + i + 4) % wp::workbook::kKolomMaks);
        const quint8 jenis = data[i + 6] % 4;
        const qint32 nilai = qFromLittleEndian<qint32>(data + i + 7);
        Sel s;
        if (jenis == 1)
            s = Sel::dariAngka(nilai / 7.0);
        else if (jenis == 2)
            s = Sel::dariTeks(QString::number(nilai, 36).repeated(1 + data[i + 11] % 4));
        else if (jenis == 3)
            s = Sel::dariTanggal(QDateTime(QDate(2000, 1, 1).addDays(nilai % 100000), QTime(0, 0).addSecs(std::abs(nilai % 86400))));
        l.tambah(baris, kolom, s);
        // An empty cell must neither count nor erase an earlier one at its place, so the map skips
        // it.
        if (!s.isKosong())
            acuan[{baris, kolom}] = s;
    }
    l.selesai();
    if (l.jumlahSel() != qsizetype(acuan.size()))
        std::abort();
    for (const auto& [letak, s] : acuan)
        if (!(l.sel(letak.first, letak.second) == s))
            std::abort();
    // The map sorts by row first, so its last key holds the highest row: cells in rows 0 and 6
    // require 7 rows.
    if (!acuan.empty() && l.jumlahBaris() != acuan.rbegin()->first.first + 1)
        std::abort();
    return 0;
}
