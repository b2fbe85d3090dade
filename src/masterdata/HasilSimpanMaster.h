// The outcome of a supplier or customer save.
#pragma once

namespace wp {

enum class HasilSimpanMaster {
    Tersimpan,
    KodeGanda,       // the primary key refused the code
    TidakDitemukan,  // the edited row is gone
};

}  // namespace wp
