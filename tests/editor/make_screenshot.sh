#!/bin/sh
# Takes docs/editor-window.png: the app-project editor opened on its root
# page on a 1920 x 1080 screen, under Xvfb in a network namespace of its own
# and a temporary application folder.
#   sh tests/editor/make_screenshot.sh [build folder] [output file] [test function]
set -eu
src=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$src/build}
out=${2:-$src/docs/editor-window.png}
export VOQ_EDITOR_WINDOW_PAGE=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/app"
export HOME="$work/home" VOQ_APP_DIR="$work/app" VOQ_EDITOR_WINDOW_SCREENSHOT="$out" EXE="$build/tests/tst_editorwindow"
unshare --net sh -eu -c '
ip link set lo up
Xvfb :93 -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap "kill $xvfb 2>/dev/null || true" EXIT
sleep 1
DISPLAY=:93 QT_QPA_PLATFORM=xcb "$EXE" screenshot >/dev/null
'
