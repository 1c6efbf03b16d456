#!/usr/bin/env bash
# Whole-process cost of a batch plan: doseplan IRRAD_P examples/tumour_two.txt non
# on the shipped proton library. Prints the median wall time over RUNS runs
# and the peak resident memory of one run.
#
# usage: bench/doseplan/run_batch.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/../whole_process.sh"

bench_setup "${1:-}"
runs=${2:-50}
cmd=("$binary" IRRAD_P "$source_dir/examples/tumour_two.txt" non)

if command -v hyperfine > /dev/null; then
   hyperfine -N --warmup 5 --runs "$runs" --export-json times.json --output null "${cmd[*]}" > /dev/null
   median_ms=$(grep -o '"median": *[0-9.e-]*' times.json | head -1 | sed 's/.*: *//')
   median_ms=$(awk -v s="$median_ms" 'BEGIN { printf "%.2f", s * 1000 }')
else
   median_ms=$(bench_median_ms "$runs" "${cmd[@]}")
fi

peak_kb=$(bench_peak_kb "${cmd[@]}")

echo "doseplan IRRAD_P tumour_two.txt non: median ${median_ms} ms over $runs runs, peak RSS $(bench_mb "$peak_kb") (${peak_kb} kB)"
