// The palette window.
#include "shell/AaaaTheme.h"

#include "platform/ui/Ribbon.h"
#include "platform/ui/Tema.h"
#include "platform/ui/Twips.h"
#include "startup/Global.h"

#include <QPointer>

namespace wp {

namespace {

// Keeps the colours of the chosen theme in hidden widgets and hands them out by name. The
// constructor makes the ribbon and the five boxes, then Form_Load gives each box the colour its
// name has for NomorTema and installs a lookup for ui. A request then goes from the name to the
// box and reads the Window colour of its palette, so the boxes hold the colours in use.
QWidget* buatKotak(QWidget* induk, const char* nama)
{
    auto* w = new QWidget(induk);
    w->setObjectName(QString::fromLatin1(nama));
    w->hide();
    return w;
}

const char* const NamaWarna[] = {"Input", "Transaksi", "Laporan", "Konfirmasi", "Registrasi"};

}  // namespace

AaaaTheme::AaaaTheme(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("AaaaTheme"));
    // Never on screen, even if someone shows it.
    setAttribute(Qt::WA_DontShowOnScreen);
    ACPRibbon1 = new ui::Ribbon(this);
    ACPRibbon1->setObjectName(QStringLiteral("ACPRibbon1"));
    PictureInput = buatKotak(this, "PictureInput");
    PictureTransaksi = buatKotak(this, "PictureTransaksi");
    PictureLaporan = buatKotak(this, "PictureLaporan");
    PictureKonfirmasi = buatKotak(this, "PictureKonfirmasi");
    PictureRegistrasi = buatKotak(this, "PictureRegistrasi");
    // Must come last: Form_Load finds the boxes by object name, so they have to exist by then.
    Form_Load();
}

QColor AaaaTheme::warnaPalet(qint16 nomorTema, const QString& nama)
{
    struct Baris {
        const char* nama;
        QColor tema0, tema2, lain;
    };
    static const Baris palet[] = {
        {"Input", QColor(130, 130, 130), QColor(200, 200, 200), QColor(200, 226, 255)},
        {"Transaksi", QColor(130, 130, 130), QColor(180, 180, 180), QColor(140, 170, 210)},
        {"Laporan", QColor(170, 170, 170), QColor(220, 220, 220), QColor(216, 229, 248)},
        {"Konfirmasi", QColor(180, 180, 180), QColor(230, 230, 230), QColor(200, 226, 255)},
        {"Registrasi", QColor(180, 180, 180), QColor(220, 220, 220), QColor(160, 200, 240)},
    };
    // Example: "laporan" gives (220, 220, 220) for theme 2 and (216, 229, 248) for theme 1 or 5.
    for (const Baris& b : palet)
        if (nama.compare(QLatin1String(b.nama), Qt::CaseInsensitive) == 0)
            return nomorTema == 0 ? b.tema0 : nomorTema == 2 ? b.tema2 : b.lain;
    return QColor();
}

void AaaaTheme::Form_Load()
{
    move(-ui::twip(30), -ui::twip(30));
    resize(0, 0);
    hide();
    ACPRibbon1->setTheme(NomorTema);
    // The colours follow NomorTema itself, not the number the ribbon accepted.
    for (const char* n : NamaWarna) {
        const QString nama = QString::fromLatin1(n);
        ui::aturLatar(kotak(nama), warnaPalet(NomorTema, nama));
    }
    // The lookup may outlive this window; the QPointer then turns null and the answer is an
    // invalid colour.
    QPointer<AaaaTheme> diri(this);
    ui::aturPenyediaWarna([diri](const QString& nama) { return diri ? diri->warna(nama) : QColor(); });
}

QWidget* AaaaTheme::kotak(const QString& nama) const
{
    // Relies on the constructor naming each box "Picture" plus its colour name.
    return findChild<QWidget*>(QStringLiteral("Picture") + nama, Qt::FindDirectChildrenOnly);
}

QColor AaaaTheme::warna(const QString& nama) const
{
    for (const char* n : NamaWarna)
        if (nama.compare(QLatin1String(n), Qt::CaseInsensitive) == 0)
            return kotak(QString::fromLatin1(n))->palette().color(QPalette::Window);
    return QColor();
}

}  // namespace wp
