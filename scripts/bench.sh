#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# How fast the game is, each figure beside its target (docs/performance.md explains them):
#
#   scripts/bench.sh          start-up and peak memory against the toolkit's floor and KShisen,
#                             then redraw, size switch and click at scale factors 1 and 2
#   scripts/bench.sh alle     the same, and the core benchmarks (the connection rule, a deal)
#
# Everything runs on X servers (Xvfb) of the script's own, on an optimised build in build-bench/.
set -euo pipefail
cd "$(dirname "$0")/.."
mit_kern=no
[[ ${1:-} == alle ]] && mit_kern=yes
scripts/deps.sh build bench

build="build-bench"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELIN_BENCH=ON >/dev/null
cmake --build "$build" --target tarvelin2 tarvelin_ton boden startmessung fenster_bench core_bench

# shellcheck source=tests/lib/x.sh
source tests/lib/x.sh
# shellcheck source=tests/lib/sitzungsbus.sh
source tests/lib/sitzungsbus.sh
# shellcheck source=tests/lib/spielbaum.sh
source tests/lib/spielbaum.sh

# A private runtime folder and home: nothing from an earlier run or another program leaks in.
mkdir -m 700 "$tmp/laufzeit" "$tmp/heim"
export XDG_RUNTIME_DIR=$tmp/laufzeit HOME=$tmp/heim XDG_CONFIG_HOME=$tmp/heim/.config
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR

# The game as a player has it after its first start: the executable and the audio module in
# bin/, beside Resources/ with the tile font already in AppFont.
spiel=$tmp/spiel
spielbaum "$build" "$spiel"

echo "== Start-up (Xvfb 1920x1080, a session D-Bus shared by all three)"
vergleich=()
if [[ -x /usr/games/kshisen ]]; then
  vergleich=(--vergleich /usr/games/kshisen)
else
  echo "   (KShisen is not installed: no comparison with it; scripts/deps.sh bench installs it)"
fi
starte_x 1920x1080
starte_sitzungsbus
"$build/bin/startmessung" --läufe 10 --spiel "$spiel/bin/tarvelin2" --boden "$build/bin/boden" \
  "${vergleich[@]}"

# The window benchmarks on a screen big enough for the big board at scale factor 2 as well.
starte_x 3840x2160
for skalierung in 1 2; do
  echo
  echo "== Redraw, size switch and click at scale factor $skalierung (Xvfb 3840x2160)"
  QT_SCALE_FACTOR=$skalierung DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
    "$build/bin/fenster_bench" --benchmark_min_time=0.5 2>&1 |
    grep -v -e 'propagateSizeHints' -e 'PulseAudioService'
done

if [[ $mit_kern == yes ]]; then
  echo
  echo "== The core: connection rule, a scan of a full board, a deal"
  "$build/bin/core_bench"
fi
