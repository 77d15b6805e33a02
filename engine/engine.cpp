#include "engine/engine.h"

#include <atomic>
#include <cstring>

#include "engine/gain_rule.h"
#include "engine/piece_pipeline.h"
#include "engine/sse2_pipeline_switch.h"

// The second copy of the pipeline exists on x86-64 only: in 32-bit code AVX-512VL still has
// only eight vector registers.
#if defined(__x86_64__) && !defined(VELORA_PORTABLE_PAIRS)
#define VELORA_AVX512_PIPELINE 1
#else
#define VELORA_AVX512_PIPELINE 0
#endif

void EngineEnterBlock(Engine& engine, int32_t sampleRate) {
    engine.display.blockSampleRate.store(sampleRate, std::memory_order_relaxed);
    engine.display.scopeBlockStart.store(engine.scopeWritePos, std::memory_order_relaxed);
}

namespace {

// The clip ratio of the block turns into the meter's level: it holds each new peak and then
// falls by 0.001 per processed block.
void FinishClipStatistics(Engine& engine, int32_t frames, int32_t channels) {
    const double samples = static_cast<double>(frames) * channels;
    engine.clipRatio = samples > 0 ? Single(engine.clipCount / samples) : 0.0f;
    const float level = engine.display.clipLevel.load(std::memory_order_relaxed);
    const float next = engine.clipRatio > level ? engine.clipRatio : Single(level - 0.001);
    engine.display.clipLevel.store(next, std::memory_order_relaxed);
}

std::atomic<bool> forceSse2Pipeline{false};

#if VELORA_AVX512_PIPELINE
// The same pipeline for AVX-512VL. The compiler gains the registers xmm16 to xmm31 and the
// instructions' new encoding, nothing else: the pairs stay in 128-bit registers, and with
// contraction off no multiply and add fuse.
template <int32_t Stride>
[[gnu::target("avx512f,avx512vl")]] void RunAvx512Piece(Engine& engine, const BlockCoefficients& c,
                                                        int16_t* piece, int32_t count) {
    PiecePipeline<Stride>(engine, c, piece, count).Run();
}
#endif

bool UseAvx512Pipeline() {
#if VELORA_AVX512_PIPELINE
    // The detection runs when the program loads; asking for it again costs a test and makes it
    // certain in any library.
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx512vl") && !forceSse2Pipeline.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

template <int32_t Stride>
void RunPiece(Engine& engine, const BlockCoefficients& c, int16_t* piece, int32_t count,
              [[maybe_unused]] bool avx512) {
#if VELORA_AVX512_PIPELINE
    if (avx512) {
        RunAvx512Piece<Stride>(engine, c, piece, count);
        return;
    }
#endif
    PiecePipeline<Stride>(engine, c, piece, count).Run();
}

}  // namespace

void EngineForceSse2Pipeline(bool force) { forceSse2Pipeline.store(force, std::memory_order_relaxed); }

void EngineProcessBlock(Engine& engine, int16_t* samples, int32_t frames, int32_t channels,
                        int32_t sampleRate) {
    if (samples == nullptr || frames < 0 || channels <= 0 || channels > 2 || sampleRate < kMinSampleRate ||
        engine.inputCopy == nullptr) {
        return;
    }
    engine.clipCount = 0;
    const BlockCoefficients coefficients = DeriveCoefficients(engine.inputs, sampleRate);
    const bool avx512 = UseAvx512Pipeline();

    // A mono block has one value per frame. A block larger than the scratch copy is processed in
    // pieces that fit it.
    const int32_t stride = channels == 2 ? 2 : 1;
    const int32_t pieceFrames = kInputCopyValues / stride;
    for (int32_t done = 0; done < frames; done += pieceFrames) {
        const int32_t count = frames - done < pieceFrames ? frames - done : pieceFrames;
        int16_t* piece = samples + static_cast<size_t>(done) * stride;
        std::memcpy(engine.inputCopy, piece, static_cast<size_t>(count) * stride * sizeof(int16_t));
        if (stride == 2) {
            RunPiece<2>(engine, coefficients, piece, count, avx512);
        } else {
            RunPiece<1>(engine, coefficients, piece, count, avx512);
        }
    }
    FinishClipStatistics(engine, frames, channels);
}
