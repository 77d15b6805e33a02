#pragma once
// The player's files as paths: its settings file "winamp.ini" and the preset folder beside it.

#include <string>
#include <string_view>

#include "settings/ascii_case.h"

// Paths handed to the platform's file functions hold at most 255 characters.
inline constexpr size_t kMaxPath = 255;

inline std::string CutPath(std::string path) {
    if (path.size() > kMaxPath) path.resize(kMaxPath);
    return path;
}

// A full path, from a drive ("C:\") or a share ("\\server"), of an ".ini" file within the limit:
// a relative one would be taken from whatever the current folder is, and a longer one cut.
inline bool IsSettingsFilePath(std::string_view path) {
    const char drive = AsciiLower(path.empty() ? '\0' : path[0]);
    const bool fromDrive = path.size() >= 3 && drive >= 'a' && drive <= 'z' && path[1] == ':' &&
                           (path[2] == '\\' || path[2] == '/');
    const bool fromShare = path.starts_with("\\\\");
    return (fromDrive || fromShare) && path.size() >= 4 && path.size() <= kMaxPath &&
           SameIgnoringAsciiCase(path.substr(path.size() - 4), ".ini");
}

// The folder of a file's full path, with its trailing backslash.
inline std::string FolderOf(std::string_view filePath) {
    const size_t slash = filePath.find_last_of("\\/");
    if (slash == std::string_view::npos) return {};
    return std::string(filePath.substr(0, slash + 1));
}

inline std::string SettingsPathIn(std::string_view folder) {
    return CutPath(std::string(folder) + "winamp.ini");
}

inline std::string PresetFolderIn(std::string_view folder) {
    return CutPath(std::string(folder) + "plugins\\Velora\\");
}
