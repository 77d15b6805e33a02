// The player's settings file and preset folder are found from the player's executable, wherever
// the library itself lies.

#include <windows.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/player_files.h"
#include "tests/win/host_plugin_under_test.h"

// FolderOf keeps everything through the last separator, backslash or slash alike; a bare file name
// has no folder and gives an empty string.
TEST(HostPaths, PathsAreFormedInTheExecutablesFolder) {
    const std::string folder = FolderOf("C:\\Program Files\\Winamp\\winamp.exe");
    EXPECT_EQ(folder, "C:\\Program Files\\Winamp\\");
    EXPECT_EQ(SettingsPathIn(folder), "C:\\Program Files\\Winamp\\winamp.ini");
    EXPECT_EQ(PresetFolderIn(folder), "C:\\Program Files\\Winamp\\plugins\\Velora\\");
    EXPECT_EQ(FolderOf("Z:/home/listener/player.exe"), "Z:/home/listener/");
    EXPECT_EQ(FolderOf("player.exe"), "");
}

// The folder is 244 characters: "winamp.ini" adds 10 for 254, one more character still fits at
// 255, two more would make 256 and lose the last; the preset folder's 15 added characters make
// 259, cut to 255.
TEST(HostPaths, LongPathsAreCutTo255Characters) {
    const std::string folder = "C:\\" + std::string(240, 'a') + "\\";
    ASSERT_EQ(folder.size(), 244u);
    const std::string settings = SettingsPathIn(folder);
    EXPECT_EQ(settings.size(), 254u);
    EXPECT_EQ(SettingsPathIn(folder + "b"), folder + "bwinamp.ini");
    EXPECT_EQ(SettingsPathIn(folder + "bc"), (folder + "bcwinamp.ini").substr(0, 255));
    const std::string presets = PresetFolderIn(folder);
    EXPECT_EQ(presets.size(), 255u);
    EXPECT_EQ(presets, (folder + "plugins\\Velora\\").substr(0, 255));
}

namespace {

// Lists the entries of a folder except "." and ".."; a folder that cannot be searched gives an
// empty list.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    const HANDLE search = ::FindFirstFileA((folder + "*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const std::string name = found.cFileName;
        if (name != "." && name != "..") names.push_back(name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

// Set before each lookup so the window procedure below can answer with it.
LRESULT playerAnswer = 0;  // the player's answer to the request for its settings file

// Answers only the player's request for its settings file; every other message takes the default
// path.
LRESULT CALLBACK AnsweringPlayer(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_WA_IPC && lParam == IPC_GETINIFILE) return playerAnswer;
    return ::DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace

// The player's settings file is deleted first, so finding it at the end shows that the copy wrote
// it there and not beside itself.
TEST(HostPaths, ALibraryLoadedFromAnotherFolderKeepsItsSettingsBesideThePlayer) {
    const std::string playerSettings = SettingsPathIn(ExecutableFolder());
    ::DeleteFileA(playerSettings.c_str());
    const LibraryCopy copy;
    ASSERT_NE(copy.Library(), nullptr);
    // A different handle proves the copy is a second module, not the library already loaded by the
    // test.
    EXPECT_NE(copy.Library(), ::GetModuleHandleA(VELORA_PLUGIN_DLL));
    DspModule& module = copy.Module();
    EXPECT_EQ(module.Init(&module), 0);
    std::vector<int16_t> block = TestTone(576, 2);
    const std::vector<int16_t> input = block;
    // One block of 576 stereo 16-bit frames must come back whole and changed, showing the copy
    // really processed.
    EXPECT_EQ(module.ModifySamples(&module, block.data(), 576, 16, 2, 44100), 576);
    EXPECT_NE(block, input);
    module.Quit(&module);

    // Only the library itself may lie in its folder: no settings file or preset folder beside it.
    EXPECT_EQ(FilesIn(copy.Folder()), std::vector<std::string>{"dsp_vlra.dll"});
    EXPECT_NE(::GetFileAttributesA(playerSettings.c_str()), INVALID_FILE_ATTRIBUTES)
        << "no settings beside the player";
}

TEST(HostPaths, AnAnswerThatIsNoReadableFullIniPathGivesTheUsersOwnFile) {
    WNDCLASSA windowClass = {0, AnsweringPlayer};
    windowClass.lpszClassName = "VeloraAnsweringPlayer";
    ::RegisterClassA(&windowClass);
    // A message-only window stands in for the player, so it needs no display and receives the
    // request directly.
    const HWND player = ::CreateWindowExA(0, "VeloraAnsweringPlayer", "", 0, 0, 0, 0, 0, HWND_MESSAGE, 0, 0, 0);
    // The unterminated path ends on the last byte before a page that cannot be read.
    auto* pages = static_cast<char*>(::VirtualAlloc(nullptr, 8192, MEM_COMMIT, PAGE_READWRITE));
    // The 20 characters copied at offset 4076 end on byte 4095, the last readable one, with no
    // terminator after them.
    DWORD previous = 0;
    ::VirtualProtect(pages + 4096, 4096, PAGE_NOACCESS, &previous);
    ::CopyMemory(pages + 4076, "C:\\Winamp\\winamp.ini", 20);
    // Three unusable answers: the value 1, a path that runs into the unreadable page, and a
    // relative path; each must fall back to the user's own settings file.
    for (const LRESULT answer : {LRESULT{1}, reinterpret_cast<LRESULT>(pages + 4076),
                                 reinterpret_cast<LRESULT>("Winamp\\winamp.ini")}) {
        playerAnswer = answer;
        const std::string settings = LocatePlayerFiles("C:\\no player folder\\", player).settingsPath;
        EXPECT_TRUE(settings.ends_with("\\Velora\\winamp.ini") && IsSettingsFilePath(settings)) << settings;
    }
    ::VirtualFree(pages, 0, MEM_RELEASE);
    ::DestroyWindow(player);
}
