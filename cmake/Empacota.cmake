# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: cpack -G DEB in a Release build folder writes
# vren_<version>_<arch>.deb. Its dependencies come from dpkg-shlibdeps, run
# over the installed programs, so they name the Qt 6 libraries of the release
# it is built on.

set(CPACK_PACKAGE_NAME vren)
set(CPACK_PACKAGE_VENDOR "VREN")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The maintainer and the homepage are the cache variables VREN_MAINTAINER and
# VREN_HOMEPAGE (data/CMakeLists.txt): without a homepage the control file has
# no Homepage field; without a maintainer cpack refuses to make the package
# (a Debian package must name one), saying how to give it.
set(CPACK_PACKAGE_CONTACT "${VREN_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulator of the VREN queue machine, for teaching computation")
if(NOT VREN_HOMEPAGE STREQUAL "")
  set(CPACK_PACKAGE_HOMEPAGE_URL "${VREN_HOMEPAGE}")
endif()
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/EmpacotaConfere.cmake)
set(CPACK_PACKAGE_INSTALL_DIRECTORY vren)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The Portuguese texts of Qt's own buttons and dialogs (the application runs
# with the English ones without them), and Qt's native platform for Wayland
# desktops (without it the application runs through XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
# The control file's long description, after the summary line; CPack
# indents it and turns the empty line into the paragraph mark.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "The VREN machine has a single variable, X, that holds a word and works as a
queue: read labels take its leftmost symbol and branch on it, assignment
labels append a symbol, halt labels accept or reject the word.

vren is the desktop simulator, in Portuguese or English: students define
the alphabet, draw the flowchart, verify it, run it all at once or step by
step and follow the trace of X. vren-run runs a saved program over many words
from the command line and grades the results against a list of expected
answers.")

include(CPack)
