// The plug-ins' window: the player's control window drawn with NanoVG. It talks to the plug-in
// only through parameters: a control moved here is a gesture the host records, and a value the
// host sets moves the control.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "DistrhoUI.hpp"
#include "OpenGL-include.hpp"
#include "plugin/plugin_display.h"
#include "plugin/velora_processor.h"
#include "plugin_ui/about1_jpg.h"
#include "plugin_ui/about2_jpg.h"
#include "plugin_ui/button_strip.h"
#include "plugin_ui/classic_painter.h"
#include "plugin_ui/next_bmp.h"
#include "plugin_ui/previous_bmp.h"
#include "plugin_ui/scope_view.h"
#include "plugin_ui/user_files.h"
#include "plugin_ui/window_model.h"
#include "ui/about_content.h"
#include "ui/page_layout.h"

START_NAMESPACE_DISTRHO

namespace {

constexpr uint32_t kSkyBlue = 0xF0CAA6;  // RGB (166, 202, 240) as 0x00BBGGRR
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kFace = 0xC8D0D4;
// The clip meter's label is rewritten every 200 ms.
constexpr double kClipMs = 200;
constexpr double kScopeSlackMs = 4;
// The window's timer ticks twice as often as the fastest picture rate asks.
constexpr uint kTickMs = 8;
constexpr int kImageNearest = 1 << 5;  // NanoVG's nearest-pixel sampling: the picture stays sharp

double NowMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

class VeloraWindow : public UI, private InputEdits {
public:
    VeloraWindow() : UI(kWindowWidth, kWindowHeight, true), model_(UserPresetFolder(), WindowSettingsFile()) {
        loadSharedResources();
        for (uint32_t input = 0; input < kWindowInputs; ++input) captions_[input] = DescribeEngineParameter(input).caption;
        // A timer of the window's own draws within its event dispatch, at once; a picture asked
        // from the host's idle call waits for the next dispatch, which halves the pictures shown.
        timed_ = getWindow().addIdleCallback(&ticker_, kTickMs);
    }

    ~VeloraWindow() override {
        if (timed_) getWindow().removeIdleCallback(&ticker_);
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
        if (!timed_) Tick();
    }

    void Tick() {
        const double now = NowMs();
        bool changed = model_.Advance(now);
        const EngineDisplay& display = PluginDisplay(getPluginInstancePointer());
        // The pictures keep a schedule of their own and may come a little early: the host's timer
        // ticks about as often as the fastest rate asks, each tick a little late or early.
        if (now >= nextScope_ - kScopeSlackMs) {
            nextScope_ = std::max(nextScope_ + model_.ScopeIntervalMs(), now);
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
        const bool naming = model_.Naming();
        if (event.press ? model_.Press(x, y, *this) : model_.Release(x, y, *this)) repaint();
        // A host need not give its plug-ins' windows the keys: the name field asks for them.
        if (model_.Naming() && !naming) getWindow().focus();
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

    bool onKeyboard(const KeyboardEvent& event) override {
        if (!event.press) return false;
        WindowKey key;
        // Return comes as a carriage return.
        if (event.key == '\r') key = WindowKey::enter;
        else if (event.key == kKeyEscape) key = WindowKey::escape;
        else if (event.key == kKeyBackspace) key = WindowKey::backspace;
        else return false;
        if (!model_.Key(key)) return false;
        repaint();
        return true;
    }

    bool onCharacterInput(const CharacterInputEvent& event) override {
        if (!model_.Character(std::string(event.string))) return false;
        repaint();
        return true;
    }

    void onNanoDisplay() override {
        Upload(previousStrip_, previousPixels_);
        Upload(nextStrip_, nextPixels_);
        if (scopeDrawn_) {
            UploadScope();
            scopeDrawn_ = false;
        }
        // The window's colour as the frame's clear, which costs a software renderer far less than
        // a fill of every pixel through NanoVG's shader.
        glClearColor(166 / 255.f, 202 / 255.f, 240 / 255.f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        DrawTopStrip();
        // The pages and the scope panel lie above the strip while a turn carries them past it, and
        // each page above those the player's window made before it: Main, Bass, Music, Settings.
        static constexpr int kSlotOrder[4] = {kMainPage, kBassPage, kMusicPage, kSettingsPage};
        for (int page : kSlotOrder) DrawPage(page);
        DrawScopePanel();
        DrawOpenList();
        DrawQuestion();
        DrawAbout();
    }

private:
    void BeginEdit(int input) override { editParameter(static_cast<uint32_t>(input), true); }
    void Edit(int input, int value) override {
        setParameterValue(static_cast<uint32_t>(input), static_cast<float>(value));
    }
    void EndEdit(int input) override { editParameter(static_cast<uint32_t>(input), false); }

    // A picture of the same size goes into the same texture; NanoVG keeps the texture it thinks
    // bound, so that binding is put back.
    void UploadScope() {
        const uint width = static_cast<uint>(scope_.Width()), height = static_cast<uint>(scope_.Height());
        if (!scopeImage_.isValid() || scopeImage_.getSize() != Size<uint>(width, height)) {
            scopeImage_ = createImageFromRGBA(width, height, scope_.Rgba().data(), kImageNearest);
            return;
        }
        GLint bound = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glBindTexture(GL_TEXTURE_2D, scopeImage_.getTextureHandle());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA,
                        GL_UNSIGNED_BYTE, scope_.Rgba().data());
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    }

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
        // At rest a page lies on the window's own colour; in a turn it covers what it passes.
        if (model_.Wheel().animTicksLeft > 0) classic::FillRect(*this, 0, 0, place.width, place.height, kSkyBlue);
        if (page == kMainPage) DrawMainPage();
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
        classic::BoldLabel(*this, kMainPresetLabel.left, kMainPresetLabel.top + 1, "Presets");
        DrawBox(classic::ComboBox, kMainPresetBox, model_.SelectedPreset().c_str());
    }

    template <typename Painter, typename... Rest>
    void DrawBox(Painter paint, const WindowRect& place, Rest... rest) {
        paint(*this, place.left, place.top, place.width, place.height, rest...);
    }

    // The preset manager, the clip meter, "About" and "Reset All", the oscilloscope's refresh rate.
    void DrawSettingsPage() {
        classic::GroupBox(*this, kPresetsGroup.left, kPresetsGroup.top, kPresetsGroup.width, kPresetsGroup.height,
                          "Presets manager", kSkyBlue);
        if (model_.Naming()) {
            DrawBox(classic::EditField, kManagerPresetBox, model_.TypedName().c_str(),
                    !PresetNameFromTyped(model_.TypedName()).empty() || model_.TypedName().empty());
        } else {
            DrawBox(classic::ComboBox, kManagerPresetBox, model_.SelectedPreset().c_str());
        }
        const WindowButton pressed = model_.Pressed();
        DrawBox(classic::PushButton, kSaveButton, "Save as", pressed == WindowButton::saveAs);
        DrawBox(classic::PushButton, kDeleteButton, "Delete", pressed == WindowButton::remove);
        DrawBox(classic::PushButton, kAboutButton, "About", pressed == WindowButton::about);
        DrawBox(classic::PushButton, kResetButton, "Reset All", pressed == WindowButton::resetAll);
        // The clip meter's label, 88 x 16 at (17, 46).
        classic::BoldLabel(*this, 17, 46, clipText_.c_str());
        classic::GroupBox(*this, kScopeGroup.left, kScopeGroup.top, kScopeGroup.width, kScopeGroup.height,
                          "Oscilloscope", kSkyBlue);
        classic::TrackBar(*this, kRateSlider.top, kRateSlider.height, RateThumbCentre(kMinScopeRate),
                          RateThumbCentre(kMaxScopeRate), RateThumbCentre(model_.ScopeRate()));
        classic::Label(*this, kRateLabelLeft, kRateLabelTop, "Refresh rate");
        const std::string rate = std::to_string(model_.ScopeRate()) + "fps";
        fontSize(11);
        textAlign(ALIGN_RIGHT | ALIGN_TOP);
        text(kRateText.left + kRateText.width, kRateText.top, rate.c_str(), nullptr);
    }

    void DrawControlPage(int page) {
        if (page == kSettingsPage) DrawSettingsPage();
        for (int slider = 0; slider < kSliderInputs; ++slider) {
            if (PageOfSlider(slider) != page) continue;
            const SliderPlace& place = kSliderPlaces[slider];
            classic::Label(*this, place.labelLeft, place.labelTop, captions_[slider]);
            const SliderTrack track = TrackOf(slider);
            classic::TrackBar(*this, place.top, SliderHeight(slider), track.from, track.to,
                              ThumbCentre(slider, model_.Value(slider)));
        }
        for (int index = 0; index < kWindowInputs - kSliderInputs; ++index) {
            if (PageOfSwitch(index) != page) continue;
            const SwitchPlace& place = kSwitchPlaces[index];
            classic::CheckBox(*this, place.left, place.top, place.height, model_.Value(kSliderInputs + index) != 0,
                              captions_[kSliderInputs + index]);
        }
    }

    // The black panel with its lowered bevel, four pixels wide, and the latest picture in it.
    void DrawScopePanel() {
        const ScopePlace place = model_.Wheel().Scope();
        // The picture is black where it shows no trace; the panel is filled only where it is not.
        const float width = std::min(place.width - 8, scope_.Width()), height = std::min(place.height - 8, scope_.Height());
        const bool pictured = scopeImage_.isValid() && width > 0 && height > 0;
        if (!pictured || width < place.width - 8 || height < place.height - 8)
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
        if (!pictured) return;
        beginPath();
        rect(place.left + 4, place.top + 4, width, height);
        fillPaint(imagePattern(place.left + 4, place.top + 4, scope_.Width(), scope_.Height(), 0, scopeImage_, 1));
        fill();
    }

    // The open preset list over everything but a question.
    void DrawOpenList() {
        const OpenList* list = model_.List();
        if (!list) return;
        const int rows = list->rows.height / kListRowHeight;
        std::vector<const char*> names;
        for (int row = 0; row < rows; ++row) names.push_back(model_.Presets()[list->first + row].name.c_str());
        classic::ListRows(*this, list->rows.left, list->rows.top, list->rows.width, kListRowHeight, names.data(), rows,
                          list->hot - list->first);
    }

    // A message box in the window: a title bar, the question and its buttons.
    void DrawQuestion() {
        const Question question = model_.Asking();
        if (question == Question::none) return;
        const WindowRect& box = kQuestionBox;
        classic::FillRect(*this, box.left, box.top, box.width, box.height, kFace);
        classic::Edge(*this, box.left, box.top, box.width, box.height, false);
        classic::FillRect(*this, box.left + 3, box.top + 3, box.width - 6, 18, 0x6A240A);
        fontFace(NANOVG_DEJAVU_SANS_TTF);
        fontSize(11);
        fillColor(Color(255, 255, 255));
        textAlign(ALIGN_LEFT | ALIGN_MIDDLE);
        const char* title = question == Question::deletePreset ? "Annoing?" : "Save preset as...";
        text(box.left + 7, box.top + 12, title, nullptr);
        text(box.left + 8, box.top + 12, title, nullptr);
        std::string message = "Delete?";
        if (question == Question::replacePreset) message = model_.TypedName() + " already exists. Replace it?";
        if (question == Question::cannotSave) message = "Cannot write the preset file.";
        fillColor(Color(0, 0, 0));
        textAlign(ALIGN_CENTER | ALIGN_TOP);
        textBox(box.left + 8, box.top + 30, box.width - 16, message.c_str(), nullptr);
        const WindowButton pressed = model_.Pressed();
        if (question == Question::cannotSave) {
            DrawBox(classic::PushButton, WindowRect{(kWindowWidth - kYesButton.width) / 2, kYesButton.top,
                                                    kYesButton.width, kYesButton.height},
                    "OK", pressed == WindowButton::yes);
            return;
        }
        DrawBox(classic::PushButton, kYesButton, "Yes", pressed == WindowButton::yes);
        DrawBox(classic::PushButton, kNoButton, "No", pressed == WindowButton::no);
    }

    // The About window's content, black with lime letters, scaled to the window's width.
    void DrawAbout() {
        if (!model_.AboutShown()) return;
        classic::FillRect(*this, 0, 0, kWindowWidth, kWindowHeight, kBlack);
        // The photographs scale smoothly, unlike the pixel-drawn pictures.
        if (!aboutPictures_[0].isValid()) {
            aboutPictures_[0] = createImageFromMemory(kAbout1Jpg, sizeof kAbout1Jpg, 0);
            aboutPictures_[1] = createImageFromMemory(kAbout2Jpg, sizeof kAbout2Jpg, 0);
        }
        save();
        translate(0, static_cast<float>(-model_.AboutScroll()));
        scale(static_cast<float>(kAboutScale), static_cast<float>(kAboutScale));
        fontFace(NANOVG_DEJAVU_SANS_TTF);
        fontSize(11);
        textAlign(ALIGN_LEFT | ALIGN_TOP);
        fillColor(Color(0, 255, 0));
        float top = 0;
        for (const char *line = kAboutText, *end = nullptr; line; line = end ? end + 2 : nullptr, top += 13) {
            end = std::strstr(line, "\r\n");
            text(kAboutTextLeft, top, line, end);
        }
        for (int picture = 0; picture < 2; ++picture) {
            beginPath();
            rect(0, kAboutPictureTops[picture], kAboutPictureWidth, kAboutPictureHeight);
            fillPaint(imagePattern(0, kAboutPictureTops[picture], kAboutPictureWidth, kAboutPictureHeight, 0,
                                   aboutPictures_[picture], 1));
            fill();
            const AboutCaption& caption = kAboutCaptions[picture];
            fillColor(picture == 0 ? Color(0, 255, 0) : Color(255, 255, 255));
            textBox(caption.left, caption.top, caption.width, caption.text, nullptr);
        }
        restore();
    }

    struct Ticker : IdleCallback {
        explicit Ticker(VeloraWindow& window) : window(window) {}
        void idleCallback() override { window.Tick(); }
        VeloraWindow& window;
    };

    WindowModel model_;
    Ticker ticker_{*this};
    bool timed_ = false;
    const char* captions_[kWindowInputs] = {};
    const ButtonStrip previousPixels_ = DecodeButtonStrip(kPreviousBmp, sizeof kPreviousBmp);
    const ButtonStrip nextPixels_ = DecodeButtonStrip(kNextBmp, sizeof kNextBmp);
    NanoImage previousStrip_;
    NanoImage nextStrip_;
    ScopeView scope_;
    NanoImage scopeImage_;
    NanoImage aboutPictures_[2];
    bool scopeDrawn_ = false;
    double nextScope_ = 0, lastClip_ = -1e9;
    std::string clipText_ = "Clip: 0%";

    DISTRHO_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VeloraWindow)
};

}  // namespace

UI* createUI() { return new VeloraWindow(); }

END_NAMESPACE_DISTRHO
