#!/usr/bin/env bash
# One behaviour of Velora's plug-in builds, checked in each format given.
# usage: plugin_behaviour.sh BEHAVIOUR WORKDIR VELORA [FORMAT RUNNER HOST LIBRARY]...
#   BEHAVIOUR: renders (as velora process, at the defaults and at another setting, at two block
#   sizes), repeats (after a reset), state, bypass or validator (HOST is Steinberg's validator).
#   RUNNER runs the host: "native", or the emulator (wine, the 32-bit wine script or qemu), as
#   CMake's CROSSCOMPILING_EMULATOR names it. The hosts find each library's entry by its exported
#   name (the VST2 one's VSTPluginMain on Windows, main on Linux), and load only a library built
#   for their machine.
set -euo pipefail
behaviour=$1 work=$2 velora=$3
shift 3
source "$(dirname "$0")/../win/script_helpers.sh"

other_setting_keys=(--set bassout=70 --set 3d=60 --set soft=0)
other_setting_indices=(7=70 10=60 17=0)  # the same inputs by their index in the table

rm -rf "$work" && mkdir -p "$work"
case $behaviour in
  validator) ;;
  *) write_wav "$work/in.wav" 2 44100 132300
     chunk_of "$work/in.wav" data "$work/in.raw" ;;
esac
if [ "$behaviour" = renders ]; then
  [ -x "$velora" ] || fail "no native velora at $velora (build the native flavour first)"
  "$velora" process "$work/in.wav" "$work/defaults.wav" --quiet --as-player
  "$velora" process "$work/in.wav" "$work/other.wav" --quiet --as-player "${other_setting_keys[@]}"
  for setting in defaults other; do chunk_of "$work/$setting.wav" data "$work/$setting.raw"; done
fi

# usage: host RUNNER PROGRAM [ARGUMENTS]...
# Under wine the files go by their Z: drive paths, whose forward slashes Windows takes as its own.
host() {
  local runner=$1 program=$2
  shift 2
  case $runner in
    native) "$program" "$@" ;;
    *wine*|*i686*) $runner "$program" "${@/#\//Z:/}" ;;
    *) $runner "$program" "$@" ;;
  esac
}

check() {
  local format=$1 runner=$2 program=$3 library=$4
  case $behaviour in
    renders)
      for setting in defaults other; do
        for block in 64 4096; do
          indices=()
          [ $setting = defaults ] || indices=("${other_setting_indices[@]}")
          out=$work/$format-$setting-$block.raw
          host "$runner" "$program" "$format" "$library" render $block "$work/in.raw" "$out" "${indices[@]}" \
            || fail "$format: the render at the $setting in blocks of $block failed"
          cmp "$work/$setting.raw" "$out" || fail "$format at the $setting in blocks of $block differs from velora process"
        done
      done ;;
    repeats) host "$runner" "$program" "$format" "$library" repeat 576 "$work/in.raw" "${other_setting_indices[@]}" ;;
    state) host "$runner" "$program" "$format" "$library" state 576 "$work/in.raw" \
             0=10 3=99 7=70 9=5 10=60 15=100 16=1 17=0 18=0 19=1 20=1 21=1 ;;
    bypass) host "$runner" "$program" "$format" "$library" bypass 576 "$work/in.raw" ;;
    validator)
      host "$runner" "$program" "$library" > "$work/validator.txt" 2>&1 \
        || { grep -E "ERROR|Result" "$work/validator.txt"; fail "the VST3 validator found faults"; } ;;
    *) fail "unknown behaviour $behaviour" ;;
  esac || return 1
  echo "$format: $behaviour as expected"
}

failed=()
for ((i = 1; i < $#; i += 4)); do
  (check "${@:i:4}") || failed+=("${@:i:1}")
done
[ ${#failed[@]} -eq 0 ] || fail "$behaviour, in ${failed[*]}"
