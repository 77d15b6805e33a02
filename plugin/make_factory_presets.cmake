# Writes the factory presets, the files PRESETS/*.velora in the player's preset format, as the C++
# header OUTPUT, in the order of their names.
# usage: cmake -DPRESETS=<folder> -DOUTPUT=<header> -P make_factory_presets.cmake
file(GLOB files LIST_DIRECTORIES false "${PRESETS}/*.velora")
list(SORT files)
if(NOT files)
  message(FATAL_ERROR "No factory presets in ${PRESETS}")
endif()

set(arrays "")
set(list "")
set(index 0)
foreach(file IN LISTS files)
  get_filename_component(name "${file}" NAME_WLE)
  if(name MATCHES "[\"\\\\]")
    message(FATAL_ERROR "${file}: a preset name cannot hold quotes or backslashes")
  endif()
  file(STRINGS "${file}" lines)
  set(values "")
  set(in_section FALSE)
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    if(line STREQUAL "")
    elseif(line STREQUAL "[Velora KDS preset]")
      set(in_section TRUE)
    elseif(in_section AND line MATCHES "^([a-z0-9]+)=(-?[0-9]+)$")
      string(APPEND values "    {\"${CMAKE_MATCH_1}\", ${CMAKE_MATCH_2}},\n")
    else()
      # Anything else would be lost on the way: the file must be read as the player reads it.
      message(FATAL_ERROR "${file}: cannot read the line \"${line}\"")
    endif()
  endforeach()
  string(APPEND arrays "inline constexpr FactoryPresetValue kFactoryPreset${index}[] = {\n${values}};\n")
  string(APPEND list "    {\"${name}\", kFactoryPreset${index}, std::size(kFactoryPreset${index})},\n")
  math(EXPR index "${index} + 1")
endforeach()

file(WRITE "${OUTPUT}.new" "// Written by plugin/make_factory_presets.cmake from presets/*.velora.
#pragma once

#include <iterator>

#include \"plugin/factory_preset.h\"

${arrays}
inline constexpr FactoryPreset kFactoryPresets[] = {
${list}};
")
# Rewritten only when it changes, so that nothing is compiled again for nothing.
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
