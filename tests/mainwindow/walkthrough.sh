#!/bin/sh
# Walks through the tool as an installer would, under Xvfb against the
# simulated bus, and takes a screenshot of each window it opens: the main
# window and its menus, the device search, the address manager, the network
# configuration, the tool's own address, the flash backup, the gateway list,
# the Excel export, the developer window, About, the project editor; a relay
# module (General, Area, Channel tabs and the switch-on delay dialog), the
# radar page and the Zigbee gateway tab; then the main window and a device
# window in Spanish and in Greek, switched through the Language menu (the
# tool restarts itself). Runs in a network namespace of its own (only
# loopback) with a temporary application folder and home.
#   sh tests/mainwindow/walkthrough.sh [build folder] [output folder]
# Needs Xvfb, xdotool and ImageMagick's import.
set -eu
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$src/build}
out=${2:-$build/walkthrough}
mkdir -p "$out"
out=$(cd "$out" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/app"

# The simulated installation: an 8-channel relay module, a Zigbee gateway
# with a few sub-devices, a radar sensor and a dimmer.
/usr/bin/python3 - "$src/tests/zigbee" >"$work/devices.json" <<'EOF'
import json, sys
sys.path.insert(0, sys.argv[1])
from zigbee_wire import record, power, lighting, security, curtain

def remark(text):
    return text.encode().ljust(20, b"\0").hex()

T = bytes([0x07, 0xE8, 1, 2, 3, 4, 5])
zigbee = {
    0x10: [record(0x10, 10, power(1, 1, 1.5, 230.0, 0.25, 0.0, 1, 0), address="AAAA000000000001",
                  type="1001", endpoint=1, time=T)],
    0x11: [record(0x11, 5, lighting(0xFF, 1, 1, 75, 2700.0), type="1109", model="TL-1", comment="Hall", time=T),
           record(0x11, 300, lighting(4, 2, 0, 10), type="1105", address="00158D0000000300", time=T)],
    0x12: [record(0x12, 30, security(zone=7, battery=50, typed=b"\x01\x00\x07\x00"), type="1203",
                  address="CCCC000000000003", time=T)],
    0x13: [record(0x13, 20, curtain(2, 1, 60), type="1304", time=T)],
}
devices = [
    {"subnet": 1, "device": 3, "type": 428, "firmware": "VOQ V4.13", "remark": "Hall lights",
     "memory": {"sysconfig": (bytes(4) + bytes([2, 1, 1, 1, 2, 2, 2, 2, 2])).hex(),
                "area_remarks": [remark("Hall"), remark("Yard")],
                "channel_remarks": [remark(t) for t in ("Ceiling", "Wall lamps", "Mirror", "Porch", "Garden",
                                                        "Path", "Fountain", "Gate")],
                "load_types": "0104090001040900", "switch_on": "001900fa0019001e001900fa0019001e",
                "protection": "003c0501003c0501", "lowest_limits": "0001020a0001020a",
                "highest_limits": "3263646432636464", "writes": []}},
    {"subnet": 1, "device": 100, "type": 0x80AF, "firmware": "VQ-ZGW V1.05", "remark": "Zigbee gateway",
     "memory": {"zigbee": {"records": {str(k): [r.hex() for r in v] for k, v in zigbee.items()},
                           "page_size": 3}}},
    {"subnet": 1, "device": 60, "type": 0x80B0, "firmware": "VOQ V1.01", "remark": "Radar corridor",
     "memory": {"radar_firmware": "01000702020009", "radar_basic": "01020307092c01",
                "radar_motion": "110a141e28323c46505a646e78",
                "radar_stationary": "220b151f29333d47515b656f79",
                "radar_coefficient": "330c16202a343e48525c667071"}},
    {"subnet": 1, "device": 9, "type": 600, "firmware": "VOQ V2.10", "remark": "Living room"},
]
print(json.dumps(devices))
EOF

export HOME="$work/home" VOQ_APP_DIR="$work/app" SRC="$src" EXE="$build/app/VOQNodescout" OUT="$out" WORK="$work"
export VOQ_BUS_PEER=127.0.0.1:6100

exec unshare --net sh -eu -c '
ip link set lo up
Xvfb :98 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
mkfifo "$WORK/simin"
sleep 3600 >"$WORK/simin" &
hold=$!
cd "$SRC"
PYTHONPATH="$SRC/tests/support" /usr/bin/python3 -m bussim --udp-port 6100 --devices "$(cat "$WORK/devices.json")" \
    <"$WORK/simin" >"$WORK/sim.out" 2>&1 &
sim=$!
# The tool ends with its display.
trap "kill $sim $hold $xvfb 2>/dev/null || true" EXIT
export DISPLAY=:98 QT_QPA_PLATFORM=xcb
sleep 1

# First start: creates the tool database; then the device list is filled.
timeout 4 "$EXE" >/dev/null 2>&1 || true
sqlite3 "$VOQ_APP_DIR/database/voq.db3" "delete from tbl_online;
insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) values
 (1,1,3,428,\"1-3-VQ-R0816\",\"VQ-R0816\",\"Hall lights\",\"Relay module, 8 channels, 16 A\"),
 (1,1,9,600,\"1-9-VQ-D0602\",\"VQ-D0602\",\"Living room\",\"Dimmer module, 6 channels, 2 A\"),
 (1,1,60,32944,\"1-60-VQ-RADAR\",\"VQ-RADAR\",\"Radar corridor\",\"Radar presence sensor\"),
 (1,1,100,32943,\"1-100-VQ-ZGW\",\"VQ-ZGW\",\"Zigbee gateway\",\"Zigbee Wi-Fi gateway\");"

"$EXE" >"$WORK/tool.log" 2>&1 &
sleep 4

# Without a window manager windows keep their own size and place; device
# windows open at 0,0. Clicks are slow enough for menus to open.
clk() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 1.3; }
dbl() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool click --repeat 2 --delay 80 1; sleep 4; }
named() { for w in $(xdotool search --onlyvisible --name ""); do
            case "$(xdotool getwindowname "$w")" in $1) echo "$w";; esac; done | tail -1; }
shot() { import -display :98 -window "$2" "$OUT/$1.png"; echo "$1: $(xdotool getwindowname "$2")"; }
pos() { eval "$(xdotool getwindowgeometry --shell "$1")"; }
main() { named "VOQ Configuration Software*"; }
# The menu of the main window at x (window coordinates); a menu already open
# swallows the first click, so it is tried again.
menu() { m=$(main); xdotool windowraise "$m"; pos "$m"; mx=$((X + $1)); my=$((Y + 11))
         for t in 1 2 3; do clk $mx $my; p=$(named VOQNodescout); [ -n "$p" ] && { echo "$p"; return; }; done; }
# Clicks item k of the main window menu at x and prints the newest window.
item() { p=$(menu "$1"); pos "$p"; clk $((X + 40)) $((Y + 13 + 27 * $2)); sleep 1.5
         xdotool search --onlyvisible --name "" | tail -1; }
# Clicks at window coordinates.
at() { pos "$1"; clk $((X + $2)) $((Y + $3)); }
# Shows tab k of a device window (tab titles follow the language).
tab() { at "$1" 30 16; for i in $(seq "$2"); do xdotool key Right; done; sleep 3; }
row() { m=$(main); xdotool windowraise "$m"; pos "$m"; dbl $((X + 470)) $((Y + 113 + 31 * $1)); }

m=$(main); shot main "$m"
p=$(menu 31); shot menu-project "$p"; clk 10 1070
for spec in "108 menu-configuration" "188 menu-address" "252 menu-network" "397 menu-backup" \
            "489 menu-upgrade" "549 menu-export" "655 menu-language" "732 menu-developer" "796 menu-about"; do
    set -- $spec; p=$(menu $1); shot $2 "$p"; clk 10 1070
done

# Devices: the relay module (General, Area, Channel, a setting dialog).
row 0; d=$(named "1-3-*"); shot relay-general "$d"
tab "$d" 1; shot relay-area "$d"
tab "$d" 2; shot relay-channel "$d"
at "$d" 1241 136; w=$(named "Switch On Delay"); shot relay-switch-on-delay "$w"
at "$w" 998 733; xdotool windowmove "$d" 1920 0
# The radar sensor, its Radar Config tab.
row 2; d=$(named "1-60-*"); tab "$d" 4; shot radar "$d"; xdotool windowmove "$d" 1920 0
# The Zigbee gateway, its gateway tab.
row 3; d=$(named "1-100-*"); tab "$d" 1; sleep 1; shot zigbee-gateway "$d"; xdotool windowmove "$d" 1920 0

# Dialogs of the main window.
w=$(item 31 1); shot search "$w"; at "$w" 970 60; sleep 12; shot search-found "$w"
at "$w" 1257 111; q=$(named "warning"); shot search-exit-question "$q"; at "$q" 466 75
w=$(item 108 0); shot own-address "$w"; at "$w" 262 103
w=$(item 188 0); at "$w" 175 60; sleep 8; shot address-manager "$w"; at "$w" 1190 67
w=$(item 252 0); shot network-configuration "$w"; at "$w" 424 412
w=$(item 397 0); shot backup "$w"; at "$w" 414 256
w=$(item 489 0); shot gateway-list "$w"; xdotool key Escape; sleep 1
w=$(item 549 0); shot excel-save-as "$w"; xdotool key ctrl+a; xdotool type "$WORK/devices.xlsx"; xdotool key Return; sleep 3
/usr/bin/python3 -c "import openpyxl, sys; wb = openpyxl.load_workbook(sys.argv[1]); print(\"excel:\", wb.sheetnames)" "$WORK/devices.xlsx"
w=$(item 732 0); at "$w" 398 57; xdotool type 1; at "$w" 398 90; xdotool type 3; at "$w" 978 57; xdotool type 000E
at "$w" 1268 57; sleep 2; shot developer "$w"; xdotool windowmove "$w" 1920 0
w=$(item 796 0); shot about "$w"; xdotool key Escape; sleep 1
w=$(item 31 0); sleep 2; shot project-editor "$w"; clk 1901 15

# Spanish, then Greek: the Language menu asks to restart and the tool
# starts itself again.
# The Language menu is at 655 in English and at 713 in Spanish.
for lang in "655 1 es" "713 2 el"; do
    set -- $lang
    w=$(item $1 $2); shift; shot language-restart-$2 "$w"; xdotool key Return; sleep 6
    m=$(main); shot main-$2 "$m"
    row 0; d=$(named "1-3-*"); tab "$d" 2; shot relay-channel-$2 "$d"; xdotool windowmove "$d" 1920 0
    row 2; d=$(named "1-60-*"); tab "$d" 4; shot radar-$2 "$d"; xdotool windowmove "$d" 1920 0
done
'
