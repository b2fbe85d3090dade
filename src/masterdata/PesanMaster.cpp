// Failure messages of the supplier and customer windows.
#include "masterdata/PesanMaster.h"

#include "platform/convert/Konversi.h"
#include "platform/db/Koneksi.h"
#include "platform/ui/Pesan.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace wp {

// Turns the ways a save can go wrong into messages for the operator. teksMuat stops over-long
// input before a save, laporHasilSimpan reports the outcome a save returned, and pesanGagalSimpan
// explains an exception it threw. The two bool functions tell the caller whether to go on, and can
// put the focus on a box that needs attention.
void pesanTidakDitemukan(QWidget* induk)
{
    ui::galat(QStringLiteral("Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain"),
              QStringLiteral("GAGAL"), induk);
}

namespace {
// The column an engine's length refusal names: "for column 'Faktur'" on the server, the column of
// the file's CHECK(length("Faktur")...) where the engine quotes it; empty when it names none.
QString kolomTerlaluPanjang(const QString& pesan)
{
    // The first group catches "column 'Faktur'", the second length("Faktur"); a match fills just
    // one of them, and the other reads as empty.
    static const QRegularExpression pola(
        QStringLiteral("(?:column [`'\"]([^`'\"]+)[`'\"])|(?:length\\([`\"]([^`\"]+)[`\"]\\))"));
    const QRegularExpressionMatch m = pola.match(pesan);
    if (!m.hasMatch())
        return QString();
    return m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
}
} // namespace

void pesanGagalSimpan(const std::exception& e, QWidget* induk)
{
    // Only a DbError carries a kind; for other exceptions d is null and the text comes from
    // what(), read in the local 8-bit encoding.
    const auto* d = dynamic_cast<const db::DbError*>(&e);
    const QString alasan = d ? d->pesan() : QString::fromLocal8Bit(e.what());
    if (d && d->jenis() == db::JenisGalat::TerlaluPanjang) {
        // The engine's own text ("CHECK constraint failed: ...") means nothing to an operator.
        const QString kolom = kolomTerlaluPanjang(alasan);
        ui::galat(QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ") +
                      (kolom.isEmpty() ? QStringLiteral("Ada isian") : QStringLiteral("Isian ") + kolom) +
                      QStringLiteral(" lebih panjang dari yang bisa disimpan kolomnya."),
                  QStringLiteral("GAGAL"), induk);
        return;
    }
    // A lost connection gets a message that does not claim the data is unchanged, unlike the other
    // failures.
    if (d && d->jenis() == db::JenisGalat::KoneksiPutus)
        ui::galat(QStringLiteral("Database tidak bisa diakses: ") + alasan, QStringLiteral("Koneksi Gagal"), induk);
    else
        ui::galat(QStringLiteral("Transaksi gagal disimpan, tidak ada data yang berubah. ") + alasan,
                  QStringLiteral("GAGAL"), induk);
}

// Stops at the first text over the limit, so the operator sees one warning at a time, in the order
// the caller lists the fields. A text of exactly kPanjangTeksMaks still passes.
bool teksMuat(std::initializer_list<IsianTeks> isian, QWidget* induk)
{
    for (const IsianTeks& i : isian) {
        if (i.teks.size() <= convert::kPanjangTeksMaks)
            continue;
        ui::peringatan(convert::pesanTeksPanjang(i.nama, i.teks.size()), QStringLiteral("Input Salah"),
                       induk);
        // The box is optional, and a disabled one cannot take the focus. Only a QLineEdit also has
        // its text selected, ready to be typed over.
        if (i.kotak && i.kotak->isEnabled()) {
            i.kotak->setFocus();
            if (auto* e = qobject_cast<QLineEdit*>(i.kotak))
                e->selectAll();
        }
        return false;
    }
    return true;
}

// True only for a stored save. Both failures break out of the switch to the shared ending, which
// moves the focus to fokusGagal, if given, after the message has been shown.
bool laporHasilSimpan(HasilSimpanMaster hasil, const QString& teksKodeGanda, const QString& teksBerhasil,
                      QWidget* induk, QWidget* fokusGagal)
{
    switch (hasil) {
    case HasilSimpanMaster::KodeGanda:
        ui::tampilkan({teksKodeGanda, QString(), ui::Ikon::Tidak}, induk);
        break;
    case HasilSimpanMaster::TidakDitemukan:
        pesanTidakDitemukan(induk);
        break;
    case HasilSimpanMaster::Tersimpan:
        ui::tampilkan({teksBerhasil, QString(), ui::Ikon::Informasi}, induk);
        return true;
    }
    if (fokusGagal)
        fokusGagal->setFocus();
    return false;
}

}  // namespace wp
