// The customer list window.
#include "masterdata/AaPelanggan.h"

#include "masterdata/BacaDaftar.h"
#include "masterdata/BukaDialogMaster.h"

#include "masterdata/AaPelangganInput.h"
#include "masterdata/CariMaster.h"
#include "masterdata/DialogHapusMaster.h"
#include "masterdata/MasterPelanggan.h"
#include "masterdata/PesanMaster.h"
#include "platform/convert/Konversi.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Pesan.h"
#include "shell/HakAkses.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QBrush>
#include <QLineEdit>

namespace wp {

// Fills the customer list from MASTERPELANGGAN and leads from its buttons to the entry form and
// the delete dialog. The full list and the search both read through bacaDaftar with the same two
// free functions, one for the cells and one for the colour, so a customer looks the same in
// either. Edit and delete do not use the shown cells: they take the selected code and read the
// customer again. The deletion itself happens only in HAPUSDELETETERPILIH, which then refills the
// list.
QStringList selPelanggan(const db::Baris& b)
{
    auto angka = [&b](const QString& kolom, const QString& depan, const QString& belakang) {
        // A customer who has never bought has no ratings: the cell stays empty.
        if (b.isNull(kolom))
            return QString();
        // The text goes through a number and back before the words are put round it, so a stored
        // 12 reads "12 kali transaksi" in the RatingTransaksi column.
        return depan + convert::teksAngka(convert::Val(b.teks(kolom))) + belakang;
    };
    // The order must follow Header from its second column on. NO is not among these eight cells,
    // so Kode lands in list column 1.
    return {b.teks(QStringLiteral("Kode")),
            b.teks(QStringLiteral("Nama")),
            b.teks(QStringLiteral("Alamat")),
            b.teks(QStringLiteral("Telpon")),
            b.teks(QStringLiteral("Keterangan")),
            angka(QStringLiteral("RatingTransaksi"), QString(), QStringLiteral(" kali transaksi")),
            angka(QStringLiteral("RatingAkumulasi"), QStringLiteral("Nilai Penjualan = "), QString()),
            b.teks(QStringLiteral("Level"))};
}

AaPelanggan::AaPelanggan(QWidget* parent)
    : JendelaDaftar(QStringLiteral("AaPelanggan"), QStringLiteral("PELANGGAN"), parent)
{
    // Loading starts here because virtual calls reach this class's overrides by now; from the base
    // constructor they would not.
    muat();
}

void AaPelanggan::BukaKoneksiSaatMuat()
{
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The window opens all the same; its queries then fail.
    }
}

void AaPelanggan::Header()
{
    aturKolom({{QStringLiteral("NO"), 800},
               {QStringLiteral("Kode"), 2000},
               {QStringLiteral("Nama"), 2500},
               {QStringLiteral("Alamat"), 4000},
               {QStringLiteral("Telpon"), 2000},
               {QStringLiteral("Keterangan"), 4000},
               {QStringLiteral("RatingTransaksi"), 3000},
               {QStringLiteral("RatingAkumulasi"), 3000},
               {QStringLiteral("Level"), 1500}});
}

QVariant warnaPelanggan(const db::Baris& b, int, int peran)
{
    // An invalid value tells the list that this row has nothing special for the role, so only the
    // text colour is changed.
    if (peran != Qt::ForegroundRole)
        return {};
    return QBrush(levelGrosir(b.teks(QStringLiteral("Level"))) ? QColor(0, 0, 255) : QColor(0, 0, 0));
}

void AaPelanggan::IsiLV1()
{
    // The lambda captures nothing and works on the connection it is handed, because the read runs
    // off the window's thread, where widgets must not be touched.
    isiDaftarLatar(*KoneksiDatabase, [](db::Koneksi& k, const std::function<void()>& sela) {
        // Codes compare as text: among the drawn PLG codes the newest comes first.
        return bacaDaftar(k, QStringLiteral("SELECT * FROM MASTERPELANGGAN ORDER BY Kode DESC"), {},
                          &selPelanggan, &warnaPelanggan, {}, sela);
    });
}

void AaPelanggan::LakukanPencarian()
{
    // The search text is copied into the lambda here, on the window's thread; reading TxtCari
    // inside it would touch a widget from the reading thread.
    isiDaftarLatar(*KoneksiDatabase, [teks = TxtCari->text()](db::Koneksi& k, const std::function<void()>& sela) {
        const QueryCari q = queryCariGabungan(k, QStringLiteral("MASTERPELANGGAN"),
                                              {QStringLiteral("Kode"), QStringLiteral("Nama"),
                                               QStringLiteral("Alamat"), QStringLiteral("Telpon"),
                                               QStringLiteral("Keterangan"), QStringLiteral("Level")},
                                              teks);
        return bacaDaftar(k, q.sql, q.param, &selPelanggan, &warnaPelanggan, {}, sela);
    });
}

void AaPelanggan::AturKetersediaanTombol()
{
    // The button state is not the only check: the handlers below also ask IzinkanAksi under their
    // own names.
    const HakOperator hak = HakOperator::Baca();
    aturTombolHak(hak.boleh(QStringLiteral("PelangganA")), hak.boleh(QStringLiteral("PelangganB")),
                  hak.boleh(QStringLiteral("PelangganC")));
}

void AaPelanggan::CmdTambah_Click()
{
    if (!IzinkanAksi(this, "CmdTambah"))
        return;
    bukaDialogMaster<AaPelangganInput>(QStringLiteral("AaPelangganInput"), [](auto& form) { form.aturModeBaru(); });
}

void AaPelanggan::CmdRubah_Click()
{
    // Without a selected row the test stops at once, so neither the rights check nor kodeTerpilih
    // is reached.
    if (!adaBaris() || !IzinkanAksi(this, "CmdRubah"))
        return;
    // An empty optional means the read threw and the operator has been told. A result without rows
    // still counts as a value and is passed on.
    if (const auto rows = bacaMasterAman(bacaPelanggan, kodeTerpilih(), this))
        bukaFormEditMaster<AaPelangganInput>(QStringLiteral("AaPelangganInput"), *rows);
}

void AaPelanggan::CmdHapus_Click()
{
    if (!adaBaris() || !IzinkanAksi(this, "CmdHapus"))
        return;
    if (const auto rows = bacaMasterAman(bacaPelanggan, kodeTerpilih(), this))
        bukaDialogHapusMaster<AaPelangganHapus>(QStringLiteral("AaPelangganHapus"), *rows);
}

void AaPelanggan::HAPUSDELETETERPILIH()
{
    if (!IzinkanAksi(this, "HAPUSDELETETERPILIH"))
        return;
    // Arguments are evaluated before the call, so the flag alone would not keep kodeTerpilih from
    // running without a selected row; the conditional does.
    hapusMasterTerpilih(adaBaris(), adaBaris() ? kodeTerpilih() : QString(), hapusPelanggan,
                        QStringLiteral("Pelanggan berhasil dihapus "), this);
    // Runs after a failed or fruitless deletion too, so the list shows again what the table holds.
    IsiLV1();
}

}  // namespace wp
