// The spreadsheet export.
#include "documents/EksportKeExcel.h"

#include "platform/system/Sistem.h"
#include "platform/ui/JamPasir.h"
#include "platform/ui/Pesan.h"
#include "platform/workbook/Workbook.h"
#include "startup/Global.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>

namespace wp {

namespace {

workbook::Sel selDari(const QVariant& v)
{
    using workbook::Sel;
    if (db::adalahNull(v))
        return Sel();
    switch (v.typeId()) {
    case QMetaType::QString:
        return Sel::dariTeks(v.toString());
    case QMetaType::QByteArray:
        return Sel::dariTeks(QString::fromUtf8(v.toByteArray()));
    case QMetaType::QDateTime:
        return Sel::dariTanggal(v.toDateTime());
    case QMetaType::QDate:
        return Sel::dariTanggal(v.toDate());
    case QMetaType::Bool:
        return Sel::dariAngka(v.toBool() ? 1 : 0);
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return Sel::dariAngka(v.toDouble());
    default:
        return Sel::dariTeks(v.toString());
    }
}

// The hourglass for the whole export.
using ui::JamPasir;

}  // namespace

void TulisHasilKeXlsx(const db::Rows& rows, const QString& path)
{
    workbook::PenulisXlsx p(path);
    const int lembar = p.tambahLembar(QStringLiteral("Sheet1"));
    for (int r = 0; r < rows.size(); ++r) {
        const db::SelBaris baris = rows.mentah(r);
        for (int c = 0; c < baris.size(); ++c)
            p.tulis(lembar, r, c, selDari(baris[c]));
    }
    p.lebarMenurutIsi(lembar);
    p.simpan();
}

QString FolderEksport()
{
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/Eksport");
}

QString FileEksportBaru()
{
    const QString f = FolderEksport();
    QDir().mkpath(f);
    // The exports hold whole tables: the folder is its owner's alone, whatever made it before.
    QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir folder(f);
    // Exports are opened once and kept, when kept, under a name of the user's own: old ones go.
    const QDateTime batas = QDateTime::currentDateTime().addDays(-kHariSimpanEksport);
    for (const QFileInfo& lama : folder.entryInfoList({QStringLiteral("Eksport-*.xlsx")}, QDir::Files))
        if (lama.lastModified() < batas)
            QFile::remove(lama.absoluteFilePath());
    const QString dasar =
        QStringLiteral("Eksport-") + sys::Sekarang().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString path = folder.filePath(dasar + QStringLiteral(".xlsx"));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = folder.filePath(dasar + QStringLiteral("-%1.xlsx").arg(n));
    return path;
}

void BukaFileEksport(const QString& path, QWidget* induk)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // The opener's answer can take a moment: it is waited for under the hourglass.
    JamPasir jam;
    const bool dibuka = sys::proses().openWithDefault(path);
    jam.lepas();
    if (!dibuka)
        ui::info(QStringLiteral("File sudah dibuat: ") + QDir::toNativeSeparators(path) +
                     QStringLiteral(", tetapi tidak ada program untuk membukanya"),
                 QStringLiteral("Eksport"), induk);
}

QString EksportKeExcel(db::Koneksi& k, const QString& sql, const QVariantList& params, QWidget* induk)
{
    // Declared before the rows, so it ends after them: a big export's rows and the workbook's cells,
    // freed on the window's thread as the export returns, go back to the system once the window is
    // drawn again (as a big list's do), rather than staying resident until the next big list's trim.
    struct KembalikanSesudah {
        qsizetype baris = 0;
        ~KembalikanSesudah() { sys::kembalikanMemoriSesudahDaftar(baris); }
    } kembalikan;
    JamPasir jam;
    db::Rows rows;
    try {
        rows = k.query(sql, params);
        kembalikan.baris = rows.size();
    } catch (const db::DbError& e) {
        jam.lepas();
        if (e.jenis() == db::JenisGalat::KoneksiPutus)
            ui::galat(QStringLiteral("Database tidak bisa diakses: ") + e.pesan(),
                      QStringLiteral("Koneksi Gagal"), induk);
        else
            ui::galat(QStringLiteral("Data tidak bisa dibaca: ") + e.pesan(), QStringLiteral("Eksport"),
                      induk);
        return QString();
    } catch (const std::exception& e) {
        jam.lepas();
        ui::galat(QStringLiteral("Data tidak bisa dibaca: ") + QString::fromLocal8Bit(e.what()),
                  QStringLiteral("Eksport"), induk);
        return QString();
    }

    const QString path = FileEksportBaru();
    try {
        TulisHasilKeXlsx(rows, path);
    } catch (const workbook::GalatWorkbook& e) {
        jam.lepas();
        ui::galat(QStringLiteral("File Excel tidak bisa dibuat: ") + e.alasan(), QStringLiteral("Eksport"),
                  induk);
        return QString();
    }

    jam.lepas();
    BukaFileEksport(path, induk);
    return path;
}

QString EksportKeExcel(const QString& sql, const QVariantList& params, QWidget* induk)
{
    const db::KoneksiPtr k = KoneksiDatabase;
    return EksportKeExcel(*k, sql, params, induk);
}

}  // namespace wp
