# vren-run, the command-line runner: links only the C++ core.
add_executable(vren-run ${CMAKE_CURRENT_SOURCE_DIR}/src/cli/vren_run.cpp)
target_link_libraries(vren-run PRIVATE vren_core)
