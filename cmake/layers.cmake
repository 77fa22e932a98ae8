# SPDX-License-Identifier: GPL-3.0-or-later
# bramblejoy_layer(<target> <folder> [LINKS <library>...])
#
# One layer of the program as a static library: the .cpp files of
# src/<folder> (not of its subfolders, which are other layers) that this
# build builds, linking the LINKS below it. A
# file whose name ends in _posix, _windows, _native or _web is one side
# of a seam, built only where its side is: _posix on every system but
# Windows (the browser's included), _windows on Windows, _native wherever
# the program runs outside a browser, _web in the browser. Its include root is a view,
# <build>/layers/<target>/, holding links to the headers and sources of
# src/<folder> alone, at their usual paths ("display/pages.h"). The view is
# public, so a library sees exactly the headers of itself and of the layers
# it links, and nothing of any layer above. The sources are compiled
# through their links in the view: the compiler looks for a header named
# beside the file, or through "..", from the folder it was given, so no
# spelling of a path reaches a folder missing from the view. The debug
# information and __FILE__ name the files in src/, and no build folder.

# `path` as the compiler writes it under the prefix maps of the flags
# (-ffile-prefix-map or -fdebug-prefix-map OLD=NEW, the last that matches
# applying, as in GCC): Debian's package build maps its tree to ".", and a
# view's own map must come out the same, or the binary holds the folder
# it was built in.
function(bramblejoy_mapped_path path out)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  string(REGEX MATCHALL "-f(file|debug)-prefix-map=[^ ]+" maps
               "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  set(mapped ${path})
  foreach(map IN LISTS maps)
    string(REGEX REPLACE "^-f[a-z]+-prefix-map=" "" map "${map}")
    string(FIND "${map}" "=" equals)
    string(SUBSTRING "${map}" 0 ${equals} old)
    math(EXPR after "${equals} + 1")
    string(SUBSTRING "${map}" ${after} -1 new)
    string(LENGTH "${old}" length)
    string(SUBSTRING "${path}" 0 ${length} start)
    if(length GREATER 0 AND start STREQUAL old)
      string(SUBSTRING "${path}" ${length} -1 rest)
      set(mapped "${new}${rest}")
    endif()
  endforeach()
  set(${out} ${mapped} PARENT_SCOPE)
endfunction()

if(WIN32)
  set(BRAMBLEJOY_OTHER_SIDES posix web)
elseif(EMSCRIPTEN)
  set(BRAMBLEJOY_OTHER_SIDES windows native)
else()
  set(BRAMBLEJOY_OTHER_SIDES windows web)
endif()
list(JOIN BRAMBLEJOY_OTHER_SIDES "|" BRAMBLEJOY_OTHER_SIDES)

function(bramblejoy_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 LAYER "" "" "LINKS")
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_(${BRAMBLEJOY_OTHER_SIDES})\\.cpp$")
  file(GLOB headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)

  set(view ${CMAKE_BINARY_DIR}/layers/${target})
  file(REMOVE_RECURSE ${view})
  file(MAKE_DIRECTORY ${view}/${folder})
  set(view_sources)
  foreach(file IN LISTS headers sources)
    get_filename_component(name ${file} NAME)
    file(CREATE_LINK ${file} ${view}/${folder}/${name} SYMBOLIC)
    if(file IN_LIST sources)
      list(APPEND view_sources ${view}/${folder}/${name})
    endif()
  endforeach()

  add_library(${target} STATIC ${view_sources})
  target_include_directories(${target} PUBLIC ${view})
  bramblejoy_mapped_path(${PROJECT_SOURCE_DIR}/src src)
  target_compile_options(${target} PUBLIC -ffile-prefix-map=${view}=${src})
  target_link_libraries(${target} PUBLIC ${LAYER_LINKS})
  set_property(GLOBAL APPEND PROPERTY BRAMBLEJOY_LAYERS ${target})
  set_property(GLOBAL PROPERTY BRAMBLEJOY_LAYER_FOLDER_${target} ${folder})
endfunction()
