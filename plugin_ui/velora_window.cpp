// The plug-ins' window: the player's control window drawn with NanoVG. It talks to the plug-in
// only through parameters: a control moved here is a gesture the host records, and a value the
// host sets moves the control.

#include <algorithm>
#include <chrono>
#include <cmath>

#include "DistrhoUI.hpp"
#include "plugin/plugin_display.h"
#include "plugin/velora_processor.h"
#include "plugin_ui/button_strip.h"
#include "plugin_ui/classic_painter.h"
#include "plugin_ui/next_bmp.h"
#include "plugin_ui/previous_bmp.h"
#include "plugin_ui/scope_view.h"
#include "plugin_ui/window_model.h"
#include "ui/page_layout.h"

START_NAMESPACE_DISTRHO

namespace {

constexpr uint32_t kSkyBlue = 0xF0CAA6;  // RGB (166, 202, 240) as 0x00BBGGRR
constexpr uint32_t kBlack = 0x000000;
// The player's default refresh rate, 25 pictures a second, and its clip meter's 200 ms.
constexpr double kScopeMs = 40;
constexpr double kClipMs = 200;
constexpr int kImageNearest = 1 << 5;  // NanoVG's nearest-pixel sampling: the picture stays sharp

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
        const double now = NowMs();
        bool changed = model_.Advance(now);
        const EngineDisplay& display = PluginDisplay(getPluginInstancePointer());
        if (now - lastScope_ >= kScopeMs) {
            lastScope_ = now;
            const ScopePlace place = model_.Wheel().Scope();
            scope_.Draw(display, place.width - 8, place.height - 8);
            scopeDrawn_ = changed = true;
        }
        if (now - lastClip_ >= kClipMs) {
            lastClip_ = now;
            std::string clip = ClipText(display.clipLevel.load(std::memory_order_relaxed));
            if (clip != clipText_) clipText_ = std::move(clip), changed = true;
        }
        if (changed) repaint();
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
        if (scopeDrawn_) {
            scopeImage_ = createImageFromRGBA(static_cast<uint>(scope_.Width()), static_cast<uint>(scope_.Height()),
                                              scope_.Rgba().data(), kImageNearest);
            scopeDrawn_ = false;
        }
        classic::FillRect(*this, 0, 0, kWindowWidth, kWindowHeight, kSkyBlue);
        DrawTopStrip();
        // The pages and the scope panel lie above the strip while a turn carries them past it, and
        // each page above those the player's window made before it: Main, Bass, Music, Settings.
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
        } else {
            // The clip meter's label, 88 x 16 at (17, 46), in a bold 16-pixel face.
            fontFace(NANOVG_DEJAVU_SANS_TTF);
            fontSize(16);
            fillColor(Color(0, 0, 0));
            textAlign(ALIGN_LEFT | ALIGN_TOP);
            text(17, 46, clipText_.c_str(), nullptr);
            text(18, 46, clipText_.c_str(), nullptr);
        }
        const int firstSwitch = page == 3 ? 0 : (page == 2 ? 2 : 5);
        const int lastSwitch = page == 3 ? 2 : (page == 2 ? 5 : 6);
        for (int index = firstSwitch; index < lastSwitch; ++index) {
            const SwitchPlace& place = kSwitchPlaces[index];
            classic::CheckBox(*this, place.left, place.top, place.height, model_.Value(kSliderInputs + index) != 0,
                              captions_[kSliderInputs + index]);
        }
    }

    // The black panel with its lowered bevel, four pixels wide, and the latest picture in it.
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
        // The picture fits the panel it was drawn for; during a turn the panel may have grown since.
        const float width = std::min(place.width - 8, scope_.Width()), height = std::min(place.height - 8, scope_.Height());
        if (!scopeImage_.isValid() || width <= 0 || height <= 0) return;
        beginPath();
        rect(place.left + 4, place.top + 4, width, height);
        fillPaint(imagePattern(place.left + 4, place.top + 4, scope_.Width(), scope_.Height(), 0, scopeImage_, 1));
        fill();
    }

    WindowModel model_;
    const char* captions_[kWindowInputs] = {};
    const ButtonStrip previousPixels_ = DecodeButtonStrip(kPreviousBmp, sizeof kPreviousBmp);
    const ButtonStrip nextPixels_ = DecodeButtonStrip(kNextBmp, sizeof kNextBmp);
    NanoImage previousStrip_;
    NanoImage nextStrip_;
    ScopeView scope_;
    NanoImage scopeImage_;
    bool scopeDrawn_ = false;
    double lastScope_ = -1e9, lastClip_ = -1e9;
    std::string clipText_ = "Clip: 0%";

    DISTRHO_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VeloraWindow)
};

}  // namespace

UI* createUI() { return new VeloraWindow(); }

END_NAMESPACE_DISTRHO
