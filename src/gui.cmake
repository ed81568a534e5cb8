# The Qt layers: display, editor, shell. Sources are picked up by folder.
find_package(Qt6 REQUIRED COMPONENTS Widgets PrintSupport)
set(CMAKE_AUTOMOC ON)

file(GLOB VREN_GUI_SOURCES CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/src/display/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/editor/*.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/src/shell/*.cpp)
file(GLOB VREN_GUI_HEADERS CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/src/display/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/src/editor/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/src/shell/*.h)
list(FILTER VREN_GUI_SOURCES EXCLUDE REGEX "/src/shell/main\\.cpp$")

add_library(vren_gui STATIC ${VREN_GUI_SOURCES} ${VREN_GUI_HEADERS})
add_library(vren::gui ALIAS vren_gui)
target_link_libraries(vren_gui PUBLIC vren_core Qt6::Widgets Qt6::PrintSupport)
target_compile_definitions(vren_gui PUBLIC QT_NO_CAST_FROM_ASCII QT_NO_FOREACH QT_DISABLE_DEPRECATED_BEFORE=0x060000)

if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/src/shell/main.cpp)
  add_executable(vren src/shell/main.cpp)
  target_link_libraries(vren PRIVATE vren_gui)
endif()
