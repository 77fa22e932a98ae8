# SPDX-License-Identifier: GPL-3.0-or-later
# That the layers see only the layers they link: for every layer library
# and every other layer, a one-line probe that includes a header of that
# other layer is compiled with the library's include path. It must fail
# for want of the file whenever the other layer is not below (linked
# directly or through another layer), and compile when it is the layer's
# own header. The probes are built by the test, not by the default build.

get_property(BRAMBLEJOY_LAYER_TARGETS GLOBAL PROPERTY BRAMBLEJOY_LAYERS)

# The layers below `layer`, through its links.
function(bramblejoy_layers_below layer out)
  set(below)
  get_target_property(links ${layer} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(link IN_LIST BRAMBLEJOY_LAYER_TARGETS)
      bramblejoy_layers_below(${link} deeper)
      list(APPEND below ${link} ${deeper})
    endif()
  endforeach()
  list(REMOVE_DUPLICATES below)
  set(${out} ${below} PARENT_SCOPE)
endfunction()

set(LAYER_PROBES)
set(LAYER_PROBE_DIR ${CMAKE_BINARY_DIR}/layer_probes)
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
    set(probe probe_${layer}_includes_${other})
    file(CONFIGURE OUTPUT ${LAYER_PROBE_DIR}/${probe}.cpp
         CONTENT "#include \"${folder}/${name}\"\n")
    add_library(${probe} OBJECT EXCLUDE_FROM_ALL ${LAYER_PROBE_DIR}/${probe}.cpp)
    target_link_libraries(${probe} PRIVATE ${layer})
    if(other STREQUAL layer)
      list(APPEND LAYER_PROBES "${probe}=builds")
    else()
      list(APPEND LAYER_PROBES "${probe}=fails")
    endif()
  endforeach()
endforeach()

add_test(NAME Layers.SeeNoHeaderOfALayerAbove
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} "-DPROBES=${LAYER_PROBES}"
                 -P ${CMAKE_CURRENT_LIST_DIR}/check_probes.cmake)
