# Shared steps of scripts/run and scripts/test. Sourced, not run.
set -Eeuo pipefail

# A failing step never ends a script silently: say which command failed and where, with the
# calls that led there (a command run through as_root shows as "$@": its caller names it).
on_error() {
    local rc=$? i where=at
    printf '\033[1;31m== failed (exit %s): %s\n' "$rc" "$BASH_COMMAND" >&2
    if [ ${#FUNCNAME[@]} -le 1 ]; then
        printf '   at %s line %s\n' "$0" "${BASH_LINENO[0]}" >&2
    fi
    for ((i = 1; i < ${#FUNCNAME[@]}; i++)); do
        printf '   %s %s line %s\n' "$where" "${BASH_SOURCE[i]}" "${BASH_LINENO[i - 1]}" >&2
        where='called from'
    done
    printf '\033[0m' >&2
}
trap on_error ERR

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
PGBIN=/usr/lib/postgresql/15/bin

log() { printf '\033[1m== %s\033[0m\n' "$*" >&2; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the Debian packages of scripts/packages.txt that are missing (EXPEDICAO_PACKAGE_LIST
# names another list: the scripts' own tests use it).
ensure_packages() {
    local missing=() wanted=() pkg
    while read -r pkg; do
        case "$pkg" in ''|'#'*) continue ;; esac
        wanted+=("$pkg")
    done < "${EXPEDICAO_PACKAGE_LIST:-$ROOT/scripts/packages.txt}"
    # one dpkg-query for the whole list: installed packages print "name installed"; it exits
    # non-zero when any of them is unknown to dpkg, which is exactly when there is work to do
    local installed
    installed=$(dpkg-query -W -f='${Package} ${db:Status-Status}\n' "${wanted[@]}" 2>/dev/null \
                | awk '$2 == "installed" {print $1}' || true)
    for pkg in "${wanted[@]}"; do
        grep -qxF -- "$pkg" <<<"$installed" || missing+=("$pkg")
    done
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
    # a configured build folder re-runs cmake by itself when a CMakeLists changes
    local stamp="${BUILD_TYPE:-RelWithDebInfo} $*"
    if [ ! -f "$dir/build.ninja" ] || [ "$(cat "$dir/.configured-with" 2>/dev/null)" != "$stamp" ]; then
        cmake -S "$ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
        printf '%s' "$stamp" > "$dir/.configured-with"
    fi
    cmake --build "$dir" -j "$(nproc)"
}

# The server refuses to run as root: then the cluster belongs to the postgres account.
pg_as_owner() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

pg_superuser() {
    if [ "$(id -u)" -eq 0 ]; then echo postgres; else id -un; fi
}

# The socket folder of a cluster is private: only the cluster's owner (and root) may enter
# it, so only they reach the server at all. An existing folder is used only when it is a real
# folder of the owner's with mode 0700, never through a symbolic link.
private_socket_dir() {
    local sock=$1 owner
    owner=$(pg_superuser)
    if [ ! -e "$sock" ] && [ ! -L "$sock" ]; then
        mkdir -m 0700 "$sock"
        if [ "$(id -u)" -eq 0 ]; then chown --no-dereference postgres: "$sock"; fi
    elif [ -d "$sock" ] && [ ! -L "$sock" ] && [ "$(stat -c %U "$sock")" = "$owner" ]; then
        chmod 0700 "$sock" # an older checkout's folder, still the owner's
    fi
    if [ -L "$sock" ] || [ ! -d "$sock" ] || [ "$(stat -c '%U %a' "$sock")" != "$owner 700" ]; then
        echo "refusing the socket folder $sock: it must be a folder of $owner with mode 0700" >&2
        return 1
    fi
}

# The access rules, in order: the cluster owner by peer (root acting for the postgres
# account); the dispatcher's login DESPACHO, the host's demo session, by peer for the account
# that runs the scripts (it has no password: the host never writes one); members of
# quarn_senha by password even on the socket (the module's login windows prove passwords
# against this server); EXTRA_HBA, rules a caller names for a reason (the tests add one);
# nobody else.
write_hba() {
    local data=$1 owner me
    owner=$(pg_superuser)
    me=$(id -un)
    pg_as_owner tee "$data/pg_hba.conf" >/dev/null <<HBA
local all $owner peer map=owner
local all "DESPACHO" peer map=despacho
local all +quarn_senha scram-sha-256
${EXTRA_HBA:-}
local all all reject
HBA
    pg_as_owner tee "$data/pg_ident.conf" >/dev/null <<IDENT
owner $owner $owner
owner root $owner
despacho $me DESPACHO
despacho root DESPACHO
IDENT
}

# pg_start DATADIR SOCKETDIR LOGFILE: creates the cluster on first use and starts it,
# listening on its private socket folder only.
pg_start() {
    local data=$1 sock=$2 logfile=$3
    private_socket_dir "$sock"
    mkdir -p "$(dirname "$data")"
    if [ "$(id -u)" -eq 0 ]; then chown postgres "$(dirname "$data")"; fi
    # the server's log can hold statements as typed (a mistyped ALTER ROLE with its
    # password): its owner alone reads it
    (umask 077 && touch "$logfile")
    chmod 0600 "$logfile"
    if [ "$(id -u)" -eq 0 ]; then chown postgres "$logfile"; fi
    if [ ! -f "$data/PG_VERSION" ]; then
        log "creating cluster in $data"
        pg_as_owner "$PGBIN/initdb" -D "$data" -U "$(pg_superuser)" --auth-local=peer \
            --auth-host=reject -E UTF8 --locale=C.UTF-8 >/dev/null
    fi
    # written at every start, so clusters made with older rules get the current ones
    write_hba "$data"
    if ! pg_as_owner "$PGBIN/pg_ctl" -D "$data" status >/dev/null 2>&1; then
        pg_as_owner "$PGBIN/pg_ctl" -D "$data" -l "$logfile" -w \
            -o "-k $sock -c listen_addresses='' -c unix_socket_permissions=0700 -c log_file_mode=0600 -c fsync=${PG_FSYNC:-on} ${PG_OPTIONS:-}" start >/dev/null
    else
        pg_as_owner "$PGBIN/pg_ctl" -D "$data" reload >/dev/null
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
