/*
 * Decodes an uncompressed 24-bit bitmap file held in memory into top-down RGBA rows. Each pixel
 * that matches the picture's top-left colour becomes transparent. Any file it cannot read gives an
 * empty strip.
 */
#include "plugin_ui/button_strip.h"

namespace {

// Little-endian: the bytes 0x36 0x00 give 54.
std::uint32_t Little(const std::uint8_t* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[i];
    return value;
}

}  // namespace

ButtonStrip DecodeButtonStrip(const std::uint8_t* file, std::size_t size) {
    // 54 bytes of headers at least; the bit count at byte 28 must be 24, and the compression at
    // byte 30 must be 0.
    if (size < 54 || file[0] != 'B' || file[1] != 'M' || Little(file + 28, 2) != 24 || Little(file + 30, 4) != 0)
        return {};
    const std::uint32_t offset = Little(file + 10, 4);
    const int width = static_cast<int>(Little(file + 18, 4));
    const int rawHeight = static_cast<int>(Little(file + 22, 4));
    // A positive height stores the rows bottom-up.
    const bool bottomUp = rawHeight > 0;
    const int height = bottomUp ? rawHeight : -rawHeight;
    // Rows are padded to whole 4 bytes: a width of 5 takes 15 bytes, stored in 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    // Dividing instead of multiplying stride by height keeps the check from overflowing.
    if (width <= 0 || height <= 0 || offset > size || (size - offset) / stride < static_cast<std::size_t>(height))
        return {};
    ButtonStrip strip{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    // The picture's top row, which a bottom-up file stores last.
    const std::uint8_t* topLeft = file + offset + (bottomUp ? (height - 1) * stride : 0);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = file + offset + (bottomUp ? height - 1 - y : y) * stride;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* bgr = row + 3 * x;
            std::uint8_t* out = &strip.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            out[0] = bgr[2];
            out[1] = bgr[1];
            out[2] = bgr[0];
            const bool transparent = bgr[0] == topLeft[0] && bgr[1] == topLeft[1] && bgr[2] == topLeft[2];
            out[3] = transparent ? 0 : 255;
        }
    }
    return strip;
}
