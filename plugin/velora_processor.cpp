/*
 * Runs the engine behind the DPF plug-in. StartProcessor points the engine at the processor's own
 * buffers and sets the inputs to their defaults; SetProcessorRate and ResetProcessor follow the
 * host's rate changes and activations. RunProcessor cuts each host block into pieces, keeps a
 * latency-matched dry copy of each piece for bypass, and passes the piece to the engine as
 * interleaved 16-bit samples. Parameters index the engine input table, with the bypass switch
 * after it, and factory presets set inputs by key.
 */
#include "plugin/velora_processor.h"

#include <cmath>
#include <iterator>

#include "engine/denormals_flushed.h"
#include "engine/sample_blocks.h"
#include "plugin/factory_presets.h"
#include "settings/control_names.h"
#include "settings/control_value.h"
#include "settings/engine_input_table.h"

// The header's count is a C++17 constant and the table is C++20; this keeps the two equal.
static_assert(kEngineParameterCount == kEngineInputCount);

void StartProcessor(VeloraProcessor& processor, double sampleRate) {
    // The engine keeps pointers into the processor's own arrays; scopeLastPair is where the ring's
    // last pair of entries starts.
    processor.engine.inputCopy = processor.inputCopy;
    processor.engine.display.scopeRing = processor.scopeRing;
    processor.engine.display.scopeLastPair = kPluginScopeEntries - 2;
    ApplyEngineInputDefaults(processor.engine.inputs);
    SetProcessorRate(processor, sampleRate);
}

void SetProcessorRate(VeloraProcessor& processor, double sampleRate) {
    // Rounded to whole hertz, so 88199.6 becomes 88200.
    processor.sampleRate = static_cast<int32_t>(std::lround(sampleRate));
    processor.fade = BypassFade::ForRate(sampleRate);
}

void ResetProcessor(VeloraProcessor& processor) {
    EngineReset(processor.engine);
    // The inputs are left alone; clearing started makes the next block settle the fade to the
    // switch as it is, with no fade.
    processor.dryDelay = BypassDelay();
    processor.started = false;
}

void RunProcessor(VeloraProcessor& processor, const float* const* in, float* const* out, uint32_t frames) {
    const DenormalsFlushed denormalsFlushed;
    EngineEnterBlock(processor.engine, processor.sampleRate);
    // Read once, so a whole block, across all its pieces, uses one bypass state.
    const bool wet = !processor.bypassed.load(std::memory_order_relaxed);
    if (!processor.started) processor.fade.Settle(wet);
    processor.started = true;
    float* const dry[2] = {processor.dry[0], processor.dry[1]};
    for (uint32_t done = 0; done < frames;) {
        // A block of 1000 frames runs as pieces of 576 and 424.
        const uint32_t count = frames - done < kPieceFrames ? frames - done : kPieceFrames;
        const float* pieceIn[2] = {in[0] + done, in[1] + done};
        float* pieceOut[2] = {out[0] + done, out[1] + done};
        // The whole piece is read before any of it is written, as the host may hand one buffer
        // for both.
        processor.dryDelay.Pass(pieceIn, 2, count, dry);
        ToPcm16Frames(pieceIn, 2, count, processor.samples);
        EngineProcessBlock(processor.engine, processor.samples, static_cast<int32_t>(count), 2,
                           processor.sampleRate);
        // The output is written only after the piece's dry copy and engine samples are both taken.
        WriteBypassOutput(processor.fade, wet, processor.samples, dry, 2, count, pieceOut);
        done += count;
    }
}

// index must name an engine input, below kEngineParameterCount; the bypass index has no table
// entry.
EngineParameter DescribeEngineParameter(uint32_t index) {
    const EngineInputInfo& input = EngineInputTable()[index];
    return {ControlPortName(input), ControlPortSymbol(input), input.caption, input.defaultValue, input.maximum,
            input.IsSwitch()};
}

float ParameterValue(const VeloraProcessor& processor, uint32_t index) {
    if (index == kBypassParameter) return processor.bypassed.load(std::memory_order_relaxed) ? 1.0f : 0.0f;
    return static_cast<float>(GetEngineInput(processor.engine.inputs, EngineInputTable()[index]));
}

void SetParameterValue(VeloraProcessor& processor, uint32_t index, float value) {
    if (index == kBypassParameter) {
        // Anything above 0.5 counts as bypassed: 0.4 is off, 0.6 is on.
        processor.bypassed.store(value > 0.5f, std::memory_order_relaxed);
        return;
    }
    const EngineInputInfo& input = EngineInputTable()[index];
    SetEngineInput(processor.engine.inputs, input, ControlToInput(value, input));
}

size_t FactoryPresetCount() { return std::size(kFactoryPresets); }

const char* FactoryPresetName(size_t index) { return kFactoryPresets[index].name; }

void LoadFactoryPreset(EngineInputs& inputs, size_t index) {
    const FactoryPreset& preset = kFactoryPresets[index];
    for (size_t i = 0; i < preset.count; ++i) {
        // A key that is not in the table is skipped, and the preset's other values still load.
        if (const EngineInputInfo* input = FindEngineInput(preset.values[i].key)) {
            SetEngineInput(inputs, *input, preset.values[i].value);
        }
    }
}
