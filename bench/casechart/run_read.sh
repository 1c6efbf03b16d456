#!/usr/bin/env bash
# Whole-process reading of one worm directory: `casechart --headers DIR`
# against `cat` of the same files, timed by hyperfine in the same run, for
# worms of 100, 250, 500 and 1000 result files (a quarter of them CT images
# of 100 depths). The goal at 500 files: a median of at most 50 ms and at
# most 20 times the median of cat.
#
# usage: run_read.sh CASECHART WORMDB [TABLE]
#   CASECHART, WORMDB  the built binaries
#   TABLE              irradiation table shared by the worms (default: the
#                      first shipped example's)
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 CASECHART WORMDB [TABLE]" >&2
  exit 2
fi
casechart=$(realpath "$1")
wormdb=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
table=${3:-$(ls "$here"/../../examples/Worm_DB/Worm_0001/DoseEBR-*.txt | head -n 1)}
command -v hyperfine >/dev/null || { echo "$0: hyperfine is needed" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/run_read-XXXXXX")
trap 'rm -rf "$work"' EXIT

printf '%6s %14s %10s %7s\n' files casechart_ms cat_ms ratio
for n in 100 250 500 1000; do
  "$wormdb" --files-per-worm "$n" --ct-depths 100 --table "$table" "$work/n$n" 1 1 >/dev/null
  dir="$work/n$n/Worm_0001"
  files=$(ls -d "$dir"/* | tr '\n' ' ')
  hyperfine --shell=none --warmup 5 --min-runs 40 --style none \
    --export-json "$work/n$n.json" \
    "$casechart --headers $dir" "cat $files" >/dev/null 2>"$work/hyperfine.log" \
    || { cat "$work/hyperfine.log" >&2; exit 1; }
  python3 - "$work/n$n.json" "$n" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
read, cat = (r["median"] * 1000 for r in results)
print("%6s %14.2f %10.2f %7.1f" % (sys.argv[2], read, cat, read / cat))
PY
done
