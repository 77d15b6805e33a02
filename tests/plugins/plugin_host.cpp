// The tests' host of Velora's VST3, CLAP and VST2 builds: renders raw 16-bit stereo files at a
// fixed block size and checks, the same way in every format, what a host relies on.
//   velora-plugin-host FORMAT LIBRARY render BLOCK IN.raw OUT.raw [INDEX=VALUE]...
//                                     repeat|state BLOCK IN.raw [INDEX=VALUE]...
//                                     bypass BLOCK IN.raw
// Every command first checks the reported latency; render fails on an output sample that is
// not a 16-bit step. The exit status is 0 when the plug-in behaves.

#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <stdexcept>

#include "plugin_under_test.h"

namespace {

constexpr uint32_t kLatencyFrames = 199;
// Frames after a bypass switch left to its fade, whatever length it has.
constexpr size_t kFadeAllowance = 8192;

using Samples = std::vector<float>;  // stereo, interleaved
using Values = std::map<uint32_t, double>;

void Check(bool holds, const std::string& what) {
    if (!holds) throw std::runtime_error(what);
}

// Every build runs on a little-endian processor, as the files' samples are.
Samples ReadRaw(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    Samples samples(bytes.size() / 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = reinterpret_cast<const int16_t*>(bytes.data())[i] / 32768.0f;
    return samples;
}

void WriteRaw(const std::string& path, const Samples& samples) {
    std::vector<int16_t> pcm;
    for (const float sample : samples) {
        Check(sample * 32768.0f == std::floor(sample * 32768.0f), "an output sample is not a 16-bit step");
        pcm.push_back(static_cast<int16_t>(sample * 32768.0f));
    }
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(pcm.data()), 2 * pcm.size());
}

// Renders the whole file in blocks (the last one shorter); each entry of `bypass` switches the
// bypass at the first block that starts at or after its frame.
Samples Render(PluginUnderTest& plugin, const Samples& input, uint32_t block, std::map<size_t, double> bypass = {}) {
    const size_t frames = input.size() / 2;
    Samples output(input.size()), planes(4 * static_cast<size_t>(block));
    float* in[2] = {planes.data(), planes.data() + block};
    float* out[2] = {planes.data() + 2 * block, planes.data() + 3 * block};
    for (size_t start = 0; start < frames; start += block) {
        for (; !bypass.empty() && bypass.begin()->first <= start; bypass.erase(bypass.begin())) {
            plugin.Set(plugin.BypassIndex(), bypass.begin()->second);
        }
        const uint32_t count = static_cast<uint32_t>(std::min<size_t>(block, frames - start));
        for (uint32_t i = 0; i < 2 * count; ++i) in[i % 2][i / 2] = input[2 * start + i];
        plugin.Process(in, out, count);
        for (uint32_t i = 0; i < 2 * count; ++i) output[2 * start + i] = out[i % 2][i / 2];
    }
    return output;
}

bool SameFrames(const Samples& a, const Samples& b, size_t from, size_t to) {
    return std::equal(a.begin() + 2 * from, a.begin() + 2 * to, b.begin() + 2 * from);
}

// After the state is saved, other values are set and take effect; loading the state brings back
// every parameter and, after a reset, the same sound.
void CheckState(PluginUnderTest& plugin, uint32_t block, const Samples& input, const Values& values) {
    const Samples before = Render(plugin, input, block);
    std::vector<double> saved;
    for (uint32_t index = 0; index < plugin.ParameterCount(); ++index) saved.push_back(plugin.Get(index));
    for (const auto& [index, value] : values) {
        // VST3 and VST2 pass values normalised to 0..1, which need not come back whole.
        Check(std::abs(saved[index] - value) < 1e-4, "parameter " + std::to_string(index) + " did not take its value");
    }
    const std::vector<char> state = plugin.SaveState();
    for (const auto& [index, value] : values) plugin.Set(index, value == 0 ? 1 : 0);
    Render(plugin, Samples(2 * block), block);
    plugin.LoadState(state);
    for (uint32_t index = 0; index < plugin.ParameterCount(); ++index) {
        Check(plugin.Get(index) == saved[index], "the state did not restore parameter " + std::to_string(index));
    }
    plugin.Reset();
    Check(Render(plugin, input, block) == before, "the restored state renders differently");
}

// Bypassed from the start, the output is the input as late as the latency; bypassed for a
// stretch, the output is that late input there and, once back, what the engine gives unbypassed.
void CheckBypass(PluginUnderTest& plugin, uint32_t block, const Samples& input) {
    const size_t frames = input.size() / 2, on = frames / 4, off = frames / 2;
    Samples late(input.size());
    std::copy(input.begin(), input.end() - 2 * kLatencyFrames, late.begin() + 2 * kLatencyFrames);
    Check(Render(plugin, input, block, {{0, 1}}) == late, "bypassed, the output is not the input delayed by the latency");
    plugin.Reset();
    const Samples plain = Render(plugin, input, block, {{0, 0}});
    plugin.Reset();
    const Samples switched = Render(plugin, input, block, {{on, 1}, {off, 0}});
    Check(SameFrames(switched, plain, 0, on), "the output changed before the bypass");
    Check(SameFrames(switched, late, on + kFadeAllowance, off), "bypassed, the output is not the late input");
    Check(SameFrames(switched, plain, off + kFadeAllowance, frames), "after the bypass, the engine has not kept up");
}

std::unique_ptr<PluginUnderTest> Open(const std::string& format, const std::string& library, uint32_t block) {
#ifdef VELORA_HOST_VST3
    if (format == "vst3") return OpenVst3(library, block);
#else
    if (format == "clap") return OpenClap(library, block);
    if (format == "vst2") return OpenVst2(library, block);
#endif
    throw std::runtime_error("this host does not load " + format);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 6) {
        std::cerr << "usage: velora-plugin-host FORMAT LIBRARY render|repeat|state|bypass BLOCK IN.raw [OUT.raw] [INDEX=VALUE]...\n";
        return 2;
    }
    const std::string command = argv[3];
    try {
        const uint32_t block = static_cast<uint32_t>(std::stoul(argv[4]));
        const Samples input = ReadRaw(argv[5]);
        std::unique_ptr<PluginUnderTest> plugin = Open(argv[1], argv[2], block);
        Check(plugin->Latency() == kLatencyFrames, "the reported latency is " + std::to_string(plugin->Latency()));
        Values values;
        for (int i = command == "render" ? 7 : 6; i < argc; ++i) {
            const std::string pair = argv[i];
            const uint32_t index = static_cast<uint32_t>(std::stoul(pair));
            plugin->Set(index, values[index] = std::stod(pair.substr(pair.find('=') + 1)));
        }
        if (command == "render") {
            WriteRaw(argv[6], Render(*plugin, input, block));
        } else if (command == "repeat") {
            const Samples first = Render(*plugin, input, block);
            plugin->Reset();
            Check(Render(*plugin, input, block) == first, "the render after a reset differs from the first");
        } else if (command == "state") {
            CheckState(*plugin, block, input, values);
        } else {
            Check(command == "bypass", "unknown command " + command);
            CheckBypass(*plugin, block, input);
        }
    } catch (const std::exception& failure) {
        std::cerr << argv[1] << " " << command << ": " << failure.what() << "\n";
        return 1;
    }
    return 0;
}
