#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the benchmarks
# need. Does nothing when they are all present already.
set -euo pipefail

packages=(
  build-essential cmake
  libeigen3-dev
  libqhull-dev
  googletest libgtest-dev
  libbenchmark-dev
  hyperfine time gnuplot-nox
  pkg-config libcairo2-dev libpango1.0-dev libpng-dev zlib1g-dev fonts-texgyre fonts-liberation
  poppler-utils libxml2-utils
  libgtk-3-dev xvfb xauth xdotool x11-utils imagemagick
)

# node and npm run JSROOT, which reads and draws our JSON canvases in the
# tests. A node that came from elsewhere (with its own npm) is kept.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
