/*
 * Runs every processor over the same chunks in a rotating order and keeps, for each processor and
 * chunk, its lowest time over all passes; each processor's result is the sum of those lowest
 * times.
 */
#include "bench/alternating_chunks.h"

#include <algorithm>
#include <chrono>
#include <limits>

std::vector<double> FastestAlternatingSeconds(const std::vector<BlockProcess>& processors, size_t blocks,
                                              size_t chunkBlocks, int passes) {
    using Clock = std::chrono::steady_clock;
    // Integer division drops a partial chunk: with 10 blocks and chunkBlocks 4 there are 2 chunks,
    // and blocks 8 and 9 are never run or timed.
    const size_t chunks = blocks / chunkBlocks;
    // Each entry starts at infinity, so the first pass's time always replaces it.
    std::vector<std::vector<double>> fastest(
        processors.size(), std::vector<double>(chunks, std::numeric_limits<double>::infinity()));
    for (int pass = 0; pass < passes; ++pass) {
        for (size_t chunk = 0; chunk < chunks; ++chunk) {
            // Each pass starts the round with another processor: the one that runs after a
            // given other one finds the caches and predictors in a state of its own.
            for (size_t turn = 0; turn < processors.size(); ++turn) {
                // With three processors, pass 0 runs them as 0, 1, 2, pass 1 as 1, 2, 0 and pass 2
                // as 2, 0, 1.
                const size_t p = (turn + static_cast<size_t>(pass)) % processors.size();
                const Clock::time_point start = Clock::now();
                for (size_t block = chunk * chunkBlocks; block < (chunk + 1) * chunkBlocks; ++block) {
                    processors[p](block);
                }
                const std::chrono::duration<double> took = Clock::now() - start;
                fastest[p][chunk] = std::min(fastest[p][chunk], took.count());
            }
        }
    }
    std::vector<double> seconds(processors.size(), 0.0);
    for (size_t p = 0; p < processors.size(); ++p) {
        for (const double chunkSeconds : fastest[p]) seconds[p] += chunkSeconds;
    }
    return seconds;
}
