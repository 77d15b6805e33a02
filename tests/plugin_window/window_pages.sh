#!/usr/bin/env bash
# Opens the plug-ins' window in a CLAP or LV2 test host, photographs the Main page, turns the wheel
# with "Next" three times and photographs the Bass, Music and Settings pages. Each photograph must
# show the window's sky blue, more than a plain fill, and letters in the caption's blues, and no
# two captions may look alike. The host turned the "Bass" knob's parameter to 0, so its red
# pointer must lie in the knob's lower left; "X2", clicked on the Bass page, must reach the host
# as one gesture with the value 1. Once the host stops the audio half way through, the scope under
# the Settings page is photographed: each trace must span the rows that the extremes of the frames
# it shows give. "About" on the Settings page shows the About view, photographed too: black with
# the text's lime letters. Without a display it makes a virtual one.
# Usage: window_pages.sh OUTPUT_FOLDER PLUGIN HOST_COMMAND...
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then exec xvfb-run -a -s "-screen 0 640x480x24" bash "$0" "$@"; fi
out=$1 plugin=$2
shift 2
mkdir -p "$out"
rm -f "$out"/page-*.png
# The window's own files (presets, refresh rate) stay in the output folder.
export XDG_DATA_HOME=$out/data XDG_CONFIG_HOME=$out/config
# Under qemu a page turn outlasts 1.6 s: there the host runs and the waits last three times as long.
pace=1; [[ $1 != qemu-* ]] || pace=3
pause() { sleep "$(awk -v seconds="$1" -v pace="$pace" 'BEGIN { print seconds * pace }')"; }

"$@" "$plugin" $((14 * pace)) > "$out/host.txt" &
host=$!
# The window is the one visible window of its size.
window=
for attempt in $(seq 50); do
  for id in $(xdotool search --onlyvisible --name "" 2>/dev/null); do
    if xdotool getwindowgeometry "$id" | grep -q "Geometry: 269x240"; then window=$id; fi
  done
  [ -z "$window" ] || break
  sleep 0.2
done
[ -n "$window" ] || { echo "FAIL: no window" >&2; kill $host; exit 1; }
pause 1.5
shoot() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  import -window root -crop "269x240+$X+$Y" +repage "$out/page-$1.png"
}
shoot main
for page in bass music settings; do
  xdotool mousemove --window "$window" 233 15 click 1
  pause 1.6
  shoot $page
  [ $page != bass ] || xdotool mousemove --window "$window" 230 76 click 1 mousemove --window "$window" 260 230
done
for attempt in $(seq $((100 * pace))); do
  ! grep -q "^audio stopped" "$out/host.txt" || break
  sleep 0.2
done
pause 0.5
shoot scope
xdotool mousemove --window "$window" 167 96 click 1
pause 0.5
shoot about
wait $host
cat "$out/host.txt"
grep -q "gestures begun 1, ended 1; X2 1, Soft 0" "$out/host.txt" || { echo "FAIL: X2 did not reach the host" >&2; exit 1; }

status=0
for page in main bass music settings; do
  shot=$out/page-$page.png
  colours=$(identify -format %k "$shot")
  sky=$(convert "$shot" -fill white +opaque "rgb(166,202,240)" -fill black -opaque "rgb(166,202,240)" -negate \
        -format "%[fx:round(mean*w*h)]" info:)
  # The caption's letters, blue to navy, inside its frame.
  letters=$(convert "$shot" -crop 117x24+74+4 +repage -fx "b > 0.45 && r < 0.15 && g < 0.15" \
            -format "%[fx:round(mean*w*h)]" info:)
  convert "$shot" -crop 117x24+74+4 +repage "$out/caption-$page.png"
  echo "$page: $colours colours, $sky sky-blue pixels, $letters caption pixels"
  if [ "$colours" -lt 20 ] || [ "$sky" -lt 5000 ] || [ "$letters" -lt 60 ]; then
    echo "FAIL: the $page page is not drawn as expected" >&2
    status=1
  fi
done
lime=$(convert "$out/page-about.png" -fx "g > 0.4 && r < 0.3 && b < 0.3" -format "%[fx:round(mean*w*h)]" info:)
echo "about: $lime lime pixels"
if [ "$lime" -lt 1500 ]; then
  echo "FAIL: the About view is not drawn" >&2
  status=1
fi
# The scope's picture, 252 x 47 at (9, 178), shows the last 506 frames of the block before the
# last, whose extremes the host gives: a sample s lies in row Trunc(s x 47 / 65565 + 23), the
# second trace's a row lower. A trace may hide the other's outermost pixel, and the block holds six
# frames more than the picture, so each edge may lie a row inward.
# (Under wine the host's lines end in a carriage return.)
read -r low1 high1 low2 high2 < <(tr -d '\r' < "$out/host.txt" |
  sed -n 's/^audio stopped.* \(-*[0-9]*\)\.\.\(-*[0-9]*\) and \(-*[0-9]*\)\.\.\(-*[0-9]*\)$/\1 \2 \3 \4/p') ||
  { echo "FAIL: the host did not stop the audio" >&2; exit 1; }
for trace in "blue b r g $low1 $high1 23" "green g r b $low2 $high2 24"; do
  read -r name lit dark1 dark2 low high mid <<< "$trace"
  box=$(convert "$out/page-scope.png" -crop 252x47+9+178 +repage -fx "$lit > 0.9 && $dark1 < 0.1 && $dark2 < 0.1" \
        -format "%@" info:)
  awk -v box="$box" -v low="$low" -v high="$high" -v mid="$mid" -v name="$name" 'BEGIN {
    split(box, b, /[x+]/); top = b[4]; bottom = b[1] > 0 ? b[4] + b[2] - 1 : -1
    want_top = int(low * 47 / 65565 + mid); want_bottom = int(high * 47 / 65565 + mid)
    print "scope: the " name " trace spans rows " top ".." bottom ", for " want_top ".." want_bottom
    exit !(top - want_top >= 0 && top - want_top <= 1 && want_bottom - bottom >= 0 && want_bottom - bottom <= 1) }' ||
    { echo "FAIL: the scope's $name trace does not span the rows of the output" >&2; status=1; }
done
pointer=$(convert "$out/page-main.png" -crop 30x30+7+68 +repage -fx "r > 0.8 && g < 0.3 && b < 0.3" \
          -format "%[fx:round(mean*w*h)]" info:)
if [ "$pointer" -lt 10 ]; then
  echo "FAIL: the Bass knob does not show the host's 0" >&2
  status=1
fi
# The host plays a sine: the oscilloscope's green trace under the Main page is a wave, not a line.
wave=$(convert "$out/page-main.png" -crop 252x64+9+156 +repage -fx "g > 0.9 && r < 0.3 && b < 0.3" -trim -format %h info:)
[ "$wave" -ge 6 ] || { echo "FAIL: the oscilloscope does not show the host's sine" >&2; status=1; }
for a in main bass music settings; do
  for b in main bass music settings; do
    if [[ "$a" < "$b" ]] && [ "$(compare -metric AE "$out/caption-$a.png" "$out/caption-$b.png" null: 2>&1)" -lt 50 ]; then
      echo "FAIL: the captions of $a and $b look alike" >&2
      status=1
    fi
  done
done
exit $status
