#!/bin/bash
# Instruction counts of the command line and the editor under callgrind, each beside its
# floor or limit. Instructions, unlike time, read the same on a busy machine.
# Usage: bench/instructions.sh [BUILD_DIR]   (default: build-instructions, RelWithDebInfo)
# ORNIVALE_BENCH_ONLY=REGEX runs only the rows whose name matches.
set -euo pipefail
SOURCE=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$SOURCE/build-instructions}
ONLY=${ORNIVALE_BENCH_ONLY:-.}

if [ ! -f "$BUILD/CMakeCache.txt" ]; then
    cmake -S "$SOURCE" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
wanted() { [[ $1 =~ $ONLY ]]; }
targets=(ornivale-cli ornivale-cli-pictures bench_empty_core_app)
wanted launch && targets+=(ornivale bench_app_bare_window)
ninja -C "$BUILD" "${targets[@]}" >/dev/null

CLI=$BUILD/cli/ornivale-cli
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
HOME_DIR=$WORK/home
mkdir -p "$HOME_DIR"

# The fixtures: the compiled-in expansion table with LF line ends, the compiled-in border,
# a four-frame panel and an 820x620 picture of all-distinct colours.
"$CLI" resources extract INVENTORYE.TXT -o "$WORK/crlf.txt"
tr -d '\r' <"$WORK/crlf.txt" >"$WORK/table.txt"
# BORDER.DC6 is the compiled-in stand-in for the game's 800BorderFrame.dc6.
"$CLI" resources extract BORDER.DC6 -o "$WORK/800BorderFrame.dc6"
# shellcheck source=../tests/cli/lib/band_sprite.bash
. "$SOURCE/tests/cli/lib/band_sprite.bash"
write_band_sprite "$WORK/panel.dc6" "256 256 0 0;64 256 0 0;256 176 0 0;64 176 0 0"
# Pixel i's colour is i times an odd number modulo 2^24: every pixel differs.
perl -e 'my ($w, $h) = (820, 620);
    print "BM", pack("VvvV", 54 + $w * $h * 3, 0, 0, 54),
        pack("VVVvvVVVVVV", 40, $w, $h, 1, 24, 0, $w * $h * 3, 2835, 2835, 0, 0);
    for my $i (0 .. $w * $h - 1) { print substr(pack("V", ($i * 2654435761) & 0xFFFFFF), 0, 3) }' \
    >"$WORK/distinct.bmp"

# Instructions of every process the command starts, summed.
count() {
    local out=$WORK/callgrind
    rm -rf "$out" && mkdir "$out"
    valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$out/cg.%p" \
        "$@" >/dev/null 2>"$WORK/valgrind.log" || true
    cat "$out"/cg.* | awk '/^summary:/ { sum += $2 } END { printf "%d", sum }'
}

million() { awk -v n="$1" 'BEGIN { printf "%.1f M", n / 1e6 }'; }

# name, limit text, count, floor count or limit in instructions, "ratio" or "limit"
report() {
    local met
    if [ "$5" = ratio ]; then
        met=$(awk -v c="$3" -v f="$4" -v l="$2" 'BEGIN { r = c / f; printf "%.3fx %s", r, r <= l ? "met" : "NOT met" }')
        printf '%-26s %12s  floor %12s  %s (target <= %sx)\n' "$1" "$(million "$3")" "$(million "$4")" "$met" "$2"
    else
        met=$(awk -v c="$3" -v l="$4" 'BEGIN { print c <= l ? "met" : "NOT met" }')
        printf '%-26s %12s  limit %12s  %s\n' "$1" "$(million "$3")" "$(million "$4")" "$met"
    fi
}

# The table commands against an empty QCoreApplication program.
core_floor=
table_row() { # name, command words...
    local name=$1
    shift
    wanted "$name" || return 0
    [ -n "$core_floor" ] || core_floor=$(count "$BUILD/bench/bench_empty_core_app")
    report "$name" 1.15 "$(count "$CLI" "$@")" "$core_floor" ratio
}
table_row "check" check "$WORK/table.txt"
table_row "table save" table save "$WORK/table.txt" -o "$WORK/saved.txt"
table_row "table normalize" table normalize "$WORK/table.txt" -o "$WORK/normal.txt"
table_row "table fix-grid" table fix-grid "$WORK/table.txt" -o "$WORK/grid.txt"
wanted "border show" &&
    report "border show" - "$(count "$CLI" border show "$WORK/800BorderFrame.dc6" -o "$WORK/border.png")" 100000000 limit
wanted "render" &&
    report "render" - "$(count "$CLI" render --home "$HOME_DIR" --row 16 -o "$WORK/render.png")" 120000000 limit
wanted "dc6 export" &&
    report "dc6 export" - "$(count "$CLI" dc6 export "$WORK/panel.dc6" -o "$WORK/frames")" 45000000 limit
wanted "border build" &&
    report "border build" - "$(count "$CLI" border build "$WORK/distinct.bmp" -o "$WORK/built.dc6")" 600000000 limit
if wanted "launch"; then
    export QT_QPA_PLATFORM=offscreen
    bare=$(count "$BUILD/app/bench_app_bare_window" "$WORK/bare.bmp")
    report "editor launch" 1.5 "$(count "$BUILD/app/ornivale" --home "$HOME_DIR" --screenshot "$WORK/launch.bmp")" "$bare" ratio
fi
