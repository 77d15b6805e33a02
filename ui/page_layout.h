#pragma once
// Where the control window's pages hold their sliders, knobs and check boxes, in the page's own
// coordinates, with the hints and colours they carry. The player's window and the plug-ins'
// window place their controls from these tables.

#include "toolkit/colors.h"

inline constexpr int kPageWidth = 266;
inline constexpr int kMainPageHeight = 114;
inline constexpr int kSliderPageHeight = 138;
inline constexpr int kSliderWidth = 129;
// The Bass page's sliders are 20 high, the Music page's 22.
inline constexpr int kBassSliderHeight = 20;
inline constexpr int kMusicSliderHeight = 22;

struct SliderPlace {
    const char* labelHint;
    int labelLeft, labelTop;
    int left, top;
};

// TrackBar1 to TrackBar16, in the order of the engine input table: the Bass page's eight, then
// the Music page's, each below its label.
extern const SliderPlace kSliderPlaces[16];

struct SwitchPlace {
    const char* hint;
    int left, top, width, height;
};

// The six check boxes in the order of the engine input table: two on the Bass page, three on the
// Music page, "Inverted output" on the Settings page.
extern const SwitchPlace kSwitchPlaces[6];

struct KnobPlace {
    int slider;       // the slider, 0..15, whose second handle it is
    const char* hint;
    int left, size;   // every knob stands at top 6
    int labelLeft;    // its caption, the hint, stands below it at top 67
    TColor lineColor;
    TColor faceColor;
};

// The Main page's four knobs, left to right.
extern const KnobPlace kKnobPlaces[4];
inline constexpr int kKnobTop = 6;
inline constexpr int kKnobLabelTop = 67;
