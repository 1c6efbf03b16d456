#!/usr/bin/env bash
# Rewrites the shipped sample worm database examples/Worm_DB (Worm_0001 to
# Worm_0003) and its measurement tables examples/cellEvol.txt and
# examples/degIrrad.txt with the built generator and planner; it builds
# nothing itself. Seed 40 gives the three worms three beams and three
# outcomes: protons with complete response, carbon ions at a low dose with
# partial response, X-rays with a good response. 52 results a worm give a CT
# image every 7 days over the 84 days of follow-up.
#
# usage: make_examples.sh WORMDB DOSEPLAN
#   e.g. tools/wormdb/make_examples.sh build/tools/wormdb/wormdb build/doseplan/doseplan
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 WORMDB DOSEPLAN" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/../.." && pwd)
export WORM_TPS_DATA_DIR="$root/data"
exec "$1" --seed 40 --files-per-worm 52 --tables "$root/examples" --doseplan "$2" "$root/examples/Worm_DB" 1 3
