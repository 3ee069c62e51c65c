#!/bin/sh
# Installs what is missing, builds, and runs every test headless and in
# parallel inside a network namespace with nothing but loopback; then builds
# the tree again with the address and undefined-behaviour sanitizers
# (build-asan) and runs the whole suite a second time there.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
sh scripts/build.sh
jobs=$(nproc 2>/dev/null || echo 4)
unshare --net sh -c "ip link set lo up && cd build && QT_QPA_PLATFORM=offscreen ctest -j $jobs --output-on-failure --timeout 300"

# Sanitized pass. Leak reports are off: Qt keeps allocations of its own
# until the process ends. Any address or undefined-behaviour report stops
# the test that made it. The sanitizers make everything two to three times
# slower, so a test that waits for a window or a simulated device may run
# out of its wait on a busy machine: a failed test is run once more (a
# sanitizer report on a path the test takes repeats).
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVOQ_SANITIZE=ON >/dev/null
cmake --build build-asan -j "$jobs"
unshare --net sh -c "ip link set lo up && cd build-asan && QT_QPA_PLATFORM=offscreen ctest -j $jobs --output-on-failure --timeout 600 --repeat until-pass:2"
