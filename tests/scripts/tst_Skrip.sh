#!/usr/bin/env bash
# scripts/run and scripts/test on a stand-in machine: copies of the two scripts beside a set-up that
# installs nothing, and a cmake, ctest, MariaDB starter and program that only note what they were
# asked. Shows where the first start puts the shop's database, that a rebuilt tree keeps it, and
# that JOBS sets the parallel jobs.
set -uo pipefail
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
gagal=0

periksa() {
  if eval "$2"; then
    echo "PASS   : $1"
  else
    echo "FAIL!  : $1 ($2)"
    gagal=1
  fi
}

root=$tmp/root
mkdir -p "$root/scripts" "$tmp/bin"
cp "$src/scripts/run" "$src/scripts/test" "$root/scripts/"
printf '#!/bin/sh\nexit 0\n' >"$root/scripts/setup"
printf '#!/bin/sh\n[ "$1" = start ] && echo "$2/sock"\nexit 0\n' >"$root/scripts/mariadb-uji"
export CATATAN=$tmp/catatan
# The build leaves a program that notes its arguments and, for --new-database, makes the file and
# database.ini in the folder beside it (WIRAPASAR_HOME, else its own folder).
cat >"$tmp/bin/cmake" <<'EOF'
#!/usr/bin/env bash
echo "cmake $*" >>"$CATATAN"
if [ "$1" = --build ]; then
  mkdir -p "$2/bin"
  cat >"$2/bin/wirapasar" <<'P'
#!/usr/bin/env bash
echo "wirapasar $* home=${WIRAPASAR_HOME:-}" >>"$CATATAN"
if [ "${1:-}" = --new-database ]; then
  : >"$2"
  echo "$2" >"${WIRAPASAR_HOME:-$(dirname "$0")}/database.ini"
fi
P
  chmod +x "$2/bin/wirapasar"
fi
EOF
printf '#!/bin/sh\necho "ctest $*" >>"$CATATAN"\n' >"$tmp/bin/ctest"
chmod +x "$root/scripts/"* "$tmp/bin/"*
export PATH=$tmp/bin:$PATH HOME=$tmp/home XDG_DATA_HOME=$tmp/data
unset WIRAPASAR_HOME JOBS
data=$tmp/data/wirapasar

: >"$CATATAN"
JOBS=3 "$root/scripts/run" --contoh >/dev/null 2>&1
periksa "the first start makes the database in the per-user data folder" '[ -f "$data/wirapasar.db" ]'
periksa "and nothing inside the build" '[ ! -e "$root/build/bin/wirapasar.db" ] && [ ! -e "$root/build/bin/database.ini" ]'
periksa "the data folder is for its owner alone" '[ "$(stat -c %a "$data")" = 700 ]'
periksa "database.ini names it" 'grep -qx "$data/wirapasar.db" "$data/database.ini"'
periksa "the program starts with that folder beside it and the arguments given" \
  'grep -qx "wirapasar --contoh home=$data" "$CATATAN"'
periksa "JOBS=3 builds with 3 jobs" 'grep -q -- "--build $root/build --parallel 3 --target wirapasar" "$CATATAN"'

rm -rf "$root/build"
: >"$CATATAN"
"$root/scripts/run" >/dev/null 2>&1
periksa "a rebuilt tree keeps the database of the shop" '! grep -q -- --new-database "$CATATAN" && [ -f "$data/wirapasar.db" ]'
periksa "without JOBS every core builds" 'grep -q -- "--parallel $(nproc) --target wirapasar" "$CATATAN"'

# A database moved into the folder by hand, without database.ini: the program asks for it.
rm "$data/database.ini"
: >"$CATATAN"
"$root/scripts/run" >/dev/null 2>&1
periksa "a database there without database.ini is not made again" \
  '! grep -q -- --new-database "$CATATAN" && grep -qx "wirapasar  home=$data" "$CATATAN"'

: >"$CATATAN"
WIRAPASAR_HOME=$tmp/sendiri "$root/scripts/run" >/dev/null 2>&1
periksa "WIRAPASAR_HOME takes the database when set" '[ -f "$tmp/sendiri/wirapasar.db" ]'

# A shop set up before, with its database.ini beside the program in the build, keeps it and is told.
rm -rf "$data"
echo "$root/build/bin/wirapasar.db" >"$root/build/bin/database.ini"
: >"$CATATAN"
"$root/scripts/run" >/dev/null 2>"$tmp/galat"
periksa "an earlier database.ini in the build is kept, and said so" \
  '! grep -q -- --new-database "$CATATAN" && grep -qx "wirapasar  home=" "$CATATAN" && grep -q "$root/build/bin" "$tmp/galat"'
rm "$root/build/bin/database.ini"

: >"$CATATAN"
JOBS=banyak "$root/scripts/run" >/dev/null 2>"$tmp/galat"
kode=$?
periksa "JOBS that is not a number is refused with status 2" '[ $kode = 2 ] && [ ! -s "$CATATAN" ] && [ -s "$tmp/galat" ]'

: >"$CATATAN"
JOBS=2 "$root/scripts/test" -R tst_Contoh >/dev/null 2>&1
periksa "scripts/test builds with JOBS jobs" 'grep -q -- "--build $root/build --parallel 2$" "$CATATAN"'
periksa "and runs JOBS tests at once" 'grep -q -- "ctest --output-on-failure --parallel 2 -R tst_Contoh" "$CATATAN"'

exit $gagal
