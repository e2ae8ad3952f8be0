#!/usr/bin/env bash
# Installs what building and testing Quillon needs on a Debian 12 machine, if it is missing.
set -euo pipefail

packages=(g++ cmake make qt6-base-dev libgl1-mesa-dev libgtest-dev libgmock-dev libbenchmark-dev libsimdjson-dev
          qt6-svg-dev clang libclang-rt-14-dev)
if [ "${1:-}" = "--gui" ]; then
    packages+=(xvfb xauth)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    sudo=()
else
    sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
