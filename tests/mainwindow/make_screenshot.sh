#!/bin/sh
# Takes docs/mainwindow.png: the tool under Xvfb with a few listed devices,
# one device announcing itself for the first time (green row) and one seen
# again (yellow row). Runs in a network namespace of its own and in a
# temporary application folder.
#   sh tests/mainwindow/make_screenshot.sh [build folder] [output file]
set -eu
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$src/build}
out=${2:-$src/docs/mainwindow.png}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/app"
export HOME="$work/home" VOQ_APP_DIR="$work/app" SRC="$src" EXE="$build/app/VOQNodescout" OUT="$out"

exec unshare --net sh -eu -c '
ip link set lo up
ip addr add 192.168.1.20/24 dev lo
Xvfb :91 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap "kill $xvfb 2>/dev/null || true" EXIT
sleep 1
export DISPLAY=:91 QT_QPA_PLATFORM=xcb

# First start: creates the tool database.
timeout 4 "$EXE" >/dev/null 2>&1 || true
db="$VOQ_APP_DIR/database/voq.db3"
sqlite3 "$db" "delete from tbl_online;
insert into tbl_online(status,subnet_id,dev_id,type,info,model,remark,desc) values
 (1,1,3,424,\"1-3-VQ-R0410\",\"VQ-R0410\",\"Hall lights\",\"Relay module, 4 channels, 10 A\"),
 (1,1,9,600,\"1-9-VQ-D0602\",\"VQ-D0602\",\"Living room\",\"Dimmer module, 6 channels, 2 A\"),
 (0,1,12,309,\"1-12-VQ-S10F\",\"VQ-S10F\",\"Kitchen\",\"10-function sensor\"),
 (1,2,5,7098,\"2-5-VQ-RCU0808\",\"VQ-RCU0808\",\"Guest room\",\"Room control unit, 8 inputs, 8 outputs\");"

"$EXE" >/dev/null 2>&1 &
tool=$!
sleep 3
PYTHONPATH="$SRC/tests/support" /usr/bin/python3 - <<EOF
import socket
from bussim.frames import build_standard
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.sendto(build_standard(1, 20, 7080, 0x0284, 255, 255), ("127.0.0.1", 6000))
s.sendto(build_standard(1, 9, 600, 0x0284, 255, 255), ("127.0.0.1", 6000))
EOF
sleep 2
# Without a window manager nothing maximises the window; it keeps its
# own size, so the picture is taken of the window alone.
xwd -display :91 -name "VOQ Configuration Software(New Project)" | convert xwd:- "$OUT"
kill $tool
wait $tool 2>/dev/null || true
'
