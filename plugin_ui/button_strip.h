#pragma once
// The "Previous" and "Next" buttons' pictures: strips of three frames (normal, hot, pressed) in
// uncompressed 24-bit bitmap files, as the player's window loads them from its resources.

#include <cstddef>
#include <cstdint>
#include <vector>

struct ButtonStrip {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // top-down rows; the top-left pixel's colour is transparent
};

// An empty strip when the file is not a 24-bit uncompressed bitmap.
ButtonStrip DecodeButtonStrip(const std::uint8_t* file, std::size_t size);
