// The form in which the reading process hands a workbook to the shop's process: a header, then
// length-prefixed records (little-endian) for the shared texts, the sheets, their widths and cells,
// the progress, and an end record. The decoder checks every length and value against its bounds
// before it takes a byte, and hands what it reads to a PenerimaWorkbook (which holds the caps).
#pragma once

#include "platform/workbook/Workbook.h"

#include <string>

namespace wp::workbook {

inline constexpr qint64 kTeksAliranMaks = 4 << 20;  // bytes of one text (a cell, a sheet name)

// Writes what a reader hands on to a FILE in that form.
class PenulisAliran : public PenerimaWorkbook {
public:
    explicit PenulisAliran(std::FILE* ke);
    void teksBersama(quint32 indeks, QStringView teks) override;
    void lembar(const QString& nama) override;
    void lebar(int kolom, double lebar) override;
    void angka(int baris, int kolom, double angka) override;
    void tanggal(int baris, int kolom, const QDateTime& waktu) override;
    void tanggalJam(int baris, int kolom, QDate hari, QTime jam) override;
    void teks(int baris, int kolom, QStringView teks) override;
    void teksBersamaDi(int baris, int kolom, quint32 indeks) override;
    void kemajuan(int permil) override;
    // The end record, and everything written out.
    void selesai();

private:
    void sel(char jenis, int baris, int kolom);
    void tulisTeks(QStringView teks);
    void kirim(bool semua = false);
    std::FILE* ke_;
    std::string buf_;
    int permil_ = -1;
};

// Takes the bytes in pieces as they come and hands on each whole record; GalatWorkbook (without the
// file's name) on anything out of bounds.
class PembacaAliran {
public:
    PembacaAliran(PenerimaWorkbook& ke, std::function<void(int)> kemajuan = {});
    void terima(const char* data, qsizetype n);
    // The end record came, and nothing after it.
    bool selesai() const { return selesai_; }

private:
    qsizetype satu(const char* p, qsizetype n);  // the length of the record taken, 0 when incomplete
    PenerimaWorkbook& ke_;
    std::function<void(int)> kemajuan_;
    QByteArray sisa_;
    bool kepala_ = false;
    bool selesai_ = false;
};

}  // namespace wp::workbook
