/*
 * Turns mouse, wheel and timer events into changes of the engine inputs, the Previous/Next buttons
 * and the page wheel, and leaves the drawing to the window. Press tries the overlays first, then
 * the Previous/Next buttons, then the window's own controls, and only then the engine inputs found
 * by InputAt. A press on a slider thumb or a knob sets grabbed_, which Move drags until Release
 * ends the gesture. Every value change goes through Change, which clamps it and reports only real
 * changes to InputEdits between BeginEdit and EndEdit. Advance must be called again and again with
 * a rising clock: it ticks the wheel, moves the caption to the current page and recolours its
 * letters.
 */
#include "plugin_ui/window_model.h"

#include <cmath>

#include <utility>

#include "controls/MyKnob2Geometry.h"
#include "plugin_ui/user_files.h"
#include "settings/engine_input_table.h"
#include "ui/page_layout.h"

namespace {

// The window's timers: the wheel turns in ticks of 100 ms, the caption follows the page every
// 200 ms and its letters take their next colours every 300 ms.
constexpr double kAnimationMs = 100;
constexpr double kCaptionMs = 200;
constexpr double kLettersMs = 300;

constexpr uint32_t kCaptionStart = 0xFF0000;  // pure blue, 0x00BBGGRR
constexpr uint32_t kCaptionStop = 0x800000;   // navy

}  // namespace

// Sliders 0 to 7 belong to the Bass page and the rest to the Music page, so slider 7 gives
// kBassPage and slider 8 gives kMusicPage.
int PageOfSlider(int slider) { return slider < 8 ? kBassPage : kMusicPage; }

// Switches 0 and 1 are on Bass, 2 to 4 on Music, and 5 on Settings.
int PageOfSwitch(int index) { return index < 2 ? kBassPage : (index < 5 ? kMusicPage : kSettingsPage); }

int SliderHeight(int slider) { return slider < 8 ? kBassSliderHeight : kMusicSliderHeight; }

namespace {

// The lower bound is always 0, so every input's range is 0 up to its table maximum.
int Clamp(int value, int maximum) { return value < 0 ? 0 : (value > maximum ? maximum : value); }

// Computed once for a 0..100 range. Both the drawn pointer and the mouse's angle use it, so the
// value under the mouse matches the one drawn.
const float kKnobDegreesPerUnit = KnobDegreesPerUnit(0, 100);

}  // namespace

// With left 10 and width 30 the track is 18..31, which is eight pixels in from the first column
// and from the last column (39).
SliderTrack TrackWithin(int left, int width) { return {left + 8, left + width - 9}; }

SliderTrack TrackOf(int slider) { return TrackWithin(kSliderPlaces[slider].left, kSliderWidth); }

// Integer division truncates. On track 18..31, value 50 of 0..100 gives 18 + 13*50/100 = 18 + 6 =
// 24. The call needs maximum different from minimum.
int ThumbAt(const SliderTrack& track, int value, int minimum, int maximum) {
    return track.from + (track.to - track.from) * (value - minimum) / (maximum - minimum);
}

// The result is rounded but not held to the range: on track 18..31 an x of 24.5 gives 50, and an x
// past 31 gives more than 100, which Change later clamps.
int ValueAt(const SliderTrack& track, double x, int minimum, int maximum) {
    return minimum + static_cast<int>(std::lround((x - track.from) * (maximum - minimum) / (track.to - track.from)));
}

// Every engine slider is drawn on a 0..100 scale, whatever the input's own maximum.
int ThumbCentre(int slider, int value) { return ThumbAt(TrackOf(slider), value, 0, 100); }

KnobLine KnobLineOf(int knob, int value) {
    // The pointer runs from the knob's centre area out to a radius of half the knob's size, at the
    // angle this value maps to.
    const KnobPointer pointer = KnobPointerEnds(KnobAngle(value, 0, kKnobDegreesPerUnit), kKnobPlaces[knob].size / 2);
    return {pointer.outer.x, pointer.outer.y, pointer.inner.x, pointer.inner.y};
}

WindowRect PageRect(const PageWheel& wheel, int page) {
    // Panel gives where this slot stands on the wheel now, which moves during a turn; only the
    // Main page uses the taller height.
    const WheelPoint place = wheel.Panel(page);
    return {place.left, place.top, kPageWidth, page == kMainPage ? kMainPageHeight : kSliderPageHeight};
}

InputValues WindowModel::DefaultValues() {
    InputValues values;
    // The first kWindowInputs rows of the engine table give the defaults, in input order.
    for (int input = 0; input < kWindowInputs; ++input) values[input] = EngineInputTable()[input].defaultValue;
    return values;
}

WindowModel::WindowModel(std::string presetFolder, std::string settingsFile)
    : values_(DefaultValues()), presetFolder_(std::move(presetFolder)), settingsFile_(std::move(settingsFile)),
      scopeRate_(ReadScopeRate(settingsFile_)) {
    // The colour cycle must be set up before StepCaption, which draws one colour from it for each
    // letter.
    colorCycle_.Setup(kCaptionStart, kCaptionStop);
    wheel_.Rest(0);
    wheel_.Tick();
    // This copies the pending "Main" into caption_, so the caption has text and colours before the
    // first Advance.
    StepCaption();
}

void WindowModel::SetValue(int input, int value) {
    // Host values never pass through InputEdits; an index out of range is ignored and the value is
    // clamped to 0..maximum.
    if (input >= 0 && input < kWindowInputs) values_[input] = Clamp(value, EngineInputTable()[input].maximum);
}

int WindowModel::InputAt(double x, double y, bool& onKnob) const {
    onKnob = false;
    // While the wheel turns no page is at rest, so nothing is hit.
    if (wheel_.animTicksLeft > 0) return -1;
    const int page = wheel_.pageIndex;
    const WindowRect pageRect = PageRect(wheel_, page);
    if (!pageRect.Contains(x, y)) return -1;
    const double px = x - pageRect.left, py = y - pageRect.top;
    if (page == kMainPage) {
        for (const KnobPlace& knob : kKnobPlaces) {
            // Inside the circle the knob's face fills.
            const double radius = knob.size / 2.0;
            // A knob of size 40 at left 10 has its centre at (30, kKnobTop + 20), and it takes
            // points within 20 pixels of that centre.
            const double dx = px - (knob.left + radius), dy = py - (kKnobTop + radius);
            if (dx * dx + dy * dy <= radius * radius) {
                onKnob = true;
                return knob.slider;
            }
        }
        return -1;
    }
    // Only the sliders and switches whose page is the current one are tested; the Main page
    // returns before this, so its knobs are the only inputs there.
    for (int slider = 0; slider < kSliderInputs; ++slider) {
        const SliderPlace& place = kSliderPlaces[slider];
        if (PageOfSlider(slider) == page &&
            WindowRect{place.left, place.top, kSliderWidth, SliderHeight(slider)}.Contains(px, py))
            return slider;
    }
    for (int index = 0; index < 6; ++index) {
        const SwitchPlace& place = kSwitchPlaces[index];
        // A switch's input number follows the sixteen sliders, so switch 0 is input 16.
        if (PageOfSwitch(index) == page && WindowRect{place.left, place.top, place.width, place.height}.Contains(px, py))
            return kSliderInputs + index;
    }
    return -1;
}

int WindowModel::KnobValueAt(int knob, double x, double y) const {
    const KnobPlace& place = kKnobPlaces[knob];
    // Slot 0 is the Main page, the only one with knobs, so its rectangle places the knob whatever
    // page the wheel shows.
    const WindowRect page = PageRect(wheel_, 0);
    const int angle = KnobMouseAngle(static_cast<int>(x) - page.left - place.left,
                                     static_cast<int>(y) - page.top - kKnobTop, place.size, place.size);
    return KnobPositionFromAngle(angle, 0, kKnobDegreesPerUnit);
}

// The caller must already have called BeginEdit. If the maximum is 100, a value of 130 becomes
// 100, and when the input already holds 100 no Edit is sent.
void WindowModel::Change(int input, int value, InputEdits& edits) {
    value = Clamp(value, EngineInputTable()[input].maximum);
    if (value == values_[input]) return;
    values_[input] = value;
    edits.Edit(input, value);
}

bool WindowModel::Press(double x, double y, InputEdits& edits) {
    if (PressOverlay(x, y, edits)) return true;
    // The comma expression records the pressed state and then returns true; the page turn waits
    // for Release over the same button.
    if (kPreviousButton.Contains(x, y)) return (previous_ = ButtonState::pressed), true;
    if (kNextButton.Contains(x, y)) return (next_ = ButtonState::pressed), true;
    if (PressOwnControl(x, y, edits)) return true;
    bool onKnob = false;
    const int input = InputAt(x, y, onKnob);
    if (input < 0) return false;
    // The gesture opens before any Change, so the host sees every Edit inside it.
    edits.BeginEdit(input);
    if (input >= kSliderInputs) {
        // A check box toggles at once: the whole gesture in one click.
        Change(input, values_[input] != 0 ? 0 : 1, edits);
        edits.EndEdit(input);
        return true;
    }
    grabbed_ = input;
    grabbedKnob_ = -1;
    if (onKnob) {
        // The knob whose slider is this input becomes the grabbed one, and Drag then follows the
        // mouse's angle around it.
        for (int knob = 0; knob < 4; ++knob) {
            if (kKnobPlaces[knob].slider == input) grabbedKnob_ = knob;
        }
        // The value jumps at once to the angle under the mouse.
        Change(input, KnobValueAt(grabbedKnob_, x, y), edits);
        return true;
    }
    // On the thumb the slider follows the mouse from where it was taken; beside it the thumb
    // moves one page towards the mouse, as a track bar does.
    const double px = x - PageRect(wheel_, wheel_.pageIndex).left;
    const int thumb = ThumbCentre(input, values_[input]);
    // A press within 5 pixels of the thumb's centre grabs it. grabOffset_ keeps that distance, so
    // the thumb does not jump to the mouse.
    if (std::abs(px - thumb) <= 5) {
        grabOffset_ = px - thumb;
        return true;
    }
    const int pageStep = input == 5 ? 1 : 10;  // the resonance goes by single steps
    // At a value of 40, a click left of the thumb gives 30. The gesture then ends and grabbed_ is
    // cleared, so Move does not drag afterwards.
    Change(input, values_[input] + (px < thumb ? -pageStep : pageStep), edits);
    edits.EndEdit(input);
    grabbed_ = -1;
    return true;
}

void WindowModel::Drag(double x, double y, InputEdits& edits) {
    if (grabbedKnob_ >= 0) {
        Change(grabbed_, KnobValueAt(grabbedKnob_, x, y), edits);
        return;
    }
    // Taking off grabOffset_ keeps the grab point under the mouse. ValueAt can go past 0..100, and
    // Change clamps the result.
    const double px = x - PageRect(wheel_, wheel_.pageIndex).left - grabOffset_;
    Change(grabbed_, ValueAt(TrackOf(grabbed_), px, 0, 100), edits);
}

bool WindowModel::Move(double x, double y, InputEdits& edits) {
    // The checks run in order: a refresh-rate drag, then an open list, then a grabbed input, then
    // plain hovering. Each compares before and after, so it reports a change only when the picture
    // changes.
    if (rateGrabbed_) {
        const int before = scopeRate_;
        DragRate(x);
        return scopeRate_ != before;
    }
    if (listOpen_) {
        const int hot = list_.hot;
        // The hot row changes only while the mouse is over the rows, so moving off the list keeps
        // the last row lit.
        if (list_.rows.Contains(x, y)) list_.hot = ListRowAt(x, y);
        return hot != list_.hot;
    }
    if (grabbed_ >= 0) {
        const int before = values_[grabbed_];
        Drag(x, y, edits);
        return values_[grabbed_] != before;
    }
    const ButtonState previous = previous_, next = next_;
    // A pressed button stays pressed while the mouse is held; otherwise it lights under the mouse.
    if (previous_ != ButtonState::pressed)
        previous_ = kPreviousButton.Contains(x, y) ? ButtonState::hot : ButtonState::normal;
    if (next_ != ButtonState::pressed) next_ = kNextButton.Contains(x, y) ? ButtonState::hot : ButtonState::normal;
    return previous != previous_ || next != next_;
}

bool WindowModel::Release(double x, double y, InputEdits& edits) {
    if (ReleaseOwnControl(x, y, edits)) return true;
    if (grabbed_ >= 0) {
        // The drag already reported its changes through Move, so nothing new shows when the
        // gesture ends.
        edits.EndEdit(grabbed_);
        grabbed_ = -1;
        return false;
    }
    bool turned = false;
    // A turn needs both the press and the release on the same button.
    if (previous_ == ButtonState::pressed && kPreviousButton.Contains(x, y)) {
        wheel_.StartTurn(false);
        turned = true;
    }
    if (next_ == ButtonState::pressed && kNextButton.Contains(x, y)) {
        wheel_.StartTurn(true);
        turned = true;
    }
    // A value of -1 makes Advance take its next call's time as the start of the turn.
    if (turned) lastAnimation_ = -1;
    previous_ = kPreviousButton.Contains(x, y) ? ButtonState::hot : ButtonState::normal;
    next_ = kNextButton.Contains(x, y) ? ButtonState::hot : ButtonState::normal;
    return true;
}

bool WindowModel::Scroll(double x, double y, double notches, InputEdits& edits) {
    // An open overlay takes the wheel first.
    if (ScrollOverlay(notches)) return true;
    bool onKnob = false;
    const int input = InputAt(x, y, onKnob);
    // Switches and a slider being dragged ignore the wheel.
    if (input < 0 || input >= kSliderInputs || grabbed_ >= 0) return false;
    // A knob gets the notches scaled by 120. A slider moves one unit per notch, so 2 notches take
    // 40 to 42.
    const int value = onKnob ? KnobWheelTarget(values_[input], static_cast<int>(std::lround(notches * 120)))
                             : values_[input] + static_cast<int>(std::lround(notches));
    // Each wheel event is its own one-step gesture.
    edits.BeginEdit(input);
    Change(input, value, edits);
    edits.EndEdit(input);
    return true;
}

void WindowModel::StepCaption() {
    caption_ = pendingCaption_;
    // The letters are recoloured in every step, and the colour list always stays as long as the
    // text.
    captionColors_.resize(caption_.size());
    for (uint32_t& color : captionColors_) color = colorCycle_.Next();
}

bool WindowModel::Advance(double nowMs) {
    bool changed = false;
    if (wheel_.animTicksLeft > 0) {
        // A turn starts its first tick one interval after the click.
        if (lastAnimation_ < 0) lastAnimation_ = nowMs;
        // Missed ticks are caught up: 350 ms after the start, three ticks run and lastAnimation_
        // moves on by 300, so the remaining 50 ms count toward the next tick.
        while (wheel_.animTicksLeft > 0 && nowMs - lastAnimation_ >= kAnimationMs) {
            wheel_.Tick();
            lastAnimation_ += kAnimationMs;
            changed = true;
        }
    }
    // Negative timestamps make the first call run each timer. shownPage_ starts at -2, which no
    // page has, so the first check always takes the page's name.
    if (lastCaption_ < 0 || nowMs - lastCaption_ >= kCaptionMs) {
        lastCaption_ = nowMs;
        if (shownPage_ != wheel_.pageIndex) {
            // A page without a name keeps the old text. The new text shows only at the next
            // letters step, which is why this block does not set changed.
            if (const char* name = PageName(wheel_.pageIndex)) pendingCaption_ = name;
            shownPage_ = wheel_.pageIndex;
        }
    }
    // Every 300 ms StepCaption brings in any pending text and new colours, so Advance reports a
    // change.
    if (lastLetters_ < 0 || nowMs - lastLetters_ >= kLettersMs) {
        lastLetters_ = nowMs;
        StepCaption();
        changed = true;
    }
    return changed;
}
