#pragma once
// velora.lv2's instance: everything run() touches, allocated by instantiate, so that run()
// allocates nothing. The window's library (velora_ui.so) is handed the same instance through
// LV2 instance-access and reads the oscilloscope's ring and the clip meter from its engine.

#include <atomic>
#include <cstdint>

#include "engine/bypass_delay.h"
#include "engine/bypass_fade.h"
#include "engine/engine.h"
#include "lv2/plugin_ports.h"

inline constexpr int32_t kMaxChannels = 2;

// The clip meter: the share of clipped samples in each span of kClipSpanFrames frames, holding
// each new peak and then falling by 0.001 per span.
struct ClipMeter {
    int32_t spanClips = 0;
    uint32_t spanFrames = 0;
    float level = 0;
};

struct VeloraPlugin {
    const PluginVariant* variant = nullptr;
    int32_t sampleRate = 0;
    Engine engine;
    int16_t inputCopy[kInputCopyValues] = {};
    std::atomic<int16_t> scopeRing[kPluginScopeEntries] = {};
    int16_t samples[kMaxChannels * kClipSpanFrames] = {};  // the frames of one piece, interleaved
    float delayed[kMaxChannels][kClipSpanFrames] = {};     // the bypass output of one piece
    BypassDelay bypassDelay;
    ClipMeter clipMeter;
    BypassFade fade;
    bool started = false;  // whether a block ran since activation; the first takes the switch as it is
    const float* audioIn[kMaxChannels] = {};
    float* audioOut[kMaxChannels] = {};
    float* latency = nullptr;
    float* clipLevel = nullptr;
    const float* controls[kEngineInputCount] = {};
    const float* enabledSwitch = nullptr;
};
