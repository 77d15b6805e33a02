// The VST2 entry: DPF's, with two additions. The latency is in the effect from its creation on:
// DPF fills in the effect's initial delay only after the first block, while hosts read it when
// they load the plug-in to line its output up. And the factory presets are the effect's programs,
// where DPF's VST2 offers one program, "Default".

#include <cstddef>
#include <cstring>
#include <new>

#include "src/DistrhoDefines.h"
#ifndef __cdecl
#define __cdecl
#endif
#include "src/xaymar-vst2/vst.h"

// DPF's entry, renamed, stays inside the library: only the entry below is exported. On Linux
// DPF names it `main` with an assembler label; the label given here first keeps it apart.
extern "C" const vst_effect* dpf_VSTPluginMain(vst_host_callback audioMaster) asm("dpf_VSTPluginMain");
#pragma push_macro("DISTRHO_PLUGIN_EXPORT")
#undef DISTRHO_PLUGIN_EXPORT
#define DISTRHO_PLUGIN_EXPORT extern "C"
#define VSTPluginMain dpf_VSTPluginMain
#pragma GCC diagnostic push
// GCC reports DPF's label as overridden by the one above, which is the point.
#pragma GCC diagnostic ignored "-Wpragmas"
#include "DistrhoPluginMain.cpp"
#pragma GCC diagnostic pop
#undef VSTPluginMain
#pragma pop_macro("DISTRHO_PLUGIN_EXPORT")

#include "engine/bypass_delay.h"
#include "plugin/created_processor.h"

namespace {

// What the programs need beside DPF's effect, kept in the effect's field for the plug-in's own
// data, which DPF leaves unused.
struct EffectPrograms {
    decltype(vst_effect::control) dpfControl;
    VeloraProcessor* processor = nullptr;  // from the effect's opening on
    int32_t current = 0;
};

EffectPrograms& Programs(vst_effect* effect) { return *static_cast<EffectPrograms*>(effect->effect_internal); }

// Copies a program's name as VST2 hosts take it: at most 24 bytes with the terminating zero.
intptr_t CopyProgramName(int32_t program, void* name) {
    if (name == nullptr || program < 0 || program >= static_cast<int32_t>(FactoryPresetCount())) return 0;
    std::strncpy(static_cast<char*>(name), FactoryPresetName(static_cast<size_t>(program)), 23);
    static_cast<char*>(name)[23] = '\0';
    return 1;
}

intptr_t VST_FUNCTION_INTERFACE Control(vst_effect* effect, VST_EFFECT_OPCODE opcode, int32_t index,
                                        intptr_t value, void* ptr, float opt) {
    EffectPrograms& programs = Programs(effect);
    switch (opcode) {
        case VST_EFFECT_OPCODE_CREATE: {
            const intptr_t created = programs.dpfControl(effect, opcode, index, value, ptr, opt);
            if (programs.processor == nullptr) programs.processor = TakeCreatedProcessor();
            return created;
        }
        case VST_EFFECT_OPCODE_DESTROY: {
            // DPF frees the effect, and with it the way to these programs.
            const auto dpfControl = programs.dpfControl;
            delete &programs;
            return dpfControl(effect, opcode, index, value, ptr, opt);
        }
        case VST_EFFECT_OPCODE_02:  // set program
            if (programs.processor == nullptr || value < 0 || value >= static_cast<intptr_t>(FactoryPresetCount())) {
                return 0;
            }
            programs.current = static_cast<int32_t>(value);
            LoadFactoryPreset(programs.processor->engine.inputs, static_cast<size_t>(value));
            return 0;
        case VST_EFFECT_OPCODE_03:  // get program
            return programs.current;
        case VST_EFFECT_OPCODE_04:  // set program name: the factory presets keep theirs
            return 0;
        case VST_EFFECT_OPCODE_05:  // get program name
            return CopyProgramName(programs.current, ptr);
        case VST_EFFECT_OPCODE_1D:  // get program name indexed
            return CopyProgramName(index, ptr);
        default:
            return programs.dpfControl(effect, opcode, index, value, ptr, opt);
    }
}

}  // namespace

DISTRHO_PLUGIN_EXPORT const vst_effect* VSTPluginMain(vst_host_callback audioMaster);
#if !defined(DISTRHO_OS_WINDOWS)
// Linux hosts look for `main` as well as VSTPluginMain.
DISTRHO_PLUGIN_EXPORT const vst_effect* VSTPluginMainAsMain(vst_host_callback audioMaster) asm("main");
#endif

const vst_effect* VSTPluginMain(vst_host_callback audioMaster) {
    auto* effect = const_cast<vst_effect*>(dpf_VSTPluginMain(audioMaster));
    if (effect == nullptr) return nullptr;
    auto* programs = new (std::nothrow) EffectPrograms{effect->control};
    if (programs == nullptr) {
        effect->control(effect, VST_EFFECT_OPCODE_DESTROY, 0, 0, nullptr, 0.0f);
        return nullptr;
    }
    effect->effect_internal = programs;
    effect->control = Control;
    effect->num_programs = static_cast<int32_t>(FactoryPresetCount());
    effect->delay = kLatencyFrames;
    return effect;
}

#if !defined(DISTRHO_OS_WINDOWS)
const vst_effect* VSTPluginMainAsMain(vst_host_callback audioMaster) { return VSTPluginMain(audioMaster); }
#endif
