#!/usr/bin/env bash
# The Debian package of this build, unpacked into a temporary folder with dpkg-deb -x,
# runs from there on its own data (no --data), says its version, and carries the metadata
# and desktop files a player's system needs.
set -euo pipefail
cpack=$1 build=$2 built_binary=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() { echo "FAIL: $*"; status=1; }

"$cpack" --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; exit 1; }
deb=$(echo "$work"/out/curbside_*.deb)
[ -f "$deb" ] || { echo "FAIL: no package in $work/out"; exit 1; }
root=$work/root
dpkg-deb -x "$deb" "$root"

version=$("$root/usr/bin/curbside" --version)
[ "$version" = "$("$built_binary" --version)" ] || fail "--version of the unpacked copy says '$version'"
[[ $version == "curbside "* ]] || fail "--version says '$version'"

XDG_STATE_HOME=$work/state "$root/usr/bin/curbside" --headless --frames 30 --save-dir "$work/save" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log"; fail "the unpacked copy did not run"; }
# The log file's first line names the data folder the copy found for itself.
grep -q "data $root/usr/share/curbside," "$work/state/curbside/curbside.log" 2>/dev/null ||
  fail "the unpacked copy did not use its own data: $(head -1 "$work/state/curbside/curbside.log" 2>/dev/null)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^\>]+@[^\>]+\>$ ]] || fail "Maintainer is '$(field Maintainer)'"
[ -n "$(field Description)" ] || fail "no Description"
for needed in libsdl2-2.0-0 libsqlite3-0 libbullet fonts-dejavu-core libgl1; do
  [[ $(field Depends) == *"$needed"* ]] || fail "Depends lacks $needed: $(field Depends)"
done

for file in usr/share/applications/curbside.desktop usr/share/man/man6/curbside.6.gz \
            usr/share/doc/curbside/LICENSE usr/share/doc/curbside/README.md usr/share/doc/curbside/copyright \
            usr/share/icons/hicolor/scalable/apps/curbside.svg usr/share/curbside/scenes/index.json; do
  [ -f "$root/$file" ] || fail "the package lacks $file"
done
# The machine-readable copyright names the format and carries LICENSE's own terms.
copyright=$root/usr/share/doc/curbside/copyright
[ "$(head -1 "$copyright" 2>/dev/null)" = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ] ||
  fail "copyright does not name its format"
terms=$(sed -n '/^License: Expat$/,$p' "$copyright" 2>/dev/null | tail -n +2 | sed 's/^ //; s/^\.$//')
[ "$terms" = "$(sed '1,/^Copyright/d' "$root/usr/share/doc/curbside/LICENSE" | sed '/./,$!d')" ] ||
  fail "copyright's licence text differs from LICENSE"
ls "$root"/usr/share/metainfo/*.metainfo.xml >/dev/null 2>&1 || fail "the package lacks its metainfo"
for size in 48 128 256; do
  icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/curbside.png
  [[ $(file -b "$icon" 2>&1) == "PNG image data, $size x $size,"* ]] || fail "icon $size: $(file -b "$icon" 2>&1)"
done
exit $status
