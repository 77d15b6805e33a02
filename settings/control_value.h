#pragma once
// What a plug-in makes of a host's control value: the engine's integer for the input.

#include <cmath>
#include <cstdint>

#include "settings/engine_input_table.h"

// A switch is on above 0, as LV2 reads a toggle; a level is rounded and held to its range
// (not-a-number gives 0).
inline int32_t ControlToInput(float value, const EngineInputInfo& input) {
    if (input.IsSwitch()) return value > 0.0f ? 1 : 0;
    if (!(value > 0.0f)) return 0;
    if (value >= static_cast<float>(input.maximum)) return input.maximum;
    return static_cast<int32_t>(std::lrintf(value));
}
