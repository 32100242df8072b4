#!/usr/bin/env bash
# The set-up check passes for the set-up's own packages and names the
# package that is missing when one that the build needs is left out.
#   check_setup_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build_dir=$2
check=$source_dir/scripts/check-setup

if ! "$check" "$build_dir" >/dev/null; then
  echo "FAIL: the set-up's own packages do not pass the check"
  exit 1
fi
mapfile -t without < <("$source_dir/scripts/setup" --list | grep -vx 'libqt6opengl6-dev')
out=$("$check" "$build_dir" "${without[@]}" 2>&1)
rc=$?
if [ "$rc" -eq 0 ] || ! grep -q 'libqt6opengl6-dev' <<<"$out"; then
  echo "FAIL: without libqt6opengl6-dev the check said (rc $rc):"
  echo "$out"
  exit 1
fi
echo "PASS"
