// Shared pieces of the intake and pick-up windows.
#include "service/FormService.h"

#include "masterdata/BukaDialogMaster.h"
#include "masterdata/MasterPelanggan.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Twips.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace wp::service {

// Supplies the intake and pick-up windows with their common controls, placed in twips, and with
// the checks made before saving or printing. grupPelanggan() assembles the customer frame from the
// small builders above it. The input checks show their own message and put the focus on the field
// concerned, so a caller that gets false or no value only has to stop. bacaPelangganService()
// differs: its false means that the customer does not exist, and its empty result that the read
// failed.
QGroupBox* frame(QWidget* induk, const char* nama, const QString& judul, int kiri, int atas, int lebar,
                 int tinggi)
{
    auto* f = new QGroupBox(judul, induk);
    f->setObjectName(QString::fromLatin1(nama));
    f->setFont(tata::sans(8.25, true));
    f->setAutoFillBackground(true); // the window's background colour, not its picture
    ui::letakkan(f, kiri, atas, lebar, tinggi);
    return f;
}

QLabel* keterangan(QWidget* induk, const QString& teks, int kiri, int atas)
{
    auto* l = new QLabel(teks, induk);
    l->setFont(tata::sans(9.75));
    // No layout manages these labels, so the size is taken from the text, after the font is set.
    l->adjustSize();
    l->move(ui::twip(kiri), ui::twip(atas));
    return l;
}

// Created without text. An empty name label later counts as "no customer" in
// adaPelangganDanDeskripsi().
QLabel* nilai(QWidget* induk, const char* nama, int kiri, int atas, int lebar)
{
    auto* l = new QLabel(induk);
    l->setObjectName(QString::fromLatin1(nama));
    l->setFont(tata::sans(9.75));
    l->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    ui::letakkan(l, kiri, atas, lebar, 285);
    return l;
}

QLineEdit* kotakBiru(QWidget* induk, const char* nama, int kiri, int atas, int lebar)
{
    QLineEdit* e = tata::kotak(induk, nama, kiri, atas, lebar, 405);
    e->setFont(tata::sans(12));
    QPalette pal = e->palette();
    pal.setColor(QPalette::Base, QColor(200, 226, 255));
    e->setPalette(pal);
    return e;
}

QLineEdit* kotakAngka(QWidget* induk, const char* nama, int kiri, int atas, int lebar)
{
    return tata::kotak(induk, nama, kiri, atas, lebar, 360);
}

QPushButton* tombolKecil(QWidget* induk, const char* nama, const QString& teks, int kiri, int atas)
{
    QPushButton* b = buatTombol(induk, QString::fromLatin1(nama), teks);
    // Takes the focus by mouse only, so Tab skips the small buttons and moves on to the next
    // field.
    b->setFocusPolicy(Qt::ClickFocus);
    ui::letakkan(b, kiri, atas, 375, 405);
    return b;
}

QPushButton* tombolBaris(QWidget* induk, const char* nama, const QString& teks, int kiri, int atas)
{
    QPushButton* b = buatTombol(induk, QString::fromLatin1(nama), teks);
    b->setFont(QFont(QStringLiteral("Liberation Sans"), 9));
    ui::letakkan(b, kiri, atas, 1095, 495);
    return b;
}

// The message comes first and the focus afterwards. fokus may be null, and a disabled control is
// passed over because it cannot take the focus.
void tolak(const QString& teks, QWidget* fokus, QWidget* induk)
{
    ui::tampilkan({teks, QString(), ui::Ikon::Tidak}, induk);
    if (fokus && fokus->isEnabled())
        fokus->setFocus();
}

// A blank box counts as 0, while unreadable text gives nullopt after a warning. Callers must
// therefore test whether there is a value, not whether it is zero.
std::optional<double> bacaJumlah(QLineEdit* kotak, QWidget* induk)
{
    const QString teks = kotak->text();
    if (teks.trimmed().isEmpty())
        return 0.0;
    // "Rp 5000" would otherwise store 0, "-5000" book a negative income and "150.000" store 150.
    const convert::BacaanAngka n = convert::bacaAngka(teks, convert::JenisAngka::Uang);
    if (n)
        return n.nilai;
    ui::peringatan(convert::pesanAngka(n), QStringLiteral("Input Salah"), induk);
    kotak->setFocus();
    // With the whole text selected, the next key typed replaces the rejected amount.
    kotak->selectAll();
    return std::nullopt;
}

void bukaPemilih(const QString& nama)
{
    // Each opening is a fresh window, as the master lists open their dialogs.
    bukaDialogMaster<QWidget>(nama, [](QWidget&) {});
}

// nama, alamat and telpon are written only when the result is true; after false or nullopt they
// still hold what the caller put in, so old customer data has to be cleared there.
std::optional<bool> bacaPelangganService(const QString& kode, QString& nama, QString& alamat, QString& telpon,
                                         QWidget* induk)
{
    const std::optional<db::Rows> r = bacaMasterAman(bacaPelanggan, kode.trimmed(), induk);
    if (!r)
        return std::nullopt;
    if (r->empty())
        return false;
    const db::Baris b = r->at(0);
    nama = b.teks(QStringLiteral("Nama"));
    alamat = b.teks(QStringLiteral("Alamat"));
    telpon = b.teks(QStringLiteral("Telpon"));
    return true;
}

GrupPelanggan grupPelanggan(QWidget* induk, bool denganInput)
{
    GrupPelanggan g;
    g.frame = frame(induk, "Frame1", QStringLiteral("PELANGGAN"), 240, 960, 9495, 1455);
    keterangan(g.frame, QStringLiteral("KODE"), 240, 420);
    g.kode = kotakBiru(g.frame, "TxtPelangganKode", 1080, 360, 2400);
    // The code box ends at 1080 + 2400 = 3480 and this button covers 3540 to 3915, which leaves
    // 3960 free for the optional + button.
    g.cari = tombolKecil(g.frame, "CmdPelanggan", QStringLiteral(".."), 3540, 360);
    if (denganInput)
        g.input = tombolKecil(g.frame, "CmdPelangganInput", QStringLiteral("+"), 3960, 360);
    keterangan(g.frame, QStringLiteral("NAMA"), 4680, 300);
    keterangan(g.frame, QStringLiteral("ALAMAT"), 4680, 660);
    keterangan(g.frame, QStringLiteral("TELPON"), 4680, 1020);
    g.nama = nilai(g.frame, "TxtPelangganNama", 5640, 300, 3735);
    g.alamat = nilai(g.frame, "TxtPelangganAlamat", 5640, 660, 3735);
    g.telpon = nilai(g.frame, "TxtPelangganTelpon", 5640, 1020, 3735);
    return g;
}

bool adaPelangganDanDeskripsi(QLineEdit* kode, QLabel* nama, QPlainTextEdit* deskripsi,
                              const QString& isikanDeskripsi, QWidget* induk)
{
    // A code alone is not enough: the name must be shown as well, so a code without a customer
    // found is refused. The focus goes to the code in both cases, since the name is a label and
    // cannot be typed.
    if (kode->text().trimmed().isEmpty() || nama->text().trimmed().isEmpty()) {
        tolak(kIsikanPelanggan, kode, induk);
        return false;
    }
    if (deskripsi->toPlainText().trimmed().isEmpty()) {
        tolak(isikanDeskripsi, deskripsi, induk);
        return false;
    }
    return true;
}

bool bolehCetak(QLineEdit* kode, QLabel* nama, QPlainTextEdit* deskripsi, const QString& isikanDeskripsi,
                QPushButton* cmdSimpan, QWidget* induk)
{
    if (!adaPelangganDanDeskripsi(kode, nama, deskripsi, isikanDeskripsi, induk))
        return false;
    // An enabled save button stands for an order not yet saved. This is tested last, so an empty
    // form first asks for the customer and the description.
    if (cmdSimpan->isEnabled()) {
        tolak(kBelumDisimpan, cmdSimpan, induk);
        return false;
    }
    return true;
}

} // namespace wp::service
