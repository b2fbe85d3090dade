// wirapasar-pembaca-gambar: the reading process of pictures (the wallpaper). Like wirapasar-pembaca
// it locks itself in before it touches the file and writes only its result on standard output; it is
// a program of its own so that the image libraries load only where a picture is read.
#include "platform/image/GambarTerpisah.h"
#include "platform/system/Terpisah.h"

#include <QStringList>

#include <cstdio>
#include <cstring>
#include <new>

int main(int argc, char** argv)
{
    wp::sys::kunciProsesIni();
    // gambar PATH LEBAR TINGGI JPEG: a picture checked, decoded and scaled to fit.
    if (argc < 2 || std::strcmp(argv[1], "gambar") != 0) {
        std::fputs("Tugas pembaca gambar tidak dikenal\n", stderr);
        return 2;
    }
    QStringList argumen;
    for (int i = 2; i < argc; ++i)
        argumen << QString::fromUtf8(argv[i]);
    try {
        return wp::gambar::tugasBacaGambar(argumen, stdout, stderr);
    } catch (const std::bad_alloc&) {
        std::fputs("Memori tidak cukup untuk membaca gambar\n", stderr);
        return 3;
    }
}
