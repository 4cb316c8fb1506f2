#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks to build, run and test Zentaplot.
set -euo pipefail
packages=(build-essential cmake qt6-base-dev libgl-dev libpng-dev fonts-dejavu-core
          libgtest-dev googletest libbenchmark-dev xvfb xauth clang libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
