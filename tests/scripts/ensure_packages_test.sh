#!/usr/bin/env bash
# A fresh machine: ensure_packages, as scripts/run and scripts/test source it from
# scripts/lib.sh, installs exactly the listed packages the machine lacks and goes on; the
# pt_BR.UTF-8 locale is generated only when it is missing; a failing step names its command
# and the lines that led to it instead of ending the script silently.
# apt-get, sudo, locale, locale-gen and sed are stand-ins first on PATH that record their
# calls: nothing is installed and /etc/locale.gen is not touched. dpkg-query is the machine's
# own, so the list's unknown package makes it exit non-zero exactly as on a fresh machine.
set -uo pipefail
lib=$(cd "$(dirname "$0")/../../scripts" && pwd)/lib.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 passed=0
check() { # check DESCRIPTION COMMAND...
    local what=$1
    shift
    if "$@"; then passed=$((passed + 1)); else echo "FAILED: $what" >&2; failures=$((failures + 1)); fi
}

fake=$work/bin
mkdir "$fake"
stand_in() { # stand_in NAME BODY: a command that records "NAME ARGS" in $CALLS, then runs BODY
    printf '#!/usr/bin/env bash\n%s\n' "$2" > "$fake/$1"
    chmod +x "$fake/$1"
}
stand_in apt-get 'echo "apt-get $*${DEBIAN_FRONTEND:+ (DEBIAN_FRONTEND=$DEBIAN_FRONTEND)}" >> "$CALLS"
[ "${APT_FAILS_ON:-}" = "$1" ] && exit 100
exit 0'
stand_in sudo 'echo "sudo $*" >> "$CALLS"; exec "$@"'
stand_in sed 'echo "sed $*" >> "$CALLS"'
stand_in locale-gen 'echo "locale-gen${*:+ $*}" >> "$CALLS"'
stand_in locale '[ "$1" = -a ] && printf "%s\n" $LOCALES'
# as_root asks "id -u" whether to go through sudo: FAKE_UID plays an ordinary user
stand_in id 'if [ "$1" = -u ] && [ -n "${FAKE_UID:-}" ]; then echo "$FAKE_UID"; else exec /usr/bin/id "$@"; fi'

# run_case NAME UID LOCALES PACKAGE...: a fresh bash sources the real scripts/lib.sh, runs
# ensure_packages on a list of the given packages, then says it went on. Leaves NAME.calls,
# NAME.out (standard output and error) and NAME.rc in $work.
marker="went on after ensure_packages"
run_case() {
    local name=$1 uid=$2 locales=$3
    shift 3
    { echo "# a comment and a blank line, as in scripts/packages.txt"; echo; printf '%s\n' "$@"; } \
        > "$work/$name.list"
    : > "$work/$name.calls"
    env -u DEBIAN_FRONTEND PATH="$fake:$PATH" CALLS="$work/$name.calls" FAKE_UID="$uid" \
        LOCALES="$locales" EXPEDICAO_PACKAGE_LIST="$work/$name.list" APT_FAILS_ON="${APT_FAILS_ON:-}" \
        bash -c 'source "$1"; ensure_packages; echo "$2"' _ "$lib" "$marker" \
        > "$work/$name.out" 2>&1
    echo $? > "$work/$name.rc"
}
calls_are() { # calls_are NAME LINE...: exactly these calls, in this order
    local name=$1
    shift
    if [ $# -eq 0 ]; then
        [ ! -s "$work/$name.calls" ] || { cat "$work/$name.calls" >&2; return 1; }
    else
        diff <(printf '%s\n' "$@") "$work/$name.calls" >&2
    fi
}
went_on() { [ "$(cat "$work/$1.rc")" = 0 ] && grep -qxF "$marker" "$work/$1.out" || { cat "$work/$1.out" >&2; return 1; }; }
said() { grep -qF -- "$2" "$work/$1.out" || { cat "$work/$1.out" >&2; return 1; }; }

missing=expedicao-pacote-que-nao-existe
utf8="C.utf8 POSIX pt_BR.utf8"
check "precondition: dpkg-query exits non-zero for a list with a package it does not know" \
    bash -c "! dpkg-query -W bash '$missing' >/dev/null 2>&1"

# One package missing, as root: apt-get updates, then installs exactly that one, unattended.
run_case root 0 "$utf8" bash "$missing" coreutils
check "root: apt-get is asked for the missing package only" calls_are root \
    "apt-get update -qq" "apt-get install -y -qq $missing (DEBIAN_FRONTEND=noninteractive)"
check "root: the script goes on after installing" went_on root
check "root: says what it installs" said root "installing $missing"

# The same as an ordinary user: every apt-get goes through sudo.
run_case user 1000 "$utf8" bash "$missing" coreutils
check "user: apt-get runs through sudo, for the missing package only" calls_are user \
    "sudo apt-get update -qq" "apt-get update -qq" \
    "sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing" \
    "apt-get install -y -qq $missing (DEBIAN_FRONTEND=noninteractive)"
check "user: the script goes on after installing" went_on user

# Everything installed: no apt-get at all, not even an update.
run_case complete 0 "$utf8" bash coreutils
check "complete: nothing is installed" calls_are complete
check "complete: the script goes on" went_on complete

# A removed package whose settings are still on the machine is not installed.
mkdir "$work/removed-bin"
printf '#!/usr/bin/env bash\nrc=0\nfor p in "${@:3}"; do case $p in removed-pkg) echo "$p config-files" ;; bash) echo "$p installed" ;; *) echo "dpkg-query: no packages found matching $p" >&2; rc=1 ;; esac; done\nexit $rc\n' \
    > "$work/removed-bin/dpkg-query"
chmod +x "$work/removed-bin/dpkg-query"
PATH="$work/removed-bin:$PATH" run_case removed 0 "$utf8" bash removed-pkg "$missing"
check "removed: the removed package and the unknown one are installed, in list order" \
    calls_are removed "apt-get update -qq" \
    "apt-get install -y -qq removed-pkg $missing (DEBIAN_FRONTEND=noninteractive)"
check "removed: the script goes on" went_on removed

# The locale step: pt_BR.UTF-8 under either spelling is enough; pt_BR in Latin-1 is not.
for locales in "C.utf8 pt_BR.utf8" "C.UTF-8 pt_BR.UTF-8"; do
    run_case locale-present 0 "$locales" bash
    check "locale present ($locales): nothing is generated" calls_are locale-present
    check "locale present ($locales): the script goes on" went_on locale-present
done
for locales in "C.utf8 POSIX" "C.utf8 pt_BR pt_BR.iso88591"; do
    run_case locale-missing 0 "$locales" bash
    check "locale missing ($locales): pt_BR.UTF-8 is enabled in /etc/locale.gen and generated" \
        calls_are locale-missing "sed -i s/^# *\(pt_BR.UTF-8 UTF-8\)/\1/ /etc/locale.gen" "locale-gen"
    check "locale missing ($locales): the script goes on" went_on locale-missing
    check "locale missing ($locales): says it generates the locale" \
        said locale-missing "generating the pt_BR.UTF-8 locale"
done

# A failing step ends the script, naming the command and the lines of scripts/lib.sh that
# ran it; nothing after it runs.
as_root_line=$(grep -n 'then "\$@"; else sudo "\$@"' "$lib" | cut -d: -f1)
for step in update install; do
    step_line=$(grep -n "as_root .*apt-get $step" "$lib" | cut -d: -f1)
    APT_FAILS_ON=$step run_case "fails-$step" 0 "$utf8" "$missing"
    check "apt-get $step fails: the script stops with apt-get's exit code" \
        test "$(cat "$work/fails-$step.rc")" = 100
    check "apt-get $step fails: nothing after it runs" \
        bash -c "! grep -qF '$marker' '$work/fails-$step.out'"
    check "apt-get $step fails: the failed command is named" said "fails-$step" "== failed (exit 100):"
    check "apt-get $step fails: where it failed" said "fails-$step" "at $lib line $as_root_line"
    check "apt-get $step fails: the line that ran apt-get $step" \
        said "fails-$step" "called from $lib line $step_line"
done

echo "$passed passed, $failures failed"
[ "$failures" -eq 0 ]
