# Shared steps of scripts/run and scripts/test. Sourced, not run.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PGBIN=/usr/lib/postgresql/15/bin

log() { printf '\033[1m== %s\033[0m\n' "$*" >&2; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages of scripts/packages.txt that are missing.
ensure_packages() {
    local missing=()
    while read -r pkg; do
        case "$pkg" in ''|'#'*) continue ;; esac
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done < "$ROOT/scripts/packages.txt"
    if [ ${#missing[@]} -gt 0 ]; then
        log "installing ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
    fi
    # the tests prove that numbers convert the same under a comma-decimal locale
    if ! locale -a 2>/dev/null | grep -qi '^pt_BR\.utf-\?8$'; then
        log "generating the pt_BR.UTF-8 locale"
        as_root sed -i 's/^# *\(pt_BR.UTF-8 UTF-8\)/\1/' /etc/locale.gen
        as_root locale-gen >/dev/null
    fi
}

# build DIR [extra cmake arguments]
build() {
    local dir=$1; shift
    log "building in $dir"
    # paths relative to the checkout, so clones of it share the compiler cache
    export CCACHE_BASEDIR=$ROOT CCACHE_NOHASHDIR=true
    cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
    cmake --build "$dir" -j "$(nproc)"
}

# The server refuses to run as root: then the cluster belongs to the postgres account.
pg_as_owner() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

pg_superuser() {
    if [ "$(id -u)" -eq 0 ]; then echo postgres; else id -un; fi
}

# pg_start DATADIR SOCKETDIR LOGFILE: creates the cluster on first use and starts it,
# listening on its socket folder only.
pg_start() {
    local data=$1 sock=$2 logfile=$3
    mkdir -p "$sock" "$(dirname "$data")"
    if [ "$(id -u)" -eq 0 ]; then chown postgres "$sock" "$(dirname "$data")"; fi
    touch "$logfile"
    if [ "$(id -u)" -eq 0 ]; then chown postgres "$logfile"; fi
    if [ ! -f "$data/PG_VERSION" ]; then
        log "creating cluster in $data"
        pg_as_owner "$PGBIN/initdb" -D "$data" -U "$(pg_superuser)" --auth-local=trust \
            --auth-host=scram-sha-256 -E UTF8 --locale=C.UTF-8 >/dev/null
        # the module's login windows prove a password against this server: members of
        # quarn_senha must give one, even on the local socket
        cat > "$sock/pg_hba.conf" <<HBA
local all $(pg_superuser) trust
local all +quarn_senha scram-sha-256
local all all trust
host all all 127.0.0.1/32 scram-sha-256
host all all ::1/128 scram-sha-256
HBA
        pg_as_owner cp "$sock/pg_hba.conf" "$data/pg_hba.conf"
        rm -f "$sock/pg_hba.conf"
    fi
    if ! pg_as_owner "$PGBIN/pg_ctl" -D "$data" status >/dev/null 2>&1; then
        pg_as_owner "$PGBIN/pg_ctl" -D "$data" -l "$logfile" -w \
            -o "-k $sock -c listen_addresses='' -c fsync=${PG_FSYNC:-on} ${PG_OPTIONS:-}" start >/dev/null
    fi
    export PGHOST=$sock PGPORT=5432 PGUSER=$(pg_superuser)
}

pg_stop() {
    local data=$1
    pg_as_owner "$PGBIN/pg_ctl" -D "$data" -m fast -w stop >/dev/null 2>&1 || true
}

# migrate DB [--demo]: creates the database when missing, applies what is new.
migrate() {
    "$ROOT/db/migrate" "$@"
}
