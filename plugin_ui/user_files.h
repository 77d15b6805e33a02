#pragma once
// Where the plug-ins' window keeps what a user stores beside a project: the user's presets and
// the window's own settings. On Windows both are under %APPDATA%\Velora, elsewhere under the
// XDG folders. Each is empty when the environment names no home.

#include <string>

// The folder of the user's presets, ending in a separator: %APPDATA%\Velora\Presets\ or
// $XDG_DATA_HOME/velora/presets/ (~/.local/share/velora/presets/).
std::string UserPresetFolder();

// The window's settings file: %APPDATA%\Velora\window.ini or $XDG_CONFIG_HOME/velora/window.ini
// (~/.config/velora/window.ini), in the player's settings format.
std::string WindowSettingsFile();

// The oscilloscope's pictures per second as the Settings page's slider sets it, 4..60, kept under
// the player's key "timer"; 25 when the file holds none.
inline constexpr int kMinScopeRate = 4;
inline constexpr int kMaxScopeRate = 60;
int ReadScopeRate(const std::string& settingsFile);
// Creates the file's folder when needed; reports whether the rate was written.
bool WriteScopeRate(const std::string& settingsFile, int rate);
