#!/usr/bin/env bash
# Plays the game from a build folder: in a window where there is a display, otherwise headless.
set -euo pipefail
build=${1:-build/default}
shift || true
exe="$build/app/tumbalo"
if [[ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
    exec "$exe" "$@"
fi
echo "No display found: running headless for 5 seconds of game time (--log shows the debug log)."
exec "$exe" --headless --seconds 5 --log "$@"
