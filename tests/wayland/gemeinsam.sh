# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# shellcheck shell=bash disable=SC2034,SC2154  # sourced: $build comes in, $spiel goes out
# Shared by the Wayland tests (sourced, not run): a game tree of its own, a private runtime
# folder, a weston without display hardware, and cleaning up whatever was started.
# Expects $build (the build tree) and sets $tmp.

tmp=$(mktemp -d)
pids=()
aufraeumen() {
  local pid
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap aufraeumen EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# Polls for up to $1 seconds until the command after it succeeds; a loaded machine gets time.
warte_bis() {
  local ende=$((SECONDS + $1)); shift
  until "$@"; do
    ((SECONDS < ende)) || return 1
    sleep 0.1
  done
}

# The game as after its first start: the tile font already in Resources/AppFont.
mkdir -p "$tmp/bin" "$tmp/run"
chmod 700 "$tmp/run"
cp "$build/bin/tarvelin2" "$tmp/bin/"
cp -r "$build/Resources" "$tmp/Resources"
mkdir -p "$tmp/Resources/AppFont"
[[ -f $tmp/Resources/AppFont/Symbola.ttf ]] || mv "$tmp/Resources/Symbola.ttf" "$tmp/Resources/AppFont/"
spiel="$tmp/bin/tarvelin2"

export XDG_RUNTIME_DIR="$tmp/run" DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_WAYLAND_DISABLE_WINDOWDECORATION
unset WAYLAND_DISPLAY DISPLAY XDG_SESSION_TYPE XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP

# A black desktop without panel, so that the window stands out in a screenshot.
cat >"$tmp/weston.ini" <<'EOF'
[core]
idle-time=0
[shell]
background-color=0xff000000
background-image=/nonexistent
panel-position=none
EOF

weston_nummer=0
# Starts weston on an output of $1 × $2 device pixels at scale $3 and sets WAYLAND_DISPLAY.
# The headless output takes its size in logical pixels (its mode is that times the scale).
# --debug lets weston-screenshooter take pictures; the socket lives in our own runtime folder.
starte_weston() {
  weston_nummer=$((weston_nummer + 1))
  local socket="wayland-tarvelin-$weston_nummer"
  weston --backend=headless-backend.so --use-pixman --width=$(($1 / $3)) --height=$(($2 / $3)) \
    --scale="$3" \
    --socket="$socket" --config="$tmp/weston.ini" --debug --log="$tmp/weston$weston_nummer.log" \
    >/dev/null 2>&1 &
  pids+=($!)
  warte_bis 30 test -S "$XDG_RUNTIME_DIR/$socket" ||
    fail "weston did not start: $(cat "$tmp/weston$weston_nummer.log")"
  export WAYLAND_DISPLAY=$socket
}

# Which platform plugin a running game has loaded, from its memory map.
geladene_plugins() {
  grep -oE 'libqxcb\.so|libqwayland-[a-z]+\.so|libQt6WaylandClient' "/proc/$1/maps" | sort -u | tr '\n' ' '
}
