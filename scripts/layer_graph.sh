#!/bin/sh
# Draws the include graph between the engine's layers (bottom to top; an edge runs upwards in red)
# and checks it: scripts/layer_graph.sh [OUT_DIR]  (default build/layers)
# Writes layers.dot, and layers.png where Graphviz's `dot` is installed.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$root/build/layers"}
mkdir -p "$out"
status=0
cmake -DROOT="$root" -DDOT="$out/layers.dot" -P "$root/scripts/check_layers.cmake" || status=$?
if command -v dot >/dev/null 2>&1; then
    dot -Tpng "$out/layers.dot" -o "$out/layers.png"
    echo "layers: $out/layers.png"
else
    echo "layers: $out/layers.dot (install graphviz for a picture)"
fi
exit $status
