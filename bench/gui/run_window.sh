#!/usr/bin/env bash
# Window start-up: from the start of doseplan IRRAD_P examples/tumour_two.txt
# to the end of the first paint of its plan window that shows the plan (the
# window is mapped empty when the canvas is made), on a private Xvfb. The
# window module reports the time of every paint and the number of objects
# on the canvas when ROOTLITE_GUI_TRACE is set. Prints the median over RUNS
# runs.
#
# usage: bench/gui/run_window.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/../whole_process.sh"

bench_setup "${1:-}"
runs=${2:-20}
exec 3> display.txt
Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp > /dev/null 2>&1 &
bench_pids=$!
exec 3>&-
for _ in $(seq 100); do [ -s display.txt ] && break; sleep 0.05; done
export DISPLAY=:$(cat display.txt)
export ROOTLITE_GUI_TRACE=1

for _ in $(seq "$runs"); do
   : > err.txt
   start=$(date +%s.%N)
   "$binary" IRRAD_P "$source_dir/examples/tumour_two.txt" > /dev/null 2> err.txt &
   pid=$!
   for _ in $(seq 400); do grep -q "^paint .* [1-9]" err.txt && break; sleep 0.01; done
   painted=$(awk '/^paint / && $3 > 0 { print $2; exit }' err.txt)
   kill $pid 2> /dev/null; wait $pid 2> /dev/null || true
   awk -v a="$start" -v b="$painted" 'BEGIN { printf "%.1f\n", (b - a) * 1000 }'
done | sort -n > times.txt
median=$(bench_median times.txt)
echo "window start-up to the first paint of the plan: median ${median} ms over $runs runs"
