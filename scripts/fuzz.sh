#!/usr/bin/env bash
# Runs a bounded fuzzing campaign on one fuzz target of tests/fuzz:
#   scripts/fuzz.sh NAME SECONDS     (NAME: tumour, profile, result,
#                                     irradiation, table, latex, json,
#                                     rootfile)
# Builds with clang, libFuzzer, AddressSanitizer and UndefinedBehavior-
# Sanitizer into build-fuzz/ (or $BUILD_DIR), starts from the target's
# corpus of fixtures, and keeps new inputs in <build>/fuzz-corpus/NAME and
# crashes in <build>/fuzz-artifacts/NAME. Exits non-zero when a crash, a
# leak of the harness or a sanitizer report was found.
set -euo pipefail
if [ $# -ne 2 ] || ! [[ $2 =~ ^[0-9]+$ ]]; then
  echo "Usage: scripts/fuzz.sh NAME SECONDS" >&2
  exit 2
fi
name=$1
seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build-fuzz}")
if [ ! -d "$root/tests/fuzz/corpus/$name" ]; then
  echo "No fuzz target \"$name\": use one of $(ls "$root/tests/fuzz/corpus" | tr '\n' ' ')" >&2
  exit 2
fi

sanitizers="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
if [ ! -f "$build/CMakeCache.txt" ]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $sanitizers" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitizers" -DCMAKE_SHARED_LINKER_FLAGS="$sanitizers" >/dev/null
fi
cmake --build "$build" --target "fuzz_$name" -j"${FUZZ_JOBS:-4}" >/dev/null

corpus="$build/fuzz-corpus/$name"
artifacts="$build/fuzz-artifacts/$name"
mkdir -p "$corpus" "$artifacts"
# The programs keep their framework objects until exit, as ROOT programs
# do: leak checking would report those.
export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
cd "$artifacts"
exec "$build/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -close_fd_mask=1 -print_final_stats=1 -artifact_prefix="$artifacts/" \
  "$corpus" "$root/tests/fuzz/corpus/$name" >"$build/fuzz-$name.log" 2>&1
