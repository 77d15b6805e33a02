/*
 * Preset files are profile files whose keys sit in one section and are read and written as
 * integers through the profile functions. IsPresetFileName picks files by their extension,
 * PresetFileNamesIn lists those files in a folder, and PresetListName turns a file name into the
 * name a list shows.
 */
#include "settings/preset_file.h"

#include <filesystem>

#include "settings/ascii_case.h"
#include "settings/profile_file.h"

namespace {

// Sixteen levels, then five switches; PresetKeys hands out this order unchanged.
constexpr const char* kPresetKeys[] = {
    "bassagc", "phatt", "basslopass", "bass3d", "basscolor", "bassout", "basslim", "bassresonance",
    "hipass", "3d", "prologic", "treble", "dry", "speed", "comp", "agc",
    "doubleresonance", "stereoagc", "loudness", "widefilt", "soft",
};

constexpr std::string_view kExtension = kPresetExtension;
constexpr size_t kMaxListName = 255;

bool IsExtensionAt(std::string_view fileName, size_t at) {
    return SameIgnoringAsciiCase(fileName.substr(at, kExtension.size()), kExtension);
}

}  // namespace

std::span<const char* const> PresetKeys() { return kPresetKeys; }

int32_t ReadPresetValue(const std::string& file, const char* key) {
    return ReadProfileInt(file, kPresetSection, key);
}

bool WritePresetValue(const std::string& file, const char* key, int32_t value) {
    return WriteProfileInt(file, kPresetSection, key, value);
}

bool IsPresetFileName(std::string_view fileName) {
    return fileName.size() >= kExtension.size() && IsExtensionAt(fileName, fileName.size() - kExtension.size());
}

std::string PresetListName(std::string_view fileName) {
    std::string name(fileName);
    // Removes the first ".velora" wherever it is, not only at the end: "a.velora.bak" becomes
    // "a.bak", and "x.velora.velora" becomes "x.velora".
    for (size_t at = 0; at + kExtension.size() <= fileName.size(); ++at) {
        if (IsExtensionAt(fileName, at)) {
            name.erase(at, kExtension.size());
            break;
        }
    }
    if (name.size() > kMaxListName) name.resize(kMaxListName);
    return name;
}

std::vector<std::string> PresetFileNamesIn(const std::string& folder, std::error_code& error) {
    std::vector<std::string> names;
    // A folder that cannot be opened, or an increment that fails, sets error and ends the loop,
    // keeping the names found so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string fileName = entry->path().filename().string();
        std::error_code unreadable;
        // Names starting with a dot are skipped; a failed type check gives false through
        // unreadable, so that entry is dropped without touching error.
        if (!fileName.starts_with(".") && IsPresetFileName(fileName) && entry->is_regular_file(unreadable)) {
            names.push_back(fileName);
        }
    }
    return names;
}
