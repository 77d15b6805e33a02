// Velora's VST2 library through the VST2 header DPF ships, parameters normalised by the ranges
// the plug-in reports.

#include <cstddef>
#ifndef _WIN32
#define __cdecl  // the header names the calling convention, which has one form only outside Windows
#endif
#include <xaymar-vst2/vst.h>

#include <stdexcept>

#include "plugin_under_test.h"

namespace {

uint32_t gMaxBlock = 0;

intptr_t HostCallback(vst_effect*, VST_HOST_OPCODE opcode, int32_t, int64_t, void*, int32_t) {
    switch (opcode) {
        case VST_HOST_OPCODE_01: return 2400;  // the VST version the host speaks
        case VST_HOST_OPCODE_10: return static_cast<intptr_t>(kHostSampleRate);
        case VST_HOST_OPCODE_11: return gMaxBlock;
        default: return 0;
    }
}

class Vst2Plugin final : public PluginUnderTest {
public:
    Vst2Plugin(const std::string& library, uint32_t maxBlock) {
#ifdef _WIN32
        const char* entryName = "VSTPluginMain";
#else
        const char* entryName = "main";  // what DPF's Linux build exports
#endif
        gMaxBlock = maxBlock;
        using Entry = vst_effect* (*)(vst_host_callback);
        effect_ = reinterpret_cast<Entry>(LibraryFunction(library, entryName))(reinterpret_cast<vst_host_callback>(HostCallback));
        if (effect_ == nullptr || effect_->num_inputs != 2 || effect_->num_outputs != 2) {
            throw std::runtime_error("not a stereo VST2 plug-in");
        }
        Control(VST_EFFECT_OPCODE_CREATE);
        Control(VST_EFFECT_OPCODE_SET_SAMPLE_RATE, 0, 0, nullptr, static_cast<float>(kHostSampleRate));
        Control(VST_EFFECT_OPCODE_SET_BLOCK_SIZE, 0, maxBlock);
        Control(VST_EFFECT_OPCODE_SUSPEND, 0, 1);
    }
    ~Vst2Plugin() override {
        Control(VST_EFFECT_OPCODE_SUSPEND, 0, 0);
        Control(VST_EFFECT_OPCODE_DESTROY);
    }

    uint32_t Latency() override { return static_cast<uint32_t>(effect_->delay); }
    uint32_t ParameterCount() override { return static_cast<uint32_t>(effect_->num_params); }
    // VST2 designates no bypass parameter: DPF's bypass is the plug-in's last parameter.
    uint32_t BypassIndex() override { return ParameterCount() - 1; }
    double Get(uint32_t index) override { return effect_->get_parameter(effect_, index) * Maximum(index); }
    void Set(uint32_t index, double value) override {
        effect_->set_parameter(effect_, index, static_cast<float>(value / Maximum(index)));
    }
    void Process(float* const in[2], float* const out[2], uint32_t frames) override {
        effect_->process_float(effect_, in, const_cast<float**>(out), static_cast<int32_t>(frames));
    }
    void Reset() override {
        Control(VST_EFFECT_OPCODE_SUSPEND, 0, 0);
        Control(VST_EFFECT_OPCODE_SUSPEND, 0, 1);
    }
    // DPF's VST2 library offers a chunk only with a window, which Velora's has not: hosts keep
    // the parameters.
    std::vector<char> SaveState() override {
        std::vector<char> state(ParameterCount() * sizeof(float));
        for (uint32_t index = 0; index < ParameterCount(); ++index) {
            reinterpret_cast<float*>(state.data())[index] = effect_->get_parameter(effect_, index);
        }
        return state;
    }
    void LoadState(const std::vector<char>& state) override {
        for (uint32_t index = 0; index < ParameterCount(); ++index) {
            effect_->set_parameter(effect_, index, reinterpret_cast<const float*>(state.data())[index]);
        }
    }

private:
    intptr_t Control(VST_EFFECT_OPCODE opcode, int32_t index = 0, intptr_t value = 0, void* pointer = nullptr, float number = 0) {
        return effect_->control(effect_, opcode, index, value, pointer, number);
    }
    // Every parameter runs from 0: to its integer maximum, or to 1 for a switch.
    double Maximum(uint32_t index) {
        vst_parameter_properties properties{};
        Control(VST_EFFECT_OPCODE_38, static_cast<int32_t>(index), 0, &properties);
        return (properties.flags & VST_PARAMETER_FLAGS_INTEGER_LIMITS) ? properties.max_value_i32 : 1.0;
    }

    vst_effect* effect_ = nullptr;
};

}  // namespace

std::unique_ptr<PluginUnderTest> OpenVst2(const std::string& library, uint32_t maxBlock) {
    return std::make_unique<Vst2Plugin>(library, maxBlock);
}
