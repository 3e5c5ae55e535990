#!/usr/bin/env bash
# Installs the Debian packages that building (and, with "test", testing) needs, if missing.
# Usage: scripts/install-deps.sh run|test|fuzz|bench
set -euo pipefail

packages=(g++ make cmake pkg-config libx11-dev)
if [[ "${1:-run}" == test ]]; then
  # The X extension libraries let the test build compile the benchmark too.
  packages+=(libgtest-dev libgmock-dev xvfb xdotool x11-utils libxdamage-dev libxtst-dev libxfixes-dev
            libbenchmark-dev)
fi
if [[ "${1:-run}" == fuzz ]]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi
if [[ "${1:-run}" == bench ]]; then
  packages+=(xvfb libxdamage-dev libxtst-dev libxfixes-dev imagemagick gifsicle)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
    missing+=("$package")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
