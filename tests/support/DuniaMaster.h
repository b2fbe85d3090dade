// The world of a master-data window test: a temporary program folder and settings store, a database
// with the schema on the chosen engine as the shared connection, the shell's and the master data's
// windows registered, and the main window loaded for the given operator (empty: no operators).
// Windows open through the ribbon ids, as the program opens them.
//
//   DuniaMaster d(jenis);
//   d.operatorDengan("Budi", {{"BarangA", "True"}});  d.masuk("Budi");   // or d.masuk() for no operators
//   d.barang({{"Kode", "B1"}, {"Nama", "Beras"}});
//   auto* w = d.buka<AaBarang>("barang", "AaBarang");
//
// A MariaDB database costs a second or two to build; a data-driven test with many rows can reuse one
// per engine through DatabaseBersama (each world then empties the master tables first).
#pragma once

#include "masterdata/DaftarJendelaMasterdata.h"
#include "platform/db/Koneksi.h"
#include "platform/ui/Jendela.h"
#include "platform/ui/Mdi.h"
#include "shell/DaftarJendelaShell.h"
#include "shell/FrmUtama.h"
#include "startup/Global.h"
#include "startup/Skema.h"
#include "support/DatabaseBersama.h"
#include "support/DatabaseUji.h"
#include "support/LingkunganUji.h"
#include "support/PesanUji.h"
#include "support/ProgramUji.h"
#include "support/SelDaftar.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <QVariantMap>

#include <memory>

struct DuniaMaster {
    // The operator's MASTERUSER row, when wanted, must exist before the main window loads: call
    // operatorDengan, then masuk(nama).
    explicit DuniaMaster(const QString& jenis = QStringLiteral("sqlite"))
        : dbPunya(std::make_shared<DatabaseUji>(jenis)), db(*dbPunya)
    {
        wp::buatTabelPada(*db.koneksi());
        wp::tambahKolomPada(*db.koneksi());
        siapkan();
    }
    // On a database kept for several tests: the tables the master windows read are emptied first.
    explicit DuniaMaster(std::shared_ptr<DatabaseUji> bersama) : dbPunya(std::move(bersama)), db(*dbPunya)
    {
        for (const char* tabel : {"MASTERBARANG", "MASTERSUPLIER", "MASTERPELANGGAN", "MASTERUSER", "KodeAuto",
                                  "Kategori", "Satuan"})
            db.koneksi()->execute(QStringLiteral("DELETE FROM ") + QLatin1String(tabel));
        siapkan();
    }
    void siapkan()
    {
        aturProgramUji(db);
        wp::DaftarJendelaMasterdata();
    }
    ~DuniaMaster()
    {
        wp::ui::tutupSemuaJendela();
        wp::KoneksiDatabase = wp::db::koneksiTertutup();
        wp::NamaUserAktif.clear();
    }

    // Sets the logged-in operator and shows the main window.
    wp::FrmUtama* masuk(const QString& nama = QString())
    {
        wp::NamaUserAktif = nama;
        return utama();
    }
    wp::FrmUtama* utama()
    {
        return qobject_cast<wp::FrmUtama*>(wp::ui::tampilkanJendela(QStringLiteral("FrmUtama")));
    }

    // Opens a window through the main window's ribbon id ("barang", "suplier", "pelanggan") and
    // lets its first activation run.
    template <class T>
    T* buka(const QString& id, const QString& nama)
    {
        wp::FrmUtama* u = wp::ui::jendela<wp::FrmUtama>(QStringLiteral("FrmUtama"));
        if (!u)
            u = masuk(wp::NamaUserAktif);
        u->ACPRibbon1_ButtonClick(id, QString());
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return wp::ui::jendela<T>(nama);
    }

    void sisip(const QString& tabel, const QVariantMap& kolom) { sisipBaris(*db.koneksi(), tabel, kolom); }
    void barang(const QVariantMap& kolom) { sisip(QStringLiteral("MASTERBARANG"), kolom); }
    void suplier(const QVariantMap& kolom) { sisip(QStringLiteral("MASTERSUPLIER"), kolom); }
    void pelanggan(const QVariantMap& kolom) { sisip(QStringLiteral("MASTERPELANGGAN"), kolom); }
    // A MASTERUSER row with the given right flags (column -> "True", "False" or a NULL QVariant).
    void operatorDengan(const QString& nama, const QVariantMap& hak)
    {
        QVariantMap kolom = hak;
        kolom.insert(QStringLiteral("Nama"), nama);
        sisip(QStringLiteral("MASTERUSER"), kolom);
    }

    wp::db::Rows baca(const QString& sql, const QVariantList& params = {})
    {
        return db.koneksi()->query(sql, params);
    }
    int jumlah(const QString& tabel)
    {
        return baca(QStringLiteral("SELECT COUNT(*) FROM ") + tabel).at(0).nilai(0).toInt();
    }

    // Lets the queued events run, as the program's loop would between two keys; a list that reads
    // off the window's thread (a picker) takes its rows meanwhile, as a small one does for a person.
    static void proses(int kali = 5)
    {
        for (int i = 0; i < kali; ++i) {
            QCoreApplication::processEvents();
            tungguBacaan();
        }
    }
    // Closes the window registered as nama and lets it go (its deferred deletion done), with the
    // events before and after it run, as the program's loop would; false when it did not close.
    static bool tutupDanLepas(const QString& nama)
    {
        if (!wp::ui::tutupJendela(nama))
            return false;
        proses();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        proses();
        return true;
    }
    // Every open window with a read off its thread (tungguDaftar) waits for it and shows its rows.
    static void tungguBacaan()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->metaObject()->indexOfMethod("tungguDaftar()") >= 0)
                QMetaObject::invokeMethod(w, "tungguDaftar", Qt::DirectConnection);
    }
    // An editable combo's text typed key by key, from empty.
    static void ketikKombo(QComboBox* c, const QString& teks)
    {
        c->setFocus();
        c->clearEditText();
        QTest::keyClicks(c->lineEdit(), teks);
        proses(2);
    }
    // A text pasted over a box's whole text with Ctrl+V: it arrives as one change, not key by key.
    static void tempel(QLineEdit* e, const QString& teks)
    {
        e->setFocus();
        e->selectAll();
        QGuiApplication::clipboard()->setText(teks);
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        proses(2);
    }
    // Column c of every row of a list.
    static QStringList kolom(const QAbstractItemView* lv, int c) { return uji::kolom(lv, c); }

    LingkunganUji env;
    PesanUji pesan;
    std::shared_ptr<DatabaseUji> dbPunya;
    DatabaseUji& db;
};

// What the master-data window tests find and wait for.
namespace ujimaster {

inline const QString kTidakDitemukan =
    QStringLiteral("Data tidak ditemukan, mungkin sudah dihapus atau diubah di komputer lain");

inline QLineEdit* kotak(QWidget* f, const char* nama)
{
    return f->findChild<QLineEdit*>(QString::fromLatin1(nama));
}
inline QPushButton* tombol(QWidget* f, const char* nama)
{
    return f->findChild<QPushButton*>(QString::fromLatin1(nama));
}
inline void prosesAcara()
{
    DuniaMaster::proses();
}

} // namespace ujimaster
