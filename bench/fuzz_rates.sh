#!/usr/bin/env bash
# Inputs per second of every fuzz target on one core, each against the floor of 1,000 a
# night's run needs to cover tens of millions of inputs. Each target starts from its seeds
# in a scratch corpus, so runs compare. Usage: bench/fuzz_rates.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
floor=1000
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DORNIVALE_FUZZ=ON -DORNIVALE_APP=OFF -DORNIVALE_TESTS=OFF -DORNIVALE_BENCH=OFF >/dev/null
cmake --build build-fuzz >/dev/null
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
slow=0
for target in build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus="$scratch/$name"
    mkdir -p "$corpus"
    seeds="fuzz/seeds/${name#fuzz_}"
    [ -d "$seeds" ] && cp -r "$seeds"/. "$corpus"/
    rate=$("$target" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
        -timeout=10 -artifact_prefix="$scratch/" "$corpus" 2>&1 |
        sed -n 's/^stat::average_exec_per_sec: *//p')
    verdict=ok
    if [ "${rate:-0}" -lt "$floor" ]; then
        verdict="BELOW FLOOR"
        slow=1
    fi
    printf '%-24s %8s inputs/s   floor %d   %s\n' "$name" "${rate:-?}" "$floor" "$verdict"
done
exit "$slow"
