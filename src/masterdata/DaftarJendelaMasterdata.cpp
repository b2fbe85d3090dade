// Registration of the master-data windows.
#include "masterdata/DaftarJendelaMasterdata.h"

namespace wp {

void DaftarJendelaMasterdata()
{
    DaftarJendelaBarang();
    DaftarJendelaSuplier();
    DaftarJendelaPelanggan();
}

}  // namespace wp
