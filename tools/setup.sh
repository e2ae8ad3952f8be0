#!/usr/bin/env bash
# Installs what building and testing Quillon needs on a Debian 12 machine, if it is missing.
# --gui adds what showing the program without a display needs; --browser adds node, npm and
# Chromium with the browser tests' npm packages.
set -euo pipefail

packages=(g++ cmake make qt6-base-dev libgl1-mesa-dev libgtest-dev libgmock-dev libbenchmark-dev libsimdjson-dev
          qt6-svg-dev clang clang-format libclang-rt-14-dev)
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
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if [ "$(id -u)" -eq 0 ]; then
        sudo=()
    else
        sudo=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The browser tests' npm packages, exactly as locked. They drive the system's Chromium and
# download no browser of their own.
tests_dir="$(cd "$(dirname "$0")/.." && pwd)/tests/browser"
if [ "$browser" = yes ] && [ ! -d "$tests_dir/node_modules/playwright-core" ]; then
    echo "Installing the browser tests' npm packages"
    (cd "$tests_dir" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund)
fi
