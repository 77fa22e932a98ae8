# SPDX-License-Identifier: GPL-3.0-or-later
# Cross build for 64-bit Windows with Debian's mingw-w64 (its POSIX-thread
# compilers, which have std::thread) and the libraries script/windows
# builds from source into BRAMBLEJOY_WINDOWS_PREFIX. The program is linked
# statically, so the .exe needs no DLL beside it. What the build runs itself
# (the disk builder) runs under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# Wine's 64-bit loader by its path, whatever other wine32 is installed.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)
if(BRAMBLEJOY_WINDOWS_PREFIX)
  list(APPEND CMAKE_FIND_ROOT_PATH ${BRAMBLEJOY_WINDOWS_PREFIX})
  # pkg-config sees only the Windows libraries, never the machine's own.
  set(ENV{PKG_CONFIG_LIBDIR} ${BRAMBLEJOY_WINDOWS_PREFIX}/lib/pkgconfig)
endif()
list(APPEND CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# No link time in the .exe's header: two builds of one source are the same.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++ -Wl,--no-insert-timestamp")
# mingw-w64 declares localtime_r and gmtime_r only when asked.
set(CMAKE_C_FLAGS_INIT "-D_POSIX_THREAD_SAFE_FUNCTIONS")
set(CMAKE_CXX_FLAGS_INIT "-D_POSIX_THREAD_SAFE_FUNCTIONS")
