#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package is reproducible: reprotest builds it twice from the same sources, the second
# time under changed conditions, and diffoscope must find no difference between the .deb files
# (the game's and its debug symbols). Varied: the environment, build path, kernel name, ASLR,
# number of CPUs, time (faketime), file order of the source tree (disorderfs), host and domain
# name, home folder, locale, PATH, time zone and umask, and, where the build machine has the user,
# user and group too. Takes some minutes, needs root (disorderfs, unshare).
# Usage: reproduzierbar.sh [SOURCE_DIR]   [BAU_NUTZER=user:group to vary the user as well]
# shellcheck source=packaging/tests/gemeinsam.sh
source "$(dirname "$0")/gemeinsam.sh"
source_dir=${1:-$(dirname "$0")/../..}
((EUID == 0)) || fail "run it as root: the file order and host name variations need it"

# A copy of what the project counts as its sources (tracked or new, not ignored).
copy=$scratch/quelle/tarvelin2
mkdir -p "$copy"
(cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
    tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$copy"
[[ -x $copy/debian/rules ]] || fail "the copy of $source_dir holds no debian/rules"

variations=+all
if [[ -n ${BAU_NUTZER:-} ]]; then
    variations+=",user_group.available+=$BAU_NUTZER"
else
    variations+=",-user_group"
fi
# The file order is shuffled through disorderfs, a FUSE file system: a root without /dev/fuse
# (a container, a chroot made without it) cannot vary it, and says so.
if [[ ! -c /dev/fuse ]]; then
    variations+=",-fileordering"
    echo "note: no /dev/fuse here: the file order is not varied"
fi
# Another host and domain name needs a user namespace, which the kernel refuses inside a chroot
# (the fresh root of scripts/frisch_pruefen.sh): there the names are not varied, and it says so.
if ! unshare -r --uts true 2>/dev/null; then
    variations+=",-domain_host"
    echo "note: no user namespace here: the host and domain name are not varied"
fi
if reprotest --verbosity=1 --vary="$variations" --store-dir="$scratch/ergebnis" \
    "$copy" '../*.deb' -- null >"$scratch/reprotest.log" 2>&1; then
    grep -iE 'reproduc|variation|\.deb' "$scratch/reprotest.log" | tail -n 20
    echo "ok: two builds under varied conditions give bit-identical .deb files"
else
    tail -n 80 "$scratch/reprotest.log"
    fail "reprotest finds the builds differ or could not build (log above)"
fi
