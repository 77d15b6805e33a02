// The engine on 576-frame stereo blocks at 44,100 Hz with the default inputs, as the player
// delivers them, and the frame-by-frame model of the tests on the same blocks. realtime_factor is
// seconds of audio per second of CPU.
//
// Each on its own, for a few seconds, gives the tables; their ratio swings with the shared
// machine's load between the runs. The ratio comes from EngineAgainstModel, which runs them in
// alternating chunks.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench/alternating_chunks.h"
#include "bench/bench_music.h"
#include "engine/engine.h"
#include "engine/sse2_pipeline_switch.h"
#include "settings/engine_input_table.h"
#include "tests/native/engine_reference.h"

namespace {

template <typename Processor, typename Run>
void StereoBlocks(benchmark::State& state, Processor& processor, Run run) {
    const std::vector<int16_t> music = MakeMusic();
    ApplyEngineInputDefaults(processor.inputs);
    std::vector<int16_t> block(kBlockFrames * 2);
    const size_t blocks = music.size() / block.size();
    size_t next = 0;
    for (auto _ : state) {
        std::memcpy(block.data(), music.data() + next * block.size(), block.size() * sizeof(int16_t));
        run(processor, block.data(), kBlockFrames, 2, kRate);
        benchmark::DoNotOptimize(block.data());
        next = (next + 1) % blocks;
    }
    const double frames = static_cast<double>(state.iterations()) * kBlockFrames;
    state.counters["frames_per_second"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["realtime_factor"] = benchmark::Counter(frames / kRate, benchmark::Counter::kIsRate);
}

void EngineStereoBlocks(benchmark::State& state) {
    auto engine = std::make_unique<Engine>();
    std::vector<int16_t> inputCopy(kInputCopyValues);
    engine->inputCopy = inputCopy.data();
    StereoBlocks(state, *engine, EngineRun);
}
BENCHMARK(EngineStereoBlocks)->MinTime(2.0);

void ModelStereoBlocks(benchmark::State& state) {
    auto model = std::make_unique<ReferenceEngine>();
    StereoBlocks(state, *model, ReferenceRun);
}
BENCHMARK(ModelStereoBlocks)->MinTime(2.0);

// The engine, on the pipeline copy the processor chooses and on the SSE2 copy, and the model, in
// alternating chunks of four blocks over twenty passes of the music. ratio is the engine's speed
// over the model's, sse2_ratio the SSE2 copy's; the time is the engine's for the whole music at
// its fastest.
void EngineAgainstModel(benchmark::State& state) {
    const std::vector<int16_t> music = MakeMusic();
    const size_t blockValues = static_cast<size_t>(kBlockFrames) * 2;
    std::vector<int16_t> block(blockValues);
    const auto load = [&](size_t index) {
        std::memcpy(block.data(), music.data() + index * blockValues, blockValues * sizeof(int16_t));
    };
    auto engine = std::make_unique<Engine>();
    auto sse2Engine = std::make_unique<Engine>();
    auto model = std::make_unique<ReferenceEngine>();
    std::vector<int16_t> inputCopy(kInputCopyValues), sse2InputCopy(kInputCopyValues);
    engine->inputCopy = inputCopy.data();
    sse2Engine->inputCopy = sse2InputCopy.data();
    ApplyEngineInputDefaults(engine->inputs);
    ApplyEngineInputDefaults(sse2Engine->inputs);
    ApplyEngineInputDefaults(model->inputs);

    const std::vector<BlockProcess> processors = {
        [&](size_t index) {
            load(index);
            EngineRun(*engine, block.data(), kBlockFrames, 2, kRate);
        },
        [&](size_t index) {
            load(index);
            EngineForceSse2Pipeline(true);
            EngineRun(*sse2Engine, block.data(), kBlockFrames, 2, kRate);
            EngineForceSse2Pipeline(false);
        },
        [&](size_t index) {
            load(index);
            ReferenceRun(*model, block.data(), kBlockFrames, 2, kRate);
        },
    };
    std::vector<double> seconds;
    for (auto _ : state) {
        seconds = FastestAlternatingSeconds(processors, music.size() / blockValues, 4, 20);
        state.SetIterationTime(seconds[0]);
    }
    const double musicSeconds = static_cast<double>(music.size() / 2) / kRate;
    state.counters["ratio"] = seconds[2] / seconds[0];
    state.counters["sse2_ratio"] = seconds[2] / seconds[1];
    state.counters["realtime_factor"] = musicSeconds / seconds[0];
}
BENCHMARK(EngineAgainstModel)->Iterations(1)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
