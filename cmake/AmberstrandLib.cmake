# amberstrand_folder_library(<name> [DEPS ...]): a static library of every
# C/C++ source in the calling folder (not its subfolders), but those named
# after EXCLUDE.
function(amberstrand_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB _srcs CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.c)
  foreach(_x ${ARG_EXCLUDE})
    list(REMOVE_ITEM _srcs ${CMAKE_CURRENT_SOURCE_DIR}/${_x})
  endforeach()
  if(_srcs)
    add_library(${name} STATIC ${_srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  else()
    # A folder whose code has not been written yet: headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# amberstrand_tests([<libs...>]): one GoogleTest executable per test_*.cpp in
# the calling folder, linked with every library of the daemon (and any given)
# and registered with ctest.
function(amberstrand_tests)
  file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  foreach(_src ${_tests})
    get_filename_component(_name ${_src} NAME_WE)
    file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
    string(REPLACE "/" "_" _prefix "${_rel}")
    set(_target "${_prefix}_${_name}")
    add_executable(${_target} ${_src})
    target_link_libraries(${_target} PRIVATE ${ARGN} nimb_daemon nimb_index nimb_cdc nimb_common nimb_lib
      bramix nimb_platform_fs PkgConfig::LIBEVENT testsupport GTest::gtest GTest::gtest_main)
    target_compile_definitions(${_target} PRIVATE
      AMBERSTRAND_DAEMON_PATH="$<TARGET_FILE:amberstrand-daemon>"
      AMBERSTRAND_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_dependencies(${_target} amberstrand-daemon)
    gtest_discover_tests(${_target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
  endforeach()
endfunction()
