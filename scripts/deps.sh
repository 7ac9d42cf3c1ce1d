#!/usr/bin/env bash
# Installs the Debian packages the build needs, when some are missing.
#   scripts/deps.sh           the build, the game and the tests
#   scripts/deps.sh libcxx    those of the clang + libc++ build instead (the phones' and browsers'
#                             standard library), with GoogleTest's sources, since the packaged
#                             GoogleTest is built against libstdc++
#   scripts/deps.sh --bench   also a virtual X display and Mesa's software OpenGL, for bench/cold_start.sh
# While another process holds the package manager's lock (an update running in the background),
# it waits for it instead of failing.
set -euo pipefail
packages=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev libsdl2-dev libsdl2-ttf-dev
          libpng-dev fonts-noto-core fonts-lato fonts-dejavu-core)
if [ "${1:-}" = libcxx ]; then
  packages=(clang-14 libc++-14-dev libc++abi-14-dev googletest)
elif [ "${1:-}" = "--bench" ]; then
  packages+=(xvfb xauth libgl1-mesa-dri)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  as_root=()
elif command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
else
  echo "Missing packages. Install them with:" >&2
  echo "  apt-get install -y ${missing[*]}" >&2
  exit 1
fi

lock_wait=600  # seconds
# apt-get, retried while the lock is taken; apt itself waits for dpkg's lock, not for the lists'.
apt_get() {
  local log waited=0 status
  log=$(mktemp)
  while :; do
    set +e
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout="$lock_wait" "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    set -e
    if [ "$status" -ne 0 ] && grep -qE "Could not get lock|Unable to lock|is another process using it" "$log" &&
       [ "$waited" -lt "$lock_wait" ]; then
      [ "$waited" -eq 0 ] && echo "Another process holds the package manager's lock: waiting for it..." >&2
      sleep 5
      waited=$((waited + 5))
      continue
    fi
    rm -f "$log"
    return "$status"
  done
}

apt_get update -q
apt_get install -y -q "${missing[@]}"
