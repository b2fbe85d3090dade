// The command-line options for setting up a shop: a first database, the database password and
// single settings. Each prints one Indonesian line and gives the process exit code.
#pragma once

#include <QStringList>
#include <QTextStream>

#include <functional>
#include <optional>

namespace wp {

// nullopt when the arguments ask for no option (the program then starts normally); otherwise the
// exit code after the option has run.
std::optional<int> JalankanPerintahBaris(const QStringList& args, QTextStream& masukan, QTextStream& keluaran);

// Test seam of the password change: called with 1 once the new key is stored in a spare slot, 2 once
// the file has it, 3 after each slot then takes it.
std::function<void(int)>& titikUjiPerintahBaris();

// Registers the start-up windows in the window registry.
void DaftarJendelaStartup();

}  // namespace wp
