#!/usr/bin/env bash
# Installs what building, running and testing Quintaro needs (Debian 12, as root).
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
apt-get update
apt-get install -y --no-install-recommends \
  build-essential cmake qt6-base-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core fonts-liberation2
