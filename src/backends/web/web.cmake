# SPDX-License-Identifier: GPL-3.0-or-later
# The web edition, built by emscripten: site/, one static folder for any
# web server (the page, its scripts, the wasm, the data disk, the icons,
# the manifest and the service worker that keeps it all for use without a
# network), and bramblejoy-offline.html, the same page as one file with the
# program and the disk inside, to open from disk. It links the program's
# layer libraries (the platform's without libpng); script/web configures
# and builds it.

set(BRAMBLEJOY_DISK_IMAGE "" CACHE FILEPATH
  "The data-disk image to put beside the page (made by a native build's mkdisk)")
set(BRAMBLEJOY_MKICON "" CACHE FILEPATH
  "The icon tool of a native build (mkicon), which draws the icons from the title picture")
if(NOT EXISTS "${BRAMBLEJOY_DISK_IMAGE}")
  message(FATAL_ERROR "The web build needs -DBRAMBLEJOY_DISK_IMAGE=<bramblejoy.img from a "
    "native build>; script/web makes both")
endif()
if(NOT EXISTS "${BRAMBLEJOY_MKICON}")
  message(FATAL_ERROR "The web build needs -DBRAMBLEJOY_MKICON=<mkicon from a native build>; "
    "script/web makes it")
endif()

# The icons in the sizes that browsers ask of an installable page.
set(WEB_ICON_SIZES 192 512)
set(WEB_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(WEB_ICONS)
foreach(size IN LISTS WEB_ICON_SIZES)
  list(APPEND WEB_ICONS ${WEB_ICON_DIR}/${size}x${size}/apps/bramblejoy.png)
endforeach()
add_custom_command(
  OUTPUT ${WEB_ICONS}
  COMMAND ${BRAMBLEJOY_MKICON} --title ${CMAKE_SOURCE_DIR}/assets/title.png --out ${WEB_ICON_DIR}
          --name bramblejoy ${WEB_ICON_SIZES}
  DEPENDS ${BRAMBLEJOY_MKICON} ${CMAKE_SOURCE_DIR}/assets/title.png
  COMMENT "Drawing the page's icons from the title picture"
  VERBATIM)
string(REPLACE ";" "," WEB_ICON_SIZE_LIST "${WEB_ICON_SIZES}")

set(WEB_DIR ${CMAKE_CURRENT_LIST_DIR})
set(WEB_SITE ${CMAKE_BINARY_DIR}/site)
# Run before the program, in this order; they set up BramblejoyWeb and
# BramblejoyDisk.
set(WEB_PRE_JS ${WEB_DIR}/web_runtime.js ${WEB_DIR}/page_disk.js)
set(WEB_PRE_JS_OPTIONS)
foreach(script IN LISTS WEB_PRE_JS)
  list(APPEND WEB_PRE_JS_OPTIONS "SHELL:--pre-js ${script}")  # SHELL: keeps each --pre-js
endforeach()
# The page and its own scripts, as they go into site/.
set(WEB_PAGE_FILES index.html page_text.js page_diary.js page_scale.js page_layout.js
    page_keyboard.js page_touch.js page_mute.js page_strip.js page_picture.js page_install.js)


# ASYNCIFY lets the program's waits sleep and give the browser its turn.
set(WEB_LINK_OPTIONS -fexceptions -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -sENVIRONMENT=web
    -sFILESYSTEM=0 ${WEB_PRE_JS_OPTIONS})

add_executable(bramblejoy ${CMAKE_SOURCE_DIR}/src/web_main.cpp)
target_link_libraries(bramblejoy PRIVATE bramblejoy_web)
target_link_options(bramblejoy PRIVATE ${WEB_LINK_OPTIONS})
set_target_properties(bramblejoy PROPERTIES
  SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE} LINK_DEPENDS "${WEB_PRE_JS}")

# The same program with its wasm inside the script, for the one-file page.
add_executable(bramblejoy_offline ${CMAKE_SOURCE_DIR}/src/web_main.cpp)
target_link_libraries(bramblejoy_offline PRIVATE bramblejoy_web)
target_link_options(bramblejoy_offline PRIVATE ${WEB_LINK_OPTIONS} -sSINGLE_FILE=1)
set_target_properties(bramblejoy_offline PROPERTIES
  SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/offline
  LINK_DEPENDS "${WEB_PRE_JS}")

# The page's report runs in a worker: the headless backend and the report,
# built on the same libraries, with report_worker.js before them.
bramblejoy_layer(bramblejoy_headless backends/headless LINKS bramblejoy_shell bramblejoy_host)
bramblejoy_layer(bramblejoy_report backends/report LINKS bramblejoy_headless)
add_executable(bramblejoy_report_worker ${CMAKE_SOURCE_DIR}/src/report_worker.cpp)
target_link_libraries(bramblejoy_report_worker PRIVATE bramblejoy_report)
target_link_options(bramblejoy_report_worker PRIVATE -fexceptions -sENVIRONMENT=worker
  -sFILESYSTEM=0 -sALLOW_MEMORY_GROWTH=1 -sEXPORTED_FUNCTIONS=_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=UTF8ToString,HEAPU8 "SHELL:--pre-js ${WEB_DIR}/report_worker.js")
set_target_properties(bramblejoy_report_worker PROPERTIES
  SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${WEB_SITE} LINK_DEPENDS ${WEB_DIR}/report_worker.js)

set(WEB_PAGE_SOURCES)
foreach(file IN LISTS WEB_PAGE_FILES)
  list(APPEND WEB_PAGE_SOURCES ${WEB_DIR}/${file})
endforeach()
set(WEB_BUILDER ${WEB_DIR}/build_pages.mjs ${WEB_DIR}/page_catalogues.mjs)
# The page's translations come from the same po/ files as the program's.
set(WEB_PO_DIR ${CMAKE_SOURCE_DIR}/po)
file(GLOB WEB_PO_FILES CONFIGURE_DEPENDS ${WEB_PO_DIR}/*.po)
list(APPEND WEB_PO_FILES ${WEB_PO_DIR}/LINGUAS)
find_program(NODE node REQUIRED)

add_custom_command(
  OUTPUT ${WEB_SITE}/service_worker.js
  COMMAND ${NODE} ${WEB_DIR}/build_pages.mjs site --out ${WEB_SITE} --page-dir ${WEB_DIR}
          --po-dir ${WEB_PO_DIR}
          --disk ${BRAMBLEJOY_DISK_IMAGE} --icons ${WEB_ICON_DIR} --icon-sizes ${WEB_ICON_SIZE_LIST}
          --worker ${WEB_DIR}/service_worker.js ${WEB_PAGE_FILES}
  DEPENDS bramblejoy bramblejoy_report_worker ${WEB_BUILDER} ${WEB_DIR}/service_worker.js
          ${WEB_PAGE_SOURCES} ${WEB_PO_FILES}
          ${BRAMBLEJOY_DISK_IMAGE} ${WEB_ICONS}
  COMMENT "Putting the page, the data disk, the icons and the service worker into site/"
  VERBATIM)
add_custom_target(web_site ALL DEPENDS ${WEB_SITE}/service_worker.js)

set(WEB_OFFLINE_PAGE ${CMAKE_BINARY_DIR}/bramblejoy-offline.html)
add_custom_command(
  OUTPUT ${WEB_OFFLINE_PAGE}
  COMMAND ${NODE} ${WEB_DIR}/build_pages.mjs offline --out ${WEB_OFFLINE_PAGE} --page-dir ${WEB_DIR}
          --po-dir ${WEB_PO_DIR}
          --disk ${BRAMBLEJOY_DISK_IMAGE} --program ${CMAKE_BINARY_DIR}/offline/bramblejoy_offline.js
  DEPENDS bramblejoy_offline ${WEB_BUILDER} ${WEB_PAGE_SOURCES} ${WEB_PO_FILES}
          ${BRAMBLEJOY_DISK_IMAGE}
  COMMENT "Writing bramblejoy-offline.html: the page, the program and the disk in one file"
  VERBATIM)
add_custom_target(web_offline_page ALL DEPENDS ${WEB_OFFLINE_PAGE})
