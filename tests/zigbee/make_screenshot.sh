#!/bin/sh
# Takes docs/zigbee-tab.png: the gateway tab with the lighting class read from
# the simulated gateway (one changed row yellow, new rows green), under Xvfb
# in a network namespace of its own and a temporary application folder.
#   sh tests/zigbee/make_screenshot.sh [build folder] [output file]
set -eu
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$src/build}
out=${2:-$src/docs/zigbee-tab.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/app"
export HOME="$work/home" VOQ_APP_DIR="$work/app" VOQ_ZIGBEE_SCREENSHOT="$out" EXE="$build/tests/tst_zigbeetab"
unshare --net sh -eu -c '
ip link set lo up
Xvfb :92 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap "kill $xvfb 2>/dev/null || true" EXIT
sleep 1
DISPLAY=:92 QT_QPA_PLATFORM=xcb "$EXE" tableRowsAndColours >/dev/null
'
