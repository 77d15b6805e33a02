// The VST3, CLAP and VST2 plug-in, through DPF: DPF's plug-in class over VeloraProcessor, which
// does the work.

#include "DistrhoPlugin.hpp"

#include "plugin/created_processor.h"
#include "plugin/plugin_display.h"
#include "plugin/velora_processor.h"

START_NAMESPACE_DISTRHO

namespace {

// Set by each constructor and cleared by TakeCreatedProcessor; being per thread, an entry only
// ever takes a processor created on its own thread.
thread_local VeloraProcessor* createdProcessor = nullptr;

class VeloraPlugin : public Plugin {
public:
    // The engine parameters plus bypass, one program per factory preset and no states; the
    // reported latency is the dry delay's length, so processed and bypassed output line up.
    VeloraPlugin() : Plugin(kParameterCount, static_cast<uint32_t>(FactoryPresetCount()), 0) {
        StartProcessor(processor_, getSampleRate());
        setLatency(kLatencyFrames);
        // Left for the CLAP and VST2 entries, which take it right after DPF's factory returns.
        createdProcessor = &processor_;
    }

protected:
    const char* getLabel() const override { return "VeloraEnhancer"; }
    const char* getDescription() const override { return "Thickens the bass and widens and brightens music."; }
    const char* getMaker() const override { return "The Velora developers"; }
    const char* getLicense() const override { return "MIT"; }
    uint32_t getVersion() const override { return d_version(VELORA_VERSION_MAJOR, VELORA_VERSION_MINOR, 0); }
    // The VST2 unique id, which DPF's VST3 class id holds too.
    int64_t getUniqueId() const override { return d_cconst('V', 'l', 'r', 'a'); }

    void initAudioPort(bool input, uint32_t index, AudioPort& port) override {
        port.groupId = kPortGroupStereo;
        port.name = input ? (index == 0 ? "Left in" : "Right in") : (index == 0 ? "Left out" : "Right out");
        port.symbol = input ? (index == 0 ? "in_l" : "in_r") : (index == 0 ? "out_l" : "out_r");
    }

    void initParameter(uint32_t index, Parameter& parameter) override {
        // The symbol is set after the designation, so it is the one that stays.
        if (index == kBypassParameter) {
            parameter.initDesignation(kParameterDesignationBypass);
            parameter.symbol = "bypass";
            return;
        }
        const EngineParameter input = DescribeEngineParameter(index);
        parameter.hints = kParameterIsAutomatable | kParameterIsInteger;
        if (input.isSwitch) parameter.hints |= kParameterIsBoolean;
        parameter.name = input.name.c_str();
        parameter.symbol = input.symbol.c_str();
        // Each input runs from 0 to its maximum: one with default 3 and maximum 10 starts at 3
        // within 0..10.
        parameter.ranges = ParameterRanges(static_cast<float>(input.defaultValue), 0.0f,
                                           static_cast<float>(input.maximum));
    }

    void initProgramName(uint32_t index, String& programName) override { programName = FactoryPresetName(index); }

    float getParameterValue(uint32_t index) const override { return ParameterValue(processor_, index); }
    // Both go through the processor's helpers, which treat the bypass index apart from the engine
    // inputs.
    void setParameterValue(uint32_t index, float value) override { SetParameterValue(processor_, index, value); }
    void loadProgram(uint32_t index) override { LoadFactoryPreset(processor_.engine.inputs, index); }

    // Only the rate and the bypass fade follow; the engine keeps its state until the next
    // activation.
    void sampleRateChanged(double sampleRate) override { SetProcessorRate(processor_, sampleRate); }

    // The engine from its power-on state at every activation, so that a render after a host's
    // reset does not depend on what the plug-in processed before.
    void activate() override { ResetProcessor(processor_); }

    void run(const float** inputs, float** outputs, uint32_t frames) override {
        RunProcessor(processor_, inputs, outputs, frames);
    }

public:
    // Public so that PluginDisplay, outside the class, can reach the engine's display.
    const EngineDisplay& Display() const { return processor_.engine.display; }

private:
    VeloraProcessor processor_;

    DISTRHO_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR(VeloraPlugin)
};

}  // namespace

// Each call makes one more instance, whose constructor leaves its processor for the entry that
// asked.
Plugin* createPlugin() { return new VeloraPlugin(); }

END_NAMESPACE_DISTRHO

const EngineDisplay& PluginDisplay(const void* plugin) {
    // The pointer is DPF's direct-access pointer; the cast holds only when it points to a
    // VeloraPlugin.
    return static_cast<const DISTRHO_NAMESPACE::VeloraPlugin*>(plugin)->Display();
}

VeloraProcessor* TakeCreatedProcessor() {
    // A second take with no new plug-in in between returns null.
    VeloraProcessor* processor = DISTRHO_NAMESPACE::createdProcessor;
    DISTRHO_NAMESPACE::createdProcessor = nullptr;
    return processor;
}
