#pragma once
// The player window's controls drawn with NanoVG: the grey three-dimensional edges, the frame
// bevel, the check box, the track bar, the knob and the labels, in the window's coordinates.

#include <cstdint>

#include "NanoVG.hpp"

namespace classic {

using DGL_NAMESPACE::NanoVG;

// 0x00BBGGRR, as the player's window stores its colours.
DGL_NAMESPACE::Color FromBgr(std::uint32_t color);

void FillRect(NanoVG& vg, float x, float y, float w, float h, std::uint32_t color);
// Two one-pixel lines per edge: lowered (shadow at the top and left) or raised.
void Edge(NanoVG& vg, float x, float y, float w, float h, bool lowered);
// An etched frame: a shadow line with a highlight line one pixel below and right.
void FrameBevel(NanoVG& vg, float x, float y, float w, float h);
// The label's text with its top at y, in the window's 8-point font.
void Label(NanoVG& vg, float x, float y, const char* text);
// The label's text in the bold 16-pixel face of the "Presets" and clip meter labels: drawn twice a
// pixel apart.
void BoldLabel(NanoVG& vg, float x, float y, const char* text);
// A group box's etched frame with its caption over the top edge, on a background of `back`.
void GroupBox(NanoVG& vg, float x, float y, float w, float h, const char* caption, std::uint32_t back);
void PushButton(NanoVG& vg, float x, float y, float w, float h, const char* caption, bool pressed);
// A drop-down list showing `text`, with its button at the right.
void ComboBox(NanoVG& vg, float x, float y, float w, float h, const char* text);
// An edit field with `text` and the caret after it.
void EditField(NanoVG& vg, float x, float y, float w, float h, const char* text, bool accepted);
// An open list's rows, `hot` (counted from `first`) highlighted, clipped to `rows` rows.
void ListRows(NanoVG& vg, float x, float y, float w, int rowHeight, const char* const* names, int count, int hot);
void CheckBox(NanoVG& vg, float x, float y, float h, bool checked, const char* caption);
// The channel along the slider's track and the thumb centred at thumbX, in a slider h high at y.
void TrackBar(NanoVG& vg, float y, float h, float trackFrom, float trackTo, float thumbX);
// The face, the upper-left highlight and lower-right shadow, and the pointer from `outer` to
// `inner`, in a square of `size` at (x, y).
void Knob(NanoVG& vg, float x, float y, int size, std::uint32_t face, std::uint32_t line, int outerX, int outerY,
          int innerX, int innerY);

}  // namespace classic
