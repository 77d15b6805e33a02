#pragma once
// The input as the plug-in passes it on while bypassed: delayed by the latency the plug-in
// reports, so that a host's compensation lines up either way.

#include <cstdint>

#include "engine/engine_state.h"

// The bass and music rings delay the output by the same number of frames at every rate.
inline constexpr int32_t kLatencyFrames = kLookAheadRing - 1;

struct DryDelay {
    float ring[2][kLatencyFrames] = {};
    int32_t position = 0;

    // Takes `count` frames of both channels into the ring and leaves the frames they push out in
    // `delayed`.
    void Pass(const float* const* in, uint32_t count, float* const* delayed) {
        for (uint32_t frame = 0; frame < count; ++frame) {
            for (int32_t channel = 0; channel < 2; ++channel) {
                delayed[channel][frame] = ring[channel][position];
                ring[channel][position] = in[channel][frame];
            }
            position = position + 1 == kLatencyFrames ? 0 : position + 1;
        }
    }
};
