# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian packages cross-built for 64-bit and 32-bit ARM (the Raspberry
# Pi's arm64 and armhf; script/package --arch ARCH, which script/test runs
# into <build>/package-ARCH), each checked and its program compared under
# qemu-user with this build (check_arm_package.sh, tools/reliability/same_traces). A
# package not built, or a missing qemu-user, is a skipped test that says so.
foreach(target "arm64 aarch64-linux-gnu qemu-aarch64-static" "armhf arm-linux-gnueabihf qemu-arm-static")
  separate_arguments(target)
  list(GET target 0 arch)
  list(GET target 1 triplet)
  list(GET target 2 qemu_name)
  find_program(ARM_QEMU_${arch} ${qemu_name})
  if(NOT ARM_QEMU_${arch})
    add_test(NAME arm.${arch} COMMAND sh -c "echo 'SKIP: no ${qemu_name} (script/bootstrap arm)'; exit 77")
  else()
    add_test(NAME arm.${arch}
      COMMAND ${CMAKE_CURRENT_LIST_DIR}/check_arm_package.sh ${arch} ${PROJECT_SOURCE_DIR}
              ${CMAKE_BINARY_DIR}/package-${arch} $<TARGET_FILE:bramblejoy> ${ARM_QEMU_${arch}}
              /usr/${triplet})
  endif()
  set_tests_properties(arm.${arch} PROPERTIES SKIP_RETURN_CODE 77 LABELS arm TIMEOUT 300)
endforeach()
