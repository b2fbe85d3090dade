// The void window.
#include "sales/CcJualHapus.h"

#include "masterdata/PesanMaster.h"
#include "masterdata/TataForm.h"
#include "platform/convert/Konversi.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/Mdi.h"
#include "platform/ui/Pesan.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "sales/BatalPenjualan.h"
#include "sales/CcJualTabel.h"
#include "shell/HakAkses.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace wp {

using convert::teksAngka;
using convert::Val;

namespace {

// Voids one sale chosen by its invoice number. Each change of the number and each activation of
// the window reloads the sale's lines, so the user sees what is about to go. The delete button
// checks the right, the number and the sale's existence, asks once, and leaves the work to
// BatalkanPenjualan, whose result decides the messages. Afterwards the box is emptied and an open
// sales register is refreshed. Reads and the void use the global KoneksiDatabase, for which
// Form_Load calls BukaKoneksi.
const QString kNama = QStringLiteral("CcJualHapus");

void info(const QString& teks, QWidget* induk)
{
    ui::tampilkan({teks, QString(), ui::Ikon::Informasi, ui::Tombol::Ok, ui::Jawaban::Ok}, induk);
}

}  // namespace

QString CcJualHapus::teksPenjelasan()
{
    const QStringList baris{
        QStringLiteral("Anda akan menghapus data penjualan dari nomor faktur yang anda pilih."),
        QStringLiteral("Hal ini sama dengan melakukan pembatalan (cancel) transaksi."),
        QStringLiteral("Klik tombol hapus untuk menghapusnya."),
        QString(),
        QStringLiteral("Pengaruh:"),
        QStringLiteral("1. Jumlah stok barang akan bertambah."),
        QStringLiteral("2. Hapus data kas yang sesuai dengan faktur yang dihapus."),
        QStringLiteral("3. Hapus data piutang yang susuai dengan faktur yang dihapus."),
        QStringLiteral("4. Hapus data Penjualan Global yang susuai dengan faktur yang dihapus."),
        QStringLiteral("5. Hapus data Penjualan Detail yang susuai dengan faktur yang dihapus."),
        QStringLiteral("6. Hapus data keluar masuk barang yang sesuai dengan faktur yang dihapus."),
    };
    // Every entry, the last included, gets a line break, so the text ends in an empty line; the
    // empty entry makes the gap before the effects.
    QString t;
    for (const QString& b : baris)
        t += b + QStringLiteral("\r\n");
    return t;
}

CcJualHapus::CcJualHapus(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(kNama);
    // Closing destroys the window, so no pointer to it may be kept; CcJualTabel loads it by name
    // at each use.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("HAPUS SATU TRANSAKSI"));
    tata::ukuranTetapTengah(this, 7860, 5595);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setFrameShape(QFrame::NoFrame);
    Text1->setReadOnly(true);
    Text1->setFont(tata::sans(9.75));
    Text1->setStyleSheet(
        QStringLiteral("QPlainTextEdit { color: rgb(0,0,255); background: rgb(142,176,218); }"));
    Text1->setPlainText(teksPenjelasan());
    ui::letakkan(Text1, 120, 120, 7335, 2175);

    TxtFaktur = new QLineEdit(this);
    TxtFaktur->setObjectName(QStringLiteral("TxtFaktur"));
    TxtFaktur->setFont(tata::sans(12));
    TxtFaktur->setStyleSheet(QStringLiteral("QLineEdit { background: white; }"));
    ui::letakkan(TxtFaktur, 120, 2520, 4335, 375);

    CmdHapus = ui::buatTombolDaftar(this, QStringLiteral("CmdHapus"), QStringLiteral("HAPUS"), 9);
    ui::letakkan(CmdHapus, 4560, 2520, 1095, 375);
    CmdKeluar = ui::buatTombolDaftar(this, QStringLiteral("CmdKeluar"), QStringLiteral("Keluar"), 9);
    ui::letakkan(CmdKeluar, 6360, 2520, 1215, 375);

    LV1 = ui::buatDaftarLaporan(this);
    ui::letakkan(LV1, 120, 3120, 7575, 2295);

    // Runs for text set by code as well as typed, so a number placed here by the register lists
    // its lines too.
    connect(TxtFaktur, &QLineEdit::textChanged, this, [this] { LIHAT(); });
    connect(CmdHapus, &QPushButton::clicked, this, &CcJualHapus::CmdHapus_Click);
    connect(CmdKeluar, &QPushButton::clicked, this, &CcJualHapus::CmdKeluar_Click);

    // Last, because it fills LV1 and reads TxtFaktur, which must exist by then.
    Form_Load();
}

void CcJualHapus::Form_Load()
{
    try {
        BukaKoneksi();
    } catch (const std::exception&) {
        // The list then stays empty and a void fails with its message.
    }
    Header();
    ui::aturLatar(this, ui::warnaTema(QStringLiteral("Input")));
    LIHAT();
    ui::saatAktif(this, [this] { Form_Activate(); });
}

// Lines changed elsewhere while the window was in the background show up when it is activated
// again.
void CcJualHapus::Form_Activate()
{
    LIHAT();
}

void CcJualHapus::Header()
{
    // A pair's position is the column number LIHAT writes to, so both must change together.
    // Columns 0, 5 and 10 have width zero: the row number, HargaBeli and Laba are filled in but
    // not shown.
    const QList<QPair<QString, int>> kolom{{QStringLiteral("NO"), 0},
                                           {QStringLiteral("Kode"), 2000},
                                           {QStringLiteral("Nama"), 3000},
                                           {QStringLiteral("Jumlah"), 1400},
                                           {QStringLiteral("Satuan"), 1400},
                                           {QString(), 0},
                                           {QStringLiteral("Harga"), 1500},
                                           {QStringLiteral("Diskon"), 1500},
                                           {QStringLiteral("Netto"), 1500},
                                           {QStringLiteral("Total"), 1500},
                                           {QString(), 0}};
    ui::aturKolomDaftar(LV1, kolom);
}

// Rebuilds the list for the exact text in the box, untrimmed. A failure gives an empty list and no
// message, as this runs on every keystroke.
void CcJualHapus::LIHAT()
{
    LV1->clear();
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        const db::Rows rows = BacaBarisPenjualan(*k, TxtFaktur->text());
        int no = 0;
        for (const db::Baris b : rows) {
            auto* item = new QTreeWidgetItem(LV1);
            item->setText(0, QString::number(++no));
            auto teks = [&](int c, const char* kolom) {
                item->setText(c, b.teks(QString::fromLatin1(kolom)).trimmed());
            };
            // Amounts go from stored text to a number and back, which gives them the program's own
            // number format.
            auto angka = [&](int c, const char* kolom) {
                item->setText(c, teksAngka(Val(b.teks(QString::fromLatin1(kolom)))));
            };
            teks(1, "Kode");
            teks(2, "Nama");
            angka(3, "Jumlah");
            teks(4, "Satuan");
            angka(5, "HargaBeli");
            angka(6, "HargaJual");
            angka(7, "Diskon");
            angka(8, "HargaBersih");
            angka(9, "Total");
            angka(10, "Laba");
        }
    } catch (const std::exception&) {
        // Rows added before the failure go too, so a partly read invoice is not taken for a whole
        // one.
        LV1->clear();
    }
}

void CcJualHapus::CmdHapus_Click()
{
    if (!IzinkanAksi(this, "CmdHapus"))
        return;
    // One copy serves the check and the void, whatever happens to the box while a message is open.
    // Blanks are dropped for the empty test alone: three spaces end the click, but a number with a
    // leading blank is passed on with it.
    const QString faktur = TxtFaktur->text();
    if (faktur.trimmed().isEmpty())
        return;
    LIHAT();
    const db::KoneksiPtr k = KoneksiDatabase;
    // A void of this invoice whose answer was lost is decided first: stored, the sale is gone and the
    // void is reported done; not stored, the sale is still there and is voided as asked before.
    const bool belumPasti = BatalPenjualanBelumPasti(faktur);
    try {
        // Skipped for an undecided void: if it was stored, the sale is gone and would wrongly be
        // reported as not found.
        if (!belumPasti && !PenjualanAda(*k, faktur)) {
            pesanTidakDitemukan(this);
            return;
        }
    } catch (const std::exception& e) {
        pesanGagalSimpan(e, this);
        return;
    }
    // An undecided void was already confirmed on the earlier attempt, so it is not asked about
    // again.
    if (!belumPasti &&
        !ui::tanya(QStringLiteral("Yakin akan menghapus transaksi dengan No Faktur yang anda pilih ?"),
                   QStringLiteral("Konfirmasi"), true, this))
        return;

    HasilBatalPenjualan hasil;
    try {
        hasil = BatalkanPenjualan(*k, faktur);
    } catch (const std::exception& e) {
        // The number stays in the box, so another click tries the same invoice again.
        pesanGagalSimpan(e, this);
        LIHAT();
        return;
    }
    if (hasil == HasilBatalPenjualan::TidakDitemukan) {
        // Voided at another workstation between the question and the void.
        pesanTidakDitemukan(this);
        LIHAT();
        return;
    }
    // The six steps are done and committed together; their messages follow in their order.
    info(QStringLiteral("Data barang berhasil diupdate "), this);
    info(QStringLiteral("Kas dengan nomor faktur yang dipilih berhasil dihapus "), this);
    info(QStringLiteral("Piutang dengan nomor faktur yang dipilih berhasil dihapus  "), this);
    info(QStringLiteral("PenjualanGlobal dengan nomor faktur yang dipilih berhasil dihapus  "), this);
    info(QStringLiteral("PenjualanDetail dengan nomor faktur yang dipilih berhasil dihapus  "), this);
    info(QStringLiteral("KeluarMasuk barang dengan nomor faktur yang dipilih berhasil dihapus  "), this);
    LIHAT();
    // Fires textChanged, so LIHAT runs once more for an empty number, and a further click ends at
    // the empty test.
    TxtFaktur->clear();
    // A register closed meanwhile is not opened again for this.
    if (auto* reg = ui::jendela<CcJualTabel>(QStringLiteral("CcJualTabel")))
        reg->IsiLV1();
}

void CcJualHapus::CmdKeluar_Click()
{
    ui::bongkarJendela(this);
}

}  // namespace wp
