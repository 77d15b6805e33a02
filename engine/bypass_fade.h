#pragma once
// A plug-in's switch between its processed (wet) and bypassed (dry) output: a crossfade of the
// same length in time whatever blocks the host hands over. The fade moves one step per frame
// from where it stands toward the switch's side, so it carries across blocks, and a switch
// flipped back halfway turns it around without a jump.

#include <cstdint>

struct BypassFade {
    // Frames of a whole fade: 10 ms at the plug-in's rate.
    int32_t length = 1;
    // Frames of the fade done toward wet: 0 is dry only, length wet only.
    int32_t step = 0;

    static BypassFade ForRate(double sampleRate) {
        const auto frames = static_cast<int32_t>(sampleRate / 100 + 0.5);
        return BypassFade{frames > 1 ? frames : 1, 0};
    }

    // Where a stream starts: on the switch's side, without a fade.
    void Settle(bool wet) { step = wet ? length : 0; }

    bool Settled(bool wet) const { return step == (wet ? length : 0); }

    // The wet share of the next frame, one step further toward the switch's side.
    float NextWetShare(bool wet) {
        if (wet && step < length) ++step;
        if (!wet && step > 0) --step;
        return static_cast<float>(step) / static_cast<float>(length);
    }

    // A sample at that share: at the ends of a fade exactly the wet or the dry sample.
    static float Mix(float wetShare, float wetSample, float drySample) {
        return wetSample * wetShare + drySample * (1.0f - wetShare);
    }
};
