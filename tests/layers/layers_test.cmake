# SPDX-License-Identifier: GPL-3.0-or-later
# The layers, checked two ways from the graph that the layer libraries'
# links draw (cmake/layers.cmake):
#   Layers.IncludeOnlyLayersBelow reads every #include of src/ and names
#   each that reaches a folder not below its file's own, or spells a path
#   with ".." or from the root;
#   Layers.SeeNoHeaderOfALayerAbove compiles probes in the layers' views:
#   for every layer and every other layer, one that includes a header of
#   the other, which must fail for want of the file unless the other is
#   below; and beside the keyboard of the services (a program file), the
#   host's and the helpers' headers under every spelling that could reach
#   them, which must all fail, while beside the window's main file the
#   same headers build. Each probe is a plain compiler run with
#   -fsyntax-only, in parallel, which writes nothing.

get_property(BRAMBLEJOY_LAYER_TARGETS GLOBAL PROPERTY BRAMBLEJOY_LAYERS)

# The layers below `target`, through its links.
function(bramblejoy_layers_below target out)
  set(below)
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(link IN_LIST BRAMBLEJOY_LAYER_TARGETS)
      bramblejoy_layers_below(${link} deeper)
      list(APPEND below ${link} ${deeper})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES below)
  set(${out} ${below} PARENT_SCOPE)
endfunction()

# The graph as folders: for each layer's folder, the folders its files may
# include from; the files directly in src/ are the executables' own (the
# program's, the page's, the page's report worker), on top of every layer.
set(graph "set(LAYER_FOLDERS")
set(sees)
foreach(layer IN LISTS BRAMBLEJOY_LAYER_TARGETS ITEMS bramblejoy)
  bramblejoy_layers_below(${layer} below)
  if(layer STREQUAL "bramblejoy")
    set(folder .)
    set(seen)
    set(below ${BRAMBLEJOY_LAYER_TARGETS})
  else()
    get_property(folder GLOBAL PROPERTY BRAMBLEJOY_LAYER_FOLDER_${layer})
    set(seen ${folder})
  endif()
  foreach(other IN LISTS below)
    get_property(other_folder GLOBAL PROPERTY BRAMBLEJOY_LAYER_FOLDER_${other})
    list(APPEND seen ${other_folder})
  endforeach()
  string(APPEND graph " ${folder}")
  string(APPEND sees "set(\"LAYER_SEES_${folder}\" ${seen})\n")
endforeach()
set(LAYER_GRAPH ${CMAKE_BINARY_DIR}/layer_graph.cmake)
file(CONFIGURE OUTPUT ${LAYER_GRAPH} CONTENT "${graph})\n${sees}")
add_test(NAME Layers.IncludeOnlyLayersBelow
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}/src -DGRAPH=${LAYER_GRAPH}
                 -P ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)

# Each layer's compiler flags for a probe, as a response file: its view
# and those of the layers it links, with what they and the outside
# libraries they link add (SDL's headers for the window).
# The compiler's own folders stay out, as CMake leaves them out of a build:
# an -I/usr/include would hide them from the C++ library's #include_next.
list(TRANSFORM CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES REPLACE "([][+.*()^$])" "\\\\\\1"
     OUTPUT_VARIABLE implicit)
list(JOIN implicit "|" implicit)
foreach(layer IN LISTS BRAMBLEJOY_LAYER_TARGETS)
  set(includes "$<FILTER:$<TARGET_PROPERTY:${layer},INCLUDE_DIRECTORIES>,EXCLUDE,^(${implicit})$>")
  set(defines "$<TARGET_PROPERTY:${layer},COMPILE_DEFINITIONS>")
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/layer_probes/${layer}.flags
       CONTENT "${CMAKE_CXX${CMAKE_CXX_STANDARD}_STANDARD_COMPILE_OPTION}
$<$<BOOL:${includes}>:\"-I$<JOIN:${includes},\"\n\"-I>\">
$<$<BOOL:${defines}>:\"-D$<JOIN:${defines},\"\n\"-D>\">
")
endforeach()

# bramblejoy_layer_probe(<name> <layer> <builds|fails> <text>): a probe
# beside the layer's sources in its view, checked with the layer's flags.
set(LAYER_PROBES)
function(bramblejoy_layer_probe name layer expected text)
  get_property(folder GLOBAL PROPERTY BRAMBLEJOY_LAYER_FOLDER_${layer})
  set(file ${CMAKE_BINARY_DIR}/layers/${layer}/${folder}/layer_probe_${name}.cpp)
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}")
  string(APPEND LAYER_PROBES "${expected} ${CMAKE_BINARY_DIR}/layer_probes/${layer}.flags ${file}\n")
  set(LAYER_PROBES "${LAYER_PROBES}" PARENT_SCOPE)
endfunction()

foreach(layer IN LISTS BRAMBLEJOY_LAYER_TARGETS)
  bramblejoy_layers_below(${layer} below)
  foreach(other IN LISTS BRAMBLEJOY_LAYER_TARGETS)
    if(other IN_LIST below)
      continue()
    endif()
    get_property(folder GLOBAL PROPERTY BRAMBLEJOY_LAYER_FOLDER_${other})
    file(GLOB headers ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    list(GET headers 0 header)
    get_filename_component(name ${header} NAME)
    if(other STREQUAL layer)
      set(expected builds)
    else()
      set(expected fails)
    endif()
    bramblejoy_layer_probe(${layer}_includes_${other} ${layer} ${expected}
                           "#include \"${folder}/${name}\"\n")
  endforeach()
endforeach()

# What only the backends may use, tried from the file that reads the keys.
set(BACKEND_ONLY_HEADERS host/realtime_pacer.h support/command_line.h support/png_file.h
    support/wav_file.h host/json_trace.h support/output_file.h host/key_recorder.h)
foreach(header IN LISTS BACKEND_ONLY_HEADERS)
  get_filename_component(name ${header} NAME)
  get_filename_component(stem ${header} NAME_WE)
  set(spellings "\"${header}\"" "\"${name}\"" "\"../${header}\"" "\"services/../${header}\""
                "<${header}>")
  set(index 0)
  foreach(spelling IN LISTS spellings)
    math(EXPR index "${index} + 1")
    bramblejoy_layer_probe(keyboard_includes_${stem}_${index} bramblejoy_services fails
                           "#include ${spelling}\n#include \"keyboard.cpp\"\n")
  endforeach()
  if(TARGET bramblejoy_sdl)
    bramblejoy_layer_probe(sdl_main_includes_${stem} bramblejoy_sdl builds
                           "#include \"${header}\"\n#include \"sdl_main.cpp\"\n")
  endif()
endforeach()

set(LAYER_PROBE_LIST ${CMAKE_BINARY_DIR}/layer_probes/probes.txt)
file(CONFIGURE OUTPUT ${LAYER_PROBE_LIST} CONTENT "${LAYER_PROBES}")
add_test(NAME Layers.SeeNoHeaderOfALayerAbove
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_probes.sh ${CMAKE_CXX_COMPILER} ${LAYER_PROBE_LIST})
set_tests_properties(Layers.IncludeOnlyLayersBelow Layers.SeeNoHeaderOfALayerAbove
                     PROPERTIES LABELS unit)
