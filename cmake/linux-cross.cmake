# Cross-building for another Debian architecture with Debian's cross compiler for the GNU
# triplet PARABOLA_TRIPLET (aarch64-linux-gnu, arm-linux-gnueabihf, i686-linux-gnu, ...). The
# libraries come from Debian's packages of that architecture, unpacked into PARABOLA_SYSROOT,
# and ctest runs the programs under qemu user emulation: scripts/cross.sh passes
# CMAKE_CROSSCOMPILING_EMULATOR, qemu-PROCESSOR-static -L /usr/TRIPLET with LD_LIBRARY_PATH
# naming the unpacked libraries, with qemu's name for the processor.
set(CMAKE_TRY_COMPILE_PLATFORM_VARIABLES PARABOLA_TRIPLET PARABOLA_SYSROOT)
if(NOT PARABOLA_TRIPLET)
  message(FATAL_ERROR "Set PARABOLA_TRIPLET to the GNU triplet of the target")
endif()

string(REGEX MATCH "^[^-]+" processor "${PARABOLA_TRIPLET}")

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${processor})
set(CMAKE_C_COMPILER ${PARABOLA_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${PARABOLA_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${PARABOLA_TRIPLET})

# The cross C library lives in /usr/TRIPLET, which qemu's -L names; MPFR, GMP and GoogleTest
# in PARABOLA_SYSROOT/usr/lib/TRIPLET.
set(CMAKE_FIND_ROOT_PATH /usr/${PARABOLA_TRIPLET} ${PARABOLA_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
