# The program file format, part of the C++-only core.
target_sources(vren_core PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/src/files/vrn.cpp)
