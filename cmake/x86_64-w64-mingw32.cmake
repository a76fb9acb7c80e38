# Cross-building for 64-bit Windows with Debian's MinGW-w64 (the posix-thread variant, which
# Qt's threads need). Used both for building Qt itself and for building the project.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

# Qt for Windows lives in a folder of its own, PARABOLA_WINDOWS_QT (scripts/windows.sh sets it).
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PARABOLA_WINDOWS_QT)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${PARABOLA_WINDOWS_QT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run under Wine (64-bit).
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
