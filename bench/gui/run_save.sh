#!/usr/bin/env bash
# Whole-process cost of a batch plan saved as a picture:
# doseplan IRRAD_P examples/tumour_two.txt non --save plan.<ext> for png, pdf
# and svg. Prints the median wall time over RUNS runs and the peak resident
# memory of one run, per format.
#
# usage: bench/gui/run_save.sh [BUILD_DIR] [RUNS]
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(cd "$here/../.." && pwd)
build_dir=${1:-$source_dir/build}
runs=${2:-30}
binary=$build_dir/doseplan/doseplan
[ -x "$binary" ] || { echo "no doseplan binary at $binary: build first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export WORM_TPS_DATA_DIR=$source_dir/data
unset DISPLAY

for ext in png pdf svg; do
   cmd="$binary IRRAD_P $source_dir/examples/tumour_two.txt non --save plan.$ext"
   for _ in $(seq "$runs"); do
      start=$(date +%s%N)
      $cmd > /dev/null 2>&1
      end=$(date +%s%N)
      echo $(((end - start) / 1000))
   done | sort -n > times.txt
   median_ms=$(awk '{ t[NR] = $1 } END { printf "%.2f", t[int((NR + 1) / 2)] / 1000 }' times.txt)
   peak_kb=$(/usr/bin/time -v $cmd 2>&1 > /dev/null | awk -F: '/Maximum resident set size/ { gsub(/ /, "", $2); print $2 }')
   echo "--save plan.$ext: median ${median_ms} ms over $runs runs, peak RSS $((peak_kb / 1024)).$(((peak_kb % 1024) * 10 / 1024)) MB"
done
