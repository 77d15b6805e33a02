# Runs at install time, when the prefix given to `cmake --install --prefix` is known: the plug-ins
# go where Linux hosts look, ~/.vst3, ~/.clap and ~/.vst when the prefix is the home folder,
# PREFIX/lib/vst3, PREFIX/lib/clap and PREFIX/lib/vst under any other prefix. Hosts search these
# folders with their subfolders; the CLAP and VST2 libraries sit in a folder velora of their own,
# as a library right in /usr/lib/clap or /usr/lib/vst would be taken for one of the system's (the
# Debian package would run ldconfig for it).
if(CMAKE_INSTALL_PREFIX STREQUAL "$ENV{HOME}")
  set(folder_of_vst3 "${CMAKE_INSTALL_PREFIX}/.vst3")
  set(folder_of_clap "${CMAKE_INSTALL_PREFIX}/.clap")
  set(folder_of_vst2 "${CMAKE_INSTALL_PREFIX}/.vst")
else()
  set(folder_of_vst3 "${CMAKE_INSTALL_PREFIX}/lib/vst3")
  set(folder_of_clap "${CMAKE_INSTALL_PREFIX}/lib/clap")
  set(folder_of_vst2 "${CMAKE_INSTALL_PREFIX}/lib/vst")
endif()
file(INSTALL "${VELORA_VST3_BUNDLE}" DESTINATION "${folder_of_vst3}" USE_SOURCE_PERMISSIONS)
file(INSTALL "${VELORA_CLAP_LIBRARY}" DESTINATION "${folder_of_clap}/velora")
file(INSTALL "${VELORA_VST2_LIBRARY}" DESTINATION "${folder_of_vst2}/velora")
