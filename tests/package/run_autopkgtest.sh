#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the package's own checks (debian/tests) the way Debian does, with
# autopkgtest on the built .deb, in a throwaway Debian 12 root unpacked
# for the run and removed after it (autopkgtest's unshare runner), so the
# machine's own packages stay as they were. The root is a minimal
# mmdebstrap tarball kept in ~/.cache/bramblejoy/autopkgtest and made
# again when it is a week old; the testbed fetches its package lists and
# the package's dependencies from the Debian archive.
#
#   run_autopkgtest.sh SOURCE_DIR PACKAGE_DIR
#
# Exits 77 (skipped) when autopkgtest or mmdebstrap is missing or the
# package was not built.
set -euo pipefail
source_dir=$1
package_dir=$2
for tool in autopkgtest mmdebstrap unshare; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is missing (script/bootstrap package installs it)"
    exit 77
  fi
done
version=$(cd "$source_dir" && dpkg-parsechangelog --show-field Version)
arch=$(dpkg-architecture --query DEB_HOST_ARCH)
deb=$package_dir/bramblejoy_${version}_$arch.deb
tree=$package_dir/bramblejoy-$version
if [[ ! -f $deb || ! -d $tree/debian/tests ]]; then
  echo "SKIP: the package is not built (cmake --build build --target debian_package)"
  exit 77
fi

# The unshare runner maps the user's subordinate ids into the root; root
# itself has none on a fresh system.
user=$(id -un)
for file in /etc/subuid /etc/subgid; do
  if ! grep -q "^$user:" "$file" 2>/dev/null; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "SKIP: $user has no subordinate ids in $file (usermod --add-subuids)"
      exit 77
    fi
    echo "root:1000000:65536" >>"$file"
  fi
done

cache=${XDG_CACHE_HOME:-$HOME/.cache}/bramblejoy/autopkgtest
tarball=$cache/bookworm-$arch.tar
mkdir -p "$cache"
if [[ ! -f $tarball ]] || [[ -n $(find "$tarball" -mtime +7) ]]; then
  echo "making the Debian 12 root $tarball"
  mmdebstrap --quiet --variant=apt --include=apt-utils bookworm "$tarball.new"
  mv "$tarball.new" "$tarball"
fi

before=$(dpkg-query -W -f='${Package}:${Architecture} ${Version}\n' | sort | sha256sum)
status=0
autopkgtest --apt-upgrade "$deb" "$tree/" -- unshare --release bookworm --tarball "$tarball" ||
  status=$?
after=$(dpkg-query -W -f='${Package}:${Architecture} ${Version}\n' | sort | sha256sum)
if [[ $before != "$after" ]]; then
  echo "FAIL: the machine's package list changed during autopkgtest"
  status=1
fi
# autopkgtest's 2 means some test was skipped, which none of ours is.
exit $status
