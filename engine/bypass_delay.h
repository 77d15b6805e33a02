#pragma once
// What a plug-in plays around its bypass switch: the input delayed by the latency it reports, so
// that a host's compensation lines up either way, and each piece's output: the engine's, that
// delayed input, or a crossfade of both while the switch fades.

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/bypass_fade.h"
#include "engine/engine_state.h"
#include "engine/pcm16_float.h"
#include "engine/sample_blocks.h"

// One channel or two.
struct BypassDelay {
    float ring[2][kLatencyFrames] = {};
    int32_t position = 0;

    // Takes `count` frames of each channel into the ring and leaves the frames they push out in
    // `delayed`, a stretch of the ring at a time.
    void Pass(const float* const* in, int32_t channels, uint32_t count, float* const* delayed) {
        for (uint32_t done = 0; done < count;) {
            const uint32_t stretch = std::min(count - done, static_cast<uint32_t>(kLatencyFrames - position));
            for (int32_t channel = 0; channel < channels; ++channel) {
                std::memcpy(delayed[channel] + done, ring[channel] + position, stretch * sizeof(float));
                std::memcpy(ring[channel] + position, in[channel] + done, stretch * sizeof(float));
            }
            position = position + static_cast<int32_t>(stretch) == kLatencyFrames ? 0 : position + static_cast<int32_t>(stretch);
            done += stretch;
        }
    }
};

// The piece's output from the engine's interleaved 16-bit `samples` and the `delayed` input: the
// first while wet, the second while bypassed, a mix of both while the switch fades.
inline void WriteBypassOutput(BypassFade& fade, bool wet, const int16_t* samples, const float* const* delayed,
                              int32_t channels, uint32_t count, float* const* out) {
    if (!fade.Settled(wet)) {
        for (uint32_t frame = 0; frame < count; ++frame) {
            const float wetShare = fade.NextWetShare(wet);
            for (int32_t channel = 0; channel < channels; ++channel) {
                out[channel][frame] = BypassFade::Mix(wetShare, Pcm16ToFloat(samples[frame * channels + channel]),
                                                      delayed[channel][frame]);
            }
        }
        return;
    }
    if (wet) {
        FromPcm16Frames(samples, channels, count, out);
        return;
    }
    for (int32_t channel = 0; channel < channels; ++channel) {
        std::memcpy(out[channel], delayed[channel], count * sizeof(float));
    }
}
