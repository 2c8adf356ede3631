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
# The benchmarks without the tests: no GoogleTest needed here.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTARVELIN_BENCH=ON -DBUILD_TESTING=OFF \
  >/dev/null
cmake --build "$build" --target tarvelin2 tarvelin_ton boden startmessung fenster_bench core_bench

tmp=$(mktemp -d)
xvfb_pids=()
aufraeumen() {
  for pid in "${xvfb_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap aufraeumen EXIT

# A private runtime folder and home: nothing from an earlier run or another program leaks in.
mkdir -m 700 "$tmp/laufzeit" "$tmp/heim"
export XDG_RUNTIME_DIR=$tmp/laufzeit HOME=$tmp/heim XDG_CONFIG_HOME=$tmp/heim/.config
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR

# Starts an X server of the given size that picks a free display itself, into $anzeige.
starte_xvfb() {
  local datei=$tmp/display.$1
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$datei" >/dev/null 2>&1 &
  xvfb_pids+=($!)
  for _ in $(seq 100); do [[ -s $datei ]] && break; sleep 0.05; done
  [[ -s $datei ]] || { echo "Xvfb did not start" >&2; exit 1; }
  anzeige=":$(cat "$datei")"
}

# The game as a player has it after its first start: the executable and the audio module in
# bin/, beside Resources/ with the tile font already in AppFont.
spiel=$tmp/spiel
mkdir -p "$spiel/bin" "$spiel/Resources/AppFont"
cp "$build/bin/tarvelin2" "$build/bin/libtarvelin_ton.so" "$spiel/bin/"
cp -r "$build/Resources/." "$spiel/Resources/"
mv "$spiel/Resources/Symbola.ttf" "$spiel/Resources/AppFont/Symbola.ttf"

echo "== Start-up (Xvfb 1920x1080, a session D-Bus shared by all three)"
vergleich=()
if [[ -x /usr/games/kshisen ]]; then
  vergleich=(--vergleich /usr/games/kshisen)
else
  echo "   (KShisen is not installed: no comparison with it; scripts/deps.sh bench installs it)"
fi
starte_xvfb 1920x1080
DISPLAY=$anzeige dbus-run-session -- \
  "$build/bin/startmessung" --läufe 10 --spiel "$spiel/bin/tarvelin2" --boden "$build/bin/boden" \
  "${vergleich[@]}" 2> >(grep --line-buffered -v -e "^dbus-daemon" >&2)

# The window benchmarks on a screen big enough for the big board at scale factor 2 as well.
starte_xvfb 3840x2160
for skalierung in 1 2; do
  echo
  echo "== Redraw, size switch and click at scale factor $skalierung (Xvfb 3840x2160)"
  DISPLAY=$anzeige QT_SCALE_FACTOR=$skalierung DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent \
    "$build/bin/fenster_bench" --benchmark_min_time=0.5 2>&1 |
    grep -v -e 'propagateSizeHints' -e 'PulseAudioService'
done

if [[ $mit_kern == yes ]]; then
  echo
  echo "== The core: connection rule, a scan of a full board, a deal"
  "$build/bin/core_bench"
fi
