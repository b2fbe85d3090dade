// The command-line options for setting up a shop: a first database, the database password and
// single settings. Each prints one Indonesian line, a success on the output stream and a failure on
// the error stream, and gives the process exit code. Any other option is refused, and --help lists
// them.
#pragma once

#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

namespace wp {

// What a command line asks for, told before any application object exists (so --help and a refusal
// need no display). Qt's own options (-platform, -style, -display, ...) are left to Qt.
struct ArgumenProgram {
    enum class Jenis { Mulai, Bantuan, Perintah, Salah };
    Jenis jenis = Jenis::Mulai;
    QString pesan; // Salah: the one line that refuses it
};
// args[0] is the program.
ArgumenProgram periksaArgumen(const QStringList& args);
// The list of options that --help prints.
QString teksBantuan();

// nullopt when the arguments ask for no option (the program then starts normally); otherwise the
// exit code after the option has run.
std::optional<int> JalankanPerintahBaris(const QStringList& args, QTextStream& masukan, QTextStream& keluaran,
                                         QTextStream& galat);

// Test seam of the password change: called with 1 once the new key is stored in a spare slot, 2 once
// the file has it, 3 after each slot then takes it.
std::function<void(int)>& titikUjiPerintahBaris();

// Registers the start-up windows in the window registry.
void DaftarJendelaStartup();

}  // namespace wp
