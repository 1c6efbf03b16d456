#!/usr/bin/env bash
# The main job on the shipped data: installs what is missing, builds, plans
# the example tumours with every beam (table, DVH table, PNG and PDF
# pictures of each plan and of its DVH), writes the case report forms of
# the sample worms as PDF files and the summary trees of the measurement
# tables. Everything is written into out/; nothing opens a window.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build}")
"$root/scripts/install-deps.sh"
BUILD_DIR=$build "$root/scripts/build.sh"

export WORM_TPS_DATA_DIR="$root/data"
mkdir -p "$root/out"
cd "$root/out"
for beam in IRRAD_P IRRAD_C IRRAD_X; do
  for tumours in "$root"/examples/tumour_*.txt; do
    name=$beam-$(basename "$tumours" .txt)
    echo "=== doseplan $beam $(basename "$tumours")"
    log=$("$build/doseplan/doseplan" "$beam" "$tumours" non --dvh --save "plan-$name.png" 2>&1) || { echo "$log"; exit 1; }
    # the organs of the tumour file, the profile count, the fit quality and
    # the organs' dose statistics
    grep -E '^(Found |Chi2/ndf=|DVH |[A-Z]+ \[)' <<<"$log"
    mv "DoseEBR-$beam.txt" "DoseEBR-$name.txt"
    mv "DVH-$beam.txt" "DVH-$name.txt"
    "$build/doseplan/doseplan" "$beam" "$tumours" non --dvh --save "plan-$name.pdf" >/dev/null 2>&1
    rm -f "DoseEBR-$beam.txt" "DVH-$beam.txt"
  done
done

echo "=== casechart --headers examples/Worm_DB/Worm_0001"
"$build/casechart/casechart" --headers "$root/examples/Worm_DB/Worm_0001" >headers-Worm_0001.txt
head -n 12 headers-Worm_0001.txt

# The database tools read Worm_DB/ of the current directory.
ln -sfn "$root/examples/Worm_DB" Worm_DB
last=$(ls -d Worm_DB/Worm_* | sed 's/.*Worm_0*//' | sort -n | tail -1)
echo "=== casechart --worms 1 $last --save -b"
"$build/casechart/casechart" --worms 1 "$last" --save -b </dev/null 2>&1 | grep -E '^Info in'
echo "=== casechart --cells-tree / --damage-tree"
"$build/casechart/casechart" --cells-tree "$root/examples/cellEvol.txt" -b --save cellEvol.png >cellEvol-scan.txt 2>&1
"$build/casechart/casechart" --damage-tree "$root/examples/degIrrad.txt" -b --save degIrrad.png >degIrrad-scan.txt 2>&1
tail -n 2 cellEvol-scan.txt degIrrad-scan.txt
echo "Plans, pictures and case report forms written to $root/out"
