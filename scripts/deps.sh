#!/usr/bin/env bash
# Installs the Debian packages the build needs, when some are missing. With the argument libcxx:
# those of the clang + libc++ build instead (the phones' and browsers' standard library), with
# GoogleTest's sources, since the packaged GoogleTest is built against libstdc++.
set -euo pipefail
packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev libsdl2-ttf-dev
          libpng-dev fonts-noto-core fonts-lato fonts-dejavu-core)
if [ "${1:-}" = libcxx ]; then
  packages=(clang-14 libc++-14-dev libc++abi-14-dev googletest)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  apt-get update -q && DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update -q && sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
else
  echo "Missing packages. Install them with:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi
