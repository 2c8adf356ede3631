#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The last lines of what each failed test printed, from ctest's logs (LastTest.log): CI shows
# only the end of its output, and a failure's cause should be in it.
# Usage: fehlschlaege.sh [--zeilen N] TITLE=LOG [TITLE=LOG …]
set -euo pipefail
zeilen=30
if [[ ${1:-} == --zeilen ]]; then
  zeilen=$2
  shift 2
fi
for paar in "$@"; do
  titel=${paar%%=*} log=${paar#*=}
  [[ -f $log ]] || continue
  # A test's section: "n/m Testing: NAME", its output between "Output:" and "<end of output>",
  # then "Test Passed." or a failure ("Test Failed.", "Test time out", …).
  awk -v titel="$titel" -v zeilen="$zeilen" '
    / Testing: / { name = $NF; n = 0; drin = 0; next }
    /^Output:$/ { drin = 1; getline; next }
    /^<end of output>$/ { drin = 0; next }
    drin { zeile[n++ % zeilen] = $0; next }
    /^Test (Passed|time =)/ { next }
    /^Test / || /^\*\*\*/ {
      if (name == "") next
      printf "\n== %s: %s failed (%s); the last lines it printed:\n", titel, name, $0
      for (i = (n > zeilen ? n - zeilen : 0); i < n; i++) print "   " zeile[i % zeilen]
      name = ""
    }
  ' "$log"
done
