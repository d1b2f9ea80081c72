#!/usr/bin/env bash
# The workstation's packages as an installer gets them: CPack packs the tested build folder
# (nothing is compiled), dpkg-deb unpacks them into a temporary folder (nothing is installed
# on the machine), and the unpacked programs and migration runner work from there, against
# new databases on the cluster scripts/test started (PGHOST etc.).
#   package_test.sh BUILD_FOLDER
set -uo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
chmod 755 "$work"
suffix=$$
plant=pacote_planta_$suffix demo=pacote_demo_$suffix older=pacote_antiga_$suffix
cleanup() {
    [ -n "${host_pid:-}" ] && kill "$host_pid" 2>/dev/null
    for db in "$plant" "$demo" "$older" pacote_sem_demo_$suffix; do
        dropdb --if-exists "$db" >/dev/null 2>&1
    done
    rm -rf "$work"
}
trap cleanup EXIT
failures=0 passed=0
check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then passed=$((passed + 1)); else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}
has() { grep -qE -- "$2" "$1" || { echo "--- $1:" >&2; cat "$1" >&2; return 1; }; }
lacks() { ! grep -qE -- "$2" "$1" || { echo "--- $1:" >&2; grep -E -- "$2" "$1" >&2; return 1; }; }
psql_value() { psql -X -tA -v ON_ERROR_STOP=1 -d "$1" -c "$2"; }

if ! cpack --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAILED: cpack builds the packages"
    exit 1
fi
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$work/out/expedicao_${version}_amd64.deb
demo_deb=$work/out/expedicao-demo_${version}_all.deb
for f in "$deb" "$demo_deb"; do
    if [ ! -f "$f" ]; then
        ls "$work/out" >&2
        echo "FAILED: $(basename "$f") is built"
        exit 1
    fi
done

# The control data: dependencies computed from the binaries, plus what the runner calls.
dpkg-deb -I "$deb" > "$work/info"
dpkg-deb -I "$demo_deb" > "$work/demo-info"
check "package name and architecture" has "$work/info" "^ Package: expedicao$"
check "amd64" has "$work/info" "^ Architecture: amd64$"
for dep in "libqt6core6" "libqt6widgets6" "libqt6serialport6" "libqt6multimedia6" "libpq5" \
    "postgresql-client \(>= 15\)"; do
    check "Depends names $dep" has "$work/info" "^ Depends: .*$dep"
done
check "the demo is architecture-independent" has "$work/demo-info" "^ Architecture: all$"
check "the demo needs the same version of the workstation" \
    has "$work/demo-info" "^ Depends: expedicao \(= $version\)$"

# The files, all under /usr; the demo plant (logins with published passwords) only in its own.
dpkg-deb -c "$deb" | awk '{print $6}' > "$work/files"
dpkg-deb -c "$demo_deb" | awk '{print $6}' > "$work/demo-files"
only_usr() { ! grep -vE '^\./(usr/.*)?$' "$1" >&2; }
check "nothing outside /usr" only_usr "$work/files"
check "nothing of the demo outside /usr" only_usr "$work/demo-files"
check "the workstation carries no demo data" lacks "$work/files" "/db/demo"
mkdir "$work/root" "$work/plain"
dpkg-deb -x "$deb" "$work/root"
dpkg-deb -x "$demo_deb" "$work/root"
dpkg-deb -x "$deb" "$work/plain"
usr=$work/root/usr
for f in bin/expedicao-host bin/expedicao-diag bin/expedicao-estacao share/expedicao/db/migrate \
    bin/expedicao-migrate; do
    check "usr/$f is there and runs" test -x "$usr/$f"
done
check "the module is there" test -f "$usr/lib/expedicao/libexpedicao.so"
check "expedicao-migrate is a relative link to the runner" \
    test "$(readlink "$usr/bin/expedicao-migrate")" = ../share/expedicao/db/migrate
check "the README is there" test -f "$usr/share/doc/expedicao/README.md"
check "every migration is there" \
    diff <(cd "$src/db/migrations" && ls ./*.sql) <(cd "$usr/share/expedicao/db/migrations" && ls ./*.sql)
check "the demo package carries the demo plant" \
    diff <(cd "$src/db/demo" && ls) <(cd "$usr/share/expedicao/db/demo" && ls)
# the station's sounds, once the checkout has them
if [ -d "$src/sounds" ]; then
    check "every sound is there" diff <(cd "$src/sounds" && ls ./*.wav) \
        <(cd "$usr/share/expedicao/sons" && ls ./*.wav)
fi
# the module's Spanish and English texts are compiled into it (resource names in UTF-16)
for lang in es en; do
    check "the module carries expedicao_$lang.qm" \
        bash -c "tr -d '\\0' < '$usr/lib/expedicao/libexpedicao.so' | grep -qaF expedicao_$lang.qm"
done

# The programs find their libraries from the unpacked tree: a RUNPATH relative to themselves,
# nothing of the build folder, no library left unresolved.
for f in bin/expedicao-host bin/expedicao-diag bin/expedicao-estacao lib/expedicao/libexpedicao.so; do
    readelf -d "$usr/$f" > "$work/dynamic"
    if [[ $f == bin/* ]]; then
        check "$f: RUNPATH is \$ORIGIN/../lib/expedicao" \
            has "$work/dynamic" '\((RUNPATH|RPATH)\) +Library (runpath|rpath): \[\$ORIGIN/\.\./lib/expedicao\]$'
    fi
    check "$f: no path of the build folder" lacks "$work/dynamic" "$build|$src"
    ldd "$usr/$f" > "$work/ldd" 2>&1
    check "$f: every library resolves" lacks "$work/ldd" "not found"
done

# The migration runner from the unpacked tree creates a plant's database...
"$usr/bin/expedicao-migrate" "$plant" > "$work/plant.out" 2>&1
check "the runner creates a plant's database" test $? = 0
migrations=$(ls "$src"/db/migrations/*.sql | wc -l)
check "every migration is applied" test "$(psql_value "$plant" "select count(*) from public.schema_migration where name not like 'demo/%'")" = "$migrations"
check "no demo data without --demo" test "$(psql_value "$plant" "select count(*) from public.schema_migration where name like 'demo/%'")" = 0
"$usr/bin/expedicao-migrate" "$plant" > "$work/again.out" 2>&1
check "a database that is up to date: the runner succeeds" test $? = 0
check "a database that is up to date: nothing is applied" lacks "$work/again.out" "applying"

# ...and upgrades one made by an older package: only the new migration is applied.
cp -r "$usr/share/expedicao/db" "$work/older-db"
newest=$(cd "$src/db/migrations" && ls ./*.sql | tail -1 | xargs basename)
rm "$work/older-db/migrations/$newest"
"$work/older-db/migrate" "$older" >/dev/null 2>&1
"$usr/bin/expedicao-migrate" "$older" > "$work/upgrade.out" 2>&1
check "an older database is upgraded" test $? = 0
check "the upgrade applies the newest migration only" \
    diff <(echo "applying $newest") <(grep applying "$work/upgrade.out")

# --demo without the demo package says so and creates nothing.
"$work/plain/usr/bin/expedicao-migrate" pacote_sem_demo_$suffix --demo > "$work/nodemo.out" 2>&1
check "--demo without expedicao-demo fails" test $? = 2
check "--demo without expedicao-demo names the package" has "$work/nodemo.out" "expedicao-demo"
check "--demo without expedicao-demo creates no database" test \
    "$(psql_value postgres "select count(*) from pg_database where datname = 'pacote_sem_demo_$suffix'")" = 0

# The demo plant, and the unpacked expedicao-diag decoding one of its labels.
"$usr/bin/expedicao-migrate" "$demo" --demo > "$work/demo.out" 2>&1
check "the runner creates the demo plant" test $? = 0
check "every demo file is applied" test "$(psql_value "$demo" "select count(*) from public.schema_migration where name like 'demo/%'")" = "$(ls "$src"/db/demo/*.sql | wc -l)"
PGDATABASE=$demo "$usr/bin/expedicao-diag" decode-label 0090100110101310017891234500014019600261210 \
    > "$work/decode.out" 2> "$work/decode.err"
check "decode-label from the unpacked tree: exit 0" test $? = 0
check "decode-label: the box number" has "$work/decode.out" '"box_number": *"00901001101"'
check "decode-label: the weight" has "$work/decode.out" '"net_weight": *19\.6[,}]'
check "decode-label: the date" has "$work/decode.out" '"production_date": *"2026-12-10"'

# The unpacked host loads the module from the unpacked tree (no module beside it, none on the
# library path): its memory maps the package's libexpedicao.so. The console then waits for a
# person, so the host is stopped once the module is in.
module=$usr/lib/expedicao/libexpedicao.so
env -u DISPLAY -u LD_LIBRARY_PATH QT_QPA_PLATFORM=offscreen \
    "$usr/bin/expedicao-host" --modeless --conninfo "dbname=$demo" > "$work/host.out" 2>&1 &
host_pid=$!
loaded=no
for _ in $(seq 600); do
    if grep -qF "$module" "/proc/$host_pid/maps" 2>/dev/null; then
        loaded=yes
        break
    fi
    kill -0 "$host_pid" 2>/dev/null || break
    sleep 0.1
done
kill "$host_pid" 2>/dev/null
wait "$host_pid" 2>/dev/null
host_pid=
[ "$loaded" = yes ] || cat "$work/host.out" >&2
check "the unpacked host loads the package's module" test "$loaded" = yes

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
