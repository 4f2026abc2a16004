# The client's resources: the pictures under ":/images/" (SVG rendered at build
# time by render-svg, on Qt's own SVG renderer; the spinner GIF drawn by
# make-spinner.py), the style sheets ":/qt.css", ":/qt-custom.css",
# ":/qt-mac.css", and the translations ":/i18n/nimbrel_<language>.qm" (built
# by lrelease from i18n/*.ts; the update_translations target refreshes the
# .ts files from the client's sources with lupdate). qt_add_resources on a static library puts them into an
# object library that every program linking it takes whole; a plain .qrc
# compiled into the static library would be dropped at link time, since
# nothing refers to it.
#
# Every picture is our own SVG drawing (the Tiny profile QtSvg renders), listed
# once in images.txt (path, size, "@2x" size or "-", optional source SVG);
# render-svg is a host tool on Qt's SVG module that fails on a warning or an
# empty picture; make-spinner.py runs on Debian's python3 with PIL.
# ":/qt-custom.css" holds a site's own rules, ":/qt-mac.css" this platform's
# (none yet). The resources go in on nimb_client. Adding a picture: one SVG and
# one line.
find_package(Qt6 6.4 REQUIRED COMPONENTS Svg LinguistTools)

set(_res_dir ${CMAKE_CURRENT_LIST_DIR})
set(_images_out ${CMAKE_CURRENT_BINARY_DIR}/images)

# A build-time tool: no sanitizers, which would judge Qt's start-up rather
# than our pictures.
add_executable(render-svg ${_res_dir}/render-svg.cpp)
target_link_libraries(render-svg PRIVATE Qt6::Gui Qt6::Svg)

# The outputs follow from the manifest, read at configure time; a change of
# the manifest configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_res_dir}/images.txt)
file(STRINGS ${_res_dir}/images.txt _manifest_lines)
set(_pngs)
set(_svgs)
foreach(_line IN LISTS _manifest_lines)
  string(REGEX REPLACE "#.*" "" _line "${_line}")
  string(STRIP "${_line}" _line)
  if(_line STREQUAL "")
    continue()
  endif()
  string(REGEX REPLACE "[ \t]+" ";" _fields "${_line}")
  list(LENGTH _fields _count)
  list(GET _fields 0 _png)
  list(GET _fields 2 _size2x)
  if(_count GREATER 3)
    list(GET _fields 3 _svg)
  else()
    string(REGEX REPLACE "\\.png$" ".svg" _svg "${_png}")
  endif()
  list(APPEND _pngs ${_images_out}/${_png})
  if(NOT _size2x STREQUAL "-")
    string(REGEX REPLACE "\\.png$" "@2x.png" _png2x "${_png}")
    list(APPEND _pngs ${_images_out}/${_png2x})
  endif()
  list(APPEND _svgs ${_res_dir}/images/${_svg})
endforeach()
list(REMOVE_DUPLICATES _svgs)

add_custom_command(
  OUTPUT ${_pngs}
  COMMAND render-svg ${_res_dir}/images.txt ${_res_dir}/images ${_images_out}
  DEPENDS render-svg ${_res_dir}/images.txt ${_svgs}
  COMMENT "Rendering the client's pictures"
  VERBATIM)

add_custom_command(
  OUTPUT ${_images_out}/loading-spinner.gif
  COMMAND ${CMAKE_COMMAND} -E make_directory ${_images_out}
  COMMAND /usr/bin/python3 -B ${_res_dir}/make-spinner.py ${_images_out}/loading-spinner.gif
  DEPENDS ${_res_dir}/make-spinner.py
  COMMENT "Drawing the loading spinner"
  VERBATIM)

qt_add_resources(nimb_client "client_images"
  PREFIX "/images"
  BASE ${_images_out}
  FILES ${_pngs} ${_images_out}/loading-spinner.gif)

qt_add_resources(nimb_client "client_styles"
  PREFIX "/"
  BASE ${_res_dir}
  FILES ${_res_dir}/qt.css ${_res_dir}/qt-custom.css ${_res_dir}/qt-mac.css)

# One file per language of the language table (i18n-helper.cpp); a text
# without a translation shows in English.
set(_languages ca de_DE en es es_AR es_MX fr_FR he_IL hu_HU is it ko_KR nl_BE
  pl_PL pt_BR pt_PT ru sk_SK uk zh_CN zh_TW tr nl_NL lv ja sv cs_CZ el_GR nb_NO)
set(_ts_files)
foreach(_language IN LISTS _languages)
  list(APPEND _ts_files ${_res_dir}/i18n/nimbrel_${_language}.ts)
endforeach()
file(GLOB_RECURSE _translated_sources CONFIGURE_DEPENDS
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
  ${PROJECT_SOURCE_DIR}/src/*.ui)
qt_add_translations(nimb_client
  TS_FILES ${_ts_files}
  SOURCES ${_translated_sources}
  RESOURCE_PREFIX "/i18n"
  LUPDATE_OPTIONS -locations none -no-obsolete)
