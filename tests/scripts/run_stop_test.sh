#!/usr/bin/env bash
# `scripts/run --stop` stops the private cluster that scripts/run leaves running, says so, and
# is harmless when there is no cluster or it is not running; it neither installs nor builds.
# Works on a cluster of its own (EXPEDICAO_STATE_DIR), never on the checkout's .local/.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
set +e
trap - ERR
failures=0 passed=0
check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then passed=$((passed + 1)); else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}

state=$(mktemp -d)
chmod 755 "$state"
trap 'pg_stop "$state/pgdata"; rm -rf "$state"' EXIT
data=$state/pgdata

stop() { # stop NAME: runs scripts/run --stop, output in $state/NAME.out, exit code in NAME.rc
    EXPEDICAO_STATE_DIR=$state "$ROOT/scripts/run" --stop > "$state/$1.out" 2>&1
    echo $? > "$state/$1.rc"
}
exited_0() { [ "$(cat "$state/$1.rc")" = 0 ] || { cat "$state/$1.out" >&2; return 1; }; }
said() { grep -qF -- "$2" "$state/$1.out" || { cat "$state/$1.out" >&2; return 1; }; }
running() { pg_as_owner "$PGBIN/pg_ctl" -D "$data" status >/dev/null 2>&1; }
stopped() { ! running; }
only_stopping() { ! grep -qE "building|installing" "$state/$1.out" || { cat "$state/$1.out" >&2; return 1; }; }

stop never
check "no cluster yet: exits 0" exited_0 never
check "no cluster yet: says there is nothing to stop" said never "nothing to stop"
check "no cluster yet: creates no cluster" test ! -e "$data"
check "no cluster yet: neither installs nor builds" only_stopping never

pg_start "$data" "$state/sock" "$state/postgres.log"
check "the cluster under test runs" running
stop running
check "running: exits 0" exited_0 running
check "running: says it stopped the cluster" said running "stopped the database cluster in $data"
check "running: the cluster is stopped" stopped
check "running: the server no longer answers on its socket" \
    bash -c "! psql -X -h '$state/sock' -d postgres -c 'select 1' >/dev/null 2>&1"

stop again
check "stopped already: exits 0" exited_0 again
check "stopped already: says it is not running" said again "is not running"
check "stopped already: the cluster stays stopped" stopped

EXPEDICAO_STATE_DIR=$state "$ROOT/scripts/run" --stop --modeless > "$state/extra.out" 2>&1
check "--stop with another argument is refused" test $? = 2

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
