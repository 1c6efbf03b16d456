#!/usr/bin/env bash
# The pictures against their peers, whole processes, A B A B: each round
# runs every command of a job once, in turn, so that a change of the
# machine's load falls on all of them alike. Prints per job the median wall
# time of each command and the ratios of ours to the peer and to the limit.
#   - the plan of examples/tumour_two.txt saved as PNG, PDF and SVG:
#     doseplan --save against gnuplot (plan.gp: the same two pads from the
#     same tables) and against the bare-cairo limit (cairo_limit drawing the
#     plan's own lines, boxes, markers and texts);
#   - the CRF PDF of the shipped worm and of a generated worm of 500
#     results against the limit drawing their primitives;
#   - casechart --worms 1 1000 --save -b --jobs 4 against --jobs 1 (1000
#     generated worms of 52 results), with the peak memory of one process;
#   - doseplan in batch without a picture (nothing of the painter loaded).
#
# usage: bench/peers/run_peers.sh [BUILD_DIR] [RUNS] [RUNS_OF_1000_WORMS]
set -euo pipefail
source "$(dirname "$0")/../whole_process.sh"

bench_setup "${1:-}"
runs=${2:-20}
big_runs=${3:-3}
unset DISPLAY
command -v gnuplot >/dev/null || { echo "$0: gnuplot is needed (Debian gnuplot-nox)" >&2; exit 2; }
casechart=$build_dir/casechart/casechart
peers=$build_dir/bench/peers
wormdb=$build_dir/tools/wormdb/wormdb
plan_gp=$source_dir/bench/peers/plan.gp
tumours=$source_dir/examples/tumour_two.txt
for tool in "$casechart" "$peers/peer_inputs" "$peers/cairo_limit" "$wormdb"; do
   [ -x "$tool" ] || { echo "no $tool: build first" >&2; exit 1; }
done

# the tumours of the plan as gnuplot variables: t1a=10; t1b=20; ...
ranges=$(awk -F'[=,]' '/xMin/ && /TUMEUR/ { n++; printf "t%da=%s; t%db=%s; ", n, $2, n, $4 }' "$tumours")

mkdir -p plan crf1/Worm_DB crf500 db
(cd plan && "$peers/peer_inputs" plan . >/dev/null)
ln -s "$source_dir/examples/Worm_DB/Worm_0001" crf1/Worm_DB/Worm_0001
(cd crf1 && "$peers/peer_inputs" worm 1 . >/dev/null 2>&1)
table=$(ls "$source_dir"/examples/Worm_DB/Worm_0001/DoseEBR-*.txt | head -n 1)
"$wormdb" --files-per-worm 500 --ct-depths 100 --table "$table" crf500/Worm_DB 1 1 >/dev/null
(cd crf500 && "$peers/peer_inputs" worm 1 . >/dev/null 2>&1)
"$wormdb" --files-per-worm 52 --table "$table" db/Worm_DB 1 1000 >/dev/null

# compare DIR RUNS NAME:CMD ... : RUNS rounds of every command in turn, run
# in DIR; then "NAME median ms" per command into $work/medians
compare()
{
   local dir=$1 rounds=$2 i c start end
   shift 2
   rm -f "$work"/t.*
   for i in $(seq "$rounds"); do
      for c in $(seq $#); do
         start=$(date +%s%N)
         (cd "$dir" && eval "${!c#*:}") >/dev/null 2>"$work/err" </dev/null ||
            { echo "$0: ${!c%%:*} failed in $dir:" >&2; tail -n 5 "$work/err" >&2; exit 1; }
         end=$(date +%s%N)
         echo $(((end - start) / 1000)) >> "$work/t.$c"
      done
   done
   : > "$work/medians"
   for c in $(seq $#); do
      sort -n "$work/t.$c" > "$work/sorted"
      echo "${!c%%:*} $(awk -v us="$(bench_median "$work/sorted")" 'BEGIN { printf "%.1f", us / 1000 }')" >> "$work/medians"
   done
}

# report JOB: the medians and the ratios of the first command to the others
report()
{
   awk -v job="$1" '{ name[NR] = $1; t[NR] = $2 }
      END { line = sprintf("%-22s", job); for (i = 1; i <= NR; i++) line = line sprintf("  %s %7.1f ms", name[i], t[i])
            for (i = 2; i <= NR; i++) line = line sprintf("  %s/%s %.2f", name[1], name[i], t[1] / t[i]); print line }' "$work/medians"
}

echo "medians of $runs rounds (A B A B), whole processes; load average: $(cut -d' ' -f1-3 /proc/loadavg)"
for ext in png pdf svg; do
   compare plan "$runs" \
      "ours:'$binary' IRRAD_P '$tumours' non --save ours.$ext" \
      "gnuplot:gnuplot -e \"fmt='$ext'; out='gnuplot.$ext'; $ranges\" '$plan_gp'" \
      "limit:'$peers/cairo_limit' primitives.txt $ext limit.$ext"
   report "plan --save $ext"
done
compare crf1 "$runs" "ours:'$casechart' --worm 1 --save -b" "limit:'$peers/cairo_limit' primitives.txt pdf limit.pdf"
report "CRF, shipped worm"
compare crf500 "$runs" "ours:'$casechart' --worm 1 --save -b" "limit:'$peers/cairo_limit' primitives.txt pdf limit.pdf"
report "CRF, 500 results"
compare db "$big_runs" "jobs4:'$casechart' --worms 1 1000 --save -b --jobs 4" \
   "jobs1:'$casechart' --worms 1 1000 --save -b --jobs 1"
report "1000 worms"
peak=$(cd db && bench_peak_kb "$casechart" --worms 1 1000 --save -b --jobs 4)
echo "1000 worms, --jobs 4: peak memory of one process $(bench_mb "$peak")"
compare plan "$runs" "batch:'$binary' IRRAD_P '$tumours' non"
report "plan without picture"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
