// The service receipts' layout.
#include "service/StrukService.h"

#include "platform/convert/Konversi.h"
#include "platform/print/PesanCetak.h"
#include "platform/print/Printer.h"
#include "platform/system/Sistem.h"
#include "shell/PengaturanToko.h"
#include "startup/Global.h"

namespace wp {

using print::Lanjut;
using print::Tab;

namespace {
constexpr int kPanjangIrisan = 45;
constexpr int kJumlahIrisan = 12;
} // namespace

QStringList irisanDeskripsi(const QString& deskripsi)
{
    QString teks = deskripsi;
    teks.replace(QLatin1Char('\r'), QLatin1Char(' '));
    teks.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QStringList irisan;
    for (int i = 0; i < kJumlahIrisan; ++i)
        irisan << teks.mid(i * kPanjangIrisan, kPanjangIrisan);
    return irisan;
}

QString teksJumlahStruk(const QString& teks)
{
    // Halves are rounded away from zero, as the amounts of the sale receipts.
    return convert::formatRibuan(convert::Val(teks)) + QStringLiteral(",-");
}

void cetakStrukService(const StrukService& s, QWidget* induk)
{
    const HeaderToko toko = BacaHeaderToko();
    print::Printer p(print::Untuk::Struk);
    p.FontName(QStringLiteral("Arial"));
    p.FontSize(8);
    p.FontBold(false);
    p.ForeColor(Qt::black);
    p.CurrentX(0);
    p.CurrentY(0);
    const QString garis(67, QLatin1Char('-'));

    // Each column step at column 0 starts a new line when the line holds text, so an empty value
    // takes no line of its own.
    p.Print({Tab(0), s.judul, Tab(0), toko.header[0], Tab(0), toko.header[1], Tab(0), toko.header[2]},
            Lanjut);
    p.Print({" "});
    p.Print({" "});
    p.Print({Tab(0), s.kode, Tab(0), s.nama, Tab(0), s.alamat, Tab(0), garis, Tab(0), "Deskripsi:"}, Lanjut);
    for (const QString& irisan : irisanDeskripsi(s.deskripsi))
        p.Print({Tab(0), irisan}, Lanjut);
    p.Print({Tab(0), garis}, Lanjut);
    p.Print({" "});
    for (const auto& [label, teks] : s.jumlah)
        p.Print({Tab(0), label, Tab(25), "Rp.", Tab(30), teksJumlahStruk(teks)}, Lanjut);
    p.Print({Tab(0), garis, Tab(0), QStringLiteral("Nomor Referensi: ") + s.referensi, Tab(0),
             sys::Sekarang().toString(QStringLiteral("dd/MM/yyyy HH:mm")) + QStringLiteral("  Opr: ") +
                 NamaUserAktif},
            Lanjut);
    try {
        p.EndDoc();
    } catch (const print::GagalCetak& e) {
        print::laporGagalCetak(e, induk);
    }
}

} // namespace wp
