#!/usr/bin/env bash
# Installs what is needed, builds Tecnodesk and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DTECNODESK_TESTS=OFF -DTECNODESK_BENCHMARKS=OFF
cmake --build build/release --target Tecnodesk
exec build/release/Tecnodesk/Tecnodesk "$@"
