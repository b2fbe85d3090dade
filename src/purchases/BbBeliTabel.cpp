/*
 * Describes the purchase register as data, its columns, search fields, total and operator filter,
 * and hands that description to the TabelTransaksi base. The constructor takes the finished filter
 * box and button back from the base, loads the table and then fills the operator list. LIHAT goes
 * the other way: it reads one saved invoice, writes it into the purchase window's public controls,
 * recalculates, locks the entry and shows the backdrop last.
 */
#include "purchases/BbBeliTabel.h"

#include "platform/convert/Konversi.h"
#include "platform/ui/Jendela.h"
#include "purchases/BbBeli.h"
#include "startup/Global.h"
#include "startup/ModFungsi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace wp {

using convert::teksAngka;
using convert::Val;

namespace {

const QString kSemua = QStringLiteral("Semua");

BentukTabel bentukBeli()
{
    BentukTabel b;
    b.nama = QStringLiteral("BbBeliTabel");
    b.judul = QStringLiteral("TABEL PEMBELIAN");
    b.tabel = QStringLiteral("PembelianGlobal");
    for (const char* c : {"Faktur", "Tanggal", "TunaiKredit", "nHari", "JatuhTempo", "SuplierKode",
                          "SuplierNama", "GrandTotal", "Operator"}) {
        const QString n = QString::fromLatin1(c);
        // The last value is true only for the two date columns, Tanggal and JatuhTempo.
        b.kolom.append({n, 2000, n, n == QLatin1String("Tanggal") || n == QLatin1String("JatuhTempo")});
    }
    b.kolomCari = {QStringLiteral("Faktur"), QStringLiteral("TunaiKredit"), QStringLiteral("SuplierKode"),
                   QStringLiteral("SuplierNama")};
    // GrandTotal is the eighth name in the list above, counted from 1, just as Faktur is column 1
    // in LIHAT. A column inserted before it shifts this number.
    b.kolomTotal = 8;
    b.kiriTotal = 8280;
    // The operator as typed, untrimmed; "Semua" in any case, blanks around, adds no condition.
    b.filter = {{QStringLiteral("Label3"),
                 QStringLiteral("OPERATOR"),
                 QStringLiteral("TxtOperator"),
                 4920,
                 2655,
                 {kSemua},
                 kSemua,
                 KondisiSama(QStringLiteral("Operator"), false)}};
    b.tombol = {{QStringLiteral("CmdLihat"), QStringLiteral("Show"), 240, 1095}};
    return b;
}

} // namespace

BbBeliTabel::BbBeliTabel(QWidget* parent) : TabelTransaksi(bentukBeli(), parent)
{
    // Index 0 is the position in bentukBeli's filter and tombol lists. An entry put in front of
    // the present one would give these members the wrong control.
    Label3 = labelFilter(0);
    TxtOperator = filter(0);
    CmdLihat = tombol(0);
    connect(CmdLihat, &QPushButton::clicked, this, &BbBeliTabel::CmdLihat_Click);
    muat();
    TampilkanUserName();
}

void BbBeliTabel::TampilkanUserName()
{
    IsiPilihanOperator(TxtOperator, kSemua);
}

void BbBeliTabel::LIHAT()
{
    QString faktur;
    // Without a selected row it stops here, before the purchase window is loaded or changed.
    if (!selTerpilih(1, faktur))
        return;

    db::Rows baris, header;
    // The lines are read before the header: if the second query fails, the lines are still there
    // and the header stays empty; if the first fails, both are empty.
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        baris = k->query(QStringLiteral("SELECT * FROM PembelianDetail WHERE Faktur = ?"), {faktur});
        header = k->query(QStringLiteral("SELECT * FROM PembelianGlobal WHERE Faktur = ?"), {faktur});
    } catch (const std::exception&) {
        // What could be read is shown.
    }

    // The window is loaded here, before the backdrop is shown, so that its own Load has finished
    // and cannot overwrite the values written below.
    auto* beli = qobject_cast<BbBeli*>(ui::muatJendela(QStringLiteral("BbBeli")));
    if (!beli)
        return;
    // These column numbers are the ones CetakStrukBESAR prints from, so a change here must be made
    // there too.
    IsiBarisTersimpan(beli->LV1, baris,
                      {{1, QStringLiteral("Kode"), false},
                       {2, QStringLiteral("Nama"), false},
                       {3, QStringLiteral("Jumlah"), true},
                       {4, QStringLiteral("Satuan"), false},
                       {5, QStringLiteral("HargaBeli"), true},
                       {6, QStringLiteral("Diskon"), true},
                       {7, QStringLiteral("HargaBersih"), true},
                       {8, QStringLiteral("Total"), true}});

    if (!header.empty()) {
        // Written in this order, each write running its field's Change as typing would.
        const db::Baris h = header.at(0);
        // A NULL field is skipped, and its box keeps what it held before.
        auto ada = [&h](const char* kolom) { return !h.isNull(QString::fromLatin1(kolom)); };
        auto teks = [&h](const char* kolom) { return h.teks(QString::fromLatin1(kolom)); };
        if (ada("Faktur"))
            beli->TxtFaktur->setText(teks("Faktur"));
        // A stored date that cannot be read as one leaves the date box as it is.
        if (ada("Tanggal") && h.waktu(QStringLiteral("Tanggal")).isValid())
            beli->TxtTanggal->setDate(h.waktu(QStringLiteral("Tanggal")).date());
        if (ada("TunaiKredit"))
            beli->TxtTunaiKredit->setEditText(teks("TunaiKredit"));
        if (ada("nHari"))
            beli->TxtHari->setText(teks("nHari"));
        if (ada("SuplierKode"))
            beli->TxtSuplierKode->setText(teks("SuplierKode"));
        // Written after the code, so the name saved with the invoice is what remains, whatever the
        // code's Change put there.
        if (ada("SuplierNama"))
            beli->TxtSuplierNama->setText(teks("SuplierNama"));
        if (ada("DiskonFakturPersen"))
            beli->TxtDiskonPersen->setText(teksAngka(Val(teks("DiskonFakturPersen"))));
        if (ada("GrandTotal"))
            beli->TxtGrandTotal->setText(teksAngka(Val(teks("GrandTotal"))));
        if (ada("Tunai"))
            beli->TxtTunai->setText(teksAngka(Val(teks("Tunai"))));
    }
    // The totals are worked out once all lines and boxes are filled, and only then is the entry
    // locked.
    beli->AturHitungan();
    beli->DisableIsian();
    // This keeps the reopened purchase from being saved a second time, and it is also what lets
    // CmdCetak_Click print it.
    beli->CmdSimpan->setEnabled(false);
    ui::tampilkanJendela(QStringLiteral("BbBeliBack"));
}

} // namespace wp
