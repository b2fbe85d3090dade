#!/bin/sh
# One start of the program on a database file up to the moment the engine opened it (its -wal
# appears), then the program is ended: the start's cost as a whole process, for farm-bench:
#   farm-bench -n 20 -- sh bench/mulai-sampai-database.sh build/bin/wirapasar FOLDER
# FOLDER holds database.ini naming FOLDER/toko.db (WIRAPASAR_HOME is set to it).
prog=$1
dir=$2
rm -f "$dir/toko.db-wal" "$dir/toko.db-shm" "$dir/database.membuka"
WIRAPASAR_HOME=$dir HOME=$dir XDG_CONFIG_HOME=$dir/config "$prog" -platform offscreen &
pid=$!
while [ ! -e "$dir/toko.db-wal" ]; do :; done
kill -9 $pid
wait $pid 2>/dev/null
exit 0
