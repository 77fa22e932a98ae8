# SPDX-License-Identifier: GPL-3.0-or-later
# The web edition, built by emscripten into one static folder, site/: the
# page, the script, the wasm and the data disk. It links the program's
# layer libraries (the platform's without libpng); script/web configures
# and builds it.

set(BRAMBLEJOY_DISK_IMAGE "" CACHE FILEPATH
  "The data-disk image to put beside the page (made by a native build's mkdisk)")
if(NOT EXISTS "${BRAMBLEJOY_DISK_IMAGE}")
  message(FATAL_ERROR "The web build needs -DBRAMBLEJOY_DISK_IMAGE=<bramblejoy.img from a "
    "native build>; script/web makes both")
endif()

set(WEB_SITE ${CMAKE_BINARY_DIR}/site)
set(WEB_RUNTIME ${CMAKE_CURRENT_LIST_DIR}/web_runtime.js)

bramblejoy_layer(bramblejoy_web platform/web EXCLUDE "/web_main\\.cpp$" LINKS bramblejoy_shell)
add_executable(bramblejoy src/platform/web/web_main.cpp)
target_link_libraries(bramblejoy PRIVATE bramblejoy_web)
target_compile_definitions(bramblejoy_web PRIVATE BRAMBLEJOY_VERSION="${PROJECT_VERSION}")
# ASYNCIFY lets the program's waits sleep and give the browser its turn.
target_link_options(bramblejoy PRIVATE
  -fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sENVIRONMENT=web
  -sFILESYSTEM=0 --pre-js ${WEB_RUNTIME})
set_target_properties(bramblejoy PROPERTIES
  SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE} LINK_DEPENDS ${WEB_RUNTIME})

add_custom_command(
  OUTPUT ${WEB_SITE}/index.html ${WEB_SITE}/bramblejoy.img
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_LIST_DIR}/index.html ${WEB_SITE}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${BRAMBLEJOY_DISK_IMAGE} ${WEB_SITE}/bramblejoy.img
  DEPENDS ${CMAKE_CURRENT_LIST_DIR}/index.html ${BRAMBLEJOY_DISK_IMAGE}
  COMMENT "Putting the page and the data disk into site/"
  VERBATIM)
add_custom_target(web_site ALL DEPENDS ${WEB_SITE}/index.html ${WEB_SITE}/bramblejoy.img)
