#!/usr/bin/env bash
# Measures the application as a player's machine runs it: start-up time to the first frame,
# resident memory after 10 s, and CPU used over 20 s on a still screen (in a window under Xvfb
# where there is no display); start-up in a window against a bare SDL2 program is
# bench/startup.sh, run first. Usage: bench/app.sh [build folder]
set -euo pipefail
build=${1:-build/default}
exe="$build/app/tumbalo"
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

run_window() {
    if [[ -n "${DISPLAY:-}" ]]; then "$@"; else xvfb-run -a -s "-screen 0 1920x1080x24" "$@"; fi
}

"$here/startup.sh" "$build" 5

echo "Start-up, exec to the first frame presented (headless showcase, 5 runs):"
for i in 1 2 3 4 5; do
    "$exe" --headless --scene-list scenes/demo/index.json --scene Showcase --seconds 0.02 --screenshots "$out/s" --trace "$out/t$i.jsonl" >/dev/null 2>&1
    grep -o '"seconds_since_start":"[0-9.]*"' "$out/t$i.jsonl" | head -1 | cut -d'"' -f4
done

echo "Window, still screen: CPU the process uses between 10 s and 30 s of a still scene:"
run_window "$exe" --assets "$here/assets" --scene Still --seconds 32 >/dev/null 2>&1 &
runner=$!
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
sleep 10
game=$(pgrep -n -f -- "--scene Still --seconds 32")
t10=$(cpu_ticks "$game")
rss=$(awk '/VmRSS/ { print $2 }' "/proc/$game/status")
sleep 20
t30=$(cpu_ticks "$game")
wait "$runner" || true
hz=$(getconf CLK_TCK)
echo "  resident after 10 s: $rss KiB"
awk -v a="$t10" -v b="$t30" -v hz="$hz" 'BEGIN { printf "  still screen CPU: %.2f%% of one core (%d ticks of 1/%d s in 20 s)\n", 100 * (b - a) / hz / 20, b - a, hz }'

echo "Window, showcase (animating), 10 s (wall s, user s, system s, max resident KiB):"
run_window /usr/bin/time -f "%e %U %S %M" -o "$out/show.time" \
    "$exe" --scene-list scenes/demo/index.json --scene Showcase --seconds 10 >/dev/null 2>&1 || true
read -r wall user sys rss < "$out/show.time"
echo "  $wall $user $sys $rss"
awk -v u="$user" -v s="$sys" -v w="$wall" 'BEGIN { printf "  CPU: %.2f%% of one core\n", 100 * (u + s) / w }'
