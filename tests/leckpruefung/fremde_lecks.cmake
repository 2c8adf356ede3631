# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# What other libraries keep to the end of the process, given to the leak check of the sanitizer
# build test by test: only a test that showed such a leak gets the lists of its kind of display.
# A list names the functions that keep the memory or start what keeps it, never a library or a
# function under which the game's handlers run: Qt's event loop runs inside GLib's, and
# LeakSanitizer drops a leak when any frame of its stack matches. Such a function lies deep in
# the stack, below the libraries' unnamed inner functions, so a test with lists records whole
# stacks (fast unwinding ends at the first library built without frame pointers). The lists, one
# file each, lie beside this file.

# tarvelin_fremde_lecks(<offscreen|x|gtk|wayland|orca> <test>...): the named tests, all defined in
# the calling folder, get the lists of that kind of display as their LeakSanitizer suppressions,
# and whole stacks, deep enough to reach the function that reads fontconfig's nested files.
function(tarvelin_fremde_lecks anzeige)
  if(NOT TARVELIN_SANITIZE)
    return()
  endif()
  # Which lists the tests on each kind of display get. leckprobe runs with the same, to show
  # that the game's own leaks still come through.
  set(listen_offscreen fontconfig)
  set(listen_x fontconfig)
  set(listen_gtk gtk_thema fontconfig)
  set(listen_wayland qt_wayland)
  set(listen_orca fontconfig barrierefreiheit)  # on X, with a screen reader taking the keys
  if(NOT DEFINED listen_${anzeige})
    message(FATAL_ERROR "no leak lists for the display '${anzeige}'")
  endif()
  set(inhalt "")
  foreach(liste IN LISTS listen_${anzeige})
    set(datei ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/${liste}.supp)
    file(READ ${datei} text)
    string(APPEND inhalt "${text}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${datei})
  endforeach()
  set(ziel ${CMAKE_BINARY_DIR}/fremde_lecks/${anzeige}.supp)
  file(WRITE ${ziel} "${inhalt}")
  set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT
               "LSAN_OPTIONS=suppressions=${ziel}:fast_unwind_on_malloc=0:malloc_context_size=64")
endfunction()
