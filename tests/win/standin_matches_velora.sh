#!/usr/bin/env bash
# The plug-in played by the stand-in player under wine gives, sample for sample, what the native
# file processor gives for the same file with the default settings.
# usage: standin_matches_velora.sh WINE STANDIN.exe PLUGIN.dll VELORA WORKDIR
set -euo pipefail
wine=$1 standin=$2 plugin=$3 velora=$4 work=$5
source "$(dirname "$0")/script_helpers.sh"

[ -x "$velora" ] || fail "no native velora at $velora (build the native flavour first)"
rm -rf "$work" && mkdir -p "$work"
# The plug-in's window loads the player folder's settings: without them it writes the defaults.
rm -f "$(dirname "$standin")/winamp.ini"

# usage: run_case NAME CHANNELS RATE FRAMES [--block N]
run_case() {
  local name=$1 channels=$2 rate=$3 frames=$4
  shift 4
  local input="$work/$name-in.wav" ours="$work/$name-standin.wav" theirs="$work/$name-velora.wav"
  write_wav "$input" "$channels" "$rate" "$frames"
  "$velora" process "$input" "$theirs" --as-player "$@" || fail "$name: velora process failed"
  "$wine" "$standin" "$(windows_path "$plugin")" "$(windows_path "$input")" "$(windows_path "$ours")" "$@" \
    || fail "$name: the stand-in failed"
  for file in input ours theirs; do
    chunk_of "${!file}" "fmt " "$work/$name-$file.fmt"
    chunk_of "${!file}" data "$work/$name-$file.data"
    # Channels, sample rate, byte rate, frame size and sample width.
    bytes_of "$work/$name-$file.fmt" 2 14 > "$work/$name-$file.shape"
  done
  cmp -s "$work/$name-input.shape" "$work/$name-ours.shape" || fail "$name: the stand-in changed the format"
  cmp -s "$work/$name-input.shape" "$work/$name-theirs.shape" || fail "$name: velora changed the format"
  if cmp -s "$work/$name-input.data" "$work/$name-ours.data"; then
    fail "$name: the stand-in's output is the unprocessed input"
  fi
  cmp "$work/$name-ours.data" "$work/$name-theirs.data" || fail "$name: the stand-in and velora differ"
  echo "$name: $(stat -c %s "$work/$name-ours.data") bytes of samples alike"
}

run_case stereo-44100 2 44100 66150
run_case mono-22050 1 22050 22050 --block 1000
run_case stereo-48000-block-1000 2 48000 48000 --block 1000

# --set writes the settings into the player's winamp.ini beside the stand-in before the plug-in
# starts, after the defaults and with the marker, keeping the player's own sections; velora reads
# the same settings back from that file.
player="$work/player"
mkdir -p "$player"
cp "$standin" "$player/"
printf '[winamp]\r\nvolume=200\r\n' > "$player/winamp.ini"
"$wine" "$player/$(basename "$standin")" "$(windows_path "$plugin")" "$(windows_path "$work/stereo-44100-in.wav")" \
  "$(windows_path "$work/settings-standin.wav")" --set bassout=30 --set soft=2 --set 3d=70 \
  || fail "settings: the stand-in failed"
own='[winamp]\r\nvolume=200\r\n[Velora KDS]\r\nx=300\r\n'
cmp -s -n "$(printf "$own" | wc -c)" "$player/winamp.ini" <(printf "$own") \
  || fail "settings: the player's own section changed or the defaults do not follow it"
"$velora" process "$work/stereo-44100-in.wav" "$work/settings-file.wav" --quiet --settings "$player/winamp.ini"
"$velora" process "$work/stereo-44100-in.wav" "$work/settings-set.wav" --quiet --set bassout=30 --set 3d=70
cmp -s "$work/settings-file.wav" "$work/settings-set.wav" || fail "settings: winamp.ini does not hold the settings"
echo "settings: winamp.ini holds the stand-in's settings"

# Without a display the plug-in's window cannot be made: the engine plays the stored settings all
# the same (the defaults, written, on a first start), and the stop saves nothing over them. The
# display named is not there (without one named, the 32-bit wine's runner would start its own).
mkdir -p "$work/headless" && cp "$standin" "$work/headless/"
play_headless() {
  DISPLAY=:65000 "$wine" "$work/headless/$(basename "$standin")" "$(windows_path "$plugin")" \
    "$(windows_path "$work/stereo-44100-in.wav")" "$(windows_path "$work/headless.wav")" || fail "headless: the stand-in failed"
}
play_headless && cmp -s "$work/headless.wav" "$work/stereo-44100-standin.wav" && grep -q '^bassout=90' "$work/headless/winamp.ini" \
  && ! grep -q '^devil=' "$work/headless/winamp.ini" || fail "headless: a first start does not play and write the defaults"
cp "$player/winamp.ini" "$work/headless/" && play_headless && cmp -s "$work/headless.wav" "$work/settings-standin.wav" \
  && cmp -s "$work/headless/winamp.ini" "$player/winamp.ini" || fail "headless: the stored settings are not played and kept"
