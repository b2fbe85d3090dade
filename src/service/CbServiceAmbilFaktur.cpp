// The open-order picker.
#include "service/CbServiceAmbilFaktur.h"

#include "masterdata/TataForm.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/JendelaDaftar.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Twips.h"
#include "service/BacaService.h"
#include "service/CbServiceAmbil.h"
#include "startup/FrmLokasiDatabase.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTreeWidget>

namespace wp {

namespace {
// Lists service orders for the pick-up window and hands the chosen number back to it. The
// constructor builds the controls and fills the list at once; a search refills it through the same
// isi(), so a failing query is handled in one place. Choosing a row writes its number into the
// pick-up window's TxtFaktur and then closes the picker, and an accepted close runs Form_Unload(),
// which enables the main window and returns the focus. ambil() looks the pick-up window up by name
// at each use, so no pointer to it is kept and a null result has to be expected.
const QString kCari = QStringLiteral("Cari...");
}

CbServiceAmbilFaktur::CbServiceAmbilFaktur(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("CbServiceAmbilFaktur"));
    setAttribute(Qt::WA_DeleteOnClose); // the close box unloads the picker as CLOSE does
    setWindowTitle(QString());
    tata::ukuranTetapTengah(this, 10260, 4095);

    LV1 = ui::buatDaftarLaporan(this);
    ui::letakkan(LV1, 120, 120, 9975, 3255);
    LV1->setAllColumnsShowFocus(true);
    // Mouse events of a tree arrive at its viewport, not at the tree itself, so the double-click
    // filter has to sit there.
    LV1->viewport()->installEventFilter(this);
    TxtCari = tata::kotak(this, "TxtCari", 3840, 3600, 2415, 360);
    TxtCari->setToolTip(QStringLiteral("Pencarian, ketikkan kata yang dicari lalu ENTER di kotak ini"));
    TxtCari->setText(kCari);
    TxtCari->installEventFilter(this);
    CmdClose = buatTombol(this, QStringLiteral("CmdClose"), QStringLiteral("CLOSE"));
    ui::letakkan(CmdClose, 7440, 3600, 1095, 375);
    CmdPilih = buatTombol(this, QStringLiteral("CmdPilih"), QStringLiteral("PILIH"));
    ui::letakkan(CmdPilih, 8760, 3600, 1095, 375);

    connect(TxtCari, &QLineEdit::returnPressed, this, &CbServiceAmbilFaktur::LakukanPencarian);
    connect(CmdClose, &QPushButton::clicked, this, &CbServiceAmbilFaktur::CmdClose_Click);
    connect(CmdPilih, &QPushButton::clicked, this, &CbServiceAmbilFaktur::CmdPilih_Click);

    // Load: the connection, the columns, the open orders.
    try {
        // A failed connection does not stop the window from opening; the read in IsiLV1() then
        // reports the trouble.
        BukaKoneksi();
    } catch (const std::exception&) {
    }
    Header();
    IsiLV1();
}

CbServiceAmbilFaktur::~CbServiceAmbilFaktur()
{
    // Gone without closing (everything unloaded at once): the main window must not stay disabled.
    if (!dibongkar_)
        ui::aturUtamaAktif(true);
}

CbServiceAmbil* CbServiceAmbilFaktur::ambil()
{
    return ui::jendela<CbServiceAmbil>(QStringLiteral("CbServiceAmbil"));
}

void CbServiceAmbilFaktur::Header()
{
    ui::aturKolomDaftar(LV1, kolomDaftarService());
}

namespace {

void isiDaftar(QTreeWidget* lv, const db::Rows& rows)
{
    lv->clear();
    for (int i = 0; i < rows.size(); ++i) {
        auto* item = new QTreeWidgetItem(lv);
        // Column 0 is a running number from 1, so the cells shift by one: sel[0] lands in column
        // 1, which is the column CmdPilih_Click() reads.
        item->setText(0, QString::number(i + 1));
        const QStringList sel = selDaftarService(rows.at(i));
        for (int c = 0; c < sel.size(); ++c)
            item->setText(c + 1, sel[c]);
    }
    if (lv->topLevelItemCount() > 0)
        lv->setCurrentItem(lv->topLevelItem(0));
}

} // namespace

// rows stays empty when baca throws, and the list is refilled either way, so results of an earlier
// query do not remain after a failure.
void CbServiceAmbilFaktur::isi(const std::function<db::Rows(db::Koneksi&)>& baca)
{
    db::Rows rows;
    try {
        const db::KoneksiPtr k = KoneksiDatabase;
        rows = baca(*k);
        laporanMuat_.berhasil();
    } catch (const std::exception& e) {
        // A query that fails leaves the list empty and says so once.
        laporanMuat_.gagal(e, this);
    }
    isiDaftar(LV1, rows);
}

void CbServiceAmbilFaktur::IsiLV1()
{
    isi([](db::Koneksi& k) {
        CbServiceAmbil* a = ambil();
        // The test is on the name shown, not on the code: a code typed without a customer found
        // still lists the open orders of all customers.
        if (!a || a->TxtPelangganNama->text().isEmpty())
            return bacaServiceTerbuka(k);
        return bacaServiceTerbukaPelanggan(k, a->TxtPelangganKode->text(), UrutanService::TerbaruDulu);
    });
}

void CbServiceAmbilFaktur::LakukanPencarian()
{
    isi([this](db::Koneksi& k) { return cariService(k, TxtCari->text()); });
    LV1->setFocus();
}

void CbServiceAmbilFaktur::CmdPilih_Click()
{
    // The number is written before the close, because Form_Unload() chooses the focus from the
    // order then shown. With no current row nothing is written, yet the picker still closes.
    if (QTreeWidgetItem* item = LV1->currentItem())
        if (CbServiceAmbil* a = ambil())
            a->TxtFaktur->setText(item->text(1));
    CmdClose_Click();
}

void CbServiceAmbilFaktur::CmdClose_Click()
{
    ui::bongkarJendela(this);
}

void CbServiceAmbilFaktur::Form_Unload()
{
    dibongkar_ = true;
    // Enabled before the activation below, since a disabled window cannot take the focus.
    ui::aturUtamaAktif(true);
    if (CbServiceAmbil* a = ambil()) {
        a->window()->activateWindow();
        a->fokusSetelahOrder();
    }
}

void CbServiceAmbilFaktur::closeEvent(QCloseEvent* e)
{
    // The base handler decides first; after a refused close the picker is still open and the main
    // window must stay disabled.
    QWidget::closeEvent(e);
    if (e->isAccepted())
        Form_Unload();
}

bool CbServiceAmbilFaktur::eventFilter(QObject* o, QEvent* e)
{
    // Only the untouched hint is cleared, so a typed search word survives leaving the box and
    // coming back.
    if (o == TxtCari && e->type() == QEvent::FocusIn && TxtCari->text() == kCari) {
        TxtCari->clear();
    } else if (o == LV1->viewport() && e->type() == QEvent::MouseButtonDblClick) {
        // A double-click on empty space finds no item and picks the row that was already current.
        if (QTreeWidgetItem* item = LV1->itemAt(static_cast<QMouseEvent*>(e)->position().toPoint()))
            LV1->setCurrentItem(item);
        CmdPilih_Click();
        return true;
    }
    return QWidget::eventFilter(o, e);
}

} // namespace wp
