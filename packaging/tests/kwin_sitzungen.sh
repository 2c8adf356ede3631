#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The installed game on Plasma's compositor, KWin, as an ordinary user sees it: runs as that
# user, started by auf_kwin.sh, once the package and KWin are installed. Each case is a KWin
# session of its own (a fresh home: KWin remembers the scales it was given) on a screen of
# 1920 × 1080 device pixels, with Breeze or Breeze Dark in kdeglobals as Plasma's System Settings
# write it, and the game started as a Plasma session starts it. From KWin's own window list the
# window's frame and client area; from the compositor's own picture of the screen its title bar,
# the board and the window's colour:
#  - the window is a native Wayland client of KWin with the title that VERSION gives, and KWin
#    drew a title bar (Breeze) above it;
#  - the board has the size that the screen's logical area allows (1920 × 1080 at scale 1: the
#    big board; at 1.5, 1280 × 720 logical: the small one) and every cell is drawn;
#  - at 1.5 the board has the ink of the same board at scale 1 and is crisp (tests/lib/schaerfe.sh;
#    Qt 6.4 draws at 2 and KWin shrinks the picture, as tests/wayland/sway_skalierung.sh explains);
#  - Breeze Dark gives a dark window, Breeze a light one.
# KWin 6 (Debian 13) without display hardware composites in software and then offers no
# screenshots: it runs nested in an Xvfb, whose screen is KWin's output, read with xwd. KWin 5.27
# (Debian 12) takes no scale nested that way: it runs on its virtual output, pictured by its
# screenshot interface.
# Usage: kwin_sitzungen.sh FOLDER QT-VERSION   (FOLDER receives the screenshots and sizes)
set -euo pipefail
ablage=$1 qt_version=$2
lib="$(dirname "$0")/../../tests/lib"
# shellcheck source=tests/lib/x.sh
source "$lib/x.sh"
# shellcheck source=tests/lib/sitzungsbus.sh
source "$lib/sitzungsbus.sh"
# shellcheck source=tests/lib/bild.sh
source "$lib/bild.sh"
# shellcheck source=tests/lib/schaerfe.sh
source "$lib/schaerfe.sh"
# shellcheck source=tests/lib/plasma.sh
source "$lib/plasma.sh"
# shellcheck source=tests/lib/qt.sh
source "$lib/qt.sh"
mkdir -p "$ablage"

kwin_haupt=$(kwin_wayland --version 2>/dev/null | awk '{ split($2, v, "."); print v[1] }')
[[ -n $kwin_haupt ]] || fail "kwin_wayland names no version"
bruchteile=0
qt_mindestens "$qt_version" 6.5 && bruchteile=1
plasma=6
app_id=de.tarvelin.Tarvelin2
((kwin_haupt >= 6)) || plasma=5
export KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1
export QT_LOGGING_RULES=kwin_scripting=true  # a KWin script's print() goes to KWin's log

# KWin 6 takes an output's scale only from its output configuration, which names the output.
ausgabe_einstellen() {  # $1: output name, $2 × $3: its mode, $4: scale
  cat >"$HOME/.config/kwinoutputconfig.json" <<JSON
[
  {"name": "outputs", "data": [{"connectorName": "$1",
    "mode": {"width": $2, "height": $3, "refreshRate": 60000}, "scale": $4}]},
  {"name": "setups", "data": [{"lidClosed": false, "outputs": [{"enabled": true,
    "outputIndex": 0, "position": {"x": 0, "y": 0}, "priority": 0}]}]}
]
JSON
}

sitzung=()  # the processes of the running session, in the order they started
kwin_antwortet() {
  [[ -S $XDG_RUNTIME_DIR/wl-tarvelin ]] &&
    gdbus introspect --session --dest org.kde.KWin --object-path /KWin >/dev/null 2>&1
}
# Starts a session of its own: a fresh home with the colour scheme $4, a session bus, and KWin
# on an output of $1 × $2 device pixels at scale $3.
starte_kwin() {
  local b=$1 h=$2 s=$3 schema=$4 name=$5
  export HOME=$tmp/heim_$name XDG_RUNTIME_DIR=$tmp/lauf_$name
  mkdir -p "$HOME/.config"
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  plasma_farbschema "$schema"
  kwin_log=$tmp/kwin_$name.log
  starte_sitzungsbus
  sitzung=("${_prozesse[-1]}")
  local art=(--socket wl-tarvelin --no-lockscreen --no-global-shortcuts)
  if ((kwin_haupt >= 6)); then
    starte_x "${b}x$h"
    sitzung+=("$x_pid")
    ausgabe_einstellen X11-0 "$b" "$h" "$s"
    kwin_wayland --x11-display "$DISPLAY" --width "$b" --height "$h" "${art[@]}" >"$kwin_log" 2>&1 &
  else
    kwin_wayland --virtual --width "$(rund "$b / $s")" --height "$(rund "$h / $s")" --scale "$s" \
      "${art[@]}" >"$kwin_log" 2>&1 &
  fi
  sitzung+=($!)
  merke_prozess "$!"
  warte_bis 120 kwin_antwortet || fail "$name: KWin did not start: $(tail -n 20 "$kwin_log")"
}
beende_sitzung() {
  local i
  for ((i = ${#sitzung[@]} - 1; i >= 0; i--)); do beende_prozess "${sitzung[i]}"; done
  sitzung=()
}

# The whole screen in device pixels, as the compositor shows it.
bildschirmfoto() {  # $1: PNG to write
  if ((kwin_haupt >= 6)); then
    xwd -root -silent -display "$DISPLAY" >"$1.xwd" && convert "xwd:$1.xwd" "$1" && rm -f "$1.xwd"
  else
    python3 - "$1.roh" >"$1.mass" <<'PY' || return 1
import os, sys
import dbus
schirm = dbus.Interface(dbus.SessionBus().get_object("org.kde.KWin", "/org/kde/KWin/ScreenShot2"),
                        "org.kde.KWin.ScreenShot2")
lesen, schreiben = os.pipe()
antwort = schirm.CaptureActiveScreen({"native-resolution": True, "include-cursor": False},
                                     dbus.types.UnixFd(schreiben))
os.close(schreiben)
with os.fdopen(lesen, "rb") as rohr, open(sys.argv[1], "wb") as ziel:
    ziel.write(rohr.read())
print(int(antwort["width"]), int(antwort["height"]), int(antwort["stride"]))
PY
    local b h zeile
    read -r b h zeile <"$1.mass"
    # QImage's 32-bit formats lie in memory as B, G, R, A on this machine.
    convert -size "$((zeile / 4))x$h" -depth 8 "bgra:$1.roh" -crop "${b}x$h+0+0" +repage -alpha off "$1" &&
      rm -f "$1.roh" "$1.mass"
  fi
}

# KWin's own view of the game's windows, by a script that KWin runs: one line per normal window,
# "frame-x y w h client-x y w h class caption" in logical pixels. KWin takes a Wayland client's
# class from its app id, the name of its desktop file; an X11 client's from its WM_CLASS (Qt: the
# program's name). KWin 6 gives scripts no other sign of the kind.
_skript_nummer=0
fenster_lesen() {
  _skript_nummer=$((_skript_nummer + 1))
  local marke="TARVELIN$_skript_nummer" js=$tmp/fenster$_skript_nummer.js id pfad
  cat >"$js" <<JS
var liste = workspace.windowList ? workspace.windowList() : workspace.clientList();
for (var i = 0; i < liste.length; i++) {
  var w = liste[i];
  if (!w.normalWindow && !w.dialog) continue;
  var f = w.frameGeometry, c = w.clientGeometry || w.bufferGeometry;
  print("$marke " + [f.x, f.y, f.width, f.height, c.x, c.y, c.width, c.height,
    String(w.resourceClass), w.caption].join(" "));
}
print("$marke ende");
JS
  id=$(gdbus call --session --dest org.kde.KWin --object-path /Scripting \
    --method org.kde.kwin.Scripting.loadScript "$js" "tarvelin$_skript_nummer" | tr -dc '0-9-')
  [[ $id =~ ^[0-9]+$ ]] || return 1
  pfad=/Scripting/Script$id
  ((kwin_haupt >= 6)) || pfad=/$id
  gdbus call --session --dest org.kde.KWin --object-path "$pfad" --method org.kde.kwin.Script.run \
    >/dev/null || return 1
  warte_bis 30 grep -q "$marke ende" "$kwin_log" || return 1
  gdbus call --session --dest org.kde.KWin --object-path /Scripting \
    --method org.kde.kwin.Scripting.unloadScript "tarvelin$_skript_nummer" >/dev/null || true
  grep -oE "$marke .*" "$kwin_log" | grep -v "$marke ende" | sed "s/^$marke //"
}

# The game's main window as KWin lists it. Sets fx fy fb fh (frame), cx cy cb ch (client area),
# klasse and titel. A message box of the game instead fails at once.
hauptfenster_lesen() {
  local zeilen zeile
  zeilen=$(fenster_lesen) || return 1
  if grep -qE '^([^ ]+ ){9}Tarvelin2$' <<<"$zeilen"; then
    fail "$name: the game showed a message box: $(grep -v '^\[' "$spiel_log" | tail -n 5)"
  fi
  zeile=$(grep -E "^([^ ]+ ){9}${HAUPTFENSTER_ANFANG#^}" <<<"$zeilen" | head -n 1)
  [[ -n $zeile ]] || return 1
  read -r fx fy fb fh cx cy cb ch klasse titel <<<"$zeile"
}

# Starts the game as a Plasma session starts it, with no X display to fall back to.
starte_spiel() {
  spiel_log=$tmp/spiel_$name.log
  env -u DISPLAY WAYLAND_DISPLAY=wl-tarvelin QT_QPA_PLATFORM=wayland XDG_CURRENT_DESKTOP=KDE \
    KDE_SESSION_VERSION="$plasma" WAYLAND_DEBUG=client /usr/games/tarvelin2 >"$spiel_log" 2>&1 &
  spiel_pid=$!
  merke_prozess "$spiel_pid"
  sitzung+=("$spiel_pid")
}

# A check for bild_stetig: KWin lists the main window, and the screenshot shows every cell of its
# board. Sets what hauptfenster_lesen sets, and menue (the menu bar's height), grund (the grey
# behind the tiles) and the board alone in $brett.
gemalt() {
  kill -0 "$spiel_pid" 2>/dev/null || fail "$name: the game ended: $(grep -v '^\[' "$spiel_log" | tail -n 5)"
  hauptfenster_lesen || return 1
  menue=$(rund "$ch - $hoehe")
  local x y
  x=$(rund "($cx + 20) * $s") y=$(rund "($cy + $menue + 20) * $s")
  convert "$1" -crop "$(rund "16 * $kb * $s")x$(rund "9 * $kh * $s")+$x+$y" +repage "$brett" \
    2>/dev/null || return 1
  grund=$(grau_bei "$1" "$(rund "($cx + 5) * $s")" "$(rund "($cy + $menue + 5) * $s")") || return 1
  alle_zellen_gemalt "$brett" "$grund"
}

# The scale the game draws at, from what it told KWin: the fractional scale from Qt 6.5 on, the
# whole scale above with Qt 6.4. Sets massstab, and bb bh (its last buffer).
zeichenmassstab_pruefen() {
  local puffer_skala bruch
  IFS=', ' read -r _ bb bh _ <<<"$(letzte_anfrage "$spiel_log" create_buffer | sed 's/new id [^,]*, //')"
  puffer_skala=$(letzte_anfrage "$spiel_log" set_buffer_scale)
  bruch=$(letzte_anfrage "$spiel_log" preferred_scale)
  if ((bruchteile)); then
    massstab=$s
    [[ $s == 1 || -n $bruch ]] || fail "$name: Qt $qt_version got no fractional scale from KWin"
  else
    massstab=$(awk -v s="$s" 'BEGIN { print (s == int(s)) ? s : int(s) + 1 }')
    [[ ${puffer_skala:-1} == "$massstab" ]] || fail "$name: buffer scale ${puffer_skala:-1}, expected $massstab"
  fi
  [[ $bb -eq $(rund "$massstab * $cb") && $bh -eq $(rund "$massstab * $ch") ]] ||
    fail "$name: buffer ${bb}x$bh for a client area ${cb}x$ch drawn at $massstab"
}
letzte_anfrage() { grep -oE "\.$2\([^)]*\)" "$1" | tail -n1 | sed -E 's/.*\((.*)\)/\1/' || true; }

# KWin's title bar: the frame reaches above the client area by a bar's height, and the
# screenshot shows something drawn there (the caption, the buttons) rather than the desktop.
titelleiste_pruefen() {
  local leiste=$tmp/leiste_$name.png mittel streuung
  awk -v fh="$fh" -v ch="$ch" -v fy="$fy" -v cy="$cy" 'BEGIN { exit !(fh - ch >= 20 && cy - fy >= 20) }' ||
    fail "$name: no title bar: frame ${fb}x$fh at $fy, client area ${cb}x$ch at $cy"
  convert "$foto" -crop "$(rund "$fb * $s")x$(rund "($cy - $fy) * $s")+$(rund "$fx * $s")+$(rund "$fy * $s")" \
    +repage "$leiste"
  read -r mittel streuung <<<"$(convert "$leiste" -colorspace gray -format '%[fx:mean] %[fx:standard_deviation]' info:)"
  awk -v m="$mittel" -v st="$streuung" 'BEGIN { exit !(m > 0.05 && st > 0.02) }' ||
    fail "$name: nothing drawn in the title bar's place (mean $mittel, deviation $streuung)"
}

# The window's own colour beside the board, as red,green,blue (0–255).
fensterfarbe() {
  convert "$foto" -crop "$(rund "12 * $s")x$(rund "9 * $kh * $s")+$(rund "($cx + 4) * $s")+$(rund "($cy + $menue + 20) * $s")" \
    +repage -scale '1x1!' -format '%[fx:round(255*r)],%[fx:round(255*g)],%[fx:round(255*b)]' info:
}
farbe_pruefen() {  # $1: the colour scheme
  local farbe r g b
  farbe=$(fensterfarbe)
  IFS=, read -r r g b <<<"$farbe"
  if [[ $1 == BreezeDark ]]; then
    ((r <= 64 && g <= 64 && b <= 64)) || fail "$name: Breeze Dark, but the window is $farbe"
    farbwort="dark ($farbe)"
  else
    ((r >= 200 && g >= 200 && b >= 200)) || fail "$name: Breeze, but the window is $farbe"
    farbwort="light ($farbe)"
  fi
}

# The cases: name, the output's scale, colour scheme, board, content width and height, tile width
# and height, screen in device pixels. The scale-1 board on a screen of 1280 × 720 is the
# reference of the board at 1.5, whose logical area is the same.
faelle=(
  "hell_1 1 Breeze gross 1256 980 76 100 1920x1080"
  "dunkel_1 1 BreezeDark gross 1256 980 76 100 1920x1080"
  "klein_1 1 Breeze klein 648 530 38 50 1280x720"
  "hell_1.5 1.5 Breeze klein 648 530 38 50 1920x1080"
)
bericht=()
for fall in "${faelle[@]}"; do
  read -r name s schema groesse breite hoehe kb kh schirm <<<"$fall"
  IFS=x read -r schirm_b schirm_h <<<"$schirm"
  foto=$tmp/foto_$name.png brett=$tmp/brett_$name.png
  starte_kwin "$schirm_b" "$schirm_h" "$s" "$schema" "$name"
  starte_spiel
  bild_stetig "$foto" gemalt -- bildschirmfoto
  gemalt "$foto" || fail "$name: the settled picture lost its board"
  cp "$foto" "$ablage/kwin_$name.png"

  titel_pruefen "$titel"
  [[ $klasse == "$app_id" ]] ||
    fail "$name: KWin lists the game's window with the class $klasse, not the app id $app_id: an X11 client"
  plugins=$(grep -oE 'libqxcb\.so|libqwayland(-[a-z]+)?\.so' "/proc/$spiel_pid/maps" | sort -u | tr '\n' ' ')
  [[ $plugins == *libqwayland* && $plugins != *libqxcb* ]] || fail "$name: the game loaded $plugins"
  titelleiste_pruefen
  [[ $(rund "$cb") -eq $breite ]] || fail "$name: client area ${cb} wide, expected the $groesse board's $breite"
  ((menue > 0 && menue < 60)) || fail "$name: client area $ch high, expected $hoehe plus a menu bar"
  zeichenmassstab_pruefen
  farbe_pruefen "$schema"
  zahlen="steep steps $(steile_stufen "$brett")"
  if [[ $s == 1 ]]; then
    [[ $name == klein_1 ]] && { bezug_tinte=$(tinte "$brett" "$grund"); bezug_grund=$grund; cp "$brett" "$tmp/bezug.png"; }
  else
    abweichung=0.05 wie=gemalt
    [[ $massstab == "$s" ]] || abweichung=0.1 wie=geschrumpft
    tinte_wie_bezug "$name" "$brett" "$grund" "$bezug_tinte" "$abweichung"
    schaerfe_pruefen "scale $s" "$brett" "$grund" "$tmp/bezug.png" "$bezug_grund" "$s" "$wie" |
      tee "$tmp/schaerfe.txt" | sed 's/^/  /'
    zahlen="ink $verhaeltnis of scale 1, $(sed -E 's/.*(board [0-9.]+ [0-9.]+).*/\1/' "$tmp/schaerfe.txt") (steep steps, repeated lines)"
  fi
  zeile="scale $s, $schema: frame $(rund "$fb")x$(rund "$fh"), client $(rund "$cb")x$(rund "$ch"),"
  zeile+=" buffer ${bb}x$bh (drawn at $massstab), board $groesse $(identify -format '%wx%h' "$brett"),"
  zeile+=" $zahlen, window $farbwort"
  echo "$zeile"
  bericht+=("$zeile")
  printf '%s\n' "$name $fx $fy $fb $fh $cx $cy $cb $ch buffer ${bb}x$bh" >>"$ablage/groessen.txt"
  beende_sitzung
done
printf '%s\n' "${bericht[@]}" >"$ablage/zusammenfassung.txt"
echo "KWin $(kwin_wayland --version 2>/dev/null | awk '{ print $2 }'), Qt $qt_version: the installed game passed"
