# SPDX-License-Identifier: GPL-3.0-or-later
# The files that carry the homepage and the maintainer, filled in from the
# cache variables VREN_HOMEPAGE, VREN_SCREENSHOTS_URL and VREN_MAINTAINER; a
# field whose value is not configured is left out, never invented:
#
#   the AppStream metainfo: <url type="homepage"> without VREN_HOMEPAGE, the
#     screenshots without VREN_SCREENSHOTS_URL (the folder URL, ending in /,
#     where docs/*.png are published);
#   the package's copyright: Source and Upstream-Contact;
#   the change log: the entry's signature is the maintainer, or the authors'
#     name alone without one.
#
# Included by data/CMakeLists.txt, or run as a script (the desktop tests fill
# the metainfo with addresses this way):
#   cmake -DENTRADA=in -DSAIDA=out -DVREN_HOMEPAGE=... -DVREN_SCREENSHOTS_URL=... -P preenche.cmake

if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)  # the project's policies: "@X@" is plain text
endif()

function(vren_preenche entrada saida)
  foreach(v VREN_HOMEPAGE VREN_SCREENSHOTS_URL VREN_MAINTAINER)
    # XML text: the characters that would end or break it.
    string(REPLACE "&" "&amp;" x "${${v}}")
    string(REPLACE "<" "&lt;" x "${x}")
    string(REPLACE ">" "&gt;" x "${x}")
    set(${v}_XML "${x}")
  endforeach()
  file(READ "${entrada}" texto)
  if(entrada MATCHES "\\.xml\\.in$")
    string(REPLACE "@VREN_HOMEPAGE@" "${VREN_HOMEPAGE_XML}" texto "${texto}")
    string(REPLACE "@VREN_SCREENSHOTS_URL@" "${VREN_SCREENSHOTS_URL_XML}" texto "${texto}")
    if(VREN_HOMEPAGE STREQUAL "")
      string(REGEX REPLACE "[ ]*<url type=\"homepage\">[^\n]*</url>\n" "" texto "${texto}")
    endif()
    if(VREN_SCREENSHOTS_URL STREQUAL "")
      string(REGEX REPLACE "[ ]*<screenshots>.*</screenshots>\n" "" texto "${texto}")
    endif()
  else()
    if(VREN_MAINTAINER STREQUAL "")
      set(VREN_CHANGELOG_MAINTAINER "the authors of Simulador Máquina de VREN")
    else()
      set(VREN_CHANGELOG_MAINTAINER "${VREN_MAINTAINER}")
    endif()
    foreach(v VREN_HOMEPAGE VREN_MAINTAINER VREN_CHANGELOG_MAINTAINER)
      string(REPLACE "@${v}@" "${${v}}" texto "${texto}")
    endforeach()
    # A DEP-5 field with nothing after its name.
    string(REGEX REPLACE "(^|\n)[A-Za-z-]+: *\n" "\\1" texto "${texto}")
  endif()
  # Written only when it changes, so that what depends on it is not remade.
  set(antes "")
  if(EXISTS "${saida}")
    file(READ "${saida}" antes)
  endif()
  if(NOT antes STREQUAL texto)
    file(WRITE "${saida}" "${texto}")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  vren_preenche("${ENTRADA}" "${SAIDA}")
endif()
