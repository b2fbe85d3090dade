// The return registers.
#include "returns/RegisterRetur.h"

#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/system/Sistem.h"
#include "platform/ui/LabelBerubah.h"
#include "platform/ui/Twips.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

namespace wp {

namespace {

// Lists saved returns in the table window shared with the document registers, and shows three
// totals in place of its single one. bentukRetur describes the table, columns, search fields and
// summed columns to the TabelTransaksi constructor; the RegisterRetur constructor then adds the
// total labels, and saatTerisi fills them from the base's column sums. The column order ties these
// steps together: moving a column means changing the positions in bentukRetur and in saatTerisi
// alike.
BentukTabel bentukRetur(const JenisRetur& j, const QString& nama, const QString& judul)
{
    BentukTabel b;
    b.nama = nama;
    b.judul = judul;
    b.tabel = j.tabelRetur;
    b.kolom = {{QStringLiteral("NoRetur"), 2500, QStringLiteral("NoRetur")},
               {QStringLiteral("Faktur"), 2500, QStringLiteral("Faktur")},
               {QStringLiteral("Tanggal"), 2500, QStringLiteral("Tanggal"), true},
               {j.kolomPihakKode, 2500, j.kolomPihakKode},
               {j.kolomPihakNama, 2500, j.kolomPihakNama},
               {QStringLiteral("TotalNilaiRetur"), 2500, QStringLiteral("TotalNilaiRetur")},
               {QStringLiteral("TotalDibayar"), 2500, QStringLiteral("TotalDibayar")},
               {j.kolomMengurangi, 2500, j.kolomMengurangi},
               {QStringLiteral("Operator"), 2500, QStringLiteral("Operator")}};
    b.kolomCari = {QStringLiteral("NoRetur"), QStringLiteral("Faktur"), j.kolomPihakKode, j.kolomPihakNama};
    // Positions count from 1 in the list above: 6 is TotalNilaiRetur, 7 is TotalDibayar and 8 is
    // the reduction column.
    b.kolomTotal = 6;
    b.kolomJumlah = {7, 8};
    b.tombol = {{QStringLiteral("CmdLihat"), QStringLiteral("Show"), 240, 1095}};
    return b;
}

// Positions are given in twips and converted here. The label belongs to induk, which deletes it,
// so callers may drop the returned pointer.
QLabel* labelTotal(QWidget* induk, const QString& nama, const QString& teks, int kiri, int atas,
                   const QFont& huruf)
{
    auto* l = new QLabel(teks, induk);
    l->setObjectName(nama);
    l->setFont(huruf);
    l->setStyleSheet(QStringLiteral("color: rgb(0,0,255); background: transparent;"));
    l->adjustSize();
    l->move(ui::twip(kiri), ui::twip(atas));
    return l;
}

} // namespace

RegisterRetur::RegisterRetur(const JenisRetur& jenis, const QString& nama, const QString& judul,
                             QWidget* parent)
    : TabelTransaksi(bentukRetur(jenis, nama, judul), parent)
{
    // Three totals in place of the one of the document registers.
    Label4->hide();
    TxtTotalGrandTotal->hide();
    const int atas[] = {720, 960, 1200};
    const QString judulTotal[] = {QStringLiteral("TotalNilaiRetur"), QStringLiteral("TotalDibayar"),
                                  jenis.kolomMengurangi};
    // Pointers to the members let the loop set them; their order must match judulTotal and the
    // label order in saatTerisi.
    QLabel** nilai[] = {&TxtTotalNilaiRetur, &TxtTotalDibayar, &TxtTotalMengurangi};
    for (int i = 0; i < 3; ++i) {
        // The caption's pointer is not kept, as its text stays fixed. The value label is named
        // after its column, so the third name differs between the two kinds.
        labelTotal(this, QStringLiteral("LblTotal%1").arg(i + 1), judulTotal[i], 4800, atas[i],
                   tata::sans(9.75));
        *nilai[i] = labelTotal(this, QStringLiteral("Txt") + judulTotal[i], QStringLiteral("0"), 7080,
                               atas[i], tata::sans(9.75, true));
    }
    tombol(0)->hide(); // "Show" is never visible
    connect(tombol(0), &QPushButton::clicked, this, [this] { LIHAT(); });
    muat();
    // The last 30 days up to today; the activation that follows fills the list.
    const QSignalBlocker blok(TxtTanggal1);
    // The blocker above must already exist when the date is set, or the change would signal its
    // listeners. If today is 31 March, the range starts on 1 March.
    TxtTanggal1->setDate(sys::HariIni().addDays(-30));
}

// Runs after the list is filled and writes the new sums into the labels, so they follow the rows
// the list was filled with.
void RegisterRetur::saatTerisi()
{
    // "non piutang" / "non Hutang" and empty cells add nothing.
    QLabel* label[] = {TxtTotalNilaiRetur, TxtTotalDibayar, TxtTotalMengurangi};
    // The offsets 0 to 2 read columns 6 to 8, the same 1-based positions that bentukRetur marks
    // for summing.
    for (int c = 0; c < 3; ++c)
        ui::tulisLabel(label[c], convert::formatRibuan(jumlah(6 + c)), true);
}

// The two concrete registers differ only in the kind, object name and title they pass on.
CcReturJualTabel::CcReturJualTabel(QWidget* parent)
    : RegisterRetur(ReturJual(), QStringLiteral("CcReturJualTabel"), QStringLiteral("TABEL RETUR JUAL"),
                    parent)
{
}

BbReturBeliTabel::BbReturBeliTabel(QWidget* parent)
    : RegisterRetur(ReturBeli(), QStringLiteral("BbReturBeliTabel"), QStringLiteral("TABEL RETUR BELI"),
                    parent)
{
}

} // namespace wp
