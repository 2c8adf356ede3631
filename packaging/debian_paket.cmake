# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian package, made by `cpack` in the build folder: one package holding the tree under
# /opt/tarvelin2 (components Spiel and Paket) and the desktop files under /usr/share.

set(TARVELIN_MAINTAINER "Tarvelin2 <tarvelin2@example.org>"
    CACHE STRING "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvelin2)
set(CPACK_PACKAGE_VERSION 0.9f)  # the version the game shows in its title
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Gleiche Mahjong-Steine paarweise verbinden und das Brett abräumen")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "144 Mahjong-Steine liegen offen auf einem Brett aus 9 Reihen und 16 Spalten."
    "Zwei Steine derselben Art verschwinden, wenn ein Weg mit höchstens zwei"
    "rechtwinkligen Knicken sie verbindet, der nur über leere Felder oder den Rand"
    "um das Brett läuft. Ist das Brett leer, ist das Spiel gewonnen.")
set(CPACK_PACKAGING_INSTALL_PREFIX ${TARVELIN_PACKAGE_DIR})
set(CPACK_STRIP_FILES ON)

# The package's parts, all in one .deb; the plain install's font copy and desktop files are left
# out, the package has its own.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Spiel Paket)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TARVELIN_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries the game links (the Qt 6 libraries, libsndfile, the C++ runtime) come from
# dpkg-shlibdeps; Qt's X11 platform plugin and its sound plugins live in libqt6gui6 and
# libqt6multimedia6, which that brings too. The font link needs fonts-symbola, which is also the
# font the game finds when its tree holds no installed font.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-symbola)

include(CPack)
