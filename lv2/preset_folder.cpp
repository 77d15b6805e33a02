/*
 * Turns a folder of the player's preset files into Lv2Preset values. Each file is applied to one
 * reused set of engine inputs, and the inputs named by PresetKeys are then read back as input and
 * value pairs. The list is returned sorted by name, ignoring ASCII case.
 */
#include "lv2/preset_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/engine_inputs.h"
#include "settings/ascii_case.h"
#include "settings/ini_file.h"
#include "settings/preset_file.h"
#include "settings/stored_inputs.h"

std::vector<Lv2Preset> ReadPresetFolder(const std::string& folder, PresetOrigin origin) {
    std::error_code error;
    const std::vector<std::string> fileNames = PresetFileNamesIn(folder, error);
    if (error) throw std::runtime_error("cannot read the folder '" + folder + "': " + error.message());
    if (fileNames.empty()) {
        throw std::runtime_error("no preset files (NAME" + std::string(kPresetExtension) + ") in '" + folder + "'");
    }

    std::vector<Lv2Preset> presets;
    // A single heap-allocated EngineInputs serves every file, and each file's values are read back
    // right after that file is applied.
    const auto inputs = std::make_unique<EngineInputs>();
    for (const std::string& fileName : fileNames) {
        const std::filesystem::path file = std::filesystem::path(folder) / fileName;
        const std::optional<std::string> text = ReadIniFile(file.string());
        if (!text) {
            throw std::runtime_error("cannot read the preset file '" + file.string() + "': " + std::strerror(errno));
        }
        ApplyStoredPreset(*inputs, *text);
        // The preset's name is the list name PresetListName derives from the file name.
        Lv2Preset preset{PresetListName(fileName), origin, {}};
        for (const char* key : PresetKeys()) {
            const EngineInputInfo* input = FindEngineInput(key);
            preset.values.emplace_back(input, GetEngineInput(*inputs, *input));
        }
        presets.push_back(std::move(preset));
    }
    // Because case is ignored, "apple" sorts before "Bass", where a byte comparison would put
    // "Bass" first.
    std::sort(presets.begin(), presets.end(),
              [](const Lv2Preset& a, const Lv2Preset& b) { return AsciiCaseLess(a.name, b.name); });
    return presets;
}
