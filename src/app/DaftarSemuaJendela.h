// Every folder's windows into the one registry: the program calls it at start, and the tests that
// go over every window call it too, so a folder registered here is seen by both.
#pragma once

namespace wp {

void DaftarSemuaJendela();

}  // namespace wp
