/*
 * Draws the window's controls with NanoVG in a grey, bevelled style. It uses fixed tones for face,
 * shadows, highlight and text, plus colours passed as 0x00BBGGRR values that FromBgr turns into
 * NanoVG colours. Edge's two-pixel raised or lowered border is the base that buttons, fields, the
 * combo box, check box and track bar build on. Every caption is set in DejaVu Sans, and the
 * drawing functions set their own fill, stroke and font state.
 */
#include "plugin_ui/classic_painter.h"

#include <utility>

namespace classic {

namespace {

using DGL_NAMESPACE::Color;

const Color kFace(212, 208, 200);
const Color kShadow(128, 128, 128);
const Color kDarkShadow(64, 64, 64);
const Color kHighlight(255, 255, 255);
const Color kText(0, 0, 0);

// Pixel-sharp lines: NanoVG strokes are centred on the path.
void Line(NanoVG& vg, float x0, float y0, float x1, float y1, const Color& color, float width = 1) {
    vg.beginPath();
    // With the half-pixel shift, a one-pixel line at y = 10 covers 10.0 to 11.0 instead of
    // straddling two pixel rows.
    vg.moveTo(x0 + 0.5f, y0 + 0.5f);
    vg.lineTo(x1 + 0.5f, y1 + 0.5f);
    vg.strokeColor(color);
    vg.strokeWidth(width);
    vg.stroke();
}

// Black, its top at y, in the window's 8-point font unless a size is given.
void Text(NanoVG& vg, float x, float y, const char* text, float size = 11) {
    vg.fontFace(NANOVG_DEJAVU_SANS_TTF);
    vg.fontSize(size);
    vg.fillColor(kText);
    // Top alignment makes y the text's top edge, not its baseline.
    vg.textAlign(NanoVG::ALIGN_LEFT | NanoVG::ALIGN_TOP);
    vg.text(x, y, text, nullptr);
}

Color Offset(std::uint32_t color, int amount) {
    auto channel = [&](int shift) {
        // Adds amount to each channel and clamps it to 0..255: 0x00F0C080 with +20 gives red 148,
        // green 212 and blue 255.
        const int value = static_cast<int>((color >> shift) & 0xFF) + amount;
        return value < 0 ? 0 : (value > 255 ? 255 : value);
    };
    return Color(channel(0), channel(8), channel(16));
}

}  // namespace

Color FromBgr(std::uint32_t color) {
    // The low byte is red: 0x000000FF is pure red.
    return Color(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                 static_cast<int>((color >> 16) & 0xFF));
}

void FillRect(NanoVG& vg, float x, float y, float w, float h, std::uint32_t color) {
    vg.beginPath();
    vg.rect(x, y, w, h);
    vg.fillColor(FromBgr(color));
    vg.fill();
}

void Edge(NanoVG& vg, float x, float y, float w, float h, bool lowered) {
    // Raised shows light at the top-left and dark at the bottom-right; lowered swaps the two, so
    // the area looks sunk.
    const Color& outerTopLeft = lowered ? kShadow : kFace;
    const Color& innerTopLeft = lowered ? kDarkShadow : kHighlight;
    const Color& outerBottomRight = lowered ? kHighlight : kDarkShadow;
    const Color& innerBottomRight = lowered ? kFace : kShadow;
    Line(vg, x, y, x + w - 1, y, outerTopLeft);
    Line(vg, x, y, x, y + h - 1, outerTopLeft);
    Line(vg, x + 1, y + 1, x + w - 2, y + 1, innerTopLeft);
    Line(vg, x + 1, y + 1, x + 1, y + h - 2, innerTopLeft);
    Line(vg, x, y + h - 1, x + w, y + h - 1, outerBottomRight);
    Line(vg, x + w - 1, y, x + w - 1, y + h - 1, outerBottomRight);
    Line(vg, x + 1, y + h - 2, x + w - 1, y + h - 2, innerBottomRight);
    Line(vg, x + w - 2, y + 1, x + w - 2, y + h - 2, innerBottomRight);
}

void FrameBevel(NanoVG& vg, float x, float y, float w, float h) {
    // Two equal rectangles of w-2 by h-2; the shadow, drawn second, sits one pixel up and left of
    // the highlight, which shows only along its right and bottom.
    for (const auto& [offset, color] : {std::pair{1.0f, kHighlight}, std::pair{0.0f, kShadow}}) {
        vg.beginPath();
        vg.rect(x + offset + 0.5f, y + offset + 0.5f, w - 2, h - 2);
        vg.strokeColor(color);
        vg.strokeWidth(1);
        vg.stroke();
    }
}

void Label(NanoVG& vg, float x, float y, const char* text) { Text(vg, x, y, text); }

void BoldLabel(NanoVG& vg, float x, float y, const char* text) {
    // Bold is faked by drawing the 16-point text twice, one pixel apart.
    Text(vg, x, y, text, 16);
    Text(vg, x + 1, y, text, 16);
}

void GroupBox(NanoVG& vg, float x, float y, float w, float h, const char* caption, std::uint32_t back) {
    // The frame starts 6 pixels down, so the caption sits across its top line.
    FrameBevel(vg, x, y + 6, w, h - 6);
    vg.fontFace(NANOVG_DEJAVU_SANS_TTF);
    vg.fontSize(11);
    DGL_NAMESPACE::Rectangle<float> bounds;
    // The patch in the box's background colour starts 2 pixels left of the caption and is 4 wider,
    // blanking the frame line behind it.
    const float width = vg.textBounds(0, 0, caption, nullptr, bounds);
    FillRect(vg, x + 6, y, width + 4, 13, back);
    Text(vg, x + 8, y, caption);
}

void PushButton(NanoVG& vg, float x, float y, float w, float h, const char* caption, bool pressed) {
    vg.beginPath();
    vg.rect(x, y, w, h);
    vg.fillColor(kFace);
    vg.fill();
    Edge(vg, x, y, w, h, pressed);
    vg.fontFace(NANOVG_DEJAVU_SANS_TTF);
    vg.fontSize(11);
    vg.fillColor(kText);
    vg.textAlign(NanoVG::ALIGN_CENTER | NanoVG::ALIGN_MIDDLE);
    // A pressed button moves its caption one pixel right and down.
    const float shift = pressed ? 1 : 0;
    vg.text(x + w / 2 + shift, y + h / 2 + shift, caption, nullptr);
}

namespace {

// The white, lowered field of an edit or a list, and its text cut at the right edge.
void Field(NanoVG& vg, float x, float y, float w, float h, float textWidth, const char* text, const Color& color) {
    vg.beginPath();
    vg.rect(x, y, w, h);
    vg.fillColor(kHighlight);
    vg.fill();
    Edge(vg, x, y, w, h, true);
    // An empty text draws only the field.
    if (!*text) return;
    vg.save();
    // save and restore keep the clip to this text alone; the text starts 4 pixels in but is
    // clipped from 2 in.
    vg.scissor(x + 2, y + 2, textWidth, h - 4);
    vg.fontFace(NANOVG_DEJAVU_SANS_TTF);
    vg.fontSize(11);
    vg.fillColor(color);
    vg.textAlign(NanoVG::ALIGN_LEFT | NanoVG::ALIGN_MIDDLE);
    vg.text(x + 4, y + h / 2, text, nullptr);
    vg.restore();
}

}  // namespace

void ComboBox(NanoVG& vg, float x, float y, float w, float h, const char* text) {
    // The text's clip ends at x + w - 19, exactly where the 17-pixel drop button begins, 2 pixels
    // inside the field's right edge.
    Field(vg, x, y, w, h, w - 21, text, kText);
    const float bx = x + w - 19, by = y + 2, bw = 17, bh = h - 4;
    vg.beginPath();
    vg.rect(bx, by, bw, bh);
    vg.fillColor(kFace);
    vg.fill();
    Edge(vg, bx, by, bw, bh, false);
    vg.beginPath();
    // A downward triangle 7 wide and 4 tall, centred in the button.
    vg.moveTo(bx + 5, by + bh / 2 - 2);
    vg.lineTo(bx + 12, by + bh / 2 - 2);
    vg.lineTo(bx + 8.5f, by + bh / 2 + 2);
    vg.closePath();
    vg.fillColor(kText);
    vg.fill();
}

void EditField(NanoVG& vg, float x, float y, float w, float h, const char* text, bool accepted) {
    // Text the field does not accept shows in dark red.
    Field(vg, x, y, w, h, w - 4, text, accepted ? kText : Color(192, 0, 0));
    vg.fontFace(NANOVG_DEJAVU_SANS_TTF);
    vg.fontSize(11);
    DGL_NAMESPACE::Rectangle<float> bounds;
    // The caret goes just past the text: a text 30 wide puts it at x + 34, and it is left out once
    // it would come within 3 pixels of the right edge.
    const float caret = x + 4 + (*text ? vg.textBounds(0, 0, text, nullptr, bounds) : 0);
    if (caret < x + w - 3) Line(vg, caret, y + 4, caret, y + h - 5, kText);
}

void ListRows(NanoVG& vg, float x, float y, float w, int rowHeight, const char* const* names, int count, int hot) {
    vg.beginPath();
    // The list is count rows tall, with a one-pixel black frame around it.
    vg.rect(x, y, w, static_cast<float>(count * rowHeight));
    vg.fillColor(kHighlight);
    vg.fill();
    vg.beginPath();
    vg.rect(x + 0.5f, y + 0.5f, w - 1, static_cast<float>(count * rowHeight) - 1);
    vg.strokeColor(kText);
    vg.strokeWidth(1);
    vg.stroke();
    vg.fontFace(NANOVG_DEJAVU_SANS_TTF);
    vg.fontSize(11);
    vg.textAlign(NanoVG::ALIGN_LEFT | NanoVG::ALIGN_MIDDLE);
    for (int row = 0; row < count; ++row) {
        const float top = y + static_cast<float>(row * rowHeight);
        // The highlighted row in the system's selection colours: navy, white letters.
        if (row == hot) {
            vg.beginPath();
            // The highlight stays inside the frame: one pixel in on the left, right and top.
            vg.rect(x + 1, top + 1, w - 2, static_cast<float>(rowHeight) - 1);
            vg.fillColor(Color(10, 36, 106));
            vg.fill();
        }
        vg.save();
        // Each name is clipped to its own row, so a long name never spills into the frame or the
        // next row.
        vg.scissor(x + 1, top, w - 2, static_cast<float>(rowHeight));
        vg.fillColor(row == hot ? kHighlight : kText);
        vg.text(x + 4, top + static_cast<float>(rowHeight) / 2, names[row], nullptr);
        vg.restore();
    }
}

void CheckBox(NanoVG& vg, float x, float y, float h, bool checked, const char* caption) {
    // The 13-pixel box is centred vertically, its top truncated to a whole pixel: h = 20 puts it 3
    // below y.
    const float boxTop = y + static_cast<float>(static_cast<int>((h - 13) / 2));
    vg.beginPath();
    vg.rect(x, boxTop, 13, 13);
    vg.fillColor(kHighlight);
    vg.fill();
    Edge(vg, x, boxTop, 13, 13, true);
    if (checked) {
        vg.beginPath();
        // A two-pixel check mark: down to the right, then up further to the right.
        vg.moveTo(x + 3.5f, boxTop + 6.5f);
        vg.lineTo(x + 5.5f, boxTop + 8.5f);
        vg.lineTo(x + 9.5f, boxTop + 4.0f);
        vg.strokeColor(kText);
        vg.strokeWidth(2);
        vg.stroke();
    }
    // The caption starts 4 pixels past the 13-pixel box.
    Text(vg, x + 17, y + (h - 13) / 2, caption);
}

void TrackBar(NanoVG& vg, float y, float h, float trackFrom, float trackTo, float thumbX) {
    // The groove is 4 pixels tall on a whole-pixel middle and reaches 2 pixels past each end of
    // the track.
    const float middle = y + static_cast<float>(static_cast<int>(h / 2));
    Edge(vg, trackFrom - 2, middle - 2, trackTo - trackFrom + 4, 4, true);
    const float thumbTop = y + 1, thumbHeight = h - 3;
    vg.beginPath();
    // The thumb is 11 pixels wide, from thumbX - 5 to thumbX + 5.
    vg.rect(thumbX - 5, thumbTop, 11, thumbHeight);
    vg.fillColor(kFace);
    vg.fill();
    Edge(vg, thumbX - 5, thumbTop, 11, thumbHeight, false);
}

void Knob(NanoVG& vg, float x, float y, int size, std::uint32_t face, std::uint32_t line, int outerX, int outerY,
          int innerX, int innerY) {
    const float w = static_cast<float>(size);
    constexpr float kPi = 3.14159265f;
    vg.beginPath();
    // The face's radius is 3 pixels short of half the size: a 30-pixel knob has radius 12, centred
    // at 15.
    vg.ellipse(x + w / 2, y + w / 2, (w - 6) / 2, (w - 6) / 2);
    vg.fillColor(FromBgr(face));
    vg.fill();
    // The highlight's ellipse reaches to the knob's far corner, the shadow's two pixels short.
    vg.beginPath();
    // With NanoVG's angles growing clockwise on screen, this arc runs from lower-left over the top
    // to upper-right: the upper-left half, 20 lighter than the face.
    vg.arc(x + (w + 2) / 2, y + (w + 2) / 2, (w - 2) / 2, -1.25f * kPi, -0.25f * kPi, NanoVG::CW);
    vg.strokeColor(Offset(face, 20));
    vg.strokeWidth(2);
    vg.stroke();
    vg.beginPath();
    // The opposite half, lower-right, 20 darker; it and the pointer keep the 2-pixel stroke width
    // set above.
    vg.arc(x + w / 2, y + w / 2, (w - 4) / 2, -0.25f * kPi, 0.75f * kPi, NanoVG::CW);
    vg.strokeColor(Offset(face, -20));
    vg.stroke();
    vg.beginPath();
    // The pointer runs from the outer to the inner point, both given relative to the knob's
    // top-left corner, in the line colour.
    vg.moveTo(x + outerX, y + outerY);
    vg.lineTo(x + innerX, y + innerY);
    vg.strokeColor(FromBgr(line));
    vg.stroke();
}

}  // namespace classic
