#!/usr/bin/env bash
# Builds the editor and starts it. Arguments go to the editor (for example --home DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_UNITY_BUILD=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target ornivale
exec build/app/ornivale "$@"
