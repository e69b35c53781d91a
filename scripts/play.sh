#!/usr/bin/env bash
# Plays the game from a build folder: in a window where there is a display. Without one, plays
# every screen of the game's map (the scene list, assets/scenes/index.json; the demo screens have
# a list of their own) headless for a few seconds and writes screenshots of each.
set -euo pipefail
build=${1:-build/default}
shift || true
exe="$build/app/tumbalo"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec "$exe" "$@"
fi
shots="$build/screenshots"
rm -rf "$shots"
echo "No display found: playing each screen of the map headless for 4 seconds of game time."
root=$(cd "$(dirname "$0")/.." && pwd)
for scene in $(grep -o '"name": *"[^"]*"' "$root/assets/scenes/index.json" | cut -d'"' -f4); do
    "$exe" --headless --scene "$scene" --seconds 4 --every 1 --screenshots "$shots/$scene" "$@"
    echo "  $scene: $(ls "$shots/$scene" | wc -l) screenshots in $shots/$scene"
done
