// The control window's preset manager: the listing, applying, "Save as" without its dialog.

#include "tests/win/control_window_fixture.h"

#include "settings/preset_file.h"

namespace {

// The preset folder is made before the window is shown, so each test starts from a show with the
// lists as a show leaves them.
class WindowPresets : public ControlWindowTest {
protected:
    void SetUp() override {
        ControlWindowTest::SetUp();
        std::filesystem::create_directories(presetFolder);
        Show();
    }

    void Preset(const std::string& fileName, const std::string& text) { WriteText(presetFolder + fileName, text); }

    std::vector<std::string> Items(TComboBox* list) const {
        std::vector<std::string> items;
        for (int index = 0; index < list->ItemCount(); ++index) items.push_back(list->Item(index));
        return items;
    }

    // Sets the dialog's file name as a user's choice would and runs its handler with a confirmed
    // choice, so no dialog ever opens.
    void SaveAs(const std::string& name) {
        form->SaveDialog1->SetFileName(presetFolder + name + ".velora");
        form->SaveAsChosen(true);
    }
};

// Only files ending in .velora, compared without regard to case, are listed, with that ending cut
// once and sorted without regard to case; the text file, the backup and the folder named like a
// preset are left out.
TEST_F(WindowPresets, ListsPresetFilesByNameInBothListsAndAppliesTheFileListed) {
    Preset("Rock.velora", "[Velora KDS preset]\r\nbassagc=11\r\n");
    Preset("Jazz.VELORA", "[Velora KDS preset]\r\nbassagc=22\r\n");
    Preset("a.velora.velora", "[Velora KDS preset]\r\nbassagc=33\r\nsoft=1\r\n");
    Preset("notes.txt", "");
    Preset("Rock.velora.bak", "");
    std::filesystem::create_directories(presetFolder + "folder.velora");
    form->ComboBox1DropDown(nullptr);
    const std::vector<std::string> expected = {"a.velora", "Jazz", "Rock"};
    EXPECT_EQ(Items(form->presetbox), expected);
    EXPECT_EQ(Items(form->ComboBox1), expected);

    // Choosing in one list applies the file and selects the same item in the other list.
    form->presetbox->SetItemIndex(0);
    form->presetboxSelect(form->presetbox);
    EXPECT_EQ(currentPreset, presetFolder + "a.velora.velora");
    EXPECT_EQ(form->ComboBox1->ItemIndex(), 0);
    EXPECT_EQ(ReadInput(inputs.bassagc), 33);
    EXPECT_EQ(ReadInput(inputs.dry), 0) << "keys the file lacks read as 0";
    EXPECT_FALSE(ReadInput(inputs.stereoagc));
    EXPECT_TRUE(ReadInput(inputs.soft));

    // The second list applies its choice the same way: index 2 is Rock, whose bassagc is 11.
    form->ComboBox1->SetItemIndex(2);
    form->ComboBox1Select(form->ComboBox1);
    EXPECT_EQ(form->presetbox->ItemIndex(), 2);
    EXPECT_EQ(ReadInput(inputs.bassagc), 11);
}

// Dropping the list down recreates the deleted folder; an empty folder leaves both lists empty.
TEST_F(WindowPresets, AMissingFolderIsCreatedAndListsNothing) {
    std::filesystem::remove_all(presetFolder);
    form->presetboxDropDown(nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(presetFolder));
    EXPECT_EQ(form->presetbox->ItemCount(), 0);
    EXPECT_EQ(form->ComboBox1->ItemCount(), 0);
}

// Sliders 1 to 16 take 21 to 36; the existing file carries a foreign section and an unknown key,
// which the save must keep.
TEST_F(WindowPresets, SaveAsWritesTheTwentyOneKeysSelectsAndKeepsForeignLines) {
    for (int number = 1; number <= kSliderCount; ++number) form->TrackBar(number)->SetPosition(number + 20);
    form->CheckBox_wf->SetChecked(true);
    Preset("Party.velora", "[Other]\r\nfoo=1\r\n[Velora KDS preset]\r\nbassagc=1\r\nextra=5\r\n");
    const std::vector<int32_t> values = InputValues();
    SaveAs("Party");

    std::string expected = "[Other]\r\nfoo=1\r\n[Velora KDS preset]\r\n";
    for (const char* key : PresetKeys())
        expected += std::string(key) + "=" + std::to_string(GetEngineInput(inputs, *FindEngineInput(key))) + "\r\n";
    // The unknown key stays where it stood, on the line after bassagc, while every known key is
    // rewritten in PresetKeys order.
    expected.insert(expected.find("\r\n", expected.find("bassagc=")) + 2, "extra=5\r\n");
    EXPECT_EQ(ReadText(presetFolder + "Party.velora"), expected);
    EXPECT_EQ(form->presetbox->SelectedText() + form->ComboBox1->SelectedText(), "PartyParty");
    EXPECT_EQ(currentPreset, presetFolder + "Party.velora");
    // Saving writes the current values and changes none of them.
    EXPECT_EQ(InputValues(), values);
    form->TrackBar(2)->SetPosition(9);
    // A cancelled choice must leave the slider's new value 9 in place rather than reapplying the
    // preset just saved.
    form->SaveAsChosen(false);
    EXPECT_EQ(ReadInput(inputs.basslopass), 9) << "a cancelled save applied the preset saved before";

    // The file is held open with read sharing only, so the next save cannot write it; bassagc must
    // stay at the slider's 7 rather than return to the file's 21.
    const HANDLE holder = ::CreateFileA(currentPreset.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, 0);
    form->TrackBar(1)->SetPosition(7);
    SaveAs("Party");
    ::CloseHandle(holder);
    EXPECT_EQ(ReadInput(inputs.bassagc), 7) << "a file that cannot be written is not applied";
}

// Before any listing the second list holds the placeholders "1" to "4" and the first list is
// empty.
TEST_F(WindowPresets, PlaceholderItemsAndNamesTooLongForAPathSelectNothingAndChangeNothing) {
    ASSERT_EQ(Items(form->ComboBox1), (std::vector<std::string>{"1", "2", "3", "4"}));
    ASSERT_EQ(form->presetbox->ItemCount(), 0) << "emptied at every show";
    const std::vector<int32_t> values = InputValues();
    form->ComboBox1->SetItemIndex(0);
    form->ComboBox1Select(form->ComboBox1);
    EXPECT_EQ(form->presetbox->ItemIndex(), -1);
    EXPECT_EQ(form->ComboBox1->ItemIndex(), -1);

    // A 300-character name makes a path too long to save, so nothing is written or listed.
    SaveAs(std::string(300, 'x'));
    EXPECT_EQ(form->presetbox->ItemCount(), 0);
    currentPreset = presetFolder + "Rock.velora";
    // A 260-character name cannot form a path either; selecting it changes no input, clears the
    // selection and forgets the preset applied before.
    form->presetbox->AddItem(std::string(260, 'y'));
    form->presetbox->SetItemIndex(0);
    form->presetboxSelect(form->presetbox);
    EXPECT_EQ(InputValues(), values);
    EXPECT_EQ(form->presetbox->ItemIndex(), -1) << "\"Delete\" would remove the preset applied before";
    EXPECT_TRUE(currentPreset.empty());
}

// The file sets bassagc and also names keys for inversion, scope timing, page and position, none
// of which applying may touch.
TEST_F(WindowPresets, ApplyingLeavesInvertedTheScopeSettingsThePageAndThePositionAlone) {
    Preset("Rock.velora", "[Velora KDS preset]\r\nbassagc=11\r\ninverted=0\r\ntimer=4\r\ndelay=300\r\n"
                          "page=0\r\nx=1\r\ny=1\r\nautodetect=0\r\n");
    form->CheckBox_i->SetChecked(true);
    form->TrackBar_t->SetPosition(60);
    Turn(false);
    form->SetBounds(50, 60, form->Width(), form->Height());
    form->presetboxDropDown(nullptr);
    form->presetbox->SetItemIndex(form->presetbox->IndexOf("Rock"));
    form->presetboxSelect(form->presetbox);
    EXPECT_EQ(ReadInput(inputs.bassagc), 11);
    EXPECT_TRUE(ReadInput(inputs.inverted));
    // The refresh rate stays at the slider's 60, scope delay and detection at the window's own
    // 1000 and 1, the page at the one Turn reached, and the window at 50, 60.
    EXPECT_EQ((std::vector<int>{form->refreshRate, form->scopeDelay, form->autoDetect, form->wheel.pageIndex,
                                form->Left(), form->Top()}),
              (std::vector<int>{60, 1000, 1, 1, 50, 60}));
}

}  // namespace
