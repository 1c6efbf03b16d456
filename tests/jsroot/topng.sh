#!/usr/bin/env bash
# JSROOT's picture of a ROOT JSON file (or of a .root file's canvas), to
# set beside our own cairo picture of the same canvas:
#   tests/jsroot/topng.sh plan.json plan-jsroot.png [WIDTH HEIGHT]
# The output is PNG when its name ends in .png, SVG otherwise; the size is
# the canvas's own unless given. What JSROOT drew is listed on standard
# output. JSROOT is taken from the build tree (build/tests/io/jsroot, set
# up by the tests) or installed there from the locked packages.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
dir=${JSROOT_DIR:-$here/../../build/tests/io/jsroot}
if [ ! -f "$dir/node_modules/jsroot/package.json" ]; then
  mkdir -p "$dir"
  cp "$here/package.json" "$here/package-lock.json" "$dir/"
  (cd "$dir" && npm ci --ignore-scripts --no-audit --no-fund >/dev/null)
fi
cp "$here/draw.mjs" "$here/dump.mjs" "$dir/"
exec node "$dir/draw.mjs" "$@"
