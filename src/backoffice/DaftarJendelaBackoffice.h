// Registers the back-office windows.
#pragma once

namespace wp {
void DaftarJendelaBackoffice();
}
