#!/usr/bin/env bash
# Whole-process runs of `casechart --cells-tree` on a table of 10^6 rows
# (about 19 MB, the shipped layout "date index nbS nbT"), timed by
# hyperfine: goal a median of at most 0.8 s in batch without --save, and
# of at most 2 s with a PNG of the leaves.
#
# usage: run_cells_tree.sh CASECHART [RUNS]
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 CASECHART [RUNS]" >&2
  exit 2
fi
casechart=$(realpath "$1")
runs=${2:-10}
command -v hyperfine >/dev/null || { echo "$0: hyperfine is needed" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/run_cells_tree-XXXXXX")
trap 'rm -rf "$work"' EXIT

# the rows of bench/tree/ReadFileBench.cxx
awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "%d %d %d %d\n", i % 100, int(i / 100) % 99 + 1, 100000 + (i * 7919) % 900000, 10000 + (i * 104729) % 90000 }' >"$work/cells.txt"
echo "table: $(wc -l <"$work/cells.txt") rows, $(($(stat -c %s "$work/cells.txt") / 1000000)) MB"

median() {
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"][0]; print("%.3f s median (%.3f s of CPU), min %.3f s" % (r["median"], r["user"]+r["system"], r["min"]))' "$1"
}
timed() {
  (cd "$work" && hyperfine --shell=none --warmup 1 --min-runs "$runs" --style none --export-json "$1" "$2" \
     >/dev/null 2>"$work/hyperfine.log") || { cat "$work/hyperfine.log" >&2; exit 1; }
}

timed "$work/batch.json" "$casechart --cells-tree cells.txt -b"
echo "batch:          $(median "$work/batch.json")"
timed "$work/png.json" "$casechart --cells-tree cells.txt -b --save leaves.png"
echo "with leaves.png: $(median "$work/png.json")"
