#!/usr/bin/env bash
# Brings what the page's build and its tests need where it can be had (as root, from Debian's
# packages): emscripten (its compiler works offline; its add-on ports are not used) and the stb
# headers for the page, chromium for its tests. Never fails: what is missing is said, and
# `make web` (no emscripten) or the browser tests (no chromium) say so again.
set -uo pipefail

packages=(emscripten libstb-dev chromium)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

if [[ $(id -u) -eq 0 ]]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq >/dev/null 2>&1
    for p in "${missing[@]}"; do
        apt-get install -y -qq --no-install-recommends "$p" >/dev/null 2>&1 ||
            echo "web: the package $p cannot be installed here" >&2
    done
else
    echo "web: missing packages; install them with:" >&2
    echo "  sudo apt-get install --no-install-recommends ${missing[*]}" >&2
fi
exit 0
