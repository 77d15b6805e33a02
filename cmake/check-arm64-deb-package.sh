#!/usr/bin/env bash
# Checks the arm64 package without installing it: it is for arm64, holds the files the native
# build's amd64 package holds, all its binaries built for aarch64, has the same dependencies,
# and its velora, run under qemu with the arm64 root's libraries, writes the demo the native velora
# writes, byte for byte.
#   check-arm64-deb-package.sh velora_<version>_arm64.deb NATIVE_BUILD ARM64_ROOT
set -euo pipefail
deb=$1 native_build=$2 root=$3
native_deb=$(echo "$native_build"/velora_*_amd64.deb)
fail() { echo "$*" >&2; exit 1; }
[ -f "$native_deb" ] || fail "there is no amd64 package in $native_build to compare with"
[ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || fail "the package is not for arm64"
files() { dpkg-deb --fsys-tarfile "$1" | tar -t; }
# A VST3 bundle names the architecture of its library in a folder. velora-app, built for x86_64
# only, comes with its manual page, desktop entry and icon in the amd64 package alone.
application='velora-app|/usr/share/(applications|icons)/'
diff <(files "$native_deb" | sed 's,/x86_64-linux/,/aarch64-linux/,' | grep -Ev "$application") \
     <(files "$deb" | grep -Ev "$application") ||
  fail "the packages' files differ as shown"
depends=$(dpkg-deb -f "$deb" Depends) native_depends=$(dpkg-deb -f "$native_deb" Depends)
[ "$depends" = "$native_depends" ] || fail "the arm64 package depends on $depends, the amd64 one on $native_depends"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg -x "$deb" "$scratch/package"
foreign=$(find "$scratch/package" -type f -exec file {} + | grep ELF | grep -v 'ARM aarch64') &&
  fail "not built for aarch64: $foreign"
qemu-aarch64-static -L "$root" "$scratch/package/usr/bin/velora" demo "$scratch/arm64" >/dev/null
"$native_build/cli/velora" demo "$scratch/native" >/dev/null
diff -r "$scratch/native" "$scratch/arm64" || fail "the arm64 velora's demo differs from the native one's"
echo "arm64 package: $(files "$deb" | grep -c '[^/]$') files as in the amd64 one; its velora's demo equals the native one's"
