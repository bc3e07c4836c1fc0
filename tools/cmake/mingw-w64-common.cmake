# Shared by the two mingw-w64 toolchain files: the POSIX-thread compilers (std::thread and
# std::mutex need them), the resource compiler, and libraries found only for the target.
set(CMAKE_C_COMPILER ${ZAHLORIN_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ZAHLORIN_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${ZAHLORIN_MINGW_TRIPLE}-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${ZAHLORIN_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
