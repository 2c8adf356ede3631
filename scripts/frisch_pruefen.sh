#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds and checks the game on a brand-new root of a Debian release, as Debian's own build
# machines meet it: only the package's declared build dependencies are installed (apt-get
# build-dep), dpkg-buildpackage builds it and runs the core tests, and lintian of that same
# release judges the package (no error, no warning). With "test" the root also runs the
# developers' whole test command (scripts/test.sh) first; with "paket" the package check
# (scripts/paket_pruefen.sh: piuparts, a player's install without recommends, autopkgtest,
# reprotest) follows on that release.
#
#   scripts/frisch_pruefen.sh stable paket      Debian's current release (CI runs this)
#   scripts/frisch_pruefen.sh unstable          where a new Debian package enters
#   scripts/frisch_pruefen.sh oldstable test    the release before, with the whole test command
#
# The suite is any that this machine's apt archive serves (stable, oldstable, unstable or a
# codename). Takes the committed HEAD of this checkout, needs root and mmdebstrap (installed when
# missing); the package and the logs are left in the folder named at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
suite=${1:?usage: scripts/frisch_pruefen.sh SUITE [test] [paket]}
shift
for was in "$@"; do
    [[ $was == test || $was == paket ]] || { echo "frisch_pruefen.sh: unknown step '$was'" >&2; exit 2; }
done
((EUID == 0)) || { echo "frisch_pruefen.sh: run it as root (it makes a root with mmdebstrap)" >&2; exit 2; }
command -v mmdebstrap >/dev/null || scripts/deps.sh pruefen

work=$(mktemp -d /tmp/frisch_pruefen.XXXXXX)
git clone -q . "$work/src"
ergebnis=$work/ergebnis
mkdir "$ergebnis"

# What runs inside the root, as root, in a copy of the sources. Each stage's time goes to
# etappen.txt beside the logs, named after the release.
cat >"$work/im_root.sh" <<'ROOT'
set -euo pipefail
. /etc/os-release
echo "== $PRETTY_NAME"
cd /root/src
source scripts/etappen.sh
export TARVELIN_ETAPPEN=/root/ergebnis/etappen.txt TARVELIN_ETAPPE_VOR="$PRETTY_NAME: "
trap etappe_ende EXIT
export DEBIAN_FRONTEND=noninteractive
etappe "package lists"
apt-get update -qq
if [[ " $* " == *" test "* ]]; then
    echo "== scripts/test.sh"
    etappe_ende
    rc=0
    scripts/test.sh >/root/ergebnis/test.log 2>&1 || rc=$?
    # What the tests said and saw on this release, passed or not: every test's output (the
    # measured contrasts among it), Orca's words, the screenshots.
    cp build/Testing/Temporary/LastTest.log /root/ergebnis/ctest.log 2>/dev/null || true
    cp build-asan/Testing/Temporary/LastTest.log /root/ergebnis/ctest-asan.log 2>/dev/null || true
    cp -r build/orca build/bildschirmfotos /root/ergebnis/ 2>/dev/null || true
    ((rc == 0)) || { tail -n 60 /root/ergebnis/test.log; exit 1; }
    grep -E 'tests passed|tests failed' /root/ergebnis/test.log
    rm -rf build build-asan
fi
echo "== the build dependencies that debian/control declares, and nothing else"
etappe "the package's build dependencies"
apt-get build-dep -y -qq --no-install-recommends ./ >/root/ergebnis/build-dep.log 2>&1 ||
    { tail -n 30 /root/ergebnis/build-dep.log; exit 1; }
echo "== dpkg-buildpackage"
etappe "dpkg-buildpackage, with the core tests"
dpkg-buildpackage -us -uc -b >/root/ergebnis/build.log 2>&1 || { tail -n 60 /root/ergebnis/build.log; exit 1; }
grep -E 'tests passed|tests failed' /root/ergebnis/build.log || true
cp ../*.deb ../*.changes ../*.buildinfo /root/ergebnis/
etappe "lintian"
apt-get install -y -qq --no-install-recommends lintian >/dev/null 2>&1
echo "== $(lintian --version)"
lintian --pedantic --fail-on error,warning ../*.changes | tee /root/ergebnis/lintian.log
echo "ok: built, core tests passed, lintian reports no error and no warning"
if [[ " $* " == *" paket "* ]]; then
    echo "== scripts/paket_pruefen.sh"
    etappe_ende
    PAKET_BILDER=/root/ergebnis/paket_bilder scripts/paket_pruefen.sh "$(ls ../tarvelin2_*.deb | grep -v dbgsym)"
fi
ROOT

aptopt=()
# unstable's Release file carries a short validity; an archive that serves a snapshot is past it
[[ $suite == sid || $suite == unstable ]] && aptopt=(--aptopt='Acquire::Check-Valid-Until "false"')
start=$SECONDS
beginn=$(date +%s)
status=0
mmdebstrap --quiet --variant=apt --mode=root "${aptopt[@]}" \
    --customize-hook="date +%s >'$work/root_fertig'; cp -a '$work/src' \"\$1/root/src\"; mkdir \"\$1/root/ergebnis\"" \
    --customize-hook="mountpoint -q \"\$1/dev/shm\" || mount -t tmpfs tmpfs \"\$1/dev/shm\"" \
    --customize-hook="chroot \"\$1\" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root CI=true LANG=C.UTF-8 bash -s $* <'$work/im_root.sh'; echo \$? >'$work/rc'" \
    --customize-hook="cp -a \"\$1/root/ergebnis/.\" '$ergebnis/'; ! mountpoint -q \"\$1/dev/shm\" || umount \"\$1/dev/shm\" 2>/dev/null || true" \
    "$suite" /dev/null || status=$?
((status != 0)) || status=$(cat "$work/rc")
# The stages of the run, the making of the root first, for whoever keeps the times.
if [[ -n ${TARVELIN_ETAPPEN:-} && -s $work/root_fertig ]]; then
    printf 'the fresh %s root made (mmdebstrap)\t%d\n' "$suite" $(($(cat "$work/root_fertig") - beginn)) \
        >>"$TARVELIN_ETAPPEN"
    cat "$ergebnis/etappen.txt" >>"$TARVELIN_ETAPPEN" 2>/dev/null || true
fi
echo "$suite: exit $status after $((SECONDS - start)) s; package and logs in $ergebnis"
exit "$status"
