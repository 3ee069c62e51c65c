#!/bin/sh
# Installs the Debian packages that build, run and test the tool. Quick when
# everything is already there.
set -e
PACKAGES="cmake g++ make ninja-build qtbase5-dev libqt5serialport5-dev libqt5charts5-dev qtmultimedia5-dev \
libqt5sql5-sqlite libquazip1-qt5-dev qttools5-dev-tools qttools5-dev fonts-roboto tzdata python3 \
xvfb socat sqlite3 python3-openpyxl iproute2 util-linux curl binutils unzip qttranslations5-l10n"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "Installing:$missing"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
fi
