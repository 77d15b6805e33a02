#!/usr/bin/env bash
# What the plug-ins' open window costs (not a test: the figures depend on the machine and on what
# else runs on it). The window test's host, in its bench mode, plays a sine through Velora.clap on
# an audio thread of its own at the pace of real time, SECONDS with the window closed and as long
# with it open, in a virtual X display with Mesa's software OpenGL (llvmpipe) and the window set
# to 60 pictures a second. Each run prints the process's CPU time in per cent of one core, the
# audio thread's CPU time a block and the pictures the window showed a second.
# usage: bench/window_bench.sh [RUNS] [SECONDS]   (default 3 runs of 30 s; from build/native)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
host="$root/build/native/tests/plugin_window/velora-clap-window"
plugin="$root/build/native/bin/Velora.clap"
runs=${1:-3} seconds=${2:-30}
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/velora"
printf '[Velora]\ntimer=60\n' >"$config/velora/window.ini"
for ((run = 1; run <= runs; run++)); do
  echo "run $run:"
  XDG_CONFIG_HOME="$config" GALLIUM_DRIVER=llvmpipe \
    xvfb-run -a -s "-screen 0 640x480x24" "$host" "$plugin" bench "$seconds"
done
