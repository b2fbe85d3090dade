// Wirapasar: the shop's desktop program.
#include "app/DaftarSemuaJendela.h"
#include "platform/settings/PengaturanPengguna.h"
#include "platform/system/Sistem.h"
#include "platform/system/Terpisah.h"
#include "platform/ui/Huruf.h"
#include "platform/ui/Otomasi.h"
#include "platform/ui/Tema.h"
#include "startup/Global.h"
#include "startup/ModKoneksi.h"
#include "startup/PerintahBaris.h"

#include <QApplication>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {
void aturAplikasi()
{
    QCoreApplication::setApplicationName(QStringLiteral("wirapasar"));
    QCoreApplication::setOrganizationName(QStringLiteral("wirapasar"));
    // Our conversions never read the system locale; widgets that do read the default see English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    wp::sys::tambahSebelumAkhir([] { wp::settings::flush(); });
    wp::sys::tambahSebelumAkhir([] { wp::KoneksiDatabase->close(); });
}

}  // namespace

int main(int argc, char* argv[])
{
    // Before anything reads a secret: a crash leaves no core holding the keys.
    wp::sys::tanpaCoreDump();
    wp::sys::aturMemoriProses();
    // Told before any application object exists: --help, a refusal and the set-up options need no
    // display.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const wp::ArgumenProgram arg = wp::periksaArgumen(args);
    switch (arg.jenis) {
    case wp::ArgumenProgram::Jenis::Bantuan:
        std::fputs(wp::teksBantuan().toLocal8Bit().constData(), stdout);
        return 0;
    case wp::ArgumenProgram::Jenis::Salah:
        std::fputs((arg.pesan + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
        return 2;
    case wp::ArgumenProgram::Jenis::Perintah: {
        QCoreApplication app(argc, argv);
        aturAplikasi();
        QTextStream masukan(stdin);
        QTextStream keluaran(stdout);
        QTextStream galat(stderr);
        const int kode =
            wp::JalankanPerintahBaris(QCoreApplication::arguments(), masukan, keluaran, galat).value_or(2);
        keluaran.flush();
        galat.flush();
        return kode;
    }
    case wp::ArgumenProgram::Jenis::Mulai:
        break;
    }

    QApplication app(argc, argv);
    aturAplikasi();
    QApplication::setQuitOnLastWindowClosed(false);
    wp::ui::aturHurufAplikasi();
    wp::ui::batasiCacheGaya();
    wp::ui::pasangOtomasi(app);
    // Every folder registers its windows in app/DaftarSemuaJendela.cpp.
    wp::DaftarSemuaJendela();

    // The hidden start-up window stays loaded for the life of the process.
    QWidget aaaa;
    aaaa.setObjectName(QStringLiteral("Aaaa"));
    QTimer::singleShot(0, [] { wp::MulaiProgram(); });
    return app.exec();
}
