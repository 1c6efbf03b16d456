#!/usr/bin/env bash
# The main job on the shipped data: installs what is missing, builds, plans
# the example tumours with every beam and lists the results of a sample worm.
# Plans are written into out/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
BUILD_DIR=$build "$root/scripts/build.sh"

export WORM_TPS_DATA_DIR="$root/data"
mkdir -p "$root/out"
cd "$root/out"
for beam in IRRAD_P IRRAD_C IRRAD_X; do
  for tumours in "$root"/examples/tumour_*.txt; do
    echo "=== doseplan $beam $(basename "$tumours")"
    log=$("$build/doseplan/doseplan" "$beam" "$tumours" non) || { echo "$log"; exit 1; }
    # the organs of the tumour file, the profile count and the fit quality
    grep -E '^(Found |Chi2/ndf=|[A-Z]+ \[)' <<<"$log"
    mv "DoseEBR-$beam.txt" "DoseEBR-$beam-$(basename "$tumours" .txt).txt"
  done
done
echo "=== casechart --headers examples/Worm_DB/Worm_0001"
"$build/casechart/casechart" --headers "$root/examples/Worm_DB/Worm_0001"
echo "Plans written to $root/out"
