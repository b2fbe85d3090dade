// The window-image print.
#include "platform/print/CetakGambar.h"

#include "platform/print/PesanCetak.h"
#include "platform/print/Printer.h"

#include <QWidget>

namespace wp::print {

void cetakGambarJendela(QWidget* jendela)
{
    const QImage gambar = jendela->grab().toImage();
    try {
        Printer p(Untuk::Dokumen);
        p.DocName(jendela->windowTitle().trimmed());
        // 15 twips a pixel is 1440 / 96, so 1000 pixels become 15000 twips.
        double lebar = gambar.width() * 15.0;
        double tinggi = gambar.height() * 15.0;
        const double muat = p.ScaleWidth();
        if (muat > 0 && lebar > muat) {
            // The height must be computed while lebar still holds the old width: 15000 x 9000 on a
            // page of 11000 becomes 11000 x 6600.
            tinggi = tinggi * muat / lebar;
            lebar = muat;
        }
        p.PaintPicture(gambar, 0, 0, lebar, tinggi);
        p.EndDoc();
    } catch (const GagalCetak& e) {
        // Also reached when EndDoc throws.
        laporGagalCetak(e, jendela);
    }
}

} // namespace wp::print
