#!/usr/bin/env bash
# Measures the application as a player's machine runs it: start-up time to the first frame,
# resident memory after 10 s, and CPU used over 10 s on a still screen (in a window under Xvfb
# where there is no display). Usage: bench/app.sh [build folder]
set -euo pipefail
build=${1:-build/default}
exe="$build/app/tumbalo"
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

run_window() {
    if [[ -n "${DISPLAY:-}" ]]; then "$@"; else xvfb-run -a -s "-screen 0 1920x1080x24" "$@"; fi
}

echo "Start-up, exec to the first frame presented (headless showcase, 5 runs):"
for i in 1 2 3 4 5; do
    "$exe" --headless --scene Showcase --seconds 0.02 --screenshots "$out/s" --trace "$out/t$i.jsonl" >/dev/null 2>&1
    grep -o '"seconds_since_start":"[0-9.]*"' "$out/t$i.jsonl" | head -1 | cut -d'"' -f4
done

echo "Window, still screen: CPU of a 30 s run less that of a 10 s run, over the 20 s between:"
for s in 10 30; do
    run_window /usr/bin/time -f "%e %U %S %M" -o "$out/still$s.time" \
        "$exe" --assets "$here/assets" --scene Still --seconds $s >/dev/null 2>&1 || true
done
read -r w10 u10 s10 r10 < "$out/still10.time"
read -r w30 u30 s30 r30 < "$out/still30.time"
echo "  10 s run: $w10 s wall, $u10 s user, $s10 s system, $r10 KiB resident"
echo "  30 s run: $w30 s wall, $u30 s user, $s30 s system, $r30 KiB resident"
awk -v a="$u10" -v b="$s10" -v c="$u30" -v d="$s30" 'BEGIN { printf "  still screen CPU: %.2f%% of one core\n", 100 * ((c + d) - (a + b)) / 20 }'

echo "Window, showcase (animating), 10 s (wall s, user s, system s, max resident KiB):"
run_window /usr/bin/time -f "%e %U %S %M" -o "$out/show.time" \
    "$exe" --scene Showcase --seconds 10 >/dev/null 2>&1 || true
read -r wall user sys rss < "$out/show.time"
echo "  $wall $user $sys $rss"
awk -v u="$user" -v s="$sys" -v w="$wall" 'BEGIN { printf "  CPU: %.2f%% of one core\n", 100 * (u + s) / w }'
