# The aarch64 flavour: velora, velora.lv2 and the unit tests for 64-bit ARM Linux, linked against
# the Debian 12 arm64 root that scripts/make-arm64-sysroot.sh unpacks and run under qemu's user
# mode with that root's libraries.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
if(DEFINED ENV{VELORA_ARM64_SYSROOT})
  set(VELORA_ARM64_SYSROOT $ENV{VELORA_ARM64_SYSROOT})
else()
  set(VELORA_ARM64_SYSROOT /var/cache/velora/arm64-bookworm)
endif()
if(NOT EXISTS ${VELORA_ARM64_SYSROOT}/.velora-ready)
  message(FATAL_ERROR "There is no arm64 root at ${VELORA_ARM64_SYSROOT} (scripts/setup.sh builds it)")
endif()
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu ${VELORA_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# pkg-config reads the root's .pc files and puts the root before their paths, /usr/include too.
set(ENV{PKG_CONFIG_LIBDIR} ${VELORA_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${VELORA_ARM64_SYSROOT}/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${VELORA_ARM64_SYSROOT})
set(ENV{PKG_CONFIG_ALLOW_SYSTEM_CFLAGS} 1)
set(ENV{PKG_CONFIG_ALLOW_SYSTEM_LIBS} 1)
# The linker finds the libraries that libsndfile itself needs in the root.
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT
      "-Wl,-rpath-link,${VELORA_ARM64_SYSROOT}/lib/aarch64-linux-gnu:${VELORA_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu")
endforeach()
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L ${VELORA_ARM64_SYSROOT})
# Under qemu -L the loader finds the root's libraries at their system paths, so no binary needs the
# root's folders as a search path, which would ship in the package.
set(CMAKE_SKIP_BUILD_RPATH ON)
