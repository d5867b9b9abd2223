# Shared start of every ornivale-cli test script; sourced, never run as a test itself.
# Arguments of the script: $1 = path of ornivale-cli, $2 = tests/data directory.
set -u
CLI=$1
DATA=${2:-}
TABLES=$DATA/../../resources/data
WORK=$(mktemp -d)
# Some checks make files read-only; lift that so the scratch directory always goes.
trap 'chmod -R u+w "$WORK"; rm -rf "$WORK"' EXIT
failures=0

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Runs the CLI with the given arguments; sets rc, out and err (also kept in $WORK/stdout and
# $WORK/stderr).
run() {
    "$CLI" "$@" >"$WORK/stdout" 2>"$WORK/stderr"
    rc=$?
    out=$(cat "$WORK/stdout")
    err=$(cat "$WORK/stderr")
}

# Big-endian 32-bit number at byte offset $2 of file $1.
be32() { od -An -tu1 -j "$2" -N4 "$1" | awk '{ print (($1 * 256 + $2) * 256 + $3) * 256 + $4 }'; }

# Ends the script: exit status 1 when any check failed.
finish() {
    [ "$failures" -eq 0 ] || exit 1
    echo "$(basename "$0" .sh): all checks passed"
    exit 0
}
