# SPDX-FileCopyrightText: 2026 Tarvelin2 developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the two About pages afresh with tools/about_seiten_erzeugen.py and compares them byte for
# byte with the pages in resources/files, so that a page changed by hand, or not made again
# after a change of its text or of the group colours, is caught.
#   cmake -DPYTHON=python3 -DQUELLE=<source tree> -DAUSGABE=<scratch folder> -P about_seiten_aktuell.cmake
if(NOT PYTHON)
  message(FATAL_ERROR "Python 3 is needed to make the About pages (Debian: python3)")
endif()
file(REMOVE_RECURSE ${AUSGABE})
execute_process(
  COMMAND ${PYTHON} ${QUELLE}/tools/about_seiten_erzeugen.py ${AUSGABE}
  RESULT_VARIABLE ergebnis
  OUTPUT_QUIET)
if(NOT ergebnis EQUAL 0)
  message(FATAL_ERROR "tools/about_seiten_erzeugen.py failed: ${ergebnis}")
endif()
foreach(seite index.html index_dark.html)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E compare_files ${AUSGABE}/${seite} ${QUELLE}/resources/files/${seite}
    RESULT_VARIABLE verschieden)
  if(NOT verschieden EQUAL 0)
    message(FATAL_ERROR "resources/files/${seite} is not what tools/about_seiten_erzeugen.py "
                        "makes from tools/about_seite.html.in: change the text there, run the "
                        "script and commit both")
  endif()
endforeach()
