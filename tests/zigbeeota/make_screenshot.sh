#!/bin/sh
# Takes docs/zigbee-ota.png: the OTA upgrade dialog after a 2500-byte image
# went to the simulated gateway, under Xvfb in a network namespace of its own
# and a temporary application folder.
#   sh tests/zigbeeota/make_screenshot.sh [build folder] [output file]
set -eu
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$src/build}
out=${2:-$src/docs/zigbee-ota.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/app"
export HOME="$work/home" VOQ_APP_DIR="$work/app" VOQ_OTA_SCREENSHOT="$out" EXE="$build/tests/tst_zigbeeota"
unshare --net sh -eu -c '
ip link set lo up
Xvfb :93 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap "kill $xvfb 2>/dev/null || true" EXIT
sleep 1
DISPLAY=:93 QT_QPA_PLATFORM=xcb "$EXE" "transfer:2500 bytes" >/dev/null
'
