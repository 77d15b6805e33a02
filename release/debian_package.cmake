# The Debian package, velora_<version>_amd64.deb from the native flavour and
# velora_<version>_arm64.deb from the aarch64 one: /usr/bin/velora with its manual page,
# /usr/lib/lv2/velora.lv2 with its window, the VST3, CLAP and VST2 plug-ins in /usr/lib/vst3,
# /usr/lib/clap and /usr/lib/vst, and /usr/bin/velora-app in the amd64 package, as
# `cmake --install` lays them out under /usr, with the copyright file, the changelog and the
# PipeWire drop-in as an example. Its dependencies are those dpkg-shlibdeps finds in the binaries,
# with libsndfile as new as MP3 needs. CPack packs it (`cpack` or the target `package`); the build
# packs it too, as it does the zip.
if(VELORA_FLAVOUR STREQUAL aarch64)
  set(deb_architecture arm64)
else()
  set(deb_architecture amd64)
endif()
set(VELORA_MAINTAINER "The Velora developers <velora@example.org>")
set(VERSION ${PROJECT_VERSION})
configure_file(${PROJECT_SOURCE_DIR}/cli/velora.1 velora.1 @ONLY)
configure_file(debian/changelog.in changelog @ONLY)
set(manuals velora.1)
if(TARGET Velora-jack)
  configure_file(${PROJECT_SOURCE_DIR}/plugin/velora-app.1 velora-app.1 @ONLY)
  list(APPEND manuals velora-app.1)
endif()
set(uncompressed ${manuals} changelog)
list(TRANSFORM uncompressed PREPEND ${CMAKE_CURRENT_BINARY_DIR}/)
list(TRANSFORM uncompressed APPEND .gz OUTPUT_VARIABLE compressed)
# Without the name and time stamp, the package's bytes do not depend on the time of the build.
add_custom_command(OUTPUT ${compressed}
                   COMMAND gzip -9nkf ${manuals} changelog
                   DEPENDS ${uncompressed}
                   WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} VERBATIM)
# A component of their own, so that `cmake --install` into a home folder installs no doc folder.
set(compressed_manuals ${compressed})
list(FILTER compressed_manuals INCLUDE REGEX "\\.1\\.gz$")
install(FILES ${compressed_manuals} DESTINATION share/man/man1 COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES debian/copyright ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz DESTINATION share/doc/velora
        COMPONENT debian EXCLUDE_FROM_ALL)
install(FILES ${PROJECT_SOURCE_DIR}/lv2/pipewire/velora-filter-chain.conf
        DESTINATION share/doc/velora/examples COMPONENT debian EXCLUDE_FROM_ALL)

# velora-app's desktop entry, with the player plug-in's icon as a PNG for the menus, without the
# time stamps ImageMagick would write into it.
if(TARGET Velora-jack)
  find_program(CONVERT convert REQUIRED)
  set(application_icon ${CMAKE_CURRENT_BINARY_DIR}/velora-app.png)
  add_custom_command(OUTPUT ${application_icon}
                     COMMAND ${CONVERT} ${PROJECT_SOURCE_DIR}/resources/enhancer.ico[0] -strip
                             -define png:exclude-chunks=date,time ${application_icon}
                     DEPENDS ${PROJECT_SOURCE_DIR}/resources/enhancer.ico VERBATIM)
  install(FILES ${application_icon} DESTINATION share/icons/hicolor/32x32/apps COMPONENT debian EXCLUDE_FROM_ALL)
  install(FILES ${PROJECT_SOURCE_DIR}/plugin/velora-app.desktop DESTINATION share/applications
          COMPONENT debian EXCLUDE_FROM_ALL)
  set(application_files Velora-jack $<TARGET_FILE:Velora-jack> ${application_icon}
                        ${PROJECT_SOURCE_DIR}/plugin/velora-app.desktop)
  set(application_description "
velora-app is Velora as a JACK application with the plug-in's window:
PipeWire routes any program's sound through it (pw-jack, in pipewire-jack).")
  set(CPACK_DEBIAN_PACKAGE_SUGGESTS pipewire-jack)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velora)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};velora;Unspecified;/"
                                 "${CMAKE_BINARY_DIR};velora;debian;/")
set(CPACK_STRIP_FILES ON)
# As Debian strips its packages: the plug-in's library too, which a script installs. And MP3
# needs a newer libsndfile than the symbols velora links tell dpkg-shlibdeps.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_SOURCE_DIR}/strip_binaries.cmake
                            ${CMAKE_CURRENT_SOURCE_DIR}/libsndfile_mp3_dependency.cmake)
set(CPACK_VELORA_STRIP ${CMAKE_STRIP})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELORA_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${deb_architecture})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(CMAKE_CROSSCOMPILING)
  # dpkg-shlibdeps finds the libraries in the arm64 root, whose DEBIAN folder holds their packages'
  # symbols and shlibs files, and reads the binaries with the cross objdump once told the
  # package's architecture.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${VELORA_ARM64_SYSROOT}/lib/aarch64-linux-gnu
                                                  ${VELORA_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu)
  set(cpack_environment DEB_HOST_ARCH=${deb_architecture})
endif()
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "audio enhancer for files and plug-in hosts
Velora thickens the bass and widens and brightens music. This package holds
velora, which enhances audio files, and the same engine as an LV2 plug-in,
velora.lv2, for Ardour, Carla, Audacity, ffmpeg's lv2 filter or PipeWire's
filter chain, and as a VST3, CLAP and VST2 plug-in for Ardour, REAPER,
Bitwig Studio and other hosts. All give the same samples as the Velora
plug-in for the Winamp player.${application_description}")
include(CPack)

set(deb ${CMAKE_BINARY_DIR}/velora_${PROJECT_VERSION}_${deb_architecture}.deb)
add_custom_command(OUTPUT ${deb}
                   COMMAND ${CMAKE_COMMAND} -E env ${cpack_environment}
                           ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
                   DEPENDS velora velora_lv2_bundle $<TARGET_FILE:velora> $<TARGET_FILE:velora_lv2>
                           $<TARGET_FILE:velora_lv2_window>
                           ${application_files} Velora-vst3 Velora-clap Velora-vst2 $<TARGET_FILE:Velora-vst3>
                           $<TARGET_FILE:Velora-clap> $<TARGET_FILE:Velora-vst2>
                           ${PROJECT_SOURCE_DIR}/plugin/install_plugins.cmake
                           ${VELORA_LV2_BUNDLE}/manifest.ttl ${compressed} debian/copyright
                           ${PROJECT_SOURCE_DIR}/lv2/pipewire/velora-filter-chain.conf
                           ${CMAKE_BINARY_DIR}/CPackConfig.cmake ${CMAKE_CURRENT_BINARY_DIR}/cmake_install.cmake
                           strip_binaries.cmake libsndfile_mp3_dependency.cmake
                   WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
                   COMMENT "Packing velora_${PROJECT_VERSION}_${deb_architecture}.deb" VERBATIM)
add_custom_target(debian_package ALL DEPENDS ${deb})

find_program(LINTIAN lintian REQUIRED)
add_test(NAME deb_package_lintian COMMAND ${LINTIAN} --fail-on error,warning ${deb})
if(CMAKE_CROSSCOMPILING)
  # Unpacked and run under qemu, against the native build's package and its velora.
  add_test(NAME deb_package_arm64 COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-arm64-deb-package.sh ${deb}
                                          ${VELORA_NATIVE_BUILD} ${VELORA_ARM64_SYSROOT})
  set_tests_properties(deb_package_lintian deb_package_arm64 PROPERTIES TIMEOUT 300)
  return()
endif()
# In a throw-away overlay of the Debian 12 root that scripts/make-deb-test-root.sh builds.
add_test(NAME deb_package_installs COMMAND ${PROJECT_SOURCE_DIR}/cmake/check-deb-package.sh ${deb})
set_tests_properties(deb_package_lintian deb_package_installs PROPERTIES TIMEOUT 300)
