// What Velora.clap costs on top of the engine it runs: the plug-in as a host loads it, on float
// buffers of 576 frames, and the engine alone on the same blocks as 16-bit samples, in
// alternating chunks (bench/alternating_chunks.h). plugin_cost is the plug-in's extra time over
// the engine's, in per cent.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include "bench/alternating_chunks.h"
#include "bench/bench_music.h"
#include "engine/engine.h"
#include "settings/engine_input_table.h"
#include "tests/plugins/plugin_under_test.h"

namespace {

void ClapPluginAgainstEngine(benchmark::State& state) {
    std::unique_ptr<PluginUnderTest> plugin;
    try {
        plugin = OpenClap(VELORA_CLAP_LIBRARY, kBlockFrames);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    const std::vector<int16_t> music = MakeMusic();
    const size_t blockValues = static_cast<size_t>(kBlockFrames) * 2;
    const size_t blocks = music.size() / blockValues;

    // The host's buffers: each channel of the music on its own, and the outputs.
    std::vector<std::vector<float>> channels(2, std::vector<float>(music.size() / 2));
    for (size_t i = 0; i < music.size(); ++i) channels[i % 2][i / 2] = music[i] / 32768.0f;
    std::vector<std::vector<float>> outputs(2, std::vector<float>(kBlockFrames));
    float* const out[2] = {outputs[0].data(), outputs[1].data()};

    auto engine = std::make_unique<Engine>();
    std::vector<int16_t> inputCopy(kInputCopyValues), block(blockValues);
    engine->inputCopy = inputCopy.data();
    ApplyEngineInputDefaults(engine->inputs);

    const std::vector<BlockProcess> processors = {
        [&](size_t index) {
            std::memcpy(block.data(), music.data() + index * blockValues, blockValues * sizeof(int16_t));
            EngineRun(*engine, block.data(), kBlockFrames, 2, kRate);
            benchmark::DoNotOptimize(block.data());
        },
        [&](size_t index) {
            float* const in[2] = {channels[0].data() + index * kBlockFrames, channels[1].data() + index * kBlockFrames};
            plugin->Process(in, out, kBlockFrames);
            benchmark::DoNotOptimize(outputs[0].data());
        },
    };
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds = FastestAlternatingSeconds(processors, blocks, 4, 20);
        state.SetIterationTime(seconds[1]);
    }
    state.counters["plugin_cost"] = 100.0 * (seconds[1] / seconds[0] - 1.0);
}
BENCHMARK(ClapPluginAgainstEngine)->Iterations(1)->UseManualTime();

}  // namespace
