#pragma once
// The oscilloscope and clip meter of the plug-ins' window. The host compensates the plug-in's
// latency, so what leaves the plug-in is what is heard: the picture shows the frames just before
// the latest block, drawn as the player's window draws them, and no output buffer's delay.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.h"

class ScopeView {
public:
    // A picture of width x height from the display's ring, read without a lock.
    void Draw(const EngineDisplay& display, int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Top-down rows of red, green, blue and alpha.
    const std::vector<std::uint8_t>& Rgba() const { return rgba_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bgr_;
    std::vector<std::uint8_t> rgba_;
};

// The ring index of a picture width columns wide (two frames each) that ends where the latest
// block begins.
int32_t ScopeViewStart(int32_t blockStart, int32_t lastPair, int width);

// "Clip: " and the clipped share in whole percent, as the Settings page shows it.
std::string ClipText(float clipLevel);
