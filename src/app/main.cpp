// Wirapasar: the shop's desktop program.
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "platform/ui/Otomasi.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/PerintahBaris.h"

#include <QApplication>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("wirapasar"));
    QApplication::setOrganizationName(QStringLiteral("wirapasar"));
    // Our conversions never read the system locale; widgets that do read the default see English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication::setQuitOnLastWindowClosed(false);
    wp::sys::tambahSebelumAkhir([] { wp::settings::flush(); });
    wp::sys::tambahSebelumAkhir([] { wp::KoneksiDatabase->close(); });

    {
        QTextStream masukan(stdin);
        QTextStream keluaran(stdout);
        if (auto kode = wp::JalankanPerintahBaris(QApplication::arguments(), masukan, keluaran)) {
            keluaran.flush();
            return *kode;
        }
    }

    wp::ui::pasangOtomasi(app);
    wp::DaftarJendelaStartup();

    // The hidden start-up window stays loaded for the life of the process.
    QWidget aaaa;
    aaaa.setObjectName(QStringLiteral("Aaaa"));
    QTimer::singleShot(0, [] { wp::MulaiProgram(); });
    return app.exec();
}
