#!/usr/bin/env bash
# Installs the Debian packages Curbside needs. Quick and quiet when all are present.
# The last line is for packaging: icons rendered from their SVG, the .deb (dpkg-shlibdeps
# needs dpkg-dev and file) and the validators of the desktop entry and metainfo.
set -euo pipefail

packages=(
  cmake ninja-build g++ make pkg-config python3
  libsdl2-dev libepoxy-dev libglm-dev libbullet-dev nlohmann-json3-dev
  libsqlite3-dev libstb-dev zlib1g-dev libcli11-dev fonts-dejavu-core
  libgtest-dev libgmock-dev libbenchmark-dev
  libegl-dev libgl1-mesa-dri libegl-mesa0
  clang libclang-rt-14-dev llvm   # the sanitizer and fuzz builds; llvm names the lines of their reports
  librsvg2-bin dpkg-dev file desktop-file-utils appstream
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
