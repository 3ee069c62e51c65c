#!/bin/sh
# Installs what is missing, builds and starts the tool.
# On the development and CI machines the tool runs inside a network
# namespace of its own (loopback only); set VOQ_LIVE_NETWORK=1 on a real
# installation to let it reach the bus.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/build.sh
if [ "${VOQ_LIVE_NETWORK:-0}" = "1" ]; then
  exec ./build/app/VOQNodescout "$@"
fi
exec unshare --net sh -c 'ip link set lo up && exec ./build/app/VOQNodescout "$@"' sh "$@"
