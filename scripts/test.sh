#!/bin/sh
# Installs what is missing, builds, and runs every test headless and in
# parallel inside a network namespace with nothing but loopback.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 4)
exec unshare --net sh -c "ip link set lo up && cd build && QT_QPA_PLATFORM=offscreen ctest -j $jobs --output-on-failure --timeout 300"
