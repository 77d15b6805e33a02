#pragma once
// What the plug-in leaves for its window: the window holds DPF's pointer to the plug-in object
// and reads the oscilloscope's ring and the clip meter through it, without a lock.

#include "engine/engine.h"

const EngineDisplay& PluginDisplay(const void* plugin);
