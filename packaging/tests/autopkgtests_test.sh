#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The package's autopkgtests (debian/tests), run here on a tree installed from the build
# instead of the installed package: every test that debian/tests/control lists, each on its own
# X server. scripts/paket_pruefen.sh runs them with autopkgtest on the built package.
# Usage: autopkgtests_test.sh BUILD_DIR SOURCE_DIR
# shellcheck source=packaging/tests/gemeinsam.sh
source "$(dirname "$0")/gemeinsam.sh"
build=$1
cd "$2" || exit 2

cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log" ||
    fail "cmake --install: $(cat "$scratch/install.log")"
mapfile -t tests < <(sed -n 's/^Tests: *//p' debian/tests/control | tr -s ', ' '\n')
((${#tests[@]} >= 3)) || fail "debian/tests/control lists only: ${tests[*]}"
for test in "${tests[@]}"; do
    echo "== $test"
    TARVELIN2=$scratch/prefix/bin/tarvelin2 bash "debian/tests/$test" || fail "autopkgtest $test"
done
