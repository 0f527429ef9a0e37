#!/usr/bin/env bash
# Installs what is needed, then builds and runs every test twice: once in an
# ordinary build, once with AddressSanitizer and UndefinedBehaviorSanitizer
# (built with clang, which also builds the fuzz targets and runs each briefly).
# Last, the tests of the threaded code (the thread group, the exports, the
# record file and its locks, the whole-file writer) run under
# ThreadSanitizer, and any report fails the command.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup-tests.sh

jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
# Every test that reads its result back through poppler or LibreOffice runs:
# a missing program fails it instead of skipping it.
export TECNODESK_REQUIRE_TOOLS=1

echo "== ordinary build"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/test -j "$jobs"
ctest --test-dir build/test --output-on-failure -j "$jobs"

echo "== every benchmark, once"
bash scripts/run-benchmarks.sh build/test

echo "== sanitizer build"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTECNODESK_SANITIZE=ON -DTECNODESK_FUZZ=ON -DTECNODESK_BENCHMARKS=OFF
cmake --build build/asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "== ThreadSanitizer build of the tests of the threaded code"
tsan_start=$SECONDS
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DTECNODESK_TSAN=ON -DTECNODESK_BENCHMARKS=OFF
cmake --build build/tsan -j "$jobs" --target threaded_tests
# A report ends its test at once with exit code 66, which fails it and so
# this command. Nothing is suppressed: tests/CMakeLists.txt names the tests
# this build leaves out, and why. The tests run without address
# randomisation where the kernel allows it: clang 14's ThreadSanitizer stops
# at start on a kernel that randomises more address bits than it knows of.
no_aslr=()
setarch "$(uname -m)" -R true 2>/dev/null && no_aslr=(setarch "$(uname -m)" -R)
TSAN_OPTIONS="halt_on_error=1:exitcode=66:second_deadlock_stack=1" \
  "${no_aslr[@]}" ctest --test-dir build/tsan --output-on-failure -j "$jobs"
# The threads the large export ran with, as its test says them (whatever
# this machine's processors, the test sets them).
export_threads=$(grep -h '^\[  threads \]' build/tsan/Testing/Temporary/LastTest.log | sort -u || true)
if [[ -z $export_threads ]]; then
  echo "The large export's test did not say its threads" >&2
  exit 1
fi
echo "$export_threads"
echo "== ThreadSanitizer: no report; built and run in $((SECONDS - tsan_start)) s"
