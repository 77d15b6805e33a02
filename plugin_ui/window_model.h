#pragma once
// The plug-ins' window without its drawing: which control lies under the mouse, what a press, a
// drag, a release or a wheel turn does to the engine inputs, the page wheel and its caption as
// time passes. The window draws this state and hands the edits to the host.

#include <cstdint>
#include <string>
#include <vector>

#include "controls/TextAnimColorCycle.h"
#include "plugin_ui/preset_library.h"
#include "ui/page_wheel.h"

// The client area of the player's window, in which the top page and the scope panel show.
inline constexpr int kWindowWidth = 269;
inline constexpr int kWindowHeight = 240;

// Engine inputs in the table's order: the sixteen sliders, then the six switches.
inline constexpr int kSliderInputs = 16;
inline constexpr int kWindowInputs = static_cast<int>(kEngineParameterCount);

struct WindowRect {
    int left, top, width, height;
    bool Contains(double x, double y) const {
        return x >= left && y >= top && x < left + width && y < top + height;
    }
};

// The top strip: "Previous", the caption's frame, "Next".
inline constexpr WindowRect kPreviousButton = {0, 0, 66, 31};
inline constexpr WindowRect kCaptionFrame = {72, 1, 121, 30};
inline constexpr WindowRect kNextButton = {200, 0, 66, 31};
enum class ButtonState { normal, pressed, hot };  // the order of the frames in a button's strip

// Wheel slots of the pages, each also the page's index.
inline constexpr int kMainPage = 0;
inline constexpr int kSettingsPage = 1;
inline constexpr int kMusicPage = 2;
inline constexpr int kBassPage = 3;

// The page of a slider (0..15) or a switch (0..5): the Bass page's come first in the table; the
// last switch, "Inverted output", is on the Settings page.
int PageOfSlider(int slider);
int PageOfSwitch(int index);
int SliderHeight(int slider);

// The window's own controls, in their page's coordinates: the Main page's preset list; on the
// Settings page the preset manager, "About", "Reset All" and the oscilloscope's refresh rate.
inline constexpr WindowRect kMainPresetLabel = {6, 91, 62, 20};
inline constexpr WindowRect kMainPresetBox = {72, 91, 187, 21};
inline constexpr WindowRect kPresetsGroup = {4, 0, 257, 41};
inline constexpr WindowRect kManagerPresetBox = {8, 13, 124, 21};
inline constexpr WindowRect kSaveButton = {142, 15, 51, 18};
inline constexpr WindowRect kDeleteButton = {198, 15, 51, 18};
inline constexpr WindowRect kAboutButton = {136, 49, 58, 30};
inline constexpr WindowRect kResetButton = {199, 49, 58, 30};
inline constexpr WindowRect kScopeGroup = {5, 81, 255, 56};
inline constexpr WindowRect kRateSlider = {25, 96, 112, 19};
inline constexpr int kRateLabelLeft = 29, kRateLabelTop = 118;
inline constexpr WindowRect kRateText = {93, 118, 33, 13};
// The About view shows the player's About window's content at the window's width.
inline constexpr double kAboutScale = kWindowWidth / 321.0;
// A row of an open preset list.
inline constexpr int kListRowHeight = 14;
// The question a confirmation box asks, in the window's coordinates.
inline constexpr WindowRect kQuestionBox = {24, 70, 221, 88};
inline constexpr WindowRect kYesButton = {56, 128, 70, 22};
inline constexpr WindowRect kNoButton = {143, 128, 70, 22};
enum class WindowButton { none, saveAs, remove, about, resetAll, yes, no };

// A slider's thumb travels between these x coordinates of its page.
struct SliderTrack {
    int from, to;
};
// The track of a slider `width` wide at `left`: the thumb's centre stays clear of its ends.
SliderTrack TrackWithin(int left, int width);
SliderTrack TrackOf(int slider);
// Where the thumb stands for a value of minimum..maximum, and the value (not held to the range)
// that puts it at x.
int ThumbAt(const SliderTrack& track, int value, int minimum, int maximum);
int ValueAt(const SliderTrack& track, double x, int minimum, int maximum);
// An engine input's slider, 0..100.
int ThumbCentre(int slider, int value);

// The knob's pointer line for a value, in the knob's own coordinates.
struct KnobLine {
    int outerX, outerY, innerX, innerY;
};
KnobLine KnobLineOf(int knob, int value);

// Where the page in wheel slot `page` stands now, and its height.
WindowRect PageRect(const PageWheel& wheel, int page);

// What the window hands to the host: a gesture begins, the value changes, the gesture ends.
class InputEdits {
public:
    virtual void BeginEdit(int input) = 0;
    virtual void Edit(int input, int value) = 0;
    virtual void EndEdit(int input) = 0;

protected:
    ~InputEdits() = default;
};

// An open preset list: its rows in the window's coordinates, the first one shown and the one under
// the mouse (-1 for none).
struct OpenList {
    WindowRect rows;
    int first = 0;
    int hot = -1;
};

enum class Question { none, deletePreset, replacePreset, cannotSave };

// The keys the window answers besides typed characters.
enum class WindowKey { enter, escape, backspace };

class WindowModel {
public:
    // The user's preset folder and the window's settings file (user_files.h).
    WindowModel(std::string presetFolder, std::string settingsFile);

    // A value the host set or automated.
    void SetValue(int input, int value);
    int Value(int input) const { return values_[input]; }

    // Mouse events in window coordinates; each returns whether the picture changed.
    bool Press(double x, double y, InputEdits& edits);
    bool Move(double x, double y, InputEdits& edits);
    bool Release(double x, double y, InputEdits& edits);
    bool Scroll(double x, double y, double notches, InputEdits& edits);
    // Keys reach the preset's name while it is typed, and the open list, question or About view.
    bool Key(WindowKey key);
    bool Character(const std::string& utf8);

    // Runs the window's timers up to `nowMs`; says whether the picture changed.
    bool Advance(double nowMs);

    const PageWheel& Wheel() const { return wheel_; }
    ButtonState Previous() const { return previous_; }
    ButtonState Next() const { return next_; }
    // The caption as the text animator shows it, each letter with its colour (0x00BBGGRR).
    const std::string& Caption() const { return caption_; }
    const std::vector<std::uint32_t>& CaptionColors() const { return captionColors_; }

    // The preset last applied or saved, as both preset lists show it.
    const std::string& SelectedPreset() const { return selected_.name; }
    const std::vector<PresetEntry>& Presets() const { return presets_; }
    // The open preset list, if any.
    const OpenList* List() const { return listOpen_ ? &list_ : nullptr; }
    // Whether "Save as" waits for the name, and the name typed so far.
    bool Naming() const { return naming_; }
    const std::string& TypedName() const { return typedName_; }
    Question Asking() const { return question_; }
    WindowButton Pressed() const { return pressed_; }
    bool AboutShown() const { return aboutShown_; }
    int AboutScroll() const { return aboutScroll_; }
    int ScopeRate() const { return scopeRate_; }
    int ScopeIntervalMs() const { return 1000 / scopeRate_; }

private:
    // Every input at its default, as the window starts and "Reset All" leaves them.
    static InputValues DefaultValues();
    // The engine input under the point on the page at rest, or -1; a knob gives its slider.
    int InputAt(double x, double y, bool& onKnob) const;
    int KnobValueAt(int knob, double x, double y) const;
    void Drag(double x, double y, InputEdits& edits);
    void Change(int input, int value, InputEdits& edits);
    void StepCaption();
    // The presets, the question, the About view and the refresh rate; each says whether it took
    // the event.
    bool PressOwnControl(double px, double py, InputEdits& edits);
    bool ReleaseOwnControl(double x, double y, InputEdits& edits);
    bool PressOverlay(double x, double y, InputEdits& edits);
    bool ScrollOverlay(double notches);
    WindowButton ButtonAt(double x, double y) const;
    void OpenPresetList(const WindowRect& box);
    void ApplyPreset(const PresetEntry& preset, InputEdits& edits);
    void SetValues(const InputValues& values, InputEdits& edits);
    void FinishNaming();
    void SaveSelected(const std::string& fileName);
    void Answer(bool yes);
    void DragRate(double x);
    void Act(WindowButton button, InputEdits& edits);
    int ListRowAt(double x, double y) const;
    WindowRect OnRestingPage(const WindowRect& place) const;

    InputValues values_;
    PageWheel wheel_;
    int32_t shownPage_ = -2;
    std::string pendingCaption_ = "Main";
    std::string caption_;
    std::vector<std::uint32_t> captionColors_;
    TextAnimColorCycle colorCycle_;
    ButtonState previous_ = ButtonState::normal;
    ButtonState next_ = ButtonState::normal;
    // The input a press grabbed, and how: a knob follows the mouse's angle, a slider's thumb its x.
    int grabbed_ = -1;
    int grabbedKnob_ = -1;
    double grabOffset_ = 0;
    double lastAnimation_ = -1, lastCaption_ = -1, lastLetters_ = -1;

    std::string presetFolder_;
    std::string settingsFile_;
    std::vector<PresetEntry> presets_;
    PresetEntry selected_;
    OpenList list_;
    bool listOpen_ = false;
    bool naming_ = false;
    std::string typedName_;
    std::string replacedFile_;
    Question question_ = Question::none;
    WindowButton pressed_ = WindowButton::none;
    bool aboutShown_ = false;
    int aboutScroll_ = 0;
    int scopeRate_;
    bool rateGrabbed_ = false;
};

// The refresh-rate slider's thumb for a rate, in the Settings page's coordinates.
int RateThumbCentre(int rate);
