# Cross builds for 64-bit Windows with Debian's mingw-w64 toolchain
# (g++-mingw-w64-x86-64): cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(litcone_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${litcone_mingw}-gcc)
set(CMAKE_CXX_COMPILER ${litcone_mingw}-g++)
set(CMAKE_RC_COMPILER ${litcone_mingw}-windres)
# Headers and libraries from the toolchain and from the prefixes given
# (such as freeglut's), never from the build machine's own.
set(CMAKE_FIND_ROOT_PATH /usr/${litcone_mingw} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
