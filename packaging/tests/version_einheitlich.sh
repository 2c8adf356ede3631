#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The version stands in one place, the file VERSION. Everything that shows it must agree with it:
# debian/changelog (which dpkg reads before any build, so it is written by hand), and what the
# build made from VERSION: the metainfo, both manual pages and both About pages.
# Usage: version_einheitlich.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
quelle=$1 build=$2
# shellcheck source=tests/lib/version.sh
source "$(dirname "$0")/../../tests/lib/version.sh"
version=$SPIEL_VERSION datum=$(versionswert datum)
echo "VERSION: $version of $datum"
# Every disagreement is named, not only the first.
fehler=0
fail() { echo "FAIL: $*" >&2; fehler=1; }

changelog=$(dpkg-parsechangelog -l "$quelle/debian/changelog" -SVersion)
[[ $changelog == "$version" ]] ||
    fail "debian/changelog is at $changelog, VERSION at $version: add a changelog entry (dch -v $version)"

metainfo=$build/packaging/mit_version/de.tarvelin.Tarvelin2.metainfo.xml
grep -q "<release version=\"$version\" date=\"$datum\">" "$metainfo" ||
    fail "the metainfo's newest release is not $version of $datum"
for seite in "$build"/packaging/mit_version/man/tarvelin2.6 "$build"/packaging/mit_version/man/de/tarvelin2.6; do
    grep -q "^\.TH TARVELIN2 6 $datum \"Tarvelin2 $version\"" "$seite" || fail "$seite names another version"
done
for seite in index.html index_dark.html; do
    grep -q "Version Beta $version<" "$quelle/resources/files/$seite" ||
        fail "resources/files/$seite names another version: run tools/about_seiten_erzeugen.py"
done
((fehler == 0)) && echo "ok: changelog, metainfo, manual pages and About pages all say $version"
exit "$fehler"
