#!/usr/bin/env bash
# Runs the benchmarks of a build folder: scripts/bench.sh build/default [benchmark flags]
set -euo pipefail
build=${1:-build/default}
shift || true
"$build/bench/tumbalo_bench" "$@"
