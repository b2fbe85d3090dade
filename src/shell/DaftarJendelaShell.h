#pragma once

// Registers the shell's windows in the window registry (ui::daftarJendela).
// DaftarJendelaShell() calls the three below; each helper area defines its own.
void DaftarJendelaShell();
void DaftarJendelaUtama();       // FrmUtama, FrmMuka, AaaaTheme, FrmUKeluar, AaAbout
void DaftarJendelaLogin();       // frmLogin, FrmOperator, FrmPassword
void DaftarJendelaPengaturan();  // FrmPengaturan
