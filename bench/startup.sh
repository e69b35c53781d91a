#!/usr/bin/env bash
# Start-up of the game in a window against its floor, a bare SDL2 program opening the same
# window: exec to the first frame shown (wall and CPU), resident memory and mapped shared
# libraries at 10 s. Runs alternate, so a busy machine slows both alike; each figure is printed
# as min and median over the runs, and as the game's excess over the bare program per run.
# Under Xvfb when there is no display.
#   bench/startup.sh [build folder] [runs]       BEFORE=other/tumbalo adds an older build
set -euo pipefail
build=${1:-build/default}
runs=${2:-5}
exe="$build/app/tumbalo"
bare="$build/bench/tumbalo_bare_window"
probe="$build/bench/tumbalo_startup_probe"
for f in "$exe" "$bare" "$probe"; do
    [[ -x $f ]] || { echo "build first: $f is missing" >&2; exit 1; }
done
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$@"
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# The game from its first scene, as a child starts it.
run_game() { "$probe" -- "$1" --window 1280x720 --seconds 12 --trace @TRACE@; }
run_bare() { "$probe" -- "$bare" --window 1280x720 --seconds 12 --trace @TRACE@; }

for ((i = 1; i <= runs; i++)); do
    run_bare >>"$out/bare"
    run_game "$exe" >>"$out/game"
    if [[ -n "${BEFORE:-}" ]]; then run_game "$BEFORE" >>"$out/before"; fi
done

# Columns: first frame ms, CPU ms, resident KiB, libraries.
summary() {  # name file [floor file]
    awk -v name="$1" -v floor="${3:-}" '
        function sort(a, n,   i, j, t) { for (i = 2; i <= n; i++) for (j = i; j > 1 && a[j-1] > a[j]; j--) { t = a[j]; a[j] = a[j-1]; a[j-1] = t } }
        function med(a, n) { sort(a, n); return n % 2 ? a[(n+1)/2] : (a[n/2] + a[n/2+1]) / 2 }
        function mn(a, n) { sort(a, n); return a[1] }
        FNR == NR && floor != "" { f1[FNR] = $1; f2[FNR] = $2; f3[FNR] = $3; next }
        { n++; w[n] = $1; c[n] = $2; r[n] = $3 / 1024; l[n] = $4
          if (floor != "") { dw[n] = $1 - f1[n]; dc[n] = $2 - f2[n]; dr[n] = ($3 - f3[n]) / 1024; xw[n] = $1 / f1[n] } }
        END {
            # A build whose trace has no CPU figure shows none.
            cpu = mn(c, n) < 0 ? "     n/a" : sprintf("%6.1f / %6.1f ms", mn(c, n), med(c, n))
            dcpu = mn(c, n) < 0 ? "n/a" : sprintf("+%.1f / +%.1f ms", mn(dc, n), med(dc, n))
            printf "  %-8s first frame %6.1f / %6.1f ms   CPU %s   resident %5.1f / %5.1f MiB   libraries %d\n",
                name, mn(w, n), med(w, n), cpu, mn(r, n), med(r, n), med(l, n)
            if (floor != "")
                printf "  %-8s over bare: first frame +%.1f / +%.1f ms (x%.2f median)   CPU %s   resident +%.1f / +%.1f MiB\n",
                    "", mn(dw, n), med(dw, n), med(xw, n), dcpu, mn(dr, n), med(dr, n)
        }' ${3:+"$3"} "$2"
}

echo "Start-up in a window, $runs runs each (min / median):"
summary bare "$out/bare"
summary game "$out/game" "$out/bare"
if [[ -n "${BEFORE:-}" ]]; then summary before "$out/before" "$out/bare"; fi
echo "  targets: first frame <= bare + 20 ms; resident <= bare + 25 MiB"
