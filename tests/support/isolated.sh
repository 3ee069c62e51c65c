#!/bin/sh
# Runs one test in a temporary folder of its own: its own HOME, settings,
# application folder and temporary files, headless. The folder is removed
# afterwards.
dir=$(mktemp -d "${TMPDIR:-/tmp}/voqtest.XXXXXX") || exit 1
mkdir -p "$dir/home/.config" "$dir/home/.local/share" "$dir/home/.cache" "$dir/app" "$dir/tmp" "$dir/runtime"
chmod 700 "$dir/runtime"
export HOME="$dir/home"
export XDG_CONFIG_HOME="$dir/home/.config"
export XDG_DATA_HOME="$dir/home/.local/share"
export XDG_CACHE_HOME="$dir/home/.cache"
export XDG_RUNTIME_DIR="$dir/runtime"
export TMPDIR="$dir/tmp"
export VOQ_APP_DIR="$dir/app"
export VOQ_TEST_DIR="$dir"
export QT_QPA_PLATFORM=offscreen
cd "$dir" || exit 1
"$@"
rc=$?
cd / && rm -rf "$dir"
exit $rc
