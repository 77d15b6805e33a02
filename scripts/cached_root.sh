# What the scripts that build a Debian root or fetch a source tree once share; they source this file. A root
# is ready when its .velora-ready holds the recipe it was built from; it is built beside its place
# and moved there under a lock, so that two setups never build the same root at once.

# usage: lock_root TARGET RECIPE
# Holds TARGET's lock until the script ends; true when TARGET is ready and built from RECIPE.
lock_root() {
  mkdir -p "$(dirname "$1")"
  exec 9> "$1.lock"
  flock 9
  [ "$(cat "$1/.velora-ready" 2>/dev/null)" = "$2" ]
}

# usage: publish_root BUILDING TARGET RECIPE
# Marks the root built in BUILDING as made from RECIPE and moves it into TARGET's place.
publish_root() {
  echo "$3" > "$1/.velora-ready"
  rm -rf "$2"
  mv "$1" "$2"
}

# usage: private_apt DIR SUITE [deb|deb-src] [ARCHITECTURE]
# Points apt, through APT_CONFIG, at a configuration of its own in DIR whose one source is Debian's
# SUITE and which keeps its lists and downloads there: the machine's own apt sources and dpkg stay
# as they are, and no foreign architecture is added to them.
private_apt() {
  local dir=$1 suite=$2 kind=${3:-deb} architecture=${4:-}
  mkdir -p "$dir/lists/partial" "$dir/archives/partial"
  echo "$kind [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $suite main" \
    > "$dir/sources.list"
  cat > "$dir/apt.conf" <<CONF
Dir::Etc::SourceList "$dir/sources.list";
Dir::Etc::SourceParts "$dir/none";
Dir::State::Lists "$dir/lists";
Dir::State::status "/dev/null";
Dir::Cache "$dir";
APT::Sandbox::User "root";
CONF
  [ -z "$architecture" ] ||
    echo "APT::Architecture \"$architecture\"; APT::Architectures { \"$architecture\"; };" >> "$dir/apt.conf"
  export APT_CONFIG=$dir/apt.conf
  apt-get update -qq
}
