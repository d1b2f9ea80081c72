#!/usr/bin/env bash
# The clusters the scripts start are private: their socket folder admits only the cluster's
# owner, a planted folder or link is refused, and the owner logs in by peer, not by trust.
# Runs against the test cluster that scripts/test started (PGHOST is its socket folder).
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib.sh"
set +e
failures=0 passed=0
check() { # check DESCRIPTION COMMAND...
    local what=$1; shift
    if "$@"; then passed=$((passed + 1)); else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}

owner=$(pg_superuser)
check "socket folder is the owner's with mode 0700" \
    test "$(stat -c '%U %a' "$PGHOST")" = "$owner 700"
check "socket folder is not a link" test ! -L "$PGHOST"
data=$(psql -X -tAc "show data_directory")
check "owner logs in by peer" grep -qE "^local +all +$owner +peer" "$data/pg_hba.conf"
check "no trust rule for the owner" bash -c "! grep -qE '^local +all +$owner +trust' '$data/pg_hba.conf'"
check "no host rule lets anyone in" bash -c "! grep -qE '^host.*trust' '$data/pg_hba.conf'"
check "the last rule refuses everyone else" \
    test "$(grep -vE '^\s*(#|$)' "$data/pg_hba.conf" | tail -1 | tr -s ' ')" = "local all all reject"
check "only the server's account reads its log" \
    test "$(stat -c %a "$(dirname "$data")/postgres.log")" = 600
# a login role that no rule names is refused, password or not
role=sem_regra_$$
psql -X -q -d postgres -c "create role $role login password 'segredo'" >/dev/null
check "a login role outside quarn_senha does not come in" \
    bash -c "! PGPASSWORD=segredo psql -X -U $role -d postgres -c 'select 1' >/dev/null 2>&1"
psql -X -q -d postgres -c "drop role $role" >/dev/null

scratch=$(mktemp -d)
ln -s /etc "$scratch/link"
check "a planted link is refused" bash -c "! (source '$ROOT/scripts/lib.sh'; private_socket_dir '$scratch/link') 2>/dev/null"
check "the link's target was left alone" test "$(stat -c %a /etc)" != 700
mkdir -m 0777 "$scratch/open"
if [ "$(id -u)" -eq 0 ]; then
    chown nobody "$scratch/open"
    check "another account's folder is refused" \
        bash -c "! (source '$ROOT/scripts/lib.sh'; private_socket_dir '$scratch/open') 2>/dev/null"
    check "another account cannot reach the server" \
        bash -c "! runuser -u nobody -- psql -X -h '$PGHOST' -U '$owner' -d postgres -c 'select 1' >/dev/null 2>&1"
    check "another account cannot log in as the dispatcher" \
        bash -c "! runuser -u nobody -- psql -X -h '$PGHOST' -U DESPACHO -d postgres -c 'select 1' >/dev/null 2>&1"
fi
check "a fresh folder is made private" bash -c "(source '$ROOT/scripts/lib.sh'; private_socket_dir '$scratch/new') && test \"\$(stat -c %a '$scratch/new')\" = 700"
rm -rf "$scratch"

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
