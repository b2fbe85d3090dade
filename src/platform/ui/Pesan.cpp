// Message boxes through QMessageBox, or through the answering script a test installed.
#include "platform/ui/Pesan.h"

#include <QMessageBox>
#include <QPushButton>

namespace wp::ui {

namespace {
Penjawab& penjawab()
{
    static Penjawab p;
    return p;
}

QMessageBox::StandardButton tombolQt(Jawaban j)
{
    switch (j) {
    case Jawaban::Ok: return QMessageBox::Ok;
    case Jawaban::Batal: return QMessageBox::Cancel;
    case Jawaban::Ya: return QMessageBox::Yes;
    case Jawaban::Tidak: return QMessageBox::No;
    }
    // Reached only by a value outside the enum, since the switch covers each Jawaban.
    return QMessageBox::Ok;
}
}  // namespace

Penjawab aturPenjawab(Penjawab p)
{
    Penjawab lama = std::move(penjawab());
    penjawab() = std::move(p);
    return lama;
}

Jawaban tampilkan(const KotakPesan& kotak, QWidget* induk)
{
    // The script's answer is returned as it is, without a check that the box offers that button.
    if (penjawab())
        return penjawab()(kotak);

    QMessageBox box(induk);
    box.setText(kotak.teks);
    box.setWindowTitle(kotak.judul);
    switch (kotak.ikon) {
    case Ikon::Tidak: box.setIcon(QMessageBox::NoIcon); break;
    case Ikon::Informasi: box.setIcon(QMessageBox::Information); break;
    case Ikon::Peringatan: box.setIcon(QMessageBox::Warning); break;
    case Ikon::Kritis: box.setIcon(QMessageBox::Critical); break;
    case Ikon::Tanya: box.setIcon(QMessageBox::Question); break;
    }
    // Order matters: the first entry is the fallback default, and the last of two is the refusing
    // answer used for Escape and for the final return.
    QList<Jawaban> pilihan;
    switch (kotak.tombol) {
    case Tombol::Ok: pilihan = {Jawaban::Ok}; break;
    case Tombol::OkBatal:
    case Tombol::OkCancel: pilihan = {Jawaban::Ok, Jawaban::Batal}; break;
    case Tombol::YaTidak:
    case Tombol::YesNo: pilihan = {Jawaban::Ya, Jawaban::Tidak}; break;
    }
    const bool inggris = kotak.tombol == Tombol::YesNo || kotak.tombol == Tombol::OkCancel;
    // Captions are set by hand so that they follow the Tombol kind and not Qt's translation. Ok
    // keeps the text Qt gives it.
    for (Jawaban j : pilihan) {
        QAbstractButton* b = box.addButton(tombolQt(j));
        if (j == Jawaban::Ya) b->setText(inggris ? QStringLiteral("&Yes") : QStringLiteral("&Ya"));
        if (j == Jawaban::Tidak) b->setText(inggris ? QStringLiteral("&No") : QStringLiteral("&Tidak"));
        if (j == Jawaban::Batal) b->setText(inggris ? QStringLiteral("Cancel") : QStringLiteral("Batal"));
    }
    // A default that the box does not offer falls back to the first button: YaTidak with bawaan
    // left at Ok gives Ya.
    box.setDefaultButton(tombolQt(pilihan.contains(kotak.bawaan) ? kotak.bawaan : pilihan.first()));
    // Closing the box with Escape or its close box answers with the "no" choice.
    box.setEscapeButton(tombolQt(pilihan.size() > 1 ? pilihan.last() : pilihan.first()));
    box.exec();
    // Standard buttons are compared by pointer, which maps the clicked one back to its Jawaban.
    auto* diklik = box.clickedButton();
    for (Jawaban j : pilihan)
        if (diklik == box.button(tombolQt(j)))
            return j;
    // No offered button was recorded as clicked, so the answer is the same as for Escape: Batal or
    // Tidak with two buttons, Ok with one.
    return pilihan.size() > 1 ? pilihan.last() : pilihan.first();
}

void pesanKoneksiGagal(const std::exception& e, QWidget* induk)
{
    galat(QStringLiteral("Database tidak bisa diakses: ") + QString::fromUtf8(e.what()),
          QStringLiteral("Koneksi Gagal"), induk);
}

}  // namespace wp::ui
