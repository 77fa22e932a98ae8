# SPDX-License-Identifier: GPL-3.0-or-later
# bramblejoy_layer(<target> <folder> [EXCLUDE <regex>] [LINKS <library>...])
#
# One layer of the program as a static library: the .cpp files of
# src/<folder> (not of its subfolders, which are other layers), less those
# matching EXCLUDE, linking the LINKS below it. Its include root is a view,
# <build>/layers/<target>/, holding links to the headers and sources of
# src/<folder> alone, at their usual paths ("display/pages.h"). The view is
# public, so a library sees exactly the headers of itself and of the layers
# it links, and nothing of any layer above. The sources are compiled
# through their links in the view: the compiler looks for a header named
# beside the file, or through "..", from the folder it was given, so no
# spelling of a path reaches a folder missing from the view. The debug
# information names the files in src/.
function(bramblejoy_layer target folder)
  cmake_parse_arguments(PARSE_ARGV 2 LAYER "" "EXCLUDE" "LINKS")
  file(GLOB sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
  if(LAYER_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${LAYER_EXCLUDE}")
  endif()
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
  target_compile_options(${target} PUBLIC -fdebug-prefix-map=${view}=${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${LAYER_LINKS})
  set_property(GLOBAL APPEND PROPERTY BRAMBLEJOY_LAYERS ${target})
  set_property(GLOBAL PROPERTY BRAMBLEJOY_LAYER_FOLDER_${target} ${folder})
endfunction()
