#!/usr/bin/env bash
# Whole-process runs of the case report, timed by hyperfine:
#   - `casechart --worm 1 --save -b` on a generated worm of 500 results
#     (125 CT images of 100 depths: 12,500 boxes): goal a median of at most
#     150 ms and a PDF of at most 1.5 MB;
#   - the same on the first shipped worm (examples/Worm_DB/Worm_0001):
#     goal at most 60 ms;
#   - `casechart --worms 1 100 --save -b </dev/null` on 100 generated worms
#     of the shipped worms' size (52 results): goal at most 20 ms per worm.
#
# usage: run_report.sh CASECHART WORMDB
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 CASECHART WORMDB" >&2
  exit 2
fi
casechart=$(realpath "$1")
wormdb=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
examples=$(cd "$here/../../examples" && pwd)
table=$(ls "$examples"/Worm_DB/Worm_0001/DoseEBR-*.txt | head -n 1)
command -v hyperfine >/dev/null || { echo "$0: hyperfine is needed" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/run_report-XXXXXX")
trap 'rm -rf "$work"' EXIT

# "<median> ms median (<user + system> ms of CPU)" of a hyperfine result
median_ms() {
  python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"][0]; print("%.1f ms median (%.1f ms of CPU)" % (r["median"]*1000, (r["user"]+r["system"])*1000))' "$1"
}

# hyperfine <dir> <json> <runs> <command>: timed in <dir>, stdout and
# stderr of the runs dropped
timed() {
  (cd "$1" && hyperfine --shell=none --warmup 3 --min-runs "$3" --style none --export-json "$2" "$4" \
     >/dev/null 2>"$work/hyperfine.log") || { cat "$work/hyperfine.log" >&2; exit 1; }
}

mkdir -p "$work/big" "$work/shipped/Worm_DB" "$work/db"
"$wormdb" --files-per-worm 500 --ct-depths 100 --table "$table" "$work/big/Worm_DB" 1 1 >/dev/null
timed "$work/big" "$work/big.json" 30 "$casechart --worm 1 --save -b"
pdf=$(stat -c %s "$work/big/CRF_Worm_0001.pdf")
echo "500 results:    $(median_ms "$work/big.json"), PDF $((pdf / 1024)) kB"

ln -s "$examples/Worm_DB/Worm_0001" "$work/shipped/Worm_DB/Worm_0001"
timed "$work/shipped" "$work/shipped.json" 30 "$casechart --worm 1 --save -b"
echo "shipped worm:   $(median_ms "$work/shipped.json")"

"$wormdb" --files-per-worm 52 --table "$table" "$work/db/Worm_DB" 1 100 >/dev/null
printf '#!/bin/sh\nexec "%s" --worms 1 100 --save -b </dev/null\n' "$casechart" >"$work/worms.sh"
chmod +x "$work/worms.sh"
timed "$work/db" "$work/worms.json" 5 "$work/worms.sh"
python3 -c 'import json,sys; r=json.load(open(sys.argv[1]))["results"][0]; m=r["median"]; c=r["user"]+r["system"]; print("100 worms:      %.0f ms median, %.1f ms per worm (%.1f ms of CPU)" % (m*1000, m*10, c*10))' "$work/worms.json"
