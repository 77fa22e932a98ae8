#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a cross-built Debian package (script/package --arch ARCH, which
# script/test runs into <build>/package-ARCH): lintian accepts it for its
# architecture, its program is an ARM program of that architecture, its
# disk image is the native build's, and under qemu-user that program
# behaves byte for byte as the native build (tools/reliability/same_traces).
#
#   check_arm_package.sh ARCH SOURCE_DIR PACKAGE_DIR NATIVE_BINARY QEMU SYSROOT
set -euo pipefail
arch=$1 source_dir=$2 package_dir=$3 native=$4 qemu=$5 sysroot=$6
version=$(cd "$source_dir" && dpkg-parsechangelog --show-field Version)
deb=$package_dir/bramblejoy_${version}_$arch.deb
if [[ ! -f $deb ]]; then
  echo "SKIP: no $deb (script/package --arch $arch --build-dir $package_dir; script/test builds it)"
  exit 77
fi
fail=0
problem() { echo "FAIL: $*"; fail=1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || problem "the package is not for $arch"
lint=$(lintian --fail-on error,warning "$deb" 2>&1) || problem "lintian: $lint"
dpkg-deb -x "$deb" "$work/root"
program=$work/root/usr/games/bramblejoy
case $arch in
  arm64) machine="ARM aarch64" ;;
  armhf) machine="32-bit LSB .*ARM, EABI5" ;;
esac
file "$program" | grep -Eq "$machine" || problem "the program is not an $arch program: $(file "$program")"
disk=$work/root/usr/share/games/bramblejoy/bramblejoy.img
native_disk=$(dirname "$native")/bramblejoy.img
cmp -s "$disk" "$native_disk" || problem "the package's disk image is not the native build's"
# ARM differs from x86-64 where a port can go wrong unseen: char is
# unsigned, alignment and the width of long (armhf) differ, and floating
# point may be contracted into fused multiply-adds.
"$source_dir/tools/reliability/same_traces" --new-runner "$qemu -L $sysroot" "$native" "$program" \
  "$disk" || problem "the $arch program differs from the native build"
((fail == 0)) && echo "ok: $deb is lintian-clean, an $arch program, and plays as the native build"
exit $fail
