#pragma once
// What velora.lv2's window takes from the plug-in it shows: its URI in the bundle's description
// and where the variant's control ports begin. The window's library is built as C++17, as DPF needs, so this header keeps to C++17;
// the window reads the plug-in's display through PluginDisplay (plugin/plugin_display.h), which
// lv2/window_link.cpp defines for velora.lv2's instance.

#include <cstdint>

// The window's URI, which both variants name as their UI.
inline constexpr char kWindowUri[] = "urn:velora:window";

// The port of the first engine input of the velora.lv2 variant with this URI, or -1 when the URI
// names none; the 22 engine inputs follow it in the table's order, as the window's parameters.
int32_t WindowFirstControlPort(const char* pluginUri);
