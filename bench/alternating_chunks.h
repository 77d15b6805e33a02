#pragma once
// Times processors on the same blocks in alternation: each in turn runs a short chunk of a few
// blocks, in an order that turns with every pass, and every chunk keeps each processor's fastest
// time over the passes. Load that comes and goes on
// the machine then reaches all of them alike, and the fastest times leave most of it out.

#include <cstddef>
#include <functional>
#include <vector>

// Processes the block at the given index; every processor is handed the same indices in turn.
using BlockProcess = std::function<void(size_t block)>;

// Each processor's time for the blocks 0..blocks-1 at its fastest: the sum over the chunks of
// chunkBlocks blocks of each chunk's fastest time over the passes, in seconds.
std::vector<double> FastestAlternatingSeconds(const std::vector<BlockProcess>& processors, size_t blocks,
                                              size_t chunkBlocks, int passes);
