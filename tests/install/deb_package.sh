#!/bin/bash
# The Debian package cpack makes: lintian finds no error and no warning, and, for an
# optimised build, none of the hardening notes either.
# Usage: deb_package.sh BUILD_DIR VERSION [optimised]
set -u
build=$1 version=$2 optimised=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(ls "$work"/*.deb)
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] ||
    { echo "FAIL: the package's version is $(dpkg-deb -f "$deb" Version), not $version"; exit 1; }

# Root runs of lintian say so on stderr; only the tags on stdout count.
lintian --info --display-info --no-tag-display-limit "$deb" >"$work/lintian.log" 2>/dev/null
faults=$(grep -E '^[EW]: ' "$work/lintian.log")
if [ -n "$optimised" ]; then
    faults+=$(grep -E 'hardening-no-(relro|bindnow|fortify-functions|pie)' "$work/lintian.log")
fi
[ -z "$faults" ] || { echo "FAIL: lintian:"; echo "$faults"; exit 1; }
echo "deb package: ok"
