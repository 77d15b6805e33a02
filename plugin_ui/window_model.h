#pragma once
// The plug-ins' window without its drawing: which control lies under the mouse, what a press, a
// drag, a release or a wheel turn does to the engine inputs, the page wheel and its caption as
// time passes. The window draws this state and hands the edits to the host.

#include <cstdint>
#include <string>
#include <vector>

#include "controls/TextAnimColorCycle.h"
#include "ui/page_wheel.h"

// The client area of the player's window, in which the top page and the scope panel show.
inline constexpr int kWindowWidth = 269;
inline constexpr int kWindowHeight = 240;

// Engine inputs in the table's order: the sixteen sliders, then the six switches.
inline constexpr int kSliderInputs = 16;
inline constexpr int kWindowInputs = 22;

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

// A slider's thumb travels between these x coordinates of its page.
struct SliderTrack {
    int from, to;
};
SliderTrack TrackOf(int slider);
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

class WindowModel {
public:
    WindowModel();

    // A value the host set or automated.
    void SetValue(int input, int value);
    int Value(int input) const { return values_[input]; }

    // Mouse events in window coordinates; each returns whether the picture changed.
    bool Press(double x, double y, InputEdits& edits);
    bool Move(double x, double y, InputEdits& edits);
    bool Release(double x, double y, InputEdits& edits);
    bool Scroll(double x, double y, double notches, InputEdits& edits);

    // Runs the window's timers up to `nowMs`; says whether the picture changed.
    bool Advance(double nowMs);

    const PageWheel& Wheel() const { return wheel_; }
    ButtonState Previous() const { return previous_; }
    ButtonState Next() const { return next_; }
    // The caption as the text animator shows it, each letter with its colour (0x00BBGGRR).
    const std::string& Caption() const { return caption_; }
    const std::vector<std::uint32_t>& CaptionColors() const { return captionColors_; }

private:
    // The engine input under the point on the page at rest, or -1; a knob gives its slider.
    int InputAt(double x, double y, bool& onKnob) const;
    int KnobValueAt(int knob, double x, double y) const;
    void Drag(double x, double y, InputEdits& edits);
    void Change(int input, int value, InputEdits& edits);
    void StepCaption();

    int values_[kWindowInputs] = {};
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
};
