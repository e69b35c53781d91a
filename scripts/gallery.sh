#!/usr/bin/env bash
# Writes one screenshot per screen and language, each screen played headless for a few seconds
# to a settled moment, and an index.html that shows each screen's two languages side by side
# (static, nothing fetched from elsewhere).
#
#   scripts/gallery.sh [BUILD] [--scenes A,B,...] [--seconds S] [--out DIR]
#
# BUILD is the build folder (build/default); the screens are those of the scene list
# (assets/scenes/index.json) unless --scenes names some; S is the moment shown (2.5 s of game
# time, before the boot screen hands over); DIR is where it goes (BUILD/gallery).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=build/default
scenes=""
seconds=2.5
out=""
if [[ $# -gt 0 && $1 != --* ]]; then build=$1; shift; fi
while [[ $# -gt 0 ]]; do
    case $1 in
        --scenes) scenes=${2//,/ }; shift 2 ;;
        --seconds) seconds=$2; shift 2 ;;
        --out) out=$2; shift 2 ;;
        *) echo "gallery: unknown option '$1'" >&2; exit 2 ;;
    esac
done
exe="$build/app/tumbalo"
out=${out:-$build/gallery}
[[ -x $exe ]] || { echo "gallery: no $exe; build first (make build)" >&2; exit 1; }
if [[ -z $scenes ]]; then
    scenes=$(grep -o '"name": *"[^"]*"' "$root/assets/scenes/index.json" | cut -d'"' -f4)
fi

html() { local s=${1//&/&amp;}; s=${s//</&lt;}; s=${s//>/&gt;}; printf '%s' "${s//\"/&quot;}"; }

# Only what an earlier gallery wrote goes: DIR may be a folder that holds other things.
mkdir -p "$out"
rm -rf "$out/.runs" "$out/index.html" "$out"/*-es.png "$out"/*-en.png
mkdir -p "$out/.runs"
failed=0
rows=""
for scene in $scenes; do
    cells=""
    for lang in es en; do
        shots="$out/.runs/$scene-$lang"
        picture="$scene-$lang.png"
        # Two shots: the first frame and the moment asked for; the last one is kept.
        if "$exe" --headless --scene "$scene" --lang "$lang" --seed 1 --every "$seconds" \
                --seconds "$(awk -v s="$seconds" 'BEGIN { print s + 0.1 }')" \
                --screenshots "$shots" 2>"$shots.log" &&
            last=$(ls "$shots" 2>/dev/null | sort | tail -n 1) && [[ -n $last ]]; then
            mv "$shots/$last" "$out/$picture"
            cells+="<td><img src=\"$(html "$picture")\" alt=\"$(html "$scene ($lang)")\" loading=\"lazy\"></td>"
        else
            failed=$((failed + 1))
            echo "gallery: $scene ($lang) did not play; see $shots.log" >&2
            cells+="<td class=\"missing\">$(html "$scene ($lang)") did not play</td>"
        fi
    done
    rows+="<tr><th>$(html "$scene")</th>$cells</tr>"$'\n'
done

cat >"$out/index.html" <<HTML
<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Tumbalo: every screen in both languages</title>
<style>
body { font-family: sans-serif; margin: 1em; background: #f4f4f4; color: #1b2a4a; }
table { border-collapse: collapse; }
th, td { padding: 6px; vertical-align: middle; }
th { text-align: left; white-space: nowrap; }
thead th { text-align: center; }
img { width: 640px; height: 360px; display: block; border: 1px solid #ccc; background: #fff; }
td.missing { width: 640px; height: 360px; text-align: center; color: #b00020; border: 1px dashed #b00020; }
</style>
</head>
<body>
<h1>Tumbalo: every screen in both languages</h1>
<p>Each screen played headless for $(html "$seconds") s of game time.</p>
<table>
<thead><tr><th>Screen</th><th>Español</th><th>English</th></tr></thead>
<tbody>
$rows</tbody>
</table>
</body>
</html>
HTML
[[ $failed -eq 0 ]] && rm -rf "$out/.runs"
echo "gallery: $out/index.html"
[[ $failed -eq 0 ]]
