// The reading process's view of a database file from outside: the engine opens it as the shop's
// engine would (read-write, its -wal recovered, a hot -journal rolled back), but every write lands in
// this process's memory over the real bytes, which are only ever read. What the check then sees is
// exactly the state the shop's engine would open, and nothing on disk changes.
#pragma once

#include <sys/types.h>

#include <QString>

namespace wp::db {

// The name of the engine's file layer to open with (registered on first use, never as the default).
const char* namaVfsSalinan();

// Forgets every write and closes every real file: the next open starts from the bytes on disk again.
// Call it between two tries of a key (a closed connection may have recovered or checkpointed).
void aturUlangVfsSalinan();

// False when a real file read through the layer has changed since it was opened (its size, its
// modification time, or a read that came short of the size it had), or could not be opened for
// reading although it exists; gagalBuka then names it.
bool vfsSalinanUtuh(QString* gagalBuka = nullptr);

}  // namespace wp::db
