#!/usr/bin/env bash
# Build the libFuzzer targets in a build of their own (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and run each for the given number of seconds, all at once.
#   scripts/fuzz.sh [seconds per target, default 20] [target ...]
# Environment: FUZZ_BUILD, the build folder (default build/fuzz); FUZZ_JOBS, targets run at
# the same time (default: the number of processors, at most 6).
# Each target starts from its committed seeds in fuzz/corpus/<target>; inputs it finds go to a
# working corpus in the build folder, findings to <build>/artifacts/<target>/.  The exit status
# is 1 when any target reports a finding.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
secs=${1:-20}
shift || true
build=${FUZZ_BUILD:-$root/build/fuzz}

# clang and its runtime (libFuzzer comes with the compiler runtime package of its version).
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  command -v clang++ >/dev/null || apt-get install -y --no-install-recommends clang
  ver=$(clang++ --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -1)
  apt-get install -y --no-install-recommends "libclang-rt-$ver-dev"
fi

# The newest clang at hand.  GCC 12's <expected> is offered to compilers that announce the
# C++20 concepts of P0848 (__cpp_concepts 202002); clang 16 implements them but announces an
# earlier value, so where <expected> is otherwise refused the value is given on the command line.
cxx=clang++
for v in 19 18 17 16; do
  if command -v "clang++-$v" >/dev/null; then cxx="clang++-$v"; break; fi
done
# The sanitizers' reports name functions through llvm-symbolizer: the compiler's own, else the
# one on the path, named by its real path (a bare name or a symbolic link is refused).
sym=$("$cxx" -print-prog-name=llvm-symbolizer)
sym=$(command -v "$sym" || true)
[ -n "$sym" ] && export ASAN_SYMBOLIZER_PATH="$(readlink -f "$sym")"
expected=""
if ! printf '#include <expected>\nstd::expected<int, int> e = 1;\n' |
    "$cxx" -std=c++2b -x c++ -fsyntax-only - 2>/dev/null; then
  expected="-D__cpp_concepts=202002L -Wno-macro-redefined"
fi

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DVELTRAQ_FUZZ=ON -DVELTRAQ_SANITIZE=ON -DVELTRAQ_TESTS=OFF -DVELTRAQ_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $expected" >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for src in "$root"/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi
cmake --build "$build" --target "${targets[@]}" -j4 >/dev/null

jobs=${FUZZ_JOBS:-$(nproc)}
[ "$jobs" -gt 6 ] && jobs=6
# Run one target for secs seconds; its libFuzzer output goes to <build>/logs/<target>.log.
run() {
  local t=$1
  mkdir -p "$build/corpus/$t" "$build/artifacts/$t" "$build/logs"
  "$build/fuzz/$t" -max_total_time="$secs" -timeout=10 -rss_limit_mb=2048 -close_fd_mask=3 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$t/" \
    "$build/corpus/$t" "$root/fuzz/corpus/$t" >"$build/logs/$t.log" 2>&1
}
pids=()
failed=0
for t in "${targets[@]}"; do
  run "$t" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$jobs" ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || failed=1; done

for t in "${targets[@]}"; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/logs/$t.log" | tail -1)
  if grep -q "^==[0-9]*==\|^SUMMARY:\|Test unit written" "$build/logs/$t.log"; then
    echo "$t: FINDING after ${runs:-?} executions, see $build/logs/$t.log and $build/artifacts/$t/"
    failed=1
  else
    echo "$t: ${runs:-?} executions in ${secs} s, no finding"
  fi
done
exit $failed
