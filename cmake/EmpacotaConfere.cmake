# SPDX-License-Identifier: GPL-3.0-or-later
# Read by cpack before it makes a package (CPACK_PROJECT_CONFIG_FILE).
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_PACKAGE_CONTACT STREQUAL "")
  message(FATAL_ERROR
    "A Debian package names its maintainer, and none is configured. Configure the build folder "
    "with one and run cpack again:\n"
    "  cmake -S . -B build -DVREN_MAINTAINER='Name <address>' [-DVREN_HOMEPAGE=URL]")
endif()
