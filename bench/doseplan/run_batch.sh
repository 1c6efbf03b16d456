#!/usr/bin/env bash
# Whole-process cost of a batch plan: doseplan IRRAD_P examples/tumour_two.txt non
# on the shipped proton library. Prints the median wall time over RUNS runs
# and the peak resident memory of one run.
#
# usage: bench/doseplan/run_batch.sh [BUILD_DIR] [RUNS]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=${1:-$source_dir/build}
runs=${2:-50}
binary=$build_dir/doseplan/doseplan
[ -x "$binary" ] || { echo "no doseplan binary at $binary: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export WORM_TPS_DATA_DIR=$source_dir/data
cmd="$binary IRRAD_P $source_dir/examples/tumour_two.txt non"

if command -v hyperfine > /dev/null; then
   hyperfine -N --warmup 5 --runs "$runs" --export-json times.json --output null "$cmd" > /dev/null
   median_ms=$(grep -o '"median": *[0-9.e-]*' times.json | head -1 | sed 's/.*: *//')
   median_ms=$(awk -v s="$median_ms" 'BEGIN { printf "%.2f", s * 1000 }')
else
   for _ in $(seq "$runs"); do
      start=$(date +%s%N)
      $cmd > /dev/null
      end=$(date +%s%N)
      echo $(((end - start) / 1000))
   done | sort -n > times.txt
   median_ms=$(awk '{ t[NR] = $1 } END { printf "%.2f", t[int((NR + 1) / 2)] / 1000 }' times.txt)
fi

peak_kb=$(/usr/bin/time -v $cmd 2>&1 > /dev/null | awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }')

echo "doseplan IRRAD_P tumour_two.txt non: median ${median_ms} ms over $runs runs, peak RSS $((peak_kb / 1024)).$(((peak_kb % 1024) * 10 / 1024)) MB (${peak_kb} kB)"
