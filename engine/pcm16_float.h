#pragma once
// A host's float samples as the engine's 16-bit samples and back.

#include <cmath>
#include <cstdint>

// x × 32768 rounded to the nearest integer (ties to even) and clipped to the 16-bit range, so
// that a 16-bit sample read as s / 32768 comes back as s; not-a-number becomes 0.
inline int16_t FloatToPcm16(float x) {
    const float scaled = x * 32768.0f;
    if (scaled >= 32767.0f) return 32767;
    if (scaled > -32768.0f) return static_cast<int16_t>(std::lrintf(scaled));
    return scaled <= -32768.0f ? -32768 : 0;
}

inline float Pcm16ToFloat(int16_t sample) { return sample * (1.0f / 32768.0f); }
