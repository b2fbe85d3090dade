// The page model: print position, Tab columns, line ends and lazy pages over the target's measures.
#include "platform/print/Printer.h"

#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"

#include <algorithm>
#include <cmath>

namespace wp::print {

namespace {
// Positions are sums of measured widths; a column reached exactly must not count as passed.
constexpr double kToleransi = 0.01;
constexpr int kKolomZona = 14;
}  // namespace

QString Butir::teksAngka(double angka)
{
    if (angka < 0)
        return QLatin1Char('-') + convert::teksAngka(-angka) + QLatin1Char(' ');
    return QLatin1Char(' ') + convert::teksAngka(angka) + QLatin1Char(' ');
}

Printer::Printer(Untuk untuk) : tujuan_(tujuanUntuk(untuk)) {}

Printer::Printer(std::shared_ptr<Tujuan> tujuan)
    : tujuan_(tujuan ? std::move(tujuan) : tujuanUntuk(Untuk::Dokumen))
{
}

Printer::~Printer() = default;

Pengukur& Printer::ukur()
{
    if (!pengukur_)
        pengukur_ = tujuan_->pengukur();
    return *pengukur_;
}

void Printer::CurrentY(double y)
{
    if (y != y_)
        tinggiBaris_ = 0;
    y_ = y;
}

Halaman& Printer::halamanKini()
{
    if (!halamanTerbuka_) {
        Halaman h;
        h.kertas = kertas_;
        const QSizeF luas = ukur().halaman(kertas_);
        h.lebar = luas.width();
        h.tinggi = luas.height();
        dok_.halaman.append(h);
        halamanTerbuka_ = true;
    }
    return dok_.halaman.last();
}

void Printer::barisBaru()
{
    y_ += std::max(tinggiBaris_, ukur().tinggiTeks(huruf_));
    x_ = 0;
    tinggiBaris_ = 0;
}

void Printer::tambahItem(Item item)
{
    halamanKini().item.append(std::move(item));
}

void Printer::letakkanTeks(const QString& teks, int kolom)
{
    if (teks.isEmpty())
        return;  // prints nothing: it neither starts a page nor makes a line
    const double tinggi = ukur().tinggiTeks(huruf_);
    const Halaman& h = halamanKini();
    if (y_ > 0 && y_ + tinggi > h.tinggi + kToleransi) {
        // The line would run past the bottom: it starts the next sheet, at the same CurrentX.
        halamanTerbuka_ = false;
        y_ = 0;
        tinggiBaris_ = 0;
    }
    Item it;
    it.jenis = JenisItem::Teks;
    it.kolom = kolom;
    it.x = x_;
    it.y = y_;
    it.lebar = ukur().lebarTeks(huruf_, teks);
    it.tinggi = tinggi;
    it.huruf = huruf_;
    it.teks = teks;
    x_ += it.lebar;
    tinggiBaris_ = std::max(tinggiBaris_, tinggi);
    tambahItem(std::move(it));
}

void Printer::Print(std::initializer_list<Butir> butir, Akhir akhir)
{
    Print(QList<Butir>(butir), akhir);
}

void Printer::Print(const QList<Butir>& butir, Akhir akhir)
{
    int kolom = 0;  // the Tab column the next text stands at
    for (const Butir& b : butir) {
        switch (b.jenis()) {
        case Butir::Jenis::Tab: {
            const int n = std::max(b.n(), 1);
            const double kx = (n - 1) * LebarKolom();
            if (x_ > kx + kToleransi)
                barisBaru();
            x_ = kx;
            kolom = n;
            break;
        }
        case Butir::Jenis::Spc:
            x_ += TextWidth(QString(std::max(b.n(), 0), QLatin1Char(' ')));
            kolom = 0;
            break;
        case Butir::Jenis::Zona: {
            const double w = LebarKolom();
            const double zona = std::floor((x_ + kToleransi) / (w * kKolomZona)) + 1;
            x_ = zona * kKolomZona * w;
            kolom = 0;
            break;
        }
        case Butir::Jenis::Teks:
            letakkanTeks(b.teks(), kolom);
            kolom = 0;
            break;
        case Butir::Jenis::Angka:
            letakkanTeks(Butir::teksAngka(b.angka()), kolom);
            kolom = 0;
            break;
        }
    }
    if (akhir == AkhirBaris)
        barisBaru();
}

void Printer::Mentah(const QByteArray& bytes)
{
    Item it;
    it.jenis = JenisItem::Mentah;
    it.x = x_;
    it.y = y_;
    it.huruf = huruf_;
    it.mentah = bytes;
    tambahItem(std::move(it));
}

void Printer::PaintPicture(const QImage& gambar, double x, double y, double lebar, double tinggi)
{
    Item it;
    it.jenis = JenisItem::Gambar;
    it.x = x;
    it.y = y;
    it.lebar = lebar > 0 ? lebar : gambar.width() * 15.0;
    it.tinggi = tinggi > 0 ? tinggi : gambar.height() * 15.0;
    it.gambar = gambar;
    tambahItem(std::move(it));
}

void Printer::Line(double x1, double y1, double x2, double y2, bool kotak, bool isi)
{
    Item it;
    it.jenis = JenisItem::Garis;
    it.x = x1;
    it.y = y1;
    it.lebar = x2 - x1;
    it.tinggi = y2 - y1;
    it.huruf = huruf_;
    it.kotak = kotak;
    it.isi = kotak && isi;
    tambahItem(std::move(it));
    x_ = x2;
    y_ = y2;
    tinggiBaris_ = 0;
}

double Printer::TextWidth(const QString& teks)
{
    double lebar = 0;
    for (const QString& baris : teks.split(QLatin1Char('\n')))
        lebar = std::max(lebar, ukur().lebarTeks(huruf_, baris));
    return lebar;
}

double Printer::TextHeight(const QString& teks)
{
    const qsizetype baris = std::max<qsizetype>(1, teks.count(QLatin1Char('\n')) + 1);
    return baris * ukur().tinggiTeks(huruf_);
}

double Printer::ScaleWidth()
{
    if (halamanTerbuka_)
        return dok_.halaman.last().lebar;
    return ukur().halaman(kertas_).width();
}

double Printer::ScaleHeight()
{
    if (halamanTerbuka_)
        return dok_.halaman.last().tinggi;
    return ukur().halaman(kertas_).height();
}

double Printer::LebarKolom()
{
    return ukur().lebarKolom(huruf_);
}

void Printer::PaperSize(const QPageSize& ukuran)
{
    kertas_.ukuran = ukuran;
}

void Printer::Orientation(QPageLayout::Orientation o)
{
    kertas_.orientasi = o;
    kertas_.orientasiDiatur = true;
}

int Printer::Page() const
{
    return int(dok_.halaman.size()) + (halamanTerbuka_ ? 0 : 1);
}

void Printer::NewPage()
{
    halamanTerbuka_ = false;
    x_ = 0;
    y_ = 0;
    tinggiBaris_ = 0;
}

void Printer::EndDoc()
{
    Dokumen selesai = std::move(dok_);
    KillDoc();
    if (selesai.kosong())
        return;
    // A long document (a year's list) and the rows its window copied to print it are freed on the
    // window's thread as the print ends: their pages go back to the system once the window is drawn
    // again, rather than staying resident until the next big list's trim gives them back on that
    // thread (a year's movements printed: some 790 MB, a 50-100 ms wait at the next reload).
    const bool panjang = selesai.halaman.size() >= kHalamanPanjang;
    tujuan_->cetak(selesai);
    if (panjang)
        sys::kembalikanMemoriBebasNanti();
}

void Printer::KillDoc()
{
    dok_ = Dokumen();
    halamanTerbuka_ = false;
    x_ = 0;
    y_ = 0;
    tinggiBaris_ = 0;
}

}  // namespace wp::print
