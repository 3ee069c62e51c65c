#!/bin/sh
# Takes docs/zigbee-tab-live.png (the gateway tab after pushes of the
# simulated gateway: a new lighting device green, a changed one yellow, the
# join window counting down) and docs/zigbee-disband.png (the disband
# question), under Xvfb in a network namespace of its own.
#   sh tests/zigbee/make_live_screenshots.sh [build folder] [output folder]
set -eu
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$src/build}
out=${2:-$src/docs}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/app"
export HOME="$work/home" VOQ_APP_DIR="$work/app" EXE="$build/tests/tst_zigbeelive"
export VOQ_ZIGBEE_LIVE_SCREENSHOT="$out/zigbee-tab-live.png" VOQ_ZIGBEE_DISBAND_SCREENSHOT="$out/zigbee-disband.png"
unshare --net sh -eu -c '
ip link set lo up
Xvfb :93 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap "kill $xvfb 2>/dev/null || true" EXIT
sleep 1
DISPLAY=:93 QT_QPA_PLATFORM=xcb "$EXE" clearColoursOfCurrentClassOnly disband:refused >/dev/null
'
