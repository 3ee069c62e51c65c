#!/bin/sh
# Builds the fuzz targets of tests/fuzz with clang's libFuzzer and the address
# and undefined-behaviour sanitizers (build directory build-fuzz), seeds each
# corpus from the tests' own byte vectors, and runs every target for the given
# number of seconds (default 60), all at once, inside a network namespace.
# Prints executions per second per target; a crash, leak or undefined
# behaviour report is saved with its input under build/fuzz/crashes/<target>/
# and makes the script fail.
set -e
cd "$(dirname "$0")/.."
seconds=${1:-60}
sh scripts/install-deps.sh
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
jobs=$(nproc 2>/dev/null || echo 4)
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVOQ_FUZZ=ON -DVOQ_BUILD_TESTS=OFF >/dev/null
# The build runs its own generators, built with the sanitizers too: their
# exit-time allocations are not what is being looked for.
ASAN_OPTIONS=detect_leaks=0 cmake --build build-fuzz --target voq_fuzz_targets -j "$jobs"

out=build/fuzz
mkdir -p "$out"
rm -rf "$out/seeds"
/usr/bin/python3 tests/fuzz/make_seeds.py "$out/seeds"
targets=$(find build-fuzz/tests/fuzz -maxdepth 1 -type f -name 'fuzz_*' -perm -u+x -printf '%f ' | tr ' ' '
' | sort | tr '
' ' ')
unshare --net sh -c "
  ip link set lo up
  for t in $targets; do
    mkdir -p $out/corpus/\$t $out/crashes/\$t
    ( cd $out && VOQ_FUZZ_SEED_DIR=seeds/\$t ../../build-fuzz/tests/fuzz/\$t -max_total_time=$seconds -print_final_stats=1 \
        -artifact_prefix=crashes/\$t/ corpus/\$t seeds/\$t > \$t.log 2>&1; echo \$? > \$t.rc ) &
  done
  wait
"
status=0
printf '%-26s %12s %14s  %s\n' target 'execs/s' 'executions' result
for t in $targets; do
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$out/$t.log" | tail -1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$t.log" | tail -1)
  rc=$(cat "$out/$t.rc")
  if [ "$rc" = 0 ]; then
    result=ok
  else
    result="FAILED (see $out/$t.log and $out/crashes/$t/)"
    status=1
  fi
  printf '%-26s %12s %14s  %s\n' "$t" "${rate:-?}" "${runs:-?}" "$result"
done
exit $status
