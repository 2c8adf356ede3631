#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a test command and tells ctest when the Qt Test inside skipped a case. Qt Test ends with 0
# then, which ctest would count as a pass although the case checked nothing on this machine.
# Exits 77 (the SKIP_RETURN_CODE of such tests) when the command passed and at least one case
# was skipped; otherwise with the command's own code. Usage: mit_auslassung.sh COMMAND [ARG...]
set -uo pipefail
ausgabe=$(mktemp)
trap 'rm -f "$ausgabe"' EXIT
"$@" 2>&1 | tee "$ausgabe"
rc=${PIPESTATUS[0]}
if ((rc == 0)) && grep -qE '^Totals: [0-9]+ passed, 0 failed, [1-9][0-9]* skipped' "$ausgabe"; then
  echo "skipped: at least one case could not be checked here"
  exit 77
fi
exit "$rc"
