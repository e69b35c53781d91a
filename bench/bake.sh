#!/usr/bin/env bash
# Times the content bake on two cores: a full bake into an empty pack, then a re-bake after one
# word of the catalog changed; prints both times and the size of the pack.
#   bench/bake.sh [BUILD_DIR]     (default build/default; the baker and the emoji set must be built)
set -euo pipefail
build=${1:-build/default}
root=$(cd "$(dirname "$0")/.." && pwd)
baker="$build/tools/tumbalo-bake"
twemoji="$build/tools/npm/node_modules/@twemoji/svg"
[[ -x $baker && -d $twemoji ]] || { echo "build first: cmake --build $build --target tumbalo_pack" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$root/assets/content" "$work/content"
mkdir -p "$work/assets"  # no hand-made replacements: everything is baked

bake() {
    local start end
    start=$(date +%s.%N)
    taskset -c 0,1 "$baker" --jobs 2 --quiet --catalog "$work/content" --assets "$work/assets" \
        --twemoji "$twemoji" --out "$work/pack" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
    end=$(date +%s.%N)
    awk "BEGIN { print $end - $start }"
}

full=$(bake)
# One word changes: its clip and the records that carry it are baked again.
sed -i 's/"en": "puppy"/"en": "dog"/; s/"id": "perro", "es": "perro", "en": "dog"/"id": "perro", "es": "perro", "en": "puppy"/' \
    "$work/content/catalog.json"
again=$(bake)
bytes=$(du -sb --exclude=.stamps "$work/pack" | cut -f1)
files=$(find "$work/pack" -path "$work/pack/.stamps" -prune -o -type f -print | wc -l)

printf 'full bake (2 cores):          %6.1f s\n' "$full"
printf 're-bake, one word changed:    %6.2f s\n' "$again"
printf 'pack:                         %6.1f MiB in %d files\n' "$(awk "BEGIN { print $bytes / 1048576 }")" "$files"
