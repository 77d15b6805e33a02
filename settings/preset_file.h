#pragma once
// Preset files: "NAME.velora" in presetFolder, one section "Velora KDS preset" with 21 keys.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

inline constexpr char kPresetSection[] = "Velora KDS preset";
inline constexpr char kPresetExtension[] = ".velora";

// The 21 keys in the order a save writes them: the sixteen levels, then "doubleresonance",
// "stereoagc", "loudness", "widefilt", "soft".
std::span<const char* const> PresetKeys();

int32_t ReadPresetValue(const std::string& file, const char* key);
bool WritePresetValue(const std::string& file, const char* key, int32_t value);

// Whether a file name matches "*.velora", letter case ignored.
bool IsPresetFileName(std::string_view fileName);
// The ordinary, visible files NAME.velora of a folder (letter case ignored), in the order the file
// system lists them; `error` says why the folder could not be read. An entry that cannot be
// looked at is left out and the listing goes on.
std::vector<std::string> PresetFileNamesIn(const std::string& folder, std::error_code& error);

// The list name of a preset file: the first ".velora" removed (case ignored), cut to 255.
std::string PresetListName(std::string_view fileName);
