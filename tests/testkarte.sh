#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Keeps the map of the tests true: every file under tests/, packaging/tests/ and debian/tests/
# (but the CMake files) is named in docs/testing.md by its path, every ctest test of this build
# carries a label, and every label is explained there.
# Usage: testkarte.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
quelle=${1:?usage: testkarte.sh SOURCE_DIR BUILD_DIR}
bau=$(cd "${2:?usage: testkarte.sh SOURCE_DIR BUILD_DIR}" && pwd)
karte=$quelle/docs/testing.md
fehler=0

while IFS= read -r datei; do
  if ! grep -qF "\`$datei\`" "$karte"; then
    echo "not in docs/testing.md: $datei"
    fehler=1
  fi
done < <(cd "$quelle" && find tests packaging/tests debian/tests -type f ! -name CMakeLists.txt \
           ! -name '*.pyc' | LC_ALL=C sort)

# The build's tests are read through a folder of their own, which takes ctest's log of the
# listing: the build's own log keeps the output of the tests that ran.
liste=$(mktemp -d)
trap 'rm -rf "$liste"' EXIT
echo "subdirs(\"$bau\")" >"$liste/CTestTestfile.cmake"

# ctest -LE with a pattern any label matches leaves exactly the tests without one.
ohne=$(ctest --test-dir "$liste" -N -LE . | sed -n 's/^ *Test *#[0-9]*: //p')
if [[ -n $ohne ]]; then
  echo "tests without a label:"
  echo "$ohne"
  fehler=1
fi

while IFS= read -r etikett; do
  if ! grep -qF "| \`$etikett\` |" "$karte"; then
    echo "label not explained in docs/testing.md: $etikett"
    fehler=1
  fi
done < <(ctest --test-dir "$liste" --print-labels | sed -n 's/^  *//p')

((fehler == 0)) && echo "ok: every test file is on the map, every test has an explained label"
exit "$fehler"
