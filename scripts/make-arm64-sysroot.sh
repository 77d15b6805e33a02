#!/usr/bin/env bash
# Builds, once, the Debian 12 arm64 root against which the aarch64 flavour links velora and in
# which its programs run under qemu: libsndfile, lv2-dev and the OpenGL, X11 and XExt headers of
# the plug-ins' window with everything they depend on (Mesa's software OpenGL among it, with which
# the window draws under qemu), each package unpacked with dpkg -x. The packages come through a
# private apt configuration, so the host's dpkg and apt never learn of arm64. DEBIAN/ gathers the
# packages' symbols and shlibs files, from which dpkg-shlibdeps works out the arm64 package's
# dependencies.
set -euo pipefail
target=${VELORA_ARM64_SYSROOT:-/var/cache/velora/arm64-bookworm}
suite=bookworm
packages=(libsndfile1-dev lv2-dev libstdc++6 libgl-dev libx11-dev libxext-dev)
# A root built from another recipe is built again.
recipe="$suite arm64 ${packages[*]}"

source "$(dirname "$0")/cached_root.sh"
lock_root "$target" "$recipe" && exit 0

echo "Building the arm64 root in $target (once: under a minute, 250 MB)"
building=$target.building
rm -rf "$building"
apt_dir=$building/apt
mkdir -p "$building/root/DEBIAN"
private_apt "$apt_dir" "$suite" deb arm64
# The packages and, recursively, what they depend on.
closure=$(apt-cache depends --recurse --important "${packages[@]}" | grep -v '^ ' | sort -u)
(cd "$apt_dir/archives" && apt-get download -q $closure >/dev/null)
for deb in "$apt_dir"/archives/*.deb; do
  dpkg -x "$deb" "$building/root"
  dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./symbols >> "$building/root/DEBIAN/symbols" 2>/dev/null || true
  dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./shlibs >> "$building/root/DEBIAN/shlibs" 2>/dev/null || true
done
grep -q '^libsndfile.so.1 ' "$building/root/DEBIAN/symbols" ||
  { echo "the arm64 root has no symbols file for libsndfile" >&2; exit 1; }
publish_root "$building/root" "$target" "$recipe"
rm -rf "$building"
echo "The arm64 root is ready."
