# Helpers of the project's CMake files: compile options per target, one
# static library per source folder with its sources named, the check of the
# direction of dependencies between the folders, and the tests.

# Folders of the libraries, lowest layer first. A library of a folder may
# link libraries of lower layers and of its own subfolders, nothing else;
# amberstrand_check_layers() refuses a configuration that breaks this. A
# library's include folder reaches only the targets that link it, so a header
# of a higher layer is not found either.
set(AMBERSTRAND_LAYERS platform lib common daemon)

# Warnings, and the sanitizers when AMBERSTRAND_SANITIZE or AMBERSTRAND_FUZZ is
# on (with libFuzzer's coverage for the latter), for one
# target. A static library hands the sanitizers' link option on to whatever
# links it, so every program that contains instrumented code gets their
# run-time libraries.
function(amberstrand_target_options target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
  # Compressed debug sections: a sanitizer build holds over a hundred test
  # programs, each with the client's and daemon's debug information, and
  # would otherwise fill several gigabytes of disk.
  target_compile_options(${target} PRIVATE -gz)
  target_link_options(${target} INTERFACE -gz)
  get_target_property(_kind ${target} TYPE)
  if(NOT _kind STREQUAL "STATIC_LIBRARY")
    target_link_options(${target} PRIVATE -gz)
  endif()
  if(AMBERSTRAND_FUZZ)
    # Coverage for libFuzzer in every target; only the fuzz targets link the
    # fuzzer's main (tests/fuzz).
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
  if(AMBERSTRAND_SANITIZE OR AMBERSTRAND_FUZZ)
    target_compile_options(${target} PRIVATE
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    get_target_property(_type ${target} TYPE)
    if(_type STREQUAL "STATIC_LIBRARY")
      target_link_options(${target} INTERFACE -fsanitize=address,undefined)
    else()
      target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
  endif()
endfunction()

# amberstrand_library(<name> SOURCES <files...> [PUBLIC <libs...>]
#                     [PRIVATE <libs...>])
# A static library of the named sources of the calling folder, whose headers
# are found by the targets that link it. PUBLIC: libraries whose headers the
# library's own headers include; PRIVATE: those only its sources use.
function(amberstrand_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
  amberstrand_target_options(${name})
  set_property(GLOBAL APPEND PROPERTY AMBERSTRAND_LIBRARIES ${name})
endfunction()

# The layer (index in AMBERSTRAND_LAYERS) and folder of a library.
function(_amberstrand_layer_of target out_layer out_dir)
  get_target_property(_dir ${target} SOURCE_DIR)
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR} ${_dir})
  string(REGEX REPLACE "/.*" "" _top "${_rel}")
  list(FIND AMBERSTRAND_LAYERS "${_top}" _layer)
  if(_layer LESS 0)
    message(FATAL_ERROR "Library ${target} lives in ${_rel}, which is no layer of ${AMBERSTRAND_LAYERS}")
  endif()
  set(${out_layer} ${_layer} PARENT_SCOPE)
  set(${out_dir} ${_rel} PARENT_SCOPE)
endfunction()

# Fails the configuration when a library links one of a higher layer, or one
# of its own layer that is not in a subfolder of its own folder.
function(amberstrand_check_layers)
  get_property(_libs GLOBAL PROPERTY AMBERSTRAND_LIBRARIES)
  foreach(_lib ${_libs})
    _amberstrand_layer_of(${_lib} _layer _dir)
    get_target_property(_deps ${_lib} LINK_LIBRARIES)
    foreach(_dep ${_deps})
      if(NOT _dep IN_LIST _libs)
        continue()
      endif()
      _amberstrand_layer_of(${_dep} _dep_layer _dep_dir)
      if(_dep_layer LESS _layer)
        continue()
      endif()
      string(FIND "${_dep_dir}/" "${_dir}/" _pos)
      if(_dep_layer EQUAL _layer AND _pos EQUAL 0 AND NOT _dep_dir STREQUAL _dir)
        continue()
      endif()
      message(FATAL_ERROR "${_lib} (${_dir}) must not link ${_dep} (${_dep_dir}): "
                          "dependencies point from ${AMBERSTRAND_LAYERS} only leftwards")
    endforeach()
  endforeach()
endfunction()

# amberstrand_tests(LIBS <libs...> TESTS <names...> [DAEMON_TESTS <names...>]
#                   [ENVIRONMENT <VAR=value...>])
# One GoogleTest executable per <name>.cpp of the calling folder, linked with
# the given libraries and registered with ctest (run with ENVIRONMENT); each
# knows the project's AMBERSTRAND_VERSION. DAEMON_TESTS run the
# amberstrand-daemon program, which they find at AMBERSTRAND_DAEMON_PATH.
function(amberstrand_tests)
  cmake_parse_arguments(ARG "" "" "LIBS;TESTS;DAEMON_TESTS;ENVIRONMENT" ${ARGN})
  file(RELATIVE_PATH _rel ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" _prefix "${_rel}")
  foreach(_name ${ARG_TESTS} ${ARG_DAEMON_TESTS})
    set(_target "${_prefix}_${_name}")
    add_executable(${_target} ${_name}.cpp)
    target_link_libraries(${_target} PRIVATE ${ARG_LIBS} testsupport GTest::gtest GTest::gtest_main)
    amberstrand_target_options(${_target})
    target_compile_definitions(${_target} PRIVATE AMBERSTRAND_VERSION="${PROJECT_VERSION}")
    if(_name IN_LIST ARG_DAEMON_TESTS)
      target_compile_definitions(${_target} PRIVATE
        AMBERSTRAND_DAEMON_PATH="$<TARGET_FILE:amberstrand-daemon>")
      add_dependencies(${_target} amberstrand-daemon)
    endif()
    if(ARG_ENVIRONMENT)
      gtest_discover_tests(${_target} DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 300 ENVIRONMENT "${ARG_ENVIRONMENT}")
    else()
      gtest_discover_tests(${_target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
    endif()
  endforeach()
endfunction()
