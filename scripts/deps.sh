#!/usr/bin/env bash
# Makes sure the Debian packages the build, the tests and the content baker need are present.
# As root, installs what is missing; otherwise prints the one command that would.
#   scripts/deps.sh fuzz   also what the fuzzers need (make fuzz): clang with libFuzzer and the
#                          sanitizers' runtimes, and llvm-symbolizer for readable reports
set -euo pipefail

# clang and its runtime libraries build the sanitizer preset; llvm brings the symbolizer that
# puts file and line into its reports.
packages=(
    cmake ninja-build g++ pkg-config
    clang libclang-rt-14-dev llvm
    nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libsdl2-ttf-dev
    libvorbis-dev libogg-dev libpng-dev libdeflate-dev librsvg2-dev libtweeny-dev
    espeak-ng fluidsynth fluid-soundfont-gm fonts-sil-andika
    nodejs npm xvfb xauth
)
if [[ ${1:-} == fuzz ]]; then
    packages+=(clang libclang-rt-14-dev llvm)
fi

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for p in "${packages[@]}"; do
    # node and npm may come from outside Debian; a working npm on PATH is enough.
    if [[ $p == nodejs || $p == npm ]] && command -v npm >/dev/null 2>&1; then continue; fi
    installed "$p" || missing+=("$p")
done

if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

if [[ $(id -u) -eq 0 ]]; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
else
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
fi
