# libFuzzer targets (clang only). Configure a build folder of its own:
#   CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -DVREN_FUZZ=ON -DVREN_GUI=OFF \
#     -DBUILD_TESTING=OFF -DVREN_BENCH=OFF
#   cmake --build build-fuzz --target fuzz_vrn
#   build-fuzz/fuzz_vrn -max_total_time=300 fuzz/corpus-work fuzz/corpus
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(FATAL_ERROR "VREN_FUZZ needs clang (CC=clang-14 CXX=clang++-14)")
endif()
set(VREN_FUZZ_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g)
target_compile_options(vren_core PRIVATE ${VREN_FUZZ_FLAGS} -fsanitize=fuzzer-no-link)
add_executable(fuzz_vrn ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/fuzz_vrn.cpp)
target_include_directories(fuzz_vrn PRIVATE ${PROJECT_SOURCE_DIR})
target_compile_options(fuzz_vrn PRIVATE ${VREN_FUZZ_FLAGS} -fsanitize=fuzzer)
target_link_libraries(fuzz_vrn PRIVATE vren_core)
target_link_options(fuzz_vrn PRIVATE -fsanitize=fuzzer,address,undefined)
