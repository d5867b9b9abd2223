#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time.
# Usage: scripts/fuzz.sh [seconds-per-target]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
seconds=${1:-20}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_UNITY_BUILD=ON -DORNIVALE_FUZZ=ON -DORNIVALE_APP=OFF -DORNIVALE_TESTS=OFF -DORNIVALE_BENCH=OFF
cmake --build build-fuzz
source scripts/fuzz_options.sh
for target in build-fuzz/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus="build-fuzz/corpus/$name"
    artifacts="build-fuzz/artifacts/$name/"
    mkdir -p "$corpus" "$artifacts"
    seeds="fuzz/seeds/${name#fuzz_}"
    echo "== $name (${seconds}s)"
    if [ -d "$seeds" ]; then
        "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -artifact_prefix="$artifacts" "$corpus" "$seeds"
    else
        "$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -artifact_prefix="$artifacts" "$corpus"
    fi
done
