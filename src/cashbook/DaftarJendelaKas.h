// Registers the cash book and expense book windows in the window registry.
#pragma once

namespace wp {

// FrmKas and CdBiaya (full-size), their entry dialogs, delete confirmations and category editors.
void DaftarJendelaKas();

} // namespace wp
