#!/usr/bin/env bash
# Inputs per second of every fuzz target on one core, each against the floor of 1,000 a
# night's run needs to cover tens of millions of inputs. Each target starts from its seeds
# in a scratch corpus, so runs compare. The rate judged is inputs per second of the
# processor time the target used, which other work on a busy machine does not lower; the
# wall-clock rate is shown beside it. Usage: bench/fuzz_rates.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
floor=1000
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORNIVALE_FUZZ=ON -DORNIVALE_APP=OFF -DORNIVALE_TESTS=OFF -DORNIVALE_BENCH=OFF >/dev/null
cmake --build build-fuzz >/dev/null
source scripts/fuzz_options.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
slow=0
TIMEFORMAT='%U %S'
for target in build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus="$scratch/$name"
    mkdir -p "$corpus"
    seeds="fuzz/seeds/${name#fuzz_}"
    [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
    log="$scratch/$name.log"
    cpu=$({ time "$target" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
        -timeout=10 -artifact_prefix="$scratch/" "$corpus" >"$log" 2>&1; } 2>&1)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    wall=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    rate=$(awk -v runs="${runs:-0}" -v cpu="$cpu" \
        'BEGIN { split(cpu, t, " "); s = t[1] + t[2]; print (s > 0 ? int(runs / s) : 0) }')
    verdict=ok
    if [ "$rate" -lt "$floor" ]; then
        verdict="BELOW FLOOR"
        slow=1
    fi
    printf '%-24s %8s inputs/s of processor time (%s/s wall)   floor %d   %s\n' \
        "$name" "$rate" "${wall:-?}" "$floor" "$verdict"
done
exit "$slow"
