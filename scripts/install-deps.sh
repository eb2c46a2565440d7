#!/usr/bin/env bash
# Installs every Debian package that building, testing and playing Cash Crop needs.
# Idempotent: when everything is already installed it does nothing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang lld
  libsdl2-dev libgl-dev libegl-dev libgles-dev libepoxy-dev libstb-dev libimgui-dev
  librecast-dev libbox2d-dev nlohmann-json3-dev libsqlite3-dev libspdlog-dev libfmt-dev
  libcli11-dev libglm-dev libgtest-dev libgmock-dev libbenchmark-dev
  libclang-rt-14-dev xvfb xauth libgl1-mesa-dri fonts-quicksand
)

missing=()
for pkg in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
