#pragma once
// The input as the plug-in passes it on while bypassed: delayed by the latency the plug-in
// reports, so that a host's compensation lines up either way.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/engine_state.h"

// The bass and music rings delay the output by the same number of frames at every rate.
inline constexpr int32_t kLatencyFrames = kLookAheadRing - 1;

struct DryDelay {
    float ring[2][kLatencyFrames] = {};
    int32_t position = 0;

    // Takes `count` frames of both channels into the ring and leaves the frames they push out in
    // `delayed`, a stretch of the ring at a time.
    void Pass(const float* const* in, uint32_t count, float* const* delayed) {
        for (uint32_t done = 0; done < count;) {
            const uint32_t stretch = std::min(count - done, static_cast<uint32_t>(kLatencyFrames - position));
            for (int32_t channel = 0; channel < 2; ++channel) {
                std::memcpy(delayed[channel] + done, ring[channel] + position, stretch * sizeof(float));
                std::memcpy(ring[channel] + position, in[channel] + done, stretch * sizeof(float));
            }
            position = position + static_cast<int32_t>(stretch) == kLatencyFrames ? 0 : position + static_cast<int32_t>(stretch);
            done += stretch;
        }
    }
};
