// The window's controls that are not engine inputs: the two preset lists, "Save as" with the name
// typed into the manager's list, "Delete" after a question, "Reset All", the About view and the
// oscilloscope's refresh rate.

#include <algorithm>
#include <cmath>
#include <utility>

#include "plugin_ui/user_files.h"
#include "plugin_ui/window_model.h"
#include "settings/engine_input_table.h"
#include "settings/preset_file.h"
#include "ui/about_content.h"

namespace {

// The limit counts bytes, not characters, so a three-byte UTF-8 character uses three of them.
constexpr size_t kMaxTypedBytes = 200;
// A wheel notch scrolls the About view by three of its lines, a list by a row.
constexpr double kAboutNotch = 3 * 13 * kAboutScale;

// All three fields must match, so a user preset and a factory preset with the same name count as
// different.
bool SamePreset(const PresetEntry& a, const PresetEntry& b) {
    return a.name == b.name && a.fileName == b.fileName && a.factoryIndex == b.factoryIndex;
}

// The rate slider uses the same eight-pixel margins as the engine sliders, in the Settings page's
// coordinates.
const SliderTrack kRateTrack = TrackWithin(kRateSlider.left, kRateSlider.width);

// This is the scroll at which the bottom of the scaled About content meets the bottom of the
// window.
int MaxAboutScroll() {
    return static_cast<int>(std::lround(kAboutContentHeight * kAboutScale)) - kWindowHeight;
}

}  // namespace

int RateThumbCentre(int rate) { return ThumbAt(kRateTrack, rate, kMinScopeRate, kMaxScopeRate); }

// The rectangle is moved from page coordinates into window coordinates by the current page's
// position on the wheel.
WindowRect WindowModel::OnRestingPage(const WindowRect& place) const {
    const WindowRect page = PageRect(wheel_, wheel_.pageIndex);
    return {page.left + place.left, page.top + place.top, place.width, place.height};
}

WindowButton WindowModel::ButtonAt(double x, double y) const {
    // While a question shows, only its buttons answer. "Cannot save" has just Yes, so No is not
    // offered then.
    if (question_ != Question::none) {
        if (kYesButton.Contains(x, y)) return WindowButton::yes;
        return question_ != Question::cannotSave && kNoButton.Contains(x, y) ? WindowButton::no : WindowButton::none;
    }
    // The Settings buttons answer only while that page rests in front.
    if (wheel_.animTicksLeft > 0 || wheel_.pageIndex != kSettingsPage) return WindowButton::none;
    for (const auto& [place, button] : {std::pair{kSaveButton, WindowButton::saveAs},
                                        std::pair{kDeleteButton, WindowButton::remove},
                                        std::pair{kAboutButton, WindowButton::about},
                                        std::pair{kResetButton, WindowButton::resetAll}}) {
        if (OnRestingPage(place).Contains(x, y)) return button;
    }
    return WindowButton::none;
}

int WindowModel::ListRowAt(double x, double y) const {
    if (!list_.rows.Contains(x, y)) return -1;
    // With rows.top 100, first 3 and y 130, the row is 3 + 30/14 = 5. A row past the last preset
    // gives -1.
    const int row = list_.first + static_cast<int>(y - list_.rows.top) / kListRowHeight;
    return row < static_cast<int>(presets_.size()) ? row : -1;
}

void WindowModel::OpenPresetList(const WindowRect& box) {
    // The folder is read again each time a list opens, so files added or removed outside the
    // window show up.
    presets_ = ListPresets(presetFolder_);
    const int count = static_cast<int>(presets_.size());
    const int below = (kWindowHeight - box.top - box.height) / kListRowHeight, above = box.top / kListRowHeight;
    // Below the box when the list fits there, else above it, else wherever more rows fit.
    const bool down = count <= below || (count > above && below >= above);
    const int rows = std::min(count, down ? below : above);
    // The rows hang just under the box, or end right at its top when the list opens above it.
    list_.rows = {box.left, down ? box.top + box.height : box.top - rows * kListRowHeight, box.width,
                  rows * kListRowHeight};
    list_.hot = -1;
    for (int index = 0; index < count; ++index) {
        if (SamePreset(presets_[index], selected_)) list_.hot = index;
    }
    // This centres the selected row where it can. With hot 10, 9 rows and 12 presets, 10 - 4 = 6
    // is clamped to 3. With no selection (-1) the list starts at 0.
    list_.first = std::clamp(list_.hot - rows / 2, 0, count - rows);
    listOpen_ = true;
}

void WindowModel::SetValues(const InputValues& values, InputEdits& edits) {
    for (int input = 0; input < kWindowInputs; ++input) {
        // Each input that differs gets its own Begin, Edit and End, and an unchanged input sends
        // nothing.
        if (values[input] == values_[input]) continue;
        edits.BeginEdit(input);
        Change(input, values[input], edits);
        edits.EndEdit(input);
    }
}

void WindowModel::ApplyPreset(const PresetEntry& preset, InputEdits& edits) {
    SetValues(PresetValues(preset, presetFolder_, values_), edits);
    // The preset becomes the selected one even when none of its values changed anything.
    selected_ = preset;
}

void WindowModel::SaveSelected(const std::string& fileName) {
    const bool saved = SaveUserPreset(presetFolder_, fileName, values_);
    // The list is read again after the attempt, and the new file's entry, if listed, becomes the
    // selection.
    presets_ = ListPresets(presetFolder_);
    for (const PresetEntry& preset : presets_) {
        if (preset.fileName == fileName) selected_ = preset;
    }
    // A failed save raises "Cannot save", whose Yes only closes it.
    if (!saved) question_ = Question::cannotSave;
}

void WindowModel::FinishNaming() {
    const std::string name = PresetNameFromTyped(typedName_);
    // A name that comes out empty keeps naming on, so the user can go on typing.
    if (name.empty()) return;
    naming_ = false;
    presets_ = ListPresets(presetFolder_);
    if (const PresetEntry* existing = FindUserPreset(presets_, name)) {
        // The file of the preset to be replaced is kept for Answer, which saves over it on Yes.
        replacedFile_ = existing->fileName;
        question_ = Question::replacePreset;
        return;
    }
    SaveSelected(name + kPresetExtension);
}

void WindowModel::Answer(bool yes) {
    // The question is cleared before any saving, so a "Cannot save" raised by SaveSelected stays
    // shown.
    const Question question = std::exchange(question_, Question::none);
    if (question == Question::deletePreset && yes) {
        // The controls keep the deleted preset's values.
        DeleteUserPreset(presetFolder_, selected_);
        selected_ = {};
        presets_ = ListPresets(presetFolder_);
    } else if (question == Question::replacePreset) {
        if (yes) SaveSelected(replacedFile_);
        else naming_ = true;
    }
}

void WindowModel::Act(WindowButton button, InputEdits& edits) {
    switch (button) {
    case WindowButton::saveAs:
        // The first "Save as" starts naming, and the second saves. A factory preset's name is not
        // offered as a start.
        if (naming_) {
            FinishNaming();
        } else {
            naming_ = true;
            typedName_ = selected_.IsFactory() ? "" : selected_.name;
        }
        break;
    case WindowButton::remove:
        // Only a selected user preset can be deleted; with no selection or a factory one, the
        // button does nothing.
        if (!selected_.name.empty() && !selected_.IsFactory()) question_ = Question::deletePreset;
        break;
    case WindowButton::about:
        aboutShown_ = true;
        aboutScroll_ = 0;
        break;
    case WindowButton::resetAll:
        // Reset sends each changed input as its own gesture and leaves no preset selected.
        SetValues(DefaultValues(), edits);
        selected_ = {};
        break;
    case WindowButton::yes:
    case WindowButton::no:
        Answer(button == WindowButton::yes);
        break;
    case WindowButton::none:
        break;
    }
}

void WindowModel::DragRate(double x) {
    // This works out to x minus the page's left edge, which is the Settings page's coordinate.
    // ValueAt can go past the range, so the result is clamped to the allowed rates.
    const double px = x - OnRestingPage(kRateSlider).left + kRateSlider.left;
    scopeRate_ = std::clamp(ValueAt(kRateTrack, px, kMinScopeRate, kMaxScopeRate), kMinScopeRate, kMaxScopeRate);
}

bool WindowModel::PressOverlay(double x, double y, InputEdits& edits) {
    // Any press closes the About view.
    if (aboutShown_) {
        aboutShown_ = false;
        return true;
    }
    if (question_ != Question::none) {
        // While a question shows, every press is taken; Release acts only if it comes on the same
        // button.
        pressed_ = ButtonAt(x, y);
        return true;
    }
    if (listOpen_) {
        // Any press closes the list, and a press on a row also applies that preset.
        listOpen_ = false;
        if (const int row = ListRowAt(x, y); row >= 0) ApplyPreset(presets_[row], edits);
        return true;
    }
    // A press anywhere but on "Save as" gives the name up.
    if (naming_ && ButtonAt(x, y) != WindowButton::saveAs) {
        naming_ = false;
        return true;
    }
    return false;
}

bool WindowModel::PressOwnControl(double x, double y, InputEdits&) {
    // Nothing of the window's own is hit while the wheel turns.
    if (wheel_.animTicksLeft > 0) return false;
    if (wheel_.pageIndex == kMainPage && OnRestingPage(kMainPresetBox).Contains(x, y)) {
        OpenPresetList(OnRestingPage(kMainPresetBox));
        return true;
    }
    if (wheel_.pageIndex != kSettingsPage) return false;
    // The manager's list does not open while a name is being typed.
    if (OnRestingPage(kManagerPresetBox).Contains(x, y) && !naming_) {
        OpenPresetList(OnRestingPage(kManagerPresetBox));
        return true;
    }
    if (const WindowButton button = ButtonAt(x, y); button != WindowButton::none) {
        pressed_ = button;
        return true;
    }
    if (OnRestingPage(kRateSlider).Contains(x, y)) {
        // A press on the rate slider moves the thumb at once and starts a drag that Move follows.
        rateGrabbed_ = true;
        DragRate(x);
        return true;
    }
    return false;
}

bool WindowModel::ReleaseOwnControl(double x, double y, InputEdits& edits) {
    if (rateGrabbed_) {
        rateGrabbed_ = false;
        // The rate is written to the settings file only when the drag ends, not at each move.
        WriteScopeRate(settingsFile_, scopeRate_);
        return true;
    }
    if (pressed_ == WindowButton::none) return false;
    const WindowButton button = std::exchange(pressed_, WindowButton::none);
    // A button acts only when the release comes on the button that was pressed.
    if (ButtonAt(x, y) == button) Act(button, edits);
    return true;
}

bool WindowModel::Key(WindowKey key) {
    if (aboutShown_ && key == WindowKey::escape) {
        aboutShown_ = false;
    } else if (question_ != Question::none) {
        // Backspace is ignored by a question; Enter answers Yes and Escape answers No.
        if (key == WindowKey::backspace) return false;
        Answer(key == WindowKey::enter);
    } else if (listOpen_ && key == WindowKey::escape) {
        listOpen_ = false;
    } else if (naming_) {
        if (key == WindowKey::enter) {
            FinishNaming();
        } else if (key == WindowKey::escape) {
            naming_ = false;
        } else {
            // The last character, with all the bytes UTF-8 gave it.
            while (!typedName_.empty() && (static_cast<unsigned char>(typedName_.back()) & 0xC0) == 0x80)
                typedName_.pop_back();
            if (!typedName_.empty()) typedName_.pop_back();
        }
    } else {
        return false;
    }
    return true;
}

bool WindowModel::Character(const std::string& utf8) {
    // With 198 bytes typed, a three-byte character would make 201 and is refused whole.
    if (!naming_ || question_ != Question::none || typedName_.size() + utf8.size() > kMaxTypedBytes) return false;
    for (const char c : utf8) {
        // A string holding any control byte or DEL is refused whole.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
    }
    typedName_ += utf8;
    return true;
}

bool WindowModel::ScrollOverlay(double notches) {
    if (aboutShown_) {
        // A positive notch scrolls the About view up by about 33 pixels (3 × 13 × 269/321,
        // rounded), kept between the top and MaxAboutScroll.
        aboutScroll_ = std::clamp(aboutScroll_ - static_cast<int>(std::lround(notches * kAboutNotch)), 0, MaxAboutScroll());
        return true;
    }
    if (listOpen_) {
        const int rows = list_.rows.height / kListRowHeight;
        // A list moves one row per notch and stops where its last preset fills the bottom row.
        list_.first = std::clamp(list_.first - static_cast<int>(std::lround(notches)), 0,
                                 static_cast<int>(presets_.size()) - rows);
        return true;
    }
    // A question also takes the wheel, so nothing behind it scrolls.
    return question_ != Question::none;
}
