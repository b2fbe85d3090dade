// Cells, sheets, and the choice of reader by the file's content.
#include "platform/workbook/Workbook.h"

#include "platform/convert/Konversi.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace wp::workbook {

Sel Sel::dariTeks(const QString& teks)
{
    Sel s;
    s.jenis_ = Jenis::Teks;
    s.teks_ = teks;
    return s;
}

Sel Sel::dariAngka(double angka)
{
    Sel s;
    s.jenis_ = Jenis::Angka;
    s.angka_ = angka;
    return s;
}

Sel Sel::dariTanggal(const QDateTime& waktu)
{
    if (!waktu.isValid())
        return Sel();
    Sel s;
    s.jenis_ = Jenis::Tanggal;
    s.waktu_ = waktu;
    return s;
}

QString Sel::teks() const
{
    switch (jenis_) {
    case Jenis::Teks:
        return teks_;
    case Jenis::Angka:
        return convert::teksAngka(angka_);
    case Jenis::Tanggal:
        return waktu_.time() == QTime(0, 0) ? waktu_.toString(QStringLiteral("yyyy-MM-dd"))
                                            : waktu_.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case Jenis::Kosong:
        break;
    }
    return QString();
}

bool Sel::operator==(const Sel& o) const
{
    if (jenis_ != o.jenis_)
        return false;
    switch (jenis_) {
    case Jenis::Teks:
        return teks_ == o.teks_;
    case Jenis::Angka:
        return angka_ == o.angka_;
    case Jenis::Tanggal:
        return waktu_ == o.waktu_;
    case Jenis::Kosong:
        break;
    }
    return true;
}

int Lembar::jumlahKolom() const
{
    int n = 0;
    for (const auto& b : baris)
        n = std::max(n, int(b.size()));
    return n;
}

Sel Lembar::sel(int r, int c) const
{
    if (r < 0 || r >= baris.size() || c < 0 || c >= baris[r].size())
        return Sel();
    return baris[r][c];
}

const Lembar* Workbook::cari(const QString& nama) const
{
    for (const Lembar& l : lembar)
        if (l.nama.compare(nama, Qt::CaseInsensitive) == 0)
            return &l;
    return nullptr;
}

Workbook bacaWorkbook(const QString& path)
{
    QFile f(path);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        throw GalatWorkbook(QStringLiteral("File tidak ditemukan: ") + path);
    if (!f.open(QIODevice::ReadOnly))
        throw GalatWorkbook(QStringLiteral("File tidak bisa dibuka: ") + path + QStringLiteral(" (") +
                            f.errorString() + QLatin1Char(')'));
    const QByteArray awal = f.read(8);
    f.close();
    // An .xlsx is a zip archive; an .xls is an OLE2 compound document.
    if (awal.startsWith("PK\x03\x04"))
        return bacaXlsx(path);
    if (awal == QByteArray::fromHex("D0CF11E0A1B11AE1"))
        return bacaXls(path);
    throw GalatWorkbook(QStringLiteral("File bukan workbook Excel (.xlsx atau .xls): ") + path);
}

double perkiraanLebar(const Sel& sel)
{
    if (sel.isKosong())
        return 0;
    if (sel.jenis() == Sel::Jenis::Tanggal)
        return sel.waktu().time() == QTime(0, 0) ? 10 : 19;
    QString t = sel.jenis() == Sel::Jenis::Angka ? convert::teksAngka(sel.angka()) : sel.teks();
    // The widest line of a multi-line text decides; wide (East Asian) characters take two places.
    double terlebar = 0;
    for (const QString& baris : t.split(QLatin1Char('\n'))) {
        double w = 0;
        for (const uint cp : baris.toUcs4()) {
            const bool lebar = (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
                               (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                               (cp >= 0xFF00 && cp <= 0xFF60) || (cp >= 0x1F300 && cp <= 0x1FAFF);
            w += lebar ? 2 : 1;
        }
        terlebar = std::max(terlebar, w);
    }
    return terlebar;
}

}  // namespace wp::workbook
