# The release of the VST3, CLAP and VST2 plug-ins for Windows, velora-<version>-windows-plugins.zip:
# one VST3 bundle with both architectures, the CLAP and VST2 libraries of each bitness, the install
# note, the licence and the notices, all text in CR LF lines. Its 64-bit libraries come from the
# win64 flavour's build, which scripts/build.sh makes before this one; without that build the zip
# is left out.
set(VELORA_WIN64_BUILD ${CMAKE_BINARY_DIR}/../win64 CACHE PATH
    "The win64 flavour's build, whose plug-ins the Windows plug-in zip holds")
get_filename_component(win64_build ${VELORA_WIN64_BUILD} ABSOLUTE)
set(plugins_release velora-${PROJECT_VERSION}-windows-plugins)
if(NOT EXISTS ${win64_build}/CMakeCache.txt)
  message(STATUS "No win64 build in ${win64_build}: ${plugins_release}.zip is left out "
                 "(build the win64 flavour first)")
  return()
endif()

configure_file(PLUGINS-INSTALL.txt.in plugins/INSTALL.txt @ONLY NEWLINE_STYLE CRLF)
set(plugin_texts ${CMAKE_CURRENT_BINARY_DIR}/plugins/INSTALL.txt ${CMAKE_CURRENT_BINARY_DIR}/LICENSE
                 ${CMAKE_CURRENT_BINARY_DIR}/THIRD-PARTY.txt)
set(win64_libraries ${win64_build}/bin/Velora.vst3/Contents/x86_64-win/Velora.vst3
                    ${win64_build}/bin/Velora.clap ${win64_build}/bin/Velora.dll)
set(plugins_zip ${CMAKE_BINARY_DIR}/${plugins_release}.zip)
add_custom_command(OUTPUT ${plugins_zip}
                   COMMAND ${CMAKE_COMMAND} -DZIP=${plugins_zip}
                           -DFOLDER=${CMAKE_CURRENT_BINARY_DIR}/${plugins_release}
                           -DWIN64_PLUGINS=${win64_build}/bin -DWIN32_PLUGINS=${VELORA_PLUGIN_DIR}
                           "-DTEXTS=${plugin_texts}"
                           -P ${CMAKE_CURRENT_SOURCE_DIR}/pack_windows_plugins.cmake
                   DEPENDS Velora-vst3 Velora-clap Velora-vst2 ${win64_libraries} ${plugin_texts}
                           pack_windows_plugins.cmake
                   COMMENT "Packing ${plugins_release}.zip" VERBATIM)
add_custom_target(windows_plugins_zip ALL DEPENDS ${plugins_zip})

# The 64-bit objdump reads the libraries of both architectures.
find_program(OBJDUMP_OF_BOTH x86_64-w64-mingw32-objdump REQUIRED)
add_test(NAME windows_plugins_zip_contents
         COMMAND ${CMAKE_COMMAND} -DZIP=${plugins_zip} -DOBJDUMP=${OBJDUMP_OF_BOTH}
                 -DUNPACKED=${CMAKE_CURRENT_BINARY_DIR}/plugins-unpacked
                 -P ${PROJECT_SOURCE_DIR}/cmake/check-windows-plugins-zip.cmake)
