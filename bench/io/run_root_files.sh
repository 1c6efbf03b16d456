#!/usr/bin/env bash
# Whole-process cost of the ROOT files the programs write:
#  - doseplan IRRAD_P examples/tumour_two.txt non --save plan.root, A B A B
#    against the same run saving plan.json (the other form of a canvas that
#    needs no painter): medians and their ratio; the goal is at most 15 ms.
#  - casechart --cells-tree T --save t.root for a table of 10^6 rows (about
#    20 MB of text), reading and drawing included: the wall time (goal at
#    most 1.2 s), the file's size at the default compression (goal at most
#    30 MB), and JSROOT reading every entry back (when node and the test
#    build's JSROOT are there).
#
# usage: bench/io/run_root_files.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/../whole_process.sh"

bench_setup "${1:-}"
runs=${2:-50}
casechart=$build_dir/casechart/casechart
jsroot=$build_dir/tests/io/jsroot

plan() { "$binary" IRRAD_P "$source_dir/examples/tumour_two.txt" non --save "$1"; }
root_ms=() json_ms=()
for round in 1 2; do
   root_ms+=("$(bench_median_ms "$runs" plan plan.root)")
   json_ms+=("$(bench_median_ms "$runs" plan plan.json)")
done
echo "doseplan --save plan.root: median ${root_ms[*]} ms (A B A B rounds of $runs runs)"
echo "doseplan --save plan.json: median ${json_ms[*]} ms"
awk -v a="${root_ms[1]}" -v b="${json_ms[1]}" 'BEGIN { printf "ratio root/json (second round): %.2f\n", a / b }'

awk 'BEGIN { srand(1); print "# date index nbS nbT";
             for (i = 0; i < 1000000; i++)
                printf "%d %d %d %d\n", i % 400, int(i / 400), 800000 + int(rand() * 200000), 200000 + int(rand() * 50000) }' \
   > cells.txt
echo "table: $(wc -l < cells.txt) lines, $(($(stat -c %s cells.txt) / 1000000)) MB"
start=$(date +%s%N)
"$casechart" --cells-tree cells.txt -b --save t.root > /dev/null
end=$(date +%s%N)
echo "casechart --cells-tree (10^6 rows) --save t.root: $(((end - start) / 1000000)) ms whole process"
echo "t.root: $(stat -c %s t.root) bytes"
if command -v node > /dev/null && [ -f "$jsroot/dump.mjs" ] && [ -d "$jsroot/node_modules" ]; then
   entries=$(node "$jsroot/dump.mjs" "$work/t.root" | grep -c '^[0-9]')
   echo "JSROOT read $entries entries of t.root"
fi
