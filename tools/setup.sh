#!/usr/bin/env bash
# Installs what building and testing Quillon needs on a Debian 12 machine, if it is missing.
# --gui adds what showing the program without a display needs; --browser adds node, npm and
# Chromium with the browser tests' npm packages, and TypeScript's compiler for the player's type
# check. esbuild bundles the player's modules; zip packs its browser extension.
set -euo pipefail

packages=(g++ cmake make qt6-base-dev libgl1-mesa-dev libgtest-dev libgmock-dev libbenchmark-dev libsimdjson-dev
          qt6-svg-dev qt6-webengine-dev clang clang-format esbuild zip)
browser=no
for option in "$@"; do
    case "$option" in
    --gui) packages+=(xvfb xauth) ;;
    --browser) browser=yes ;;
    esac
done
if [ "$browser" = yes ]; then
    # A node or npm that came from elsewhere is kept: Debian's would clash with it.
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
    command -v chromium >/dev/null || packages+=(chromium)
    command -v tsc >/dev/null || packages+=(node-typescript)
fi

# Installs those of the given packages that are missing.
install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    local sudo=(sudo)
    [ "$(id -u)" -eq 0 ] && sudo=()
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"
# The sanitizer and libFuzzer runtime of the clang that is installed (libclang-rt-14-dev for clang 14).
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-${clang_major}-dev"

# The browser tests' npm packages, exactly as locked. They drive the system's Chromium and
# download no browser of their own.
tests_dir="$(cd "$(dirname "$0")/.." && pwd)/tests/browser"
if [ "$browser" = yes ] && [ ! -d "$tests_dir/node_modules/playwright-core" ]; then
    echo "Installing the browser tests' npm packages"
    (cd "$tests_dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
