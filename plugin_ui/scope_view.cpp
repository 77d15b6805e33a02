/*
 * Draws the oscilloscope from the engine's shared ring into a BGR buffer, then copies it into the
 * RGBA rows the window uploads. It also formats the clip meter's text.
 */
#include "plugin_ui/scope_view.h"

#include <cmath>

#include "ui/scope_frame.h"

int32_t ScopeViewStart(int32_t blockStart, int32_t lastPair, int width) {
    // Example: blockStart 100 and width 20 give 100 - 84 = 16. A negative start wraps by lastPair
    // + 2.
    const int32_t start = blockStart - 4 * (width + 1);
    return start < 0 ? start + lastPair + 2 : start;
}

void ScopeView::Draw(const EngineDisplay& display, int width, int height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        // The buffers are reallocated only when the size changes. Alpha is set to 255 here, and
        // the loop below never rewrites it.
        bgr_.assign(static_cast<size_t>(width) * height * 3, 0);
        rgba_.assign(static_cast<size_t>(width) * height * 4, 255);
    }
    const int32_t lastPair = display.scopeLastPair;
    const int32_t start = ScopeViewStart(display.scopeBlockStart.load(std::memory_order_relaxed), lastPair, width);
    DrawScopeFrame({bgr_.data(), width, height, width * 3}, display.scopeRing, lastPair, start);
    for (size_t pixel = 0; pixel < static_cast<size_t>(width) * height; ++pixel) {
        rgba_[4 * pixel] = bgr_[3 * pixel + 2];
        rgba_[4 * pixel + 1] = bgr_[3 * pixel + 1];
        rgba_[4 * pixel + 2] = bgr_[3 * pixel];
    }
}

std::string ClipText(float clipLevel) {
    // The value is truncated, not rounded, so 0.999 shows "Clip: 99%".
    return "Clip: " + std::to_string(static_cast<long long>(std::trunc(double{clipLevel} * 100))) + "%";
}
