#include "settings/player_files.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace {

// How long the player's window may take to answer before the plug-in goes on without it.
constexpr UINT kAnswerTimeoutMs = 1000;

// Opens the file for writing as the profile functions do; one made for the test is removed again.
bool CanWrite(const std::string& path) {
    const HANDLE file = ::CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                      nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const bool created = ::GetLastError() != ERROR_ALREADY_EXISTS;
    ::CloseHandle(file);
    if (created) ::DeleteFileA(path.c_str());
    return true;
}

// The length of the text at `text` when it can be read up to its end, within MAX_PATH characters.
std::optional<size_t> ReadableTextLength(const char* text) {
    MEMORY_BASIC_INFORMATION region = {};
    if (::VirtualQuery(text, &region, sizeof(region)) == 0 || region.State != MEM_COMMIT) return std::nullopt;
    constexpr DWORD kReadable = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    if ((region.Protect & kReadable) == 0 || (region.Protect & PAGE_GUARD) != 0) return std::nullopt;
    const size_t readable = static_cast<const char*>(region.BaseAddress) + region.RegionSize - text;
    const size_t limit = std::min<size_t>(readable, MAX_PATH);
    const size_t length = strnlen(text, limit);
    if (length == limit) return std::nullopt;
    return length;
}

// The answer is a pointer into the player's memory: only a window of this process is asked, and
// only a settings file's full path that can be read to its end is taken.
std::string ReportedSettingsPath(HWND playerWindow) {
    DWORD process = 0;
    if (playerWindow == nullptr || ::GetWindowThreadProcessId(playerWindow, &process) == 0 ||
        process != ::GetCurrentProcessId()) {
        return {};
    }
    DWORD_PTR answer = 0;
    if (::SendMessageTimeoutA(playerWindow, WM_WA_IPC, 0, IPC_GETINIFILE, SMTO_ABORTIFHUNG | SMTO_BLOCK,
                              kAnswerTimeoutMs, &answer) == 0) {
        return {};
    }
    const auto* text = reinterpret_cast<const char*>(answer);
    const std::optional<size_t> length = ReadableTextLength(text);
    if (!length) return {};
    const std::string path(text, *length);
    return IsSettingsFilePath(path) ? path : std::string();
}

// "Velora\winamp.ini" in the user's application data, with the folders made for it and its presets.
std::string PerUserSettingsPath() {
    char appData[MAX_PATH] = {};
    if (::SHGetFolderPathA(nullptr, CSIDL_APPDATA | CSIDL_FLAG_CREATE, nullptr, SHGFP_TYPE_CURRENT, appData) != S_OK)
        return {};
    const std::string folder = std::string(appData) + "\\Velora\\";
    ::CreateDirectoryA(folder.c_str(), nullptr);
    ::CreateDirectoryA((folder + "Plugins").c_str(), nullptr);
    return SettingsPathIn(folder);
}

}  // namespace

std::string ExecutableFolder() {
    char path[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, path, MAX_PATH);
    return FolderOf(path);
}

PlayerFiles LocatePlayerFiles(const std::string& programFolder, HWND playerWindow) {
    std::string settings = SettingsPathIn(programFolder);
    if (!CanWrite(settings)) {
        std::string elsewhere = ReportedSettingsPath(playerWindow);
        if (elsewhere.empty()) elsewhere = PerUserSettingsPath();
        if (!elsewhere.empty()) settings = elsewhere;
    }
    return {settings, PresetFolderIn(FolderOf(settings))};
}
