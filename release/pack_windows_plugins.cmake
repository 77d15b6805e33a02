# Lays out the Windows plug-in release in FOLDER and packs it, with FOLDER at its top, into ZIP.
# usage: cmake -DZIP=<zip> -DFOLDER=<folder> -DWIN64_PLUGINS=<win64 bin> -DWIN32_PLUGINS=<win32 bin>
#              -DTEXTS=<texts> -P pack_windows_plugins.cmake
file(REMOVE_RECURSE "${FOLDER}")
# Both architectures in one VST3 bundle: Contents/x86_64-win and Contents/x86-win.
file(COPY "${WIN64_PLUGINS}/Velora.vst3" "${WIN32_PLUGINS}/Velora.vst3" DESTINATION "${FOLDER}/VST3")
file(COPY "${WIN64_PLUGINS}/Velora.clap" DESTINATION "${FOLDER}/CLAP/64-bit")
file(COPY "${WIN32_PLUGINS}/Velora.clap" DESTINATION "${FOLDER}/CLAP/32-bit")
file(COPY "${WIN64_PLUGINS}/Velora.dll" DESTINATION "${FOLDER}/VST2/64-bit")
file(COPY "${WIN32_PLUGINS}/Velora.dll" DESTINATION "${FOLDER}/VST2/32-bit")
file(COPY ${TEXTS} DESTINATION "${FOLDER}")
get_filename_component(parent "${FOLDER}" DIRECTORY)
get_filename_component(name "${FOLDER}" NAME)
file(REMOVE "${ZIP}")
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf "${ZIP}" --format=zip "${name}"
                WORKING_DIRECTORY "${parent}" COMMAND_ERROR_IS_FATAL ANY)
