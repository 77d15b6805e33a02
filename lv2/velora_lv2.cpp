// velora.lv2: the engine as an LV2 plug-in, in stereo and in mono. The host's float samples go
// through the engine as 16-bit samples, in pieces that end where the clip meter's spans end.

#include <lv2/core/lv2.h>

#include <array>
#include <cmath>
#include <limits>
#include <new>

#include "engine/coefficients.h"
#include "engine/denormals_flushed.h"
#include "engine/engine.h"
#include "engine/sample_blocks.h"
#include "lv2/plugin_instance.h"
#include "lv2/plugin_ports.h"
#include "settings/control_value.h"

namespace {

// Both descriptors share this function, which finds the variant again from the descriptor's URI;
// an unknown URI gives null.
LV2_Handle Instantiate(const LV2_Descriptor* descriptor, double rate, const char*, const LV2_Feature* const*) {
    const PluginVariant* variant = FindPluginVariant(descriptor->URI);
    // Below the engine's lowest rate it would pass the audio through untouched: refuse instead.
    if (variant == nullptr || !(rate >= kMinSampleRate) || rate > std::numeric_limits<int32_t>::max()) {
        // The negated comparison also refuses a NaN rate, and the upper bound keeps the rounded
        // rate within int32_t.
        return nullptr;
    }
    // All the buffers run() uses are members of the instance, so this is its only allocation; a
    // failed allocation returns null to the host.
    auto* plugin = new (std::nothrow) VeloraPlugin();
    if (plugin == nullptr) return nullptr;
    plugin->variant = variant;
    plugin->sampleRate = static_cast<int32_t>(std::lround(rate));
    plugin->fade = BypassFade::ForRate(rate);
    // The engine writes its input copy and its oscilloscope into the instance's own arrays, where
    // the window reads them through instance-access. scopeLastPair is set two below the ring's
    // size, as the window's silent display also does.
    plugin->engine.inputCopy = plugin->inputCopy;
    plugin->engine.display.scopeRing = plugin->scopeRing;
    plugin->engine.display.scopeLastPair = kPluginScopeEntries - 2;
    // These defaults stand for any control the host leaves unconnected, since ApplyControls skips
    // null ports.
    ApplyEngineInputDefaults(plugin->engine.inputs);
    return plugin;
}

void ConnectPort(LV2_Handle handle, uint32_t port, void* data) {
    VeloraPlugin& plugin = *static_cast<VeloraPlugin*>(handle);
    const PluginVariant& variant = *plugin.variant;
    const int32_t index = static_cast<int32_t>(port);
    // Audio ports are matched by range and the three single ports exactly. Anything from
    // FirstControlPort up to the enabled port maps to controls in table order, so stereo port 7 is
    // controls[1].
    if (index < variant.channels) {
        plugin.audioIn[index] = static_cast<const float*>(data);
    } else if (index < 2 * variant.channels) {
        plugin.audioOut[index - variant.channels] = static_cast<float*>(data);
    } else if (index == LatencyPort(variant)) {
        plugin.latency = static_cast<float*>(data);
    } else if (index == ClipLevelPort(variant)) {
        plugin.clipLevel = static_cast<float*>(data);
    } else if (index == EnabledPort(variant)) {
        plugin.enabledSwitch = static_cast<const float*>(data);
    } else if (index - FirstControlPort(variant) < static_cast<int32_t>(kEngineInputCount)) {
        plugin.controls[index - FirstControlPort(variant)] = static_cast<const float*>(data);
    }
}

// The engine from its power-on state, as a host expects after activation.
void Activate(LV2_Handle handle) {
    VeloraPlugin& plugin = *static_cast<VeloraPlugin*>(handle);
    EngineReset(plugin.engine);
    plugin.bypassDelay = BypassDelay();
    plugin.clipMeter = ClipMeter();
    // Cleared so the next Run takes the switch as it stands instead of fading from the state
    // before deactivation.
    plugin.started = false;
}

void ApplyControls(VeloraPlugin& plugin) {
    const std::span<const EngineInputInfo> table = EngineInputTable();
    for (size_t i = 0; i < kEngineInputCount; ++i) {
        // An unconnected control keeps its last value, which is the default until a port is
        // connected.
        if (plugin.controls[i] != nullptr) {
            SetEngineInput(plugin.engine.inputs, table[i], ControlToInput(*plugin.controls[i], table[i]));
        }
    }
}

void CountClips(VeloraPlugin& plugin, uint32_t count) {
    ClipMeter& meter = plugin.clipMeter;
    meter.spanClips += plugin.engine.clipCount;
    meter.spanFrames += count;
    // Run cuts its pieces so that none passes a span's end, so spanFrames reaches kClipSpanFrames
    // exactly before the span closes.
    if (meter.spanFrames < kClipSpanFrames) return;
    // The divisor counts every sample of the span: in stereo, 115 clips over 1152 samples give
    // about 0.0998. A previous level of 0.2 would instead fall only to 0.199 and hold there, being
    // the higher value.
    const float ratio = static_cast<float>(meter.spanClips / (static_cast<double>(kClipSpanFrames) * plugin.variant->channels));
    const float fallen = meter.level > 0.001f ? meter.level - 0.001f : 0.0f;
    meter.level = ratio > fallen ? ratio : fallen;
    meter.spanClips = 0;
    meter.spanFrames = 0;
}

void Run(LV2_Handle handle, uint32_t sampleCount) {
    const DenormalsFlushed denormalsFlushed;
    VeloraPlugin& plugin = *static_cast<VeloraPlugin*>(handle);
    const int32_t channels = plugin.variant->channels;
    ApplyControls(plugin);
    EngineEnterBlock(plugin.engine, plugin.sampleRate);
    // An unconnected switch counts as enabled, and any value above zero enables.
    const bool enable = plugin.enabledSwitch == nullptr || *plugin.enabledSwitch > 0.0f;
    // On the first block after activation, the fade jumps straight to the switch's state instead
    // of fading.
    if (!plugin.started) plugin.fade.Settle(enable);
    plugin.started = true;
    float* const delayed[kMaxChannels] = {plugin.delayed[0], plugin.delayed[1]};

    for (uint32_t done = 0; done < sampleCount;) {
        // Each piece ends at the host block's end or the span's end, whichever comes first. With
        // 500 frames already in the span and a block of 256, the pieces are 76 and 180 frames.
        const uint32_t spanLeft = kClipSpanFrames - plugin.clipMeter.spanFrames;
        const uint32_t count = sampleCount - done < spanLeft ? sampleCount - done : spanLeft;
        const float* in[kMaxChannels] = {};
        float* out[kMaxChannels] = {};
        for (int32_t channel = 0; channel < channels; ++channel) {
            in[channel] = plugin.audioIn[channel] + done;
            out[channel] = plugin.audioOut[channel] + done;
        }
        // The whole piece is read before any of it is written, as the host may hand one buffer
        // for both.
        plugin.bypassDelay.Pass(in, channels, count, delayed);
        ToPcm16Frames(in, channels, count, plugin.samples);
        EngineProcessBlock(plugin.engine, plugin.samples, static_cast<int32_t>(count), channels, plugin.sampleRate);
        CountClips(plugin, count);
        WriteBypassOutput(plugin.fade, enable, plugin.samples, delayed, channels, count, out);
        done += count;
    }

    // Both outputs are written once per block; the latency is a fixed number of frames, and the
    // clip level is that of the last span closed.
    if (plugin.latency != nullptr) *plugin.latency = kLatencyFrames;
    if (plugin.clipLevel != nullptr) *plugin.clipLevel = plugin.clipMeter.level;
}

void Cleanup(LV2_Handle handle) { delete static_cast<VeloraPlugin*>(handle); }

const void* ExtensionData(const char*) { return nullptr; }

// Both variants share every callback, and Instantiate tells them apart by URI; no deactivate
// callback is given.
const std::array<LV2_Descriptor, 2> kDescriptors = {{
    {PluginVariants()[0].uri, Instantiate, ConnectPort, Activate, Run, nullptr, Cleanup, ExtensionData},
    {PluginVariants()[1].uri, Instantiate, ConnectPort, Activate, Run, nullptr, Cleanup, ExtensionData},
}};

}  // namespace

// Index 0 is the stereo variant and 1 the mono one; any other index gives null, which ends a
// host's enumeration.
LV2_SYMBOL_EXPORT const LV2_Descriptor* lv2_descriptor(uint32_t index) {
    return index < kDescriptors.size() ? &kDescriptors[index] : nullptr;
}
