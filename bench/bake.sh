#!/usr/bin/env bash
# Times the content bake on two cores: a full bake into an empty pack, a re-bake with nothing
# changed, then one after one word of the catalog changed; prints the times, the size of the
# baker's folder and of the pack file the game reads (against the bytes of the files it holds).
#   bench/bake.sh [BUILD_DIR]     (default build/default; the baker and the emoji set must be built)
set -euo pipefail
build=${1:-build/default}
root=$(cd "$(dirname "$0")/.." && pwd)
baker="$build/tools/tumbalo-bake"
# The presets share one emoji set in build/npm; a plain build keeps its own.
twemoji="$root/build/npm/node_modules/@twemoji/svg"
[[ -d $twemoji ]] || twemoji="$build/tools/npm/node_modules/@twemoji/svg"
[[ -x $baker && -d $twemoji ]] || { echo "build first: cmake --build $build --target tumbalo_pack" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/assets/content" "$work/content"
# The shipped scenes, templates and settings decide what goes into the pack; no hand-made
# replacements of baked files: everything is baked.
mkdir -p "$work/assets"
for d in scenes templates settings; do cp -r "$root/assets/$d" "$work/assets/$d"; done

bake() {
    local start end
    start=$(date +%s.%N)
    taskset -c 0,1 "$baker" --jobs 2 --quiet --catalog "$work/content" --assets "$work/assets" \
        --twemoji "$twemoji" --out "$work/pack" --pack "$work/game.pack" 2>"$work/log" ||
        { cat "$work/log" >&2; exit 1; }
    end=$(date +%s.%N)
    awk "BEGIN { print $end - $start }"
}

full=$(bake)
cp "$work/log" "$work/full.log"
unchanged=$(bake)
# One word changes: its clip and the records that carry it are baked again.
sed -i 's/"en": "puppy"/"en": "dog"/; s/"id": "perro", "es": "perro", "en": "dog"/"id": "perro", "es": "perro", "en": "puppy"/' \
    "$work/content/catalog.json"
again=$(bake)
bytes=$(du -sb --exclude=.stamps "$work/pack" | cut -f1)
files=$(find "$work/pack" -path "$work/pack/.stamps" -prune -o -type f -print | wc -l)

# The baker's own line: "pack FILE: N files, P bytes for D bytes of data (...)".
read -r packed data < <(sed -n 's/.*pack .*: [0-9]* files, \([0-9]*\) bytes for \([0-9]*\) bytes of data.*/\1 \2/p' "$work/full.log")

printf 'full bake (2 cores):          %6.1f s\n' "$full"
printf 're-bake, nothing changed:     %6.2f s\n' "$unchanged"
printf 're-bake, one word changed:    %6.2f s\n' "$again"
printf "baker's folder:               %6.1f MiB in %d files\n" "$(awk "BEGIN { print $bytes / 1048576 }")" "$files"
printf 'pack file:                    %6.1f MiB for %.1f MiB of data: %.3fx\n' \
    "$(awk "BEGIN { print $packed / 1048576 }")" "$(awk "BEGIN { print $data / 1048576 }")" \
    "$(awk "BEGIN { print $packed / $data }")"
