// The one message service of the program: every message box goes through here, with its exact
// text, title, icon, buttons and default button. Tests install an answering script that records.
#pragma once

#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

namespace wp::ui {

enum class Ikon { Tidak, Informasi, Peringatan, Kritis, Tanya };
// YesNo: the Yes/No question whose text tells the user to "klik Yes" / "klik NO"; its buttons carry
// those English captions instead of "Ya" / "Tidak". Either answers Ya or Tidak. OkCancel likewise
// for a text that says "tekan CANCEL": "OK" and "Cancel" instead of "OK" and "Batal".
enum class Tombol { Ok, OkBatal, YaTidak, YesNo, OkCancel };
enum class Jawaban { Ok, Batal, Ya, Tidak };

struct KotakPesan {
    QString teks;
    QString judul;
    Ikon ikon = Ikon::Tidak;
    Tombol tombol = Tombol::Ok;
    Jawaban bawaan = Jawaban::Ok;
};

// Shows a modal box and returns the answer.
Jawaban tampilkan(const KotakPesan& kotak, QWidget* induk = nullptr);

inline void info(const QString& teks, const QString& judul, QWidget* induk = nullptr) {
    tampilkan({teks, judul, Ikon::Informasi, Tombol::Ok, Jawaban::Ok}, induk);
}
inline void peringatan(const QString& teks, const QString& judul, QWidget* induk = nullptr) {
    tampilkan({teks, judul, Ikon::Peringatan, Tombol::Ok, Jawaban::Ok}, induk);
}
inline void galat(const QString& teks, const QString& judul, QWidget* induk = nullptr) {
    tampilkan({teks, judul, Ikon::Kritis, Tombol::Ok, Jawaban::Ok}, induk);
}
// A read or save that could not reach the database: "Database tidak bisa diakses: " + the reason
// (a database error's what() is the engine's message) [Koneksi Gagal].
void pesanKoneksiGagal(const std::exception& e, QWidget* induk = nullptr);
// Yes/No question; true for Yes. bawaanTidak makes No the default button.
inline bool tanya(const QString& teks, const QString& judul, bool bawaanTidak = false,
                  QWidget* induk = nullptr) {
    return tampilkan({teks, judul, Ikon::Tanya, Tombol::YaTidak, bawaanTidak ? Jawaban::Tidak : Jawaban::Ya},
                     induk) == Jawaban::Ya;
}

// Replaces the real boxes (tests); an empty function restores them. Returns the previous one.
using Penjawab = std::function<Jawaban(const KotakPesan&)>;
Penjawab aturPenjawab(Penjawab p);

}  // namespace wp::ui
