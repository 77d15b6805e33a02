#!/usr/bin/env bash
# Fetches, once, the DISTRHO Plugin Framework as Debian 13 packs it (dpf-source, the same files
# on every architecture), which the VST3, CLAP and VST2 plug-ins build against. The package comes
# through a private apt configuration, so the machine's own apt sources stay as they are, and it
# is kept outside the checkout, in the folder VELORA_DPF_SOURCE names (/var/cache/velora/dpf by
# default), so later runs cost nothing. The patches in plugin/ mend faults of DPF's own.
set -euo pipefail
target=${VELORA_DPF_SOURCE:-/var/cache/velora/dpf}
mirror=http://deb.debian.org/debian
suite=trixie
patches=("$(dirname "$0")"/../plugin/dpf-*.patch)
# A tree fetched by another recipe, or patched otherwise, is fetched again.
recipe="$suite dpf-source $(cat "${patches[@]}" | sha256sum | cut -c1-16)"

source "$(dirname "$0")/cached_root.sh"
lock_root "$target" "$recipe" && exit 0

echo "Fetching dpf-source from Debian $suite into $target"
fetching=$target.fetching
rm -rf "$fetching"
apt_dir=$fetching/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$fetching/unpacked"
echo "deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $mirror $suite main" \
  > "$apt_dir/sources.list"
cat > "$apt_dir/apt.conf" <<CONF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/none";
Dir::State::Lists "$apt_dir/lists";
Dir::State::status "/dev/null";
Dir::Cache "$apt_dir";
APT::Sandbox::User "root";
CONF
export APT_CONFIG=$apt_dir/apt.conf
apt-get update -qq
(cd "$fetching" && apt-get download -q dpf-source >/dev/null)
dpkg -x "$fetching"/dpf-source_*.deb "$fetching/unpacked"
tree=$fetching/unpacked/usr/share/dpf
[ -f "$tree/cmake/DPF-plugin.cmake" ] || { echo "dpf-source gave no DPF tree" >&2; exit 1; }
for fix in "${patches[@]}"; do patch -s -d "$tree" -p1 < "$fix"; done
publish_root "$tree" "$target" "$recipe"
rm -rf "$fetching"
