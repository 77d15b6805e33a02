#pragma once
// The scale between 16-bit samples and floating-point ones that libsndfile uses: full scale is
// 1.0, one step 1/32768, so -32768 is exactly -1.0 and every 16-bit value survives the round trip.

#include <algorithm>
#include <cmath>
#include <cstdint>

inline float FloatFromSample(int16_t sample) { return sample / 32768.0f; }

// Values beyond full scale are limited, and a sample that is not a number becomes silence.
inline int16_t SampleFromFloat(float value) {
    const double scaled = std::isnan(value) ? 0.0 : std::clamp(value * 32768.0, -32768.0, 32767.0);
    return static_cast<int16_t>(std::lrint(scaled));
}
