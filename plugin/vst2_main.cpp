// The VST2 entry: DPF's, but with the latency in the effect from its creation on. DPF fills in
// the effect's initial delay only after the first block, while hosts read it when they load the
// plug-in to line its output up.

#include <cstddef>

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

#include "plugin/dry_delay.h"

DISTRHO_PLUGIN_EXPORT const vst_effect* VSTPluginMain(vst_host_callback audioMaster);
#if !defined(DISTRHO_OS_WINDOWS)
// Linux hosts look for `main` as well as VSTPluginMain.
DISTRHO_PLUGIN_EXPORT const vst_effect* VSTPluginMainAsMain(vst_host_callback audioMaster) asm("main");
#endif

const vst_effect* VSTPluginMain(vst_host_callback audioMaster) {
    const vst_effect* effect = dpf_VSTPluginMain(audioMaster);
    if (effect != nullptr) const_cast<vst_effect*>(effect)->delay = kLatencyFrames;
    return effect;
}

#if !defined(DISTRHO_OS_WINDOWS)
const vst_effect* VSTPluginMainAsMain(vst_host_callback audioMaster) { return VSTPluginMain(audioMaster); }
#endif
