# SPDX-License-Identifier: GPL-3.0-or-later
# The headless runner cross-built for 64-bit and 32-bit ARM (the Raspberry
# Pi's arm64 and armhf) with Debian's multiarch cross toolchains, and a
# test for each that runs it under qemu-user against this build
# (same_on_arm.sh). Built only where the cross compiler, qemu-user and the
# target's libpng are installed (script/bootstrap arm installs them);
# otherwise one skipped test says what is missing.
option(BRAMBLEJOY_ARM "Cross-build the headless runner for ARM and compare it under qemu-user" ON)
include(ExternalProject)
if(CMAKE_GENERATOR MATCHES "Makefiles")
  set(ARM_BUILD_TOOL $(MAKE))  # shares the outer make's jobs
else()
  set(ARM_BUILD_TOOL ${CMAKE_COMMAND} --build <BINARY_DIR> --)
endif()
# Debian architecture, GNU triplet, qemu-user program.
set(ARM_TARGETS "arm64 aarch64-linux-gnu qemu-aarch64-static" "armhf arm-linux-gnueabihf qemu-arm-static")
foreach(target IN LISTS ARM_TARGETS)
  separate_arguments(target)
  list(GET target 0 arch)
  list(GET target 1 triplet)
  list(GET target 2 qemu_name)
  set(test_name arm.${arch}.same_as_native)
  find_program(ARM_CXX_${arch} ${triplet}-g++)
  find_program(ARM_QEMU_${arch} ${qemu_name})
  set(missing "")
  if(NOT BRAMBLEJOY_ARM)
    set(missing "BRAMBLEJOY_ARM is off")
  elseif(NOT ARM_CXX_${arch})
    set(missing "no ${triplet}-g++ (crossbuild-essential-${arch})")
  elseif(NOT ARM_QEMU_${arch})
    set(missing "no ${qemu_name} (qemu-user-static)")
  elseif(NOT EXISTS /usr/lib/${triplet}/libpng.so)
    set(missing "no libpng-dev:${arch}")
  endif()
  if(missing)
    add_test(NAME ${test_name} COMMAND sh -c "echo 'not built for ${arch}: ${missing}'; exit 77")
    set_tests_properties(${test_name} PROPERTIES SKIP_RETURN_CODE 77 LABELS arm)
    continue()
  endif()
  set(arm_build ${CMAKE_BINARY_DIR}/arm/${arch})
  ExternalProject_Add(arm_${arch}
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${arm_build}
    CONFIGURE_COMMAND ${CMAKE_COMMAND} -S <SOURCE_DIR> -B <BINARY_DIR> -G ${CMAKE_GENERATOR}
                      -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/toolchains/${triplet}.cmake
                      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRAMBLEJOY_WINDOW=OFF
                      -DBRAMBLEJOY_TESTS=OFF -DBRAMBLEJOY_PAGE=OFF
    BUILD_COMMAND ${ARM_BUILD_TOOL} bramblejoy
    INSTALL_COMMAND ""
    BUILD_ALWAYS TRUE
    USES_TERMINAL_BUILD FALSE)
  add_test(NAME ${test_name}
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/same_on_arm.sh $<TARGET_FILE:bramblejoy>
            ${arm_build}/bramblejoy ${ARM_QEMU_${arch}} /usr/${triplet} ${DISK_IMAGE}
            ${PROJECT_SOURCE_DIR}/tools/reliability/storm_keys)
  set_tests_properties(${test_name} PROPERTIES SKIP_RETURN_CODE 77 LABELS arm TIMEOUT 300)
endforeach()
