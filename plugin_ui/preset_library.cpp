/*
 * Builds one list from the factory presets and the preset files in a folder, turns a chosen entry
 * into input values, and checks typed names, then finds, saves and deletes user presets.
 * ListPresets makes the entries that PresetValues, FindUserPreset and DeleteUserPreset take. A
 * user entry carries its file name; a factory entry has an empty one and carries its index
 * instead.
 */
#include "plugin_ui/preset_library.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <system_error>

#include "settings/ascii_case.h"
#include "settings/engine_input_table.h"
#include "settings/ini_file.h"
#include "settings/preset_file.h"
#include "settings/stored_inputs.h"

namespace {

constexpr size_t kMaxNameBytes = 200;

// The key's position in the engine input table, which is also its index into InputValues.
size_t InputIndex(const char* key) { return static_cast<size_t>(FindEngineInput(key) - EngineInputTable().data()); }

}  // namespace

std::vector<PresetEntry> ListPresets(const std::string& folder) {
    std::vector<PresetEntry> presets;
    // Factory entries go in first, so the stable sort below keeps them ahead of any user entry
    // with an equal name.
    for (size_t index = 0; index < FactoryPresetCount(); ++index) presets.push_back({FactoryPresetName(index), "", index});
    std::error_code error;
    for (const std::string& fileName : PresetFileNamesIn(folder, error)) presets.push_back({PresetListName(fileName), fileName, 0});
    // A user's preset named like a factory one follows it.
    std::stable_sort(presets.begin(), presets.end(),
                     [](const PresetEntry& a, const PresetEntry& b) { return AsciiCaseLess(a.name, b.name); });
    return presets;
}

InputValues PresetValues(const PresetEntry& preset, const std::string& folder, const InputValues& current) {
    // Through the engine's inputs, which hold each value to its range as the window's controls do.
    EngineInputs inputs;
    const std::span<const EngineInputInfo> table = EngineInputTable();
    // Starting from `current` means an input the preset does not set, such as "inverted", keeps
    // its present value.
    for (size_t input = 0; input < table.size(); ++input) SetEngineInput(inputs, table[input], current[input]);
    if (preset.IsFactory()) LoadFactoryPreset(inputs, preset.factoryIndex);
    else ApplyStoredPreset(inputs, ReadIniFile(folder + preset.fileName).value_or(""));
    InputValues values;
    for (size_t input = 0; input < table.size(); ++input) values[input] = GetEngineInput(inputs, table[input]);
    return values;
}

std::string PresetNameFromTyped(std::string_view typed) {
    std::string name(typed);
    // A name ending in the preset extension loses it, so "Warm" typed with or without the
    // extension is saved under the same name.
    if (IsPresetFileName(name)) name.resize(name.size() - std::string_view(kPresetExtension).size());
    if (name.empty() || name.size() > kMaxNameBytes) return "";
    if (name.front() == '.' || name.front() == ' ' || name.back() == '.' || name.back() == ' ') return "";
    for (const char c : name) {
        // Bytes below 0x20 and DEL are refused. Bytes from 0x80 up pass, so names in UTF-8 are
        // kept.
        if (static_cast<unsigned char>(c) < 0x20 || std::string_view("\\/:*?\"<>|\x7f").find(c) != std::string_view::npos)
            return "";
    }
    return name;
}

const PresetEntry* FindUserPreset(const std::vector<PresetEntry>& presets, std::string_view name) {
    for (const PresetEntry& preset : presets) {
        // Factory entries are skipped, so a name that matches only a factory preset gives null.
        if (!preset.IsFactory() && SameIgnoringAsciiCase(preset.name, name)) return &preset;
    }
    return nullptr;
}

bool SaveUserPreset(const std::string& folder, const std::string& fileName, const InputValues& values) {
    std::error_code error;
    // A failure to create the folder is not reported here; only the writes' results count.
    std::filesystem::create_directories(folder, error);
    bool written = true;
    for (const char* key : PresetKeys()) {
        // `written` stands on the right, so every key is still tried after one write fails.
        written = WritePresetValue(folder + fileName, key, values[InputIndex(key)]) && written;
    }
    return written;
}

bool DeleteUserPreset(const std::string& folder, const PresetEntry& preset) {
    std::error_code error;
    // IsFactory is checked first, so a factory entry's empty file name never turns into a remove
    // of the folder itself.
    return !preset.IsFactory() && std::filesystem::remove(folder + preset.fileName, error);
}
