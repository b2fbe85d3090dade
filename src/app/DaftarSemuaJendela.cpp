// The registration of every folder's windows.
#include "app/DaftarSemuaJendela.h"

#include "backoffice/DaftarJendelaBackoffice.h"
#include "cashbook/DaftarJendelaKas.h"
#include "debts/DaftarJendelaDebts.h"
#include "masterdata/DaftarJendelaMasterdata.h"
#include "purchases/DaftarJendelaPurchases.h"
#include "reports/DaftarJendelaLaporan.h"
#include "returns/DaftarJendelaRetur.h"
#include "sales/DaftarJendelaSales.h"
#include "service/DaftarJendelaService.h"
#include "shell/DaftarJendelaShell.h"
#include "startup/PerintahBaris.h"
#include "stockopname/DaftarJendelaStokOpname.h"

namespace wp {

void DaftarSemuaJendela()
{
    // A new folder adds its own registration here (not in main.cpp).
    DaftarJendelaStartup();
    DaftarJendelaShell();
    DaftarJendelaMasterdata();
    DaftarJendelaSales();
    DaftarJendelaPurchases();
    DaftarJendelaKas();
    DaftarJendelaDebts();
    DaftarJendelaRetur();
    DaftarJendelaService();
    DaftarJendelaStokOpname();
    DaftarJendelaBackoffice();
    DaftarJendelaLaporan();
}

}  // namespace wp
