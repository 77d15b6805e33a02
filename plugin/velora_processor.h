#pragma once
// What the VST3, CLAP and VST2 plug-ins do, apart from DPF: the engine in stereo behind the
// host's float samples, its 22 inputs and the bypass switch as parameters, the factory presets.
// The host's samples go through the engine as 16-bit samples exactly as in velora.lv2. DPF's
// headers need C++17 and the table of inputs C++20, so this header keeps to C++17.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/bypass_delay.h"
#include "engine/bypass_fade.h"
#include "engine/engine.h"

// The parameters: the engine inputs in the table's order, then the bypass switch.
inline constexpr uint32_t kEngineParameterCount = 22;
inline constexpr uint32_t kBypassParameter = kEngineParameterCount;
inline constexpr uint32_t kParameterCount = kEngineParameterCount + 1;

// The frames converted to 16 bits and processed at a time; the engine's output does not depend on
// where a block is cut.
inline constexpr uint32_t kPieceFrames = 576;

struct VeloraProcessor {
    Engine engine;
    std::atomic<int16_t> scopeRing[kPluginScopeEntries] = {};
    int16_t inputCopy[kInputCopyValues] = {};
    int16_t samples[2 * kPieceFrames] = {};  // the frames of one piece, interleaved
    float dry[2][kPieceFrames] = {};         // the bypass output of one piece
    BypassDelay dryDelay;
    BypassFade fade;
    bool started = false;  // whether a block ran since the reset; the first takes the switch as it is
    int32_t sampleRate = 0;
    // Set by the host at any moment, read once per block.
    std::atomic<bool> bypassed{false};
};

// An engine input as a parameter: velora.lv2's name and symbol, the range 0..maximum, and the
// caption the window shows beside its control.
struct EngineParameter {
    std::string name;
    std::string symbol;
    const char* caption;
    int32_t defaultValue;
    int32_t maximum;
    bool isSwitch;
};

// The inputs at their defaults, the engine at its power-on state.
void StartProcessor(VeloraProcessor& processor, double sampleRate);
void SetProcessorRate(VeloraProcessor& processor, double sampleRate);
// The engine and the bypass delay from their power-on state; the inputs keep their values.
void ResetProcessor(VeloraProcessor& processor);

// Processes a block of two float channels; `in` and `out` may be the same buffers.
void RunProcessor(VeloraProcessor& processor, const float* const* in, float* const* out, uint32_t frames);

EngineParameter DescribeEngineParameter(uint32_t index);
// The parameter's value (the bypass switch's is 1 when bypassed).
float ParameterValue(const VeloraProcessor& processor, uint32_t index);
// A host's value, rounded and held to the parameter's range as velora.lv2 takes a control value.
void SetParameterValue(VeloraProcessor& processor, uint32_t index, float value);

size_t FactoryPresetCount();
const char* FactoryPresetName(size_t index);
// Sets the inputs the preset's file holds, as the player's preset list does; the others keep
// their values.
void LoadFactoryPreset(EngineInputs& inputs, size_t index);
