#!/usr/bin/env bash
# Whole-process cost of a batch plan saved as a picture:
# doseplan IRRAD_P examples/tumour_two.txt non --save plan.<ext> for png, pdf
# and svg. Prints the median wall time over RUNS runs and the peak resident
# memory of one run, per format.
#
# usage: bench/gui/run_save.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/../whole_process.sh"

bench_setup "${1:-}"
runs=${2:-30}
unset DISPLAY

for ext in png pdf svg; do
   cmd=("$binary" IRRAD_P "$source_dir/examples/tumour_two.txt" non --save "plan.$ext")
   median_ms=$(bench_median_ms "$runs" "${cmd[@]}")
   peak=$(bench_mb "$(bench_peak_kb "${cmd[@]}")")
   echo "--save plan.$ext: median ${median_ms} ms over $runs runs, peak RSS $peak"
done
