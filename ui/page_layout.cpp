/*
 * Fills the layout tables the header declares with fixed positions, hints and colours; each
 * entry's text is shown as a hint exactly as written here.
 */
#include "ui/page_layout.h"

// The first eight belong to the Bass page, the rest to the Music page; each slider stands 13 to 15
// pixels below its label, as in the first, label at 9, 3 and slider at 1, 17.
const SliderPlace kSliderPlaces[16] = {
    {"Automatic gain contol depth - maximum automatic amplification", 9, 3, 1, 17},
    {"Bandpass filter range", 9, 37, 1, 51},
    {"Mono->Stereo->Wide stereo ", 9, 71, 1, 85},
    {"Disttorsion", 9, 105, 1, 119},
    {"Lowpass filter after clipping", 137, 2, 129, 17},
    {"It's not an easy describable factor; it's something like this", 137, 37, 129, 51},
    {"Final bass signal compression, without disttorsions", 137, 70, 129, 85},
    {"Bass output value", 137, 105, 129, 119},
    {"Hipass filter frequency", 8, 2, 1, 15},
    {"Automatic gain contol depth - maximum automatic amplification", 8, 36, 1, 49},
    {"Normal, simple wide effect", 8, 70, 1, 83},
    {"Makes more natural the sound (if set below 40%). at full value, sounds artificial", 8, 104,
     1, 118},
    {"Normal compression", 136, 1, 129, 14},
    {"The fall speed of the compressor", 136, 35, 129, 49},
    {"High frequencies", 136, 69, 129, 83},
    {"The \"music\" channel output value", 136, 104, 129, 118},
};

const SwitchPlace kSwitchPlaces[6] = {
    {"Double resonance", 222, 36, 33, 16},
    {"Soft cut - less disttorsion", 69, 105, 44, 16},
    {"The AGC wors separate on each channel", 70, 36, 51, 13},
    {"It's nice", 68, 70, 59, 13},
    {"Simple enhancement", 193, 105, 67, 13},
    {"Useful for quick phase checking", 12, 66, 93, 14},
};

// The Bass knob drives slider 7, the Music knob 15, Treble 14 and 3D 10; each knob's caption
// stands 13 to 23 pixels right of its left edge.
const KnobPlace kKnobPlaces[4] = {
    {7, "Bass", 5, 60, 20, clRed, RGBColor(207, 175, 173)},
    {15, "Music", 69, 60, 82, clBlack, RGBColor(190, 190, 190)},
    {14, "Treble", 133, 59, 146, clBlue, RGBColor(172, 173, 208)},
    {10, "3D", 197, 59, 220, clGreen, RGBColor(181, 200, 184)},
};
