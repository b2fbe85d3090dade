// A picture from outside (the wallpaper) read as a workbook is: its image decoder runs in the reading
// process under its limits, never in the shop's process, and only pixels of a bounded size come back.
// A file that is not a picture, a header that claims a size no screen shows, a decoder that fails or
// crashes: each is a refusal with its reason, never the end of the shop's process.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdio>

namespace wp::gambar {

// The pictures the reading process takes at all: the file's bytes and the size its header gives.
inline constexpr qint64 kFileMaks = 32LL << 20;
inline constexpr int kSisiMaks = 20000;
inline constexpr qint64 kPikselMaks = 60000000;

// The picture at path scaled down (keeping its proportions) to fit maks; a smaller one stays as it
// is. jpegSaja: anything but a JPEG (by its content) is refused. A null image with the Indonesian
// reason in alasan when refused; asli, when given, gets the size the file holds.
QImage bacaGambarTerpisah(const QString& path, const QSize& maks, bool jpegSaja, QString* alasan,
                          QSize* asli = nullptr);

// The task of the pictures' reading process (wirapasar-pembaca-gambar): "gambar PATH LEBAR TINGGI
// JPEG(0|1)"; 0 when read, else 1 with the reason as the last line of salah.
int tugasBacaGambar(const QStringList& argumen, std::FILE* out, std::FILE* salah);

}  // namespace wp::gambar
