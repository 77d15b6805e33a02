// The plug-ins' window's presets, "Reset All" and refresh rate, driven through the window's model
// as the mouse and keys drive it, against a preset folder and settings file of the test's own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "plugin_ui/user_files.h"
#include "plugin_ui/window_model.h"
#include "settings/engine_input_table.h"
#include "settings/ini_file.h"
#include "settings/preset_file.h"
#include "settings/profile_file.h"

namespace {

namespace fs = std::filesystem;

struct RecordedEdits : InputEdits {
    void BeginEdit(int input) override { ++open[input]; }
    void Edit(int input, int value) override {
        EXPECT_EQ(open[input], 1) << "a value outside its gesture";
        values[input] = value;
    }
    void EndEdit(int input) override { --open[input]; }
    std::map<int, int> open, values;
};

std::string Text(const fs::path& file) { return ReadIniFile(file.string()).value_or(""); }

class WindowPresets : public testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("velora-window-" + std::to_string(::getpid()));
        fs::remove_all(root);
        folder = (root / "presets").string() + "/";
    }
    void TearDown() override { fs::remove_all(root); }

    void Click(WindowModel& model, double x, double y) {
        model.Press(x, y, edits);
        model.Release(x, y, edits);
    }
    // "Previous" turns Main to Settings; a second of ticks brings it to rest.
    void ToSettings(WindowModel& model) {
        Click(model, 30, 15);
        for (double now = 0; now <= 1200; now += 50) model.Advance(now);
    }
    void Type(WindowModel& model, const std::string& text) {
        for (char c : text) model.Character(std::string(1, c));
        model.Key(WindowKey::enter);
    }

    fs::path root;
    std::string folder;
    RecordedEdits edits;
};

TEST_F(WindowPresets, ListsFactoryAndUserPresetsSortedAsThePlayerSortsThem) {
    fs::create_directories(folder + "Dir.velora");
    for (const char* name : {"Rock.velora", "jazz.VELORA", "a.velora.velora", ".hidden.velora", "notes.txt"})
        std::ofstream(folder + name) << "[Velora KDS preset]\nbassagc=150\nsoft=5\n";
    std::vector<std::string> names;
    for (const PresetEntry& preset : ListPresets(folder)) names.push_back(preset.name);
    EXPECT_EQ(names, (std::vector<std::string>{"a.velora", "Bright and clear", "Deep bass", "jazz", "Late night",
                                               "Light touch", "Loud and punchy", "Rock", "Wide stereo"}));

    // A stored value out of range is held to it, a missing key gives 0, "inverted" stays.
    InputValues current{};
    current[21] = 1;
    const InputValues values = PresetValues(ListPresets(folder)[7], folder, current);
    EXPECT_EQ(values[0], 100);
    EXPECT_EQ(values[3], 0);
    EXPECT_EQ(values[17], 1);
    EXPECT_EQ(values[21], 1);

    EXPECT_EQ(PresetNameFromTyped("Party.VELORA"), "Party");
    EXPECT_EQ(PresetNameFromTyped("Été"), "Été");
    for (const char* refused : {"", ".velora", "a/b", "a\\b", "a:b", " a", "a.", "a\tb"})
        EXPECT_EQ(PresetNameFromTyped(refused), "") << refused;
}

TEST_F(WindowPresets, AppliesAPresetFromTheMainPageAsOneGesturePerChangedControl) {
    WindowModel model(folder, "");
    Click(model, 150, 130);
    ASSERT_NE(model.List(), nullptr);
    EXPECT_EQ(model.List()->rows.top, 144);
    Click(model, 150, 144 + kListRowHeight + 7);  // the second row, "Deep bass"
    EXPECT_EQ(model.SelectedPreset(), "Deep bass");
    EXPECT_EQ(model.List(), nullptr);
    // Deep bass leaves all but seven controls at their defaults: no gesture for those.
    EXPECT_EQ(edits.values, (std::map<int, int>{{0, 60}, {1, 75}, {2, 40}, {3, 60}, {4, 40}, {5, 60}, {15, 50}}));
    for (const auto& [input, open] : edits.open) EXPECT_EQ(open, 0) << input;
}

TEST_F(WindowPresets, SavesReplacesAndDeletesAUsersPreset) {
    WindowModel model(folder, "");
    ToSettings(model);
    model.SetValue(0, 77);
    Click(model, 160, 55);
    Type(model, "Party");
    const fs::path party = folder + "Party.velora";
    ASSERT_TRUE(fs::exists(party));
    std::string expected = "[Velora KDS preset]\r\n";
    for (const char* key : PresetKeys())
        expected += std::string(key) + "=" + std::to_string(model.Value(static_cast<int>(FindEngineInput(key) - EngineInputTable().data()))) + "\r\n";
    EXPECT_EQ(Text(party), expected);
    EXPECT_EQ(model.SelectedPreset(), "Party");

    // The same name in other letters asks first, then replaces the keys and keeps other lines.
    std::ofstream(party, std::ios::app) << "[Notes]\r\nkept=1\r\n";
    model.SetValue(0, 12);
    Click(model, 160, 55);
    EXPECT_EQ(model.TypedName(), "Party");
    for (int letter = 0; letter < 5; ++letter) model.Key(WindowKey::backspace);
    Type(model, "party");
    EXPECT_EQ(model.Asking(), Question::replacePreset);
    model.Key(WindowKey::enter);
    EXPECT_NE(Text(party).find("bassagc=12\r\n"), std::string::npos);
    EXPECT_NE(Text(party).find("[Notes]\r\nkept=1"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // "Delete" asks; "No" keeps the file, "Yes" removes it and the controls keep their values.
    Click(model, 220, 55);
    EXPECT_EQ(model.Asking(), Question::deletePreset);
    Click(model, 180, 139);
    EXPECT_TRUE(fs::exists(party));
    Click(model, 220, 55);
    Click(model, 90, 139);
    EXPECT_FALSE(fs::exists(party));
    EXPECT_EQ(model.Value(0), 12);
    EXPECT_EQ(model.SelectedPreset(), "");

    // A save that cannot write says so.
    fs::remove_all(folder);
    std::ofstream(root / "presets") << "a file where the folder was";
    Click(model, 160, 55);
    Type(model, "Lost");
    EXPECT_EQ(model.Asking(), Question::cannotSave);
}

TEST_F(WindowPresets, ResetAllAndTheRefreshRate) {
    const std::string settings = (root / "window.ini").string();
    WindowModel model(folder, settings);
    EXPECT_EQ(model.ScopeRate(), 25);
    ToSettings(model);
    model.SetValue(4, 3);
    model.SetValue(21, 1);
    Click(model, 230, 95);
    EXPECT_EQ(edits.values, (std::map<int, int>{{4, 20}, {21, 0}}));

    // Dragged past its end the rate stops at 60 and is kept for the next window.
    model.Press(60, 137, edits);
    model.Move(400, 137, edits);
    model.Release(400, 137, edits);
    EXPECT_EQ(WindowModel(folder, settings).ScopeIntervalMs(), 16);
    WriteProfileInt(settings, "Velora", "timer", 2);
    EXPECT_EQ(ReadScopeRate(settings), kMinScopeRate);
}

}  // namespace
