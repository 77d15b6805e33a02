#!/usr/bin/env bash
# Fetches, once, the upstream sources of Debian's vst3sdk (trixie) from which the tests build
# Steinberg's VST3 validator and their VST3 host; nothing of it is shipped. The archive serves the
# upstream tarballs but not always the .dsc, so apt fetches what it can under a configuration of
# its own, which leaves the host's sources alone, and the tarballs are unpacked by hand.
set -euo pipefail
target=${VELORA_VST3SDK_SOURCE:-/var/cache/velora/vst3sdk}
suite=trixie
recipe="$suite vst3sdk base cmake pluginterfaces public-sdk"

source "$(dirname "$0")/cached_root.sh"
lock_root "$target" "$recipe" && exit 0

echo "Fetching the VST3 SDK source of Debian $suite into $target"
building=$target.building
rm -rf "$building"
mkdir -p "$building/tarballs" "$building/sdk"
private_apt "$building/apt" "$suite" deb-src
# The .dsc and the Debian diff may answer "not found"; apt checks each tarball it does fetch
# against the source index's checksums.
(cd "$building/tarballs" && apt-get -q source --download-only vst3sdk >/dev/null 2>&1) || true
tarball() {
  local found=("$building"/tarballs/vst3sdk_*.orig"$1".tar.gz)
  [ -f "${found[0]}" ] || { echo "apt fetched no vst3sdk tarball orig$1" >&2; exit 1; }
  echo "${found[0]}"
}
tar xzf "$(tarball "")" -C "$building/sdk" --strip-components=1
for part in base cmake pluginterfaces public-sdk; do
  folder=$building/sdk/${part/public-sdk/public.sdk}
  mkdir -p "$folder"
  tar xzf "$(tarball "-$part")" -C "$folder" --strip-components=1
done
mv "$building/sdk" "$building.sdk"
rm -rf "$building"
publish_root "$building.sdk" "$target" "$recipe"
echo "The VST3 SDK source is ready."
