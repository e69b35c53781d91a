#!/usr/bin/env bash
# Measures the application as a player's machine runs it, in a window (under Xvfb where there is
# no display), each figure beside its floor: a bare SDL2 program doing the least the same takes
# (bench/floors/SdlFloors.cpp), run in turn with the game, RUNS times (default 3). CPU is the
# process's own (user + system, all threads), sampled after start-up. Prints min / median.
#
#   start-up      exec to the first frame shown: the game (still screen) and a bare window (on
#                 the default renderer and on SDL's software one)
#   memory        resident after 10 s: the same three
#   one mover     CPU over 20 s of a screen where one character floats, and of a bare program
#                 moving that picture at the same size and pace (default renderer, and SDL's
#                 software one on the window's own pixels)
#   still         CPU over 20 s of a still screen once it has settled, the frames it showed and
#                 the game time of the last
#   showcase      CPU of 10 s of the showcase (animating)
#
# Start-up in a window against a bare SDL2 program, with its mapped libraries, is also
# bench/startup.sh, run first. Usage: bench/app.sh [build folder]
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
build=${1:-build/default}
runs=${RUNS:-3}
exe="$build/app/tumbalo"
floors="$build/bench/tumbalo_floors"
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
hz=$(getconf CLK_TCK)

# A key of a trace's frames_shown line: shown TRACE KEY
shown() { grep '"event":"frames_shown"' "$1" | grep -o "\"$2\":[-0-9.e]*" | cut -d: -f2 | awk '{ print $1 + 0 }'; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
rss_kib() { awk '/VmRSS/ { print $2 }' "/proc/$1/status"; }
# min and median of the numbers on standard input
stats() { sort -g | awk '{ v[NR] = $1 } END { printf "min %s  median %s", v[1], v[int((NR + 1) / 2)] }'; }

# Runs a program in the background and prints the CPU seconds it used between `from` and `to`
# seconds after its start, and its resident KiB at `from`.
window_cpu() {
    local from=$1 to=$2
    shift 2
    "$@" >/dev/null 2>&1 &
    local pid=$!
    sleep "$from"
    local a rss b
    a=$(cpu_ticks "$pid")
    rss=$(rss_kib "$pid")
    sleep "$(awk -v a="$from" -v b="$to" 'BEGIN { print b - a }')"
    b=$(cpu_ticks "$pid")
    wait "$pid" || true
    awk -v a="$a" -v b="$b" -v hz="$hz" -v rss="$rss" 'BEGIN { printf "%.3f %d\n", (b - a) / hz, rss }'
}

# The game's figures beside its two floors' (the files NAME.game, NAME.floor and NAME.soft), then
# the game's against each floor run by run: the difference (OP -) or the ratio (OP /) in FORMAT.
# The five labels stand in a column as wide as the longest.
#   beside_floors NAME OP FORMAT GAME FLOOR SOFT GAME_VS_FLOOR GAME_VS_SOFT
beside_floors() {
    local name=$1 op=$2 format=$3
    shift 3
    local labels=("$@") width=0 label kind i
    for label in "${labels[@]}"; do
        if ((${#label} + 1 > width)); then width=$((${#label} + 1)); fi
    done
    for kind in floor soft; do
        paste "$name.game" "$name.$kind" | awk -v op="$op" -v f="$format" \
            '{ printf f "\n", (op == "/" ? ($2 > 0 ? $1 / $2 : 0) : $1 - $2) }' > "$name.vs_$kind"
    done
    local files=("$name.game" "$name.floor" "$name.soft" "$name.vs_floor" "$name.vs_soft")
    for i in "${!files[@]}"; do
        printf '  %-*s%s\n' "$width" "${labels[i]}" "$(stats < "${files[i]}")"
    done
}
window_labels=("game:" "bare window:" "bare window (software):" "game - bare:" "game - bare (software):")

"$here/startup.sh" "$build" 5

# A floor on SDL's software renderer, drawing on the window's own pixels as the game does where
# there is no graphics device (the default renderer there starts OpenGL on the processor).
soft() { SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "$@"; }

game=("$exe" --assets "$here/assets")
size=205  # the floating character's pixels in a 1280x720 window

echo "Start-up, exec to the first frame shown in a window (s):"
for i in $(seq "$runs"); do
    "${game[@]}" --scene Still --seconds 1 --trace "$out/start$i.jsonl" >/dev/null 2>&1 || true
    grep -o '"seconds_since_start":"[0-9.]*"' "$out/start$i.jsonl" | head -1 | cut -d'"' -f4 >> "$out/start.game"
    "$floors" window 1 | awk '/first_frame/ { print $2 }' >> "$out/start.floor"
    soft "$floors" window 1 | awk '/first_frame/ { print $2 }' >> "$out/start.soft"
done
beside_floors "$out/start" - %.4f "${window_labels[@]}"

echo "Resident memory 10 s after start (MiB):"
for i in $(seq "$runs"); do
    window_cpu 10 11 "${game[@]}" --scene Still --seconds 12 | awk '{ printf "%.1f\n", $2 / 1024 }' >> "$out/rss.game"
    window_cpu 10 11 "$floors" window 12 | awk '{ printf "%.1f\n", $2 / 1024 }' >> "$out/rss.floor"
    soft window_cpu 10 11 "$floors" window 12 | awk '{ printf "%.1f\n", $2 / 1024 }' >> "$out/rss.soft"
done
beside_floors "$out/rss" - %.1f "${window_labels[@]}"

echo "One mover: CPU seconds between 5 s and 25 s (a floating character):"
for i in $(seq "$runs"); do
    window_cpu 5 25 "${game[@]}" --scene Floating --seconds 26 | awk '{ print $1 }' >> "$out/mover.game"
    window_cpu 5 25 "$floors" sprite 26 "$size" | awk '{ print $1 }' >> "$out/mover.floor"
    soft window_cpu 5 25 "$floors" sprite 26 "$size" |
        awk '{ print $1 }' >> "$out/mover.soft"
done
beside_floors "$out/mover" / %.3f "game:" "bare sprite (default renderer):" \
    "bare sprite (software pixels):" "game / bare sprite:" "game / bare sprite (software):"

echo "Still screen: CPU seconds between 10 s and 30 s, and frames shown in all 31 s:"
for i in $(seq "$runs"); do
    window_cpu 10 30 "${game[@]}" --scene Still --seconds 31 --trace "$out/still$i.jsonl" | awk '{ print $1 }' >> "$out/still.cpu"
    shown "$out/still$i.jsonl" count >> "$out/still.shown"
    shown "$out/still$i.jsonl" last_time >> "$out/still.last"
done
echo "  CPU:                 $(stats < "$out/still.cpu")"
echo "  frames shown:        $(stats < "$out/still.shown")"
echo "  last shown at (s):   $(stats < "$out/still.last")  (none shown after it)"

echo "Showcase (animating), 10 s in a window (wall s, user s, system s, max resident KiB):"
/usr/bin/time -f "%e %U %S %M" -o "$out/show.time" \
    "$exe" --scene-list scenes/demo/index.json --scene Showcase --seconds 10 \
    --trace "$out/show.jsonl" >/dev/null 2>&1 || true
read -r wall user sys rss < "$out/show.time"
echo "  $wall $user $sys $rss"
awk -v u="$user" -v s="$sys" -v w="$wall" 'BEGIN { printf "  CPU: %.2f%% of one core\n", 100 * (u + s) / w }'
shown "$out/show.jsonl" count | awk '{ print "  frames shown: " $1 }'
