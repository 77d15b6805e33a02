#pragma once
// The presets the plug-ins' window lists: the factory presets built into the plug-in and the
// user's preset files NAME.velora in one folder, in one list sorted as the player's lists sort
// (letter case ignored). A user preset is a file in the player's preset format, which the player,
// `velora process --preset` and `velora presets-to-lv2` read as well.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plugin/velora_processor.h"

// The engine inputs' values in the order of their table.
using InputValues = std::array<int, kEngineParameterCount>;

struct PresetEntry {
    std::string name;
    std::string fileName;  // empty for a factory preset
    size_t factoryIndex = 0;

    bool IsFactory() const { return fileName.empty(); }
};

// A missing or unreadable folder lists the factory presets only.
std::vector<PresetEntry> ListPresets(const std::string& folder);

// The values after applying the preset to `current`: the sixteen levels and five switches it
// holds, read as the player reads them (a missing key gives 0); "inverted" stays as it is.
InputValues PresetValues(const PresetEntry& preset, const std::string& folder, const InputValues& current);

// The name a preset is saved under: the text typed, without a ".velora" the user added. Empty when
// it cannot be a file name everywhere Velora runs: nothing left, longer than 200 bytes, a control
// character or one of \ / : * ? " < > |, or a leading or trailing dot or space.
std::string PresetNameFromTyped(std::string_view typed);

// The user's preset of that name, letter case ignored, or null.
const PresetEntry* FindUserPreset(const std::vector<PresetEntry>& presets, std::string_view name);

// Writes the 21 keys in the preset format's order into `fileName` in the folder, which it creates
// when needed; an existing file keeps its other lines. Reports whether every key was written.
bool SaveUserPreset(const std::string& folder, const std::string& fileName, const InputValues& values);

// Removes the user preset's file; reports whether it is gone.
bool DeleteUserPreset(const std::string& folder, const PresetEntry& preset);
