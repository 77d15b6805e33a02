#pragma once
// A factory preset as the plug-in offers it: the values of its file in presets/, which the build
// writes into factory_presets.h.

#include <cstddef>
#include <cstdint>

struct FactoryPresetValue {
    const char* key;  // the settings key
    int32_t value;
};

struct FactoryPreset {
    const char* name;
    const FactoryPresetValue* values;
    size_t count;
};
