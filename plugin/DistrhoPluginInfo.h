#pragma once
// What DPF builds the VST3, CLAP and VST2 plug-ins from, fixed at compile time. The identities
// (the CLAP id here, the VST2 unique id, from which DPF also makes the VST3 class id, in
// velora_plugin.cpp) are those of the first release: hosts find saved projects by them.

#define DISTRHO_PLUGIN_BRAND "Velora"
#define DISTRHO_PLUGIN_NAME "Velora Enhancer"
// Only DPF's LV2 target reads the URI, and it is not built: velora.lv2 keeps its own.
#define DISTRHO_PLUGIN_URI "urn:velora:enhancer:dpf"
#define DISTRHO_PLUGIN_CLAP_ID "org.velora.enhancer"

// The window where the build has OpenGL and the windowing system (VELORA_PLUGIN_WINDOW).
#ifdef VELORA_PLUGIN_WINDOW
#define DISTRHO_PLUGIN_HAS_UI 1
#define DISTRHO_UI_USE_NANOVG 1
#define DISTRHO_UI_USER_RESIZABLE 0
// The player window's client area, kWindowWidth x kWindowHeight in plugin_ui/window_model.h.
#define DISTRHO_UI_DEFAULT_WIDTH 269
#define DISTRHO_UI_DEFAULT_HEIGHT 240
#else
#define DISTRHO_PLUGIN_HAS_UI 0
#endif
// The window and the plug-in share one object: so the VST3 plug-in stays one component whose
// parameters keep their ids, and the window reads the oscilloscope's samples without a copy.
#define DISTRHO_PLUGIN_WANT_DIRECT_ACCESS 1
#define DISTRHO_PLUGIN_IS_RT_SAFE 1
#define DISTRHO_PLUGIN_NUM_INPUTS 2
#define DISTRHO_PLUGIN_NUM_OUTPUTS 2
#define DISTRHO_PLUGIN_WANT_LATENCY 1
#define DISTRHO_PLUGIN_WANT_PROGRAMS 1

#define DISTRHO_PLUGIN_VST3_CATEGORIES "Fx|Mastering|Stereo"
#define DISTRHO_PLUGIN_CLAP_FEATURES "audio-effect", "mastering", "stereo"
