#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "${BUILD_DIR:-$root/build}")
"$root/scripts/install-deps.sh"
BUILD_DIR=$build "$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
