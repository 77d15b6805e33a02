#!/usr/bin/env bash
# Fetches, once, the DISTRHO Plugin Framework as Debian 13 packs it (dpf-source, the same files
# on every architecture), which the VST3, CLAP and VST2 plug-ins build against. The package comes
# through a private apt configuration, so the machine's own apt sources stay as they are, and it
# is kept outside the checkout, in the folder VELORA_DPF_SOURCE names (/var/cache/velora/dpf by
# default), so later runs cost nothing. The patches in plugin/ mend faults of DPF's own.
set -euo pipefail
target=${VELORA_DPF_SOURCE:-/var/cache/velora/dpf}
suite=trixie
patches=("$(dirname "$0")"/../plugin/dpf-*.patch)
# A tree fetched by another recipe, or patched otherwise, is fetched again.
recipe="$suite dpf-source $(cat "${patches[@]}" | sha256sum | cut -c1-16)"

source "$(dirname "$0")/cached_root.sh"
lock_root "$target" "$recipe" && exit 0

echo "Fetching dpf-source from Debian $suite into $target"
fetching=$target.fetching
rm -rf "$fetching"
mkdir -p "$fetching/unpacked"
private_apt "$fetching/apt" "$suite"
(cd "$fetching" && apt-get download -q dpf-source >/dev/null)
dpkg -x "$fetching"/dpf-source_*.deb "$fetching/unpacked"
tree=$fetching/unpacked/usr/share/dpf
[ -f "$tree/cmake/DPF-plugin.cmake" ] || { echo "dpf-source gave no DPF tree" >&2; exit 1; }
for fix in "${patches[@]}"; do patch -s -d "$tree" -p1 < "$fix"; done
publish_root "$tree" "$target" "$recipe"
rm -rf "$fetching"
