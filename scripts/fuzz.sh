#!/usr/bin/env bash
# Coverage-guided fuzzing of the game's loaders (make fuzz): builds the fuzzers (preset fuzz, in
# build/fuzz), seeds each target's corpus from the shipped files and the tests' fixtures, runs
# each for its share of the time and prints what each did.
#
#   FUZZ_SECONDS   seconds for the whole run (default 240), shared out among the targets; the
#                  scene loader, the widest, takes three shares
#   FUZZ_TARGETS   the targets to run (default: all of them, in this order)
#                  scene data_asset scene_list input_script rich_text catalog image clip
#   FUZZ_JOBS      how many targets run at once (default 1)
#
# The targets' worlds also read the baked pack (build/pack, which the presets share), so the
# game's components find their content; a missing pack is baked first by the default preset.
#
# Each corpus grows in build/fuzz/fuzzing/<target>/corpus and is kept from run to run. Inputs
# that break a target land in build/fuzz/fuzzing/<target>/findings; each one new in this run is
# replayed and summed up in a line. Once fixed, a finding is kept in tests/fuzz/findings/<target>/
# and the test suite replays it. Exits 1 when this run found something new.
# Lists are cut with awk, never head: under pipefail, a head that stops reading fails the
# pipeline (the writer gets SIGPIPE), and with it, silently, the whole run of a target.
set -euo pipefail

# All of it in one function, read whole before it runs: editing the script during a long run
# cannot change the run.
main() {
cd "$(dirname "$0")/.."

all_targets=(scene data_asset scene_list input_script rich_text catalog image clip)
total=${FUZZ_SECONDS:-240}
read -r -a targets <<<"${FUZZ_TARGETS:-${all_targets[*]}}"
jobs=${FUZZ_JOBS:-1}
pack=build/pack
out=build/fuzz/fuzzing

fail() {
    echo "make fuzz: $*" >&2
    exit 2
}
[[ $total =~ ^[1-9][0-9]*$ ]] || fail "FUZZ_SECONDS must be a whole number of seconds, not '$total'"
[[ $jobs =~ ^[1-9][0-9]*$ ]] || fail "FUZZ_JOBS must be a whole number, not '$jobs'"
for t in "${targets[@]}"; do
    [[ " ${all_targets[*]} " == *" $t "* ]] || fail "no fuzz target '$t' (${all_targets[*]})"
done
[[ ${#targets[@]} -gt 0 ]] || fail "FUZZ_TARGETS names no target"

scripts/deps.sh fuzz
if [[ ! -d $pack ]]; then
    echo "make fuzz: no content pack in $pack yet; baking it with the default preset"
    { cmake --preset default >/dev/null && cmake --build --preset default --target tumbalo_pack; } ||
        echo "make fuzz: no pack, so the targets read only the shipped assets" >&2
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

weight() { [[ $1 == scene ]] && echo 3 || echo 1; }
shares=0
for t in "${targets[@]}"; do shares=$((shares + $(weight "$t"))); done

# Copies files into a seed folder, each under a name made from its path.
keep() {
    local dir=$1 file
    shift
    for file in "$@"; do
        [[ -f $file ]] && cp "$file" "$dir/$(echo "$file" | tr '/' '_')"
    done
    return 0
}

# The texts of the labels in JSON files, one seed each: rich text as the content writes it.
texts_of() {
    local dir=$1
    shift
    grep -rhoE --include='*.json' \
        '"[A-Za-z]*([Tt]ext|[Tt]itle|[Cc]aption|[Ll]abel)"[[:space:]]*:[[:space:]]*"([^"\\]|\\.)*"' \
        "$@" 2>/dev/null |
        sed -E 's/^"[^"]*"[[:space:]]*:[[:space:]]*"//; s/"$//' | sort -u | awk 'NR <= 3000' |
        awk -v dir="$dir" '{ gsub(/\\n/, "\n"); gsub(/\\"/, "\""); f = dir "/text-" NR;
                             printf "%s", $0 > f; close(f) }'
}

seed() {
    local t=$1 dir=$2
    rm -rf "$dir"
    mkdir -p "$dir"
    local p=$pack
    case $t in
    scene)
        keep "$dir" $(find assets/scenes assets/templates -name '*.json' ! -name index.json)
        keep "$dir" $(find tests -path '*/fixtures/*' -name '*.json' ! -name index.json \
            \( -path '*/scenes/*' -o -path '*/templates/*' \))
        ;;
    data_asset)
        keep "$dir" $(find assets/settings -name '*.json')
        keep "$dir" $(find tests -path '*/fixtures/*' -name '*.json' \( -path '*/content/*' \
            -o -path '*/data/*' -o -path '*/settings/*' -o -path '*/materials/*' \))
        [[ -d $p ]] && keep "$dir" $(find "$p" -name '*.json' | sort | awk 'NR % 8 == 1')
        ;;
    scene_list)
        keep "$dir" $(find assets tests -path '*scenes/index.json')
        keep "$dir" $(find tests -path '*/fixtures/*/lists/*.json')
        ;;
    input_script)
        keep "$dir" $(grep -rlE --include='*.json' '"(tap|press|move|release)"' tests)
        ;;
    rich_text)
        texts_of "$dir" assets tests $([[ -d $p ]] && echo "$p/content")
        ;;
    catalog)
        local f
        for f in assets/content/*.json; do
            { basename "$f"; cat "$f"; } >"$dir/shipped-$(basename "$f")"
        done
        ;;
    image)
        keep "$dir" $(find tests assets -name '*.png')
        [[ -d $p ]] && keep "$dir" $(find "$p" -name '*.png' -size -12k | sort | awk 'NR % 4 == 1 && ++n <= 40')
        ;;
    clip)
        keep "$dir" $(find tests assets -name '*.wav' -o -name '*.ogg')
        [[ -d $p ]] && keep "$dir" $(find "$p" -name '*.ogg' -size -8k | sort | awk 'NR % 10 == 1 && ++n <= 30')
        ;;
    esac
    [[ -d tests/fuzz/seeds/$t ]] && keep "$dir" tests/fuzz/seeds/"$t"/*
    [[ -d tests/fuzz/findings/$t ]] && keep "$dir" tests/fuzz/findings/"$t"/*
    return 0
}

# The format's dictionary; for JSON, with the keys and names the seeds use most.
dictionary() {
    local t=$1 seeds=$2 dict=$3
    case $t in
    rich_text | image | clip) cp "tests/fuzz/dictionaries/$t.dict" "$dict" ;;
    *)
        cp tests/fuzz/dictionaries/json.dict "$dict"
        grep -ohE '"[A-Za-z_#$/.:][A-Za-z0-9_#$/.:-]{0,40}"' "$seeds"/* 2>/dev/null |
            sort | uniq -c | sort -rn | awk 'NR <= 400' |
            awk '{ v = $2; gsub(/"/, "\\\"", v); print "\"" v "\"" }' >>"$dict"
        ;;
    esac
}

# One line naming what breaks: the sanitizer's or the exception's words (numbers and quoted
# values left out, so one fault reads the same for every input) and the first frame in the
# game's own code.
describe() {
    local t=$1 input=$2
    timeout 120 env ASAN_OPTIONS="$asan:fast_unwind_on_malloc=0" UBSAN_OPTIONS="$ubsan" \
        TUMBALO_FUZZ_SCRATCH="$out/$t/scratch" \
        "build/fuzz/tests/fuzz/fuzz_$t" -runs=1 -timeout=20 -rss_limit_mb=2560 "$input" 2>&1 |
        awk -v root="$PWD/" '
            function plain(s) { gsub(/'\''[^'\'']*'\''/, "'\''...'\''", s); gsub(/[-+]?[0-9][0-9.e+]*/, "N", s); return s }
            !what && /runtime error: / { sub(/^.*runtime error: /, ""); what = "undefined behaviour: " plain($0) }
            !what && /ERROR: (AddressSanitizer|LeakSanitizer): / {
                sub(/^.*ERROR: /, ""); sub(/ on (address|unknown address).*/, ""); what = $0 }
            !what && /what\(\): / { sub(/^.*what\(\): +/, ""); what = "exception: " plain($0) }
            !what && /ERROR: libFuzzer: / { sub(/^.*ERROR: libFuzzer: /, ""); what = plain($0) }
            !frame && /^ *#[0-9]+ 0x[0-9a-f]+ in / {
                file = $NF; sub(/:[0-9]+$/, "", file); sub(/^.*\.\.\/\.\.\//, "", file)
                if (index(file, root) == 1) file = substr(file, length(root) + 1)
                if (file ~ /^(engine|game|app|tools)\//) {
                    f = $0; sub(/^ *#[0-9]+ 0x[0-9a-f]+ in /, "", f)
                    gsub(/\(anonymous namespace\)/, "{anonymous}", f); sub(/\(.*/, "", f)
                    frame = f " " file
                }
            }
            END { if (!what) what = "no longer breaks"; print what (frame ? "  (at " frame ")" : "") }' |
        cut -c1-300
}

asan="detect_leaks=1:allocator_may_return_null=1:symbolize=1:handle_abort=1"
ubsan="print_stacktrace=1:halt_on_error=1"

run() {
    local t=$1 seconds=$2 dir=$out/$1
    mkdir -p "$dir/corpus" "$dir/findings"
    rm -rf "$dir/scratch" "$dir/tmp"
    mkdir -p "$dir/scratch" "$dir/tmp"
    ls "$dir/findings" >"$dir/findings.before"
    seed "$t" "$dir/seeds"
    dictionary "$t" "$dir/seeds" "$dir/dict"
    echo "fuzz $t: ${seconds} s, $(ls "$dir/seeds" | wc -l) seeds, $(ls "$dir/corpus" | wc -l) in the corpus"
    TMPDIR=$dir/tmp TUMBALO_FUZZ_SCRATCH=$dir/scratch TUMBALO_FUZZ_SEEDS=$dir/seeds \
        ASAN_OPTIONS=$asan UBSAN_OPTIONS=$ubsan \
        "build/fuzz/tests/fuzz/fuzz_$t" -fork=1 -ignore_crashes=1 -ignore_timeouts=1 \
        -ignore_ooms=1 -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
        -print_funcs=0 -dict="$dir/dict" -artifact_prefix="$dir/findings/" \
        "$dir/corpus" "$dir/seeds" >"$dir/log" 2>&1 || true
    # The coverage of the whole corpus, measured once over it, the same way after every run.
    TUMBALO_FUZZ_SCRATCH=$dir/scratch ASAN_OPTIONS=$asan:detect_leaks=0 UBSAN_OPTIONS=$ubsan \
        "build/fuzz/tests/fuzz/fuzz_$t" -runs=0 -timeout=20 -rss_limit_mb=2560 "$dir/corpus" \
        >"$dir/coverage.log" 2>&1 || true
    ls "$dir/findings" | comm -13 "$dir/findings.before" - >"$dir/findings.new"
    # Replayed one by one for their description: the first 40 of a run are enough to tell its
    # kinds apart.
    : >"$dir/findings.described"
    local f
    while read -r f; do
        [[ -n $f ]] && echo "$(describe "$t" "$dir/findings/$f")|$f" >>"$dir/findings.described"
    done < <(head -40 "$dir/findings.new")
    local found
    found=$(wc -l <"$dir/findings.new")
    if ((found > 40)); then
        echo "and $((found - 40)) more, not replayed|$(sed -n 41p "$dir/findings.new")" \
            >>"$dir/findings.described"
    fi
    rm -rf "$dir/scratch" "$dir/tmp"
}

mkdir -p "$out"
touch "$out/started"
running=0
for t in "${targets[@]}"; do
    seconds=$((total * $(weight "$t") / shares))
    ((seconds >= 10)) || seconds=10
    if ((jobs > 1)); then
        run "$t" "$seconds" 2>&1 | tee "$out/$t.run.log" &
        running=$((running + 1))
        if ((running >= jobs)); then
            wait -n || true
            running=$((running - 1))
        fi
    else
        run "$t" "$seconds" 2>&1 | tee "$out/$t.run.log" || true
    fi
done
wait

# Executions from the last status line of each run; edges, features and corpus size measured
# over the corpus at the end.
summary=$out/summary.txt
{
    printf '%-13s %10s %8s %8s %7s %9s %s\n' target executions edges features corpus findings new
    for t in "${targets[@]}"; do
        dir=$out/$t
        if [[ ! $dir/log -nt $out/started ]]; then
            printf '%-13s did not run (see %s)\n' "$t" "$out/$t.run.log"
            continue
        fi
        runs=$(grep -E '^#[0-9]+: cov: ' "$dir/log" | tail -1 | sed -E 's/^#([0-9]+):.*/\1/' || true)
        read -r cov ft corp < <(grep -E 'INITED cov: ' "$dir/coverage.log" | tail -1 |
            sed -E 's/.*INITED cov: ([0-9]+) ft: ([0-9]+) corp: ([0-9]+).*/\1 \2 \3/;t;s/.*/- - -/')
        printf '%-13s %10s %8s %8s %7s %9s %s\n' "$t" "$runs" "$cov" "$ft" "$corp" \
            "$(ls "$dir/findings" | wc -l)" "$(wc -l <"$dir/findings.new")"
    done
    for t in "${targets[@]}"; do
        dir=$out/$t
        [[ $dir/log -nt $out/started && -s $dir/findings.described ]] || continue
        echo
        echo "$t: new findings in $dir/findings (each kind once, with how many inputs and one of them)"
        cut -d'|' -f1 "$dir/findings.described" | sort | uniq -c | sort -rn |
            while read -r count what; do
                echo "  $count x $what"
                echo "      e.g. $(grep -m1 -F "$what|" "$dir/findings.described" | cut -d'|' -f2)"
            done
    done
} | tee "$summary"
echo "(also in $summary; the logs are $out/<target>/log)"

for t in "${targets[@]}"; do
    [[ $out/$t/log -nt $out/started && -s $out/$t/findings.new ]] && exit 1
done
exit 0
}

main "$@"
