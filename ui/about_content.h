#pragma once
// What the About window shows, in the player's window and in the plug-ins' alike: a text of 18
// lines, then two 320 x 240 pictures (resources/about1.jpg and about2.jpg), each with a caption
// over its lower edge. Positions are the player's About window's client coordinates.

inline constexpr const char* kAboutText =
    "     Velora Enhancer 0.2\r\n"
    "\r\n"
    "A DSP plug-in that makes music fuller and wider.\r\n"
    "Its bass channel lifts and thickens the low end,\r\n"
    "its music channel levels, widens and brightens\r\n"
    "the rest, and both are mixed back with the dry\r\n"
    "sound, block by block, inside the player.\r\n"
    "\r\n"
    "Start with the presets, then turn the knobs:\r\n"
    "Bass, Music, Treble and 3D do most of the work.\r\n"
    "\r\n"
    "CAUTION: strong settings raise the level a lot.\r\n"
    "High bass and loudness can damage loudspeakers\r\n"
    "or amplifiers. Turn the player's volume down\r\n"
    "before you try them, and listen at a sane level.\r\n"
    "\r\n"
    "Enjoy the music!\r\n"
    "Scroll down to see what it does to a groove.";

struct AboutCaption {
    const char* text;
    int left, top, width, height;
};

inline constexpr int kAboutTextLeft = 8;
inline constexpr int kAboutPictureTops[2] = {248, 496};
inline constexpr int kAboutPictureWidth = 320;
inline constexpr int kAboutPictureHeight = 240;
// Lime over the first picture, white over the second.
inline constexpr AboutCaption kAboutCaptions[2] = {
    {"Dry above, enhanced below", 160, 461, 154, 13},
    {"Its spectrum: the bass lifted and thickened, the rest kept in balance", 63, 705, 254, 26},
};
// The lowest point of the content: the second picture's frame.
inline constexpr int kAboutContentHeight = 737;
