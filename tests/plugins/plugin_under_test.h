#pragma once
// Velora as the tests' hosts drive it in each format: parameters by the plug-in's index (the
// table's 22 inputs in order, then the bypass), plain values, stereo float blocks at 44.1 kHz.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

inline constexpr double kHostSampleRate = 44100;

class PluginUnderTest {
public:
    virtual ~PluginUnderTest() = default;
    virtual uint32_t Latency() = 0;
    virtual uint32_t ParameterCount() = 0;
    virtual uint32_t BypassIndex() = 0;
    virtual double Get(uint32_t index) = 0;
    // Takes effect from the next block on.
    virtual void Set(uint32_t index, double value) = 0;
    virtual void Process(float* const in[2], float* const out[2], uint32_t frames) = 0;
    // What a host does before it renders again: CLAP's reset, VST2's suspend and resume, VST3's
    // deactivation and activation.
    virtual void Reset() = 0;
    virtual std::vector<char> SaveState() = 0;
    virtual void LoadState(const std::vector<char>& state) = 0;
};

// Each throws std::runtime_error when the library does not load as a Velora of its format, as
// every other failure does.
std::unique_ptr<PluginUnderTest> OpenClap(const std::string& library, uint32_t maxBlock);
std::unique_ptr<PluginUnderTest> OpenVst2(const std::string& library, uint32_t maxBlock);
std::unique_ptr<PluginUnderTest> OpenVst3(const std::string& library, uint32_t maxBlock);

// The library's exported function, or an error.
void* LibraryFunction(const std::string& library, const char* name);
