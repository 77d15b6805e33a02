// The plug-ins' window: the player's control window drawn with NanoVG. It talks to the plug-in
// only through parameters: a control moved here is a gesture the host records, and a value the
// host sets moves the control.

#include <chrono>
#include <cmath>

#include "DistrhoUI.hpp"
#include "plugin/velora_processor.h"
#include "plugin_ui/button_strip.h"
#include "plugin_ui/classic_painter.h"
#include "plugin_ui/next_bmp.h"
#include "plugin_ui/previous_bmp.h"
#include "plugin_ui/window_model.h"
#include "ui/page_layout.h"

START_NAMESPACE_DISTRHO

namespace {

constexpr uint32_t kSkyBlue = 0xF0CAA6;  // RGB (166, 202, 240) as 0x00BBGGRR
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kScopeGrid = 0x606060;

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class VeloraWindow : public UI, private InputEdits {
public:
    VeloraWindow() : UI(kWindowWidth, kWindowHeight, true) {
        loadSharedResources();
        for (uint32_t input = 0; input < kWindowInputs; ++input) captions_[input] = DescribeEngineParameter(input).caption;
    }

protected:
    void parameterChanged(uint32_t index, float value) override {
        if (index >= kWindowInputs) return;
        model_.SetValue(static_cast<int>(index), static_cast<int>(std::lround(value)));
        repaint();
    }

    // A program sets parameters, and the host reports each of them.
    void programLoaded(uint32_t) override {}

    void uiIdle() override {
        if (model_.Advance(NowMs())) repaint();
    }

    bool onMouse(const MouseEvent& event) override {
        if (event.button != 1) return false;
        const double x = event.pos.getX(), y = event.pos.getY();
        if (event.press ? model_.Press(x, y, *this) : model_.Release(x, y, *this)) repaint();
        return true;
    }

    bool onMotion(const MotionEvent& event) override {
        if (model_.Move(event.pos.getX(), event.pos.getY(), *this)) repaint();
        return true;
    }

    bool onScroll(const ScrollEvent& event) override {
        if (model_.Scroll(event.pos.getX(), event.pos.getY(), event.delta.getY(), *this)) repaint();
        return true;
    }

    void onNanoDisplay() override {
        Upload(previousStrip_, previousPixels_);
        Upload(nextStrip_, nextPixels_);
        classic::FillRect(*this, 0, 0, kWindowWidth, kWindowHeight, kSkyBlue);
        DrawTopStrip();
        // The pages and the scope panel lie above the strip while a turn carries them past it.
        static constexpr int kSlotOrder[4] = {0, 3, 2, 1};
        for (int page : kSlotOrder) DrawPage(page);
        DrawScopePanel();
    }

private:
    void BeginEdit(int input) override { editParameter(static_cast<uint32_t>(input), true); }
    void Edit(int input, int value) override {
        setParameterValue(static_cast<uint32_t>(input), static_cast<float>(value));
    }
    void EndEdit(int input) override { editParameter(static_cast<uint32_t>(input), false); }

    // The pictures become images once the window's drawing context exists.
    void Upload(NanoImage& image, const ButtonStrip& strip) {
        if (image.isValid() || strip.rgba.empty()) return;
        image = createImageFromRGBA(static_cast<uint>(strip.width), static_cast<uint>(strip.height),
                                    strip.rgba.data(), 0);
    }

    void DrawButton(const NanoImage& strip, const WindowRect& place, ButtonState state) {
        if (!strip.isValid()) return;
        const Size<uint> size = strip.getSize();
        const float frame = static_cast<float>(static_cast<int>(state) * place.width);
        beginPath();
        rect(place.left, place.top, place.width, place.height);
        fillPaint(imagePattern(place.left - frame, place.top, size.getWidth(), size.getHeight(), 0, strip, 1));
        fill();
    }

    void DrawTopStrip() {
        DrawButton(previousStrip_, kPreviousButton, model_.Previous());
        DrawButton(nextStrip_, kNextButton, model_.Next());
        classic::FrameBevel(*this, kCaptionFrame.left, kCaptionFrame.top, kCaptionFrame.width, kCaptionFrame.height);
        // The caption's letters side by side, centred in the text animator's 121 x 24 at (72, 4),
        // each in its colour; drawn twice a pixel apart for the bold face.
        const std::string& caption = model_.Caption();
        fontFace(NANOVG_DEJAVU_SANS_TTF);
        fontSize(24);
        textAlign(ALIGN_LEFT | ALIGN_MIDDLE);
        Rectangle<float> bounds;
        const float width = textBounds(0, 0, caption.c_str(), nullptr, bounds) + caption.size();
        float x = 72 + static_cast<float>(static_cast<int>((121 - width) / 2));
        for (size_t letter = 0; letter < caption.size(); ++letter) {
            fillColor(classic::FromBgr(model_.CaptionColors()[letter]));
            const char* glyph = caption.c_str() + letter;
            text(x, 16, glyph, glyph + 1);
            x = text(x + 1, 16, glyph, glyph + 1);
        }
    }

    void DrawPage(int page) {
        const WindowRect place = PageRect(model_.Wheel(), page);
        if (place.left >= kWindowWidth || place.top >= kWindowHeight || place.left + place.width <= 0) return;
        save();
        translate(place.left, place.top);
        scissor(0, 0, place.width, place.height);
        classic::FillRect(*this, 0, 0, place.width, place.height, kSkyBlue);
        if (page == 0) DrawMainPage();
        else DrawControlPage(page);
        restore();
    }

    void DrawMainPage() {
        classic::FrameBevel(*this, 3, 3, 259, 83);
        for (int knob = 0; knob < 4; ++knob) {
            const KnobPlace& place = kKnobPlaces[knob];
            const KnobLine line = KnobLineOf(knob, model_.Value(place.slider));
            classic::Knob(*this, place.left, kKnobTop, place.size, place.faceColor, place.lineColor, line.outerX,
                          line.outerY, line.innerX, line.innerY);
            classic::Label(*this, place.labelLeft, kKnobLabelTop, place.hint);
        }
    }

    void DrawControlPage(int page) {
        // Slots: Settings 1, Music 2, Bass 3; the Bass sliders come first in the table.
        if (page != 1) {
            const int first = page == 3 ? 0 : 8;
            for (int slider = first; slider < first + 8; ++slider) {
                const SliderPlace& place = kSliderPlaces[slider];
                const int height = slider < 8 ? kBassSliderHeight : kMusicSliderHeight;
                classic::Label(*this, place.labelLeft, place.labelTop, captions_[slider]);
                const SliderTrack track = TrackOf(slider);
                classic::TrackBar(*this, place.top, height, track.from, track.to,
                                  ThumbCentre(slider, model_.Value(slider)));
            }
        }
        const int firstSwitch = page == 3 ? 0 : (page == 2 ? 2 : 5);
        const int lastSwitch = page == 3 ? 2 : (page == 2 ? 5 : 6);
        for (int index = firstSwitch; index < lastSwitch; ++index) {
            const SwitchPlace& place = kSwitchPlaces[index];
            classic::CheckBox(*this, place.left, place.top, place.height, model_.Value(kSliderInputs + index) != 0,
                              captions_[kSliderInputs + index]);
        }
    }

    // The black panel with its lowered bevel, four pixels wide, and the grid of the oscilloscope.
    void DrawScopePanel() {
        const ScopePlace place = model_.Wheel().Scope();
        classic::FillRect(*this, place.left, place.top, place.width, place.height, kBlack);
        for (int ring = 0; ring < 4; ++ring) {
            const float inset = ring;
            const uint32_t shadow = ring < 2 ? 0x808080 : 0x404040, light = ring < 2 ? 0xFFFFFF : 0xC8D0D4;
            classic::FillRect(*this, place.left + inset, place.top + inset, place.width - 2 * inset, 1, shadow);
            classic::FillRect(*this, place.left + inset, place.top + inset, 1, place.height - 2 * inset, shadow);
            classic::FillRect(*this, place.left + inset, place.top + place.height - 1 - inset, place.width - 2 * inset,
                              1, light);
            classic::FillRect(*this, place.left + place.width - 1 - inset, place.top + inset, 1,
                              place.height - 2 * inset, light);
        }
        const float left = place.left + 4, top = place.top + 4, width = place.width - 8, height = place.height - 8;
        beginPath();
        for (float x = 8; x < width; x += 8) rect(left + x, top, 1, height);
        for (float y = 5; y < height; y += 5) rect(left, top + y, width, 1);
        fillColor(classic::FromBgr(kScopeGrid));
        fill();
    }

    WindowModel model_;
    const char* captions_[kWindowInputs] = {};
    const ButtonStrip previousPixels_ = DecodeButtonStrip(kPreviousBmp, sizeof kPreviousBmp);
    const ButtonStrip nextPixels_ = DecodeButtonStrip(kNextBmp, sizeof kNextBmp);
    NanoImage previousStrip_;
    NanoImage nextStrip_;

    DISTRHO_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VeloraWindow)
};

}  // namespace

UI* createUI() { return new VeloraWindow(); }

END_NAMESPACE_DISTRHO
