#!/bin/sh
# Takes docs/zigbee-tab-live.png (the gateway tab after pushes of the
# simulated gateway: a new lighting device green, a changed one yellow, the
# join window counting down), docs/zigbee-disband.png (the disband
# question), docs/zigbee-kep-conflict.png (the KEP address-conflict dialog
# after a new address was saved) and docs/zigbee-subdevice.png (a light's
# settings dialog with its power-on group), under Xvfb in a network
# namespace of its own.
#   sh tests/zigbee/make_live_screenshots.sh [build folder] [output folder]
set -eu
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$src/build}
out=${2:-$src/docs}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/app"
export HOME="$work/home" VOQ_APP_DIR="$work/app" EXE="$build/tests/tst_zigbeelive" ACTIONS="$build/tests/tst_zigbeeactions"
export VOQ_ZIGBEE_LIVE_SCREENSHOT="$out/zigbee-tab-live.png" VOQ_ZIGBEE_DISBAND_SCREENSHOT="$out/zigbee-disband.png"
export VOQ_ZIGBEE_CONFLICT_SCREENSHOT="$out/zigbee-kep-conflict.png" VOQ_ZIGBEE_SUBDEVICE_SCREENSHOT="$out/zigbee-subdevice.png"
unshare --net sh -eu -c '
ip link set lo up
Xvfb :93 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap "kill $xvfb 2>/dev/null || true" EXIT
sleep 1
DISPLAY=:93 QT_QPA_PLATFORM=xcb "$EXE" clearColoursOfCurrentClassOnly disband:refused >/dev/null
DISPLAY=:93 QT_QPA_PLATFORM=xcb "$ACTIONS" "kepDoubleClick:1.06: a new address, then the window" \
    "powerOnFlagByFirmware:0x80B5 1.00 light" >/dev/null
'
