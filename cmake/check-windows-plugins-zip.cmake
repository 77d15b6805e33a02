# Checks the Windows plug-in zip as a user receives it: unpacked, its folder holds the VST3 bundle
# with both architectures, the CLAP and VST2 libraries of each bitness, the install note, the
# licence and the notices, nothing else; each library is of its folder's architecture, shows its
# format's entry and imports nothing but system DLLs; each text ends its lines in CR LF.
file(REMOVE_RECURSE "${UNPACKED}")
file(ARCHIVE_EXTRACT INPUT "${ZIP}" DESTINATION "${UNPACKED}")
get_filename_component(folder "${ZIP}" NAME_WLE)
file(GLOB_RECURSE files RELATIVE "${UNPACKED}/${folder}" "${UNPACKED}/*")
list(SORT files)
# Each library: its path, its object format and its format's entry.
set(libraries "VST3/Velora.vst3/Contents/x86_64-win/Velora.vst3|pei-x86-64|GetPluginFactory"
              "VST3/Velora.vst3/Contents/x86-win/Velora.vst3|pei-i386|GetPluginFactory"
              "CLAP/64-bit/Velora.clap|pei-x86-64|clap_entry" "CLAP/32-bit/Velora.clap|pei-i386|clap_entry"
              "VST2/64-bit/Velora.dll|pei-x86-64|VSTPluginMain" "VST2/32-bit/Velora.dll|pei-i386|VSTPluginMain")
set(expected INSTALL.txt LICENSE THIRD-PARTY.txt)
foreach(library IN LISTS libraries)
  string(REGEX REPLACE "\\|.*" "" path "${library}")
  list(APPEND expected "${path}")
endforeach()
list(SORT expected)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "${ZIP} must hold ${folder}/ with ${expected}, holds: ${files}")
endif()

# The 64-bit plug-ins draw their window with OpenGL and DPF links the common dialogs for it.
set(system_dlls KERNEL32.DLL USER32.DLL GDI32.DLL MSVCRT.DLL ADVAPI32.DLL SHELL32.DLL OLE32.DLL OPENGL32.DLL COMDLG32.DLL)
foreach(library IN LISTS libraries)
  string(REPLACE "|" ";" parts "${library}")
  list(GET parts 0 path)
  list(GET parts 1 format)
  list(GET parts 2 entry)
  execute_process(COMMAND ${OBJDUMP} -p "${UNPACKED}/${folder}/${path}" OUTPUT_VARIABLE dump RESULT_VARIABLE failed)
  if(failed OR NOT dump MATCHES "file format ${format}\n")
    message(FATAL_ERROR "${path} is not a library of the format ${format}")
  endif()
  string(REGEX MATCH "\\[Ordinal/Name Pointer\\] Table[^\n]*\n(([ \t]+\\[[^\n]*\n)*)" table "${dump}")
  if(NOT CMAKE_MATCH_1 MATCHES "\\] ${entry}\n")
    message(FATAL_ERROR "${path} does not export ${entry}")
  endif()
  string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
  foreach(line IN LISTS imports)
    string(REGEX REPLACE "DLL Name: *" "" name "${line}")
    string(TOUPPER "${name}" upper)
    list(FIND system_dlls "${upper}" known)
    if(known EQUAL -1 AND NOT upper MATCHES "^API-MS-WIN-")
      message(FATAL_ERROR "${path} imports ${name}, which is not a system DLL")
    endif()
  endforeach()
endforeach()

foreach(text IN ITEMS INSTALL.txt LICENSE THIRD-PARTY.txt)
  file(READ "${UNPACKED}/${folder}/${text}" content_hex HEX)
  string(REGEX REPLACE "(..)" " \\1" content_bytes "${content_hex}")
  string(REPLACE " 0d 0a" "" bytes_without_crlf "${content_bytes}")
  if(bytes_without_crlf MATCHES " 0a")
    message(FATAL_ERROR "${text} must end every line in CR LF")
  endif()
endforeach()
message(STATUS "${ZIP}: both architectures of each format, each importing only system DLLs")
