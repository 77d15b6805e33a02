/*
 * Works out from environment variables where the plug-in window keeps the user's presets and its
 * settings file. It also reads and writes the oscilloscope's picture rate in that file. Each path
 * is empty when no base folder can be named, and the rate functions treat an empty path as having
 * no file.
 */
#include "plugin_ui/user_files.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "settings/profile_file.h"

namespace {

constexpr char kSection[] = "Velora";
constexpr char kRateKey[] = "timer";
constexpr int kDefaultScopeRate = 25;

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

#ifdef _WIN32
std::string VeloraFolder() {
    const std::string appData = Environment("APPDATA");
    return appData.empty() ? "" : appData + "\\Velora\\";
}
#else
// An XDG base folder: its variable when it names an absolute path, else the default below home.
std::string XdgFolder(const char* variable, const char* underHome) {
    const std::string named = Environment(variable);
    // A relative value is ignored and falls through to the default under HOME.
    if (!named.empty() && named.front() == '/') return named + "/velora/";
    const std::string home = Environment("HOME");
    // Example: HOME of /h with "/.config" gives /h/.config/velora/.
    return home.empty() ? "" : home + underHome + "/velora/";
}
#endif

}  // namespace

std::string UserPresetFolder() {
#ifdef _WIN32
    const std::string folder = VeloraFolder();
    return folder.empty() ? "" : folder + "Presets\\";
#else
    const std::string folder = XdgFolder("XDG_DATA_HOME", "/.local/share");
    return folder.empty() ? "" : folder + "presets/";
#endif
}

std::string WindowSettingsFile() {
#ifdef _WIN32
    const std::string folder = VeloraFolder();
#else
    const std::string folder = XdgFolder("XDG_CONFIG_HOME", "/.config");
#endif
    return folder.empty() ? "" : folder + "window.ini";
}

int ReadScopeRate(const std::string& settingsFile) {
    const int rate = settingsFile.empty() ? 0 : ReadProfileInt(settingsFile, kSection, kRateKey);
    // Zero gives the default. Any other value is clamped, so 100 becomes 60 and 1 becomes 4.
    if (rate == 0) return kDefaultScopeRate;
    return rate < kMinScopeRate ? kMinScopeRate : (rate > kMaxScopeRate ? kMaxScopeRate : rate);
}

bool WriteScopeRate(const std::string& settingsFile, int rate) {
    if (settingsFile.empty()) return false;
    std::error_code error;
    // The settings file's parent path is its folder. An error here is ignored, because the result
    // of the write is what gets reported.
    std::filesystem::create_directories(std::filesystem::path(settingsFile).parent_path(), error);
    return WriteProfileInt(settingsFile, kSection, kRateKey, rate);
}
