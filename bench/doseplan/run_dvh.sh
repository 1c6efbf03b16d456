#!/usr/bin/env bash
# Whole-process cost of --dvh in a batch plan: doseplan IRRAD_P
# examples/tumour_two.txt non, without (A) and with --dvh (B), run
# alternately A B A B ... so that both see the same machine load. Prints the
# median wall time of each, their difference and ratio.
#
# usage: bench/doseplan/run_dvh.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/../whole_process.sh"

bench_setup "${1:-}"
runs=${2:-50}
plain=("$binary" IRRAD_P "$source_dir/examples/tumour_two.txt" non)
dvh=("${plain[@]}" --dvh)

time_us()
{
   local start end
   start=$(date +%s%N)
   "$@" > /dev/null 2>&1
   end=$(date +%s%N)
   echo $(((end - start) / 1000))
}

for _ in 1 2 3 4 5; do time_us "${plain[@]}" > /dev/null; time_us "${dvh[@]}" > /dev/null; done
for _ in $(seq "$runs"); do
   time_us "${plain[@]}" >> "$work/a.txt"
   time_us "${dvh[@]}" >> "$work/b.txt"
done
sort -n -o "$work/a.txt" "$work/a.txt"
sort -n -o "$work/b.txt" "$work/b.txt"
a=$(bench_median "$work/a.txt")
b=$(bench_median "$work/b.txt")
awk -v a="$a" -v b="$b" -v n="$runs" 'BEGIN {
   printf "doseplan IRRAD_P tumour_two.txt non: median %.2f ms; with --dvh %.2f ms (+%.2f ms, %.3f times), %d runs each, A B A B\n",
          a / 1000, b / 1000, (b - a) / 1000, b / a, n }'
