/*
 * Streams one or more input files through a single engine into their outputs. Advance reads a
 * stretch of the current input, enhances it in blocks of the requested size, and hands the result
 * to Emit. With Aligned timing, Emit first drops the engine's latency, then splits the frames over
 * the queued outputs in order, each up to the frames its own input has given. Because of that lag,
 * an output stays pending after its input ends until the following frames or Finish's silence
 * complete it. Completed outputs are committed in queue order. The calls go Open, Advance until it
 * returns false, possibly Open for the next gapless file, then Finish and TakeWritten.
 */
#include "cli/stream_enhancement.h"

#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "cli/command_failure.h"
#include "engine/coefficients.h"
#include "engine/engine_state.h"

namespace {

// Frames read and written per call: large enough that the files cost little next to the engine.
constexpr int64_t kStretchFrames = 1 << 16;

// Compares device and inode, so a hard link or another spelling of the same path counts as the
// same file. The result is false if either stat fails, as it does when the output does not exist
// yet.
bool SameFile(const std::string& first, const std::string& second) {
    struct stat a {}, b {};
    return ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

void CheckEngineTakes(const AudioReader& reader, const std::string& path) {
    if (reader.Channels() > 2) {
        throw RuntimeFailure("cannot enhance '" + path + "': it has " + std::to_string(reader.Channels()) +
                             " channels, velora takes mono and stereo only");
    }
    if (reader.SampleRate() < kMinSampleRate) {
        throw RuntimeFailure("cannot enhance '" + path + "': its sample rate of " +
                             std::to_string(reader.SampleRate()) + " Hz is below the lowest the engine takes, " +
                             std::to_string(kMinSampleRate) + " Hz");
    }
}

// A whole number of blocks, so that the blocks fall where reading block by block puts them.
int64_t StretchFrames(int32_t blockFrames) {
    // Rounds kStretchFrames up to a multiple of the block size. For 576 frames, (65536 + 575) /
    // 576 = 114 blocks, which is 65,664 frames. For 1 << 20 frames it is one block of 1,048,576
    // frames.
    return std::max<int64_t>(1, (kStretchFrames + blockFrames - 1) / blockFrames) * blockFrames;
}

}  // namespace

struct StreamEnhancement::PendingOutput {
    PendingOutput(const std::string& path, const OutputFormat& format, int32_t sampleRate, int32_t channels)
        : writer(path, format, sampleRate, channels), file{path, format.name, sampleRate, channels, 0} {}

    AudioWriter writer;
    WrittenFile file;  // its frames: those its input has given so far
    int64_t written = 0;
    bool inputEnded = false;
};

StreamEnhancement::StreamEnhancement(const StoredTexts& stored, std::span<const InputAssignment> assignments,
                                     int32_t blockFrames, StreamTiming timing)
    : enhancer_(stored, assignments),
      blockFrames_(blockFrames),
      timing_(timing),
      delayLeft_(timing == StreamTiming::Aligned ? kLatencyFrames : 0) {}

StreamEnhancement::~StreamEnhancement() = default;

void StreamEnhancement::Open(const std::string& input, const std::string& output, const OutputFormat& format) {
    auto reader = std::make_unique<AudioReader>(input);
    if (SameFile(input, output)) {
        throw UsageError("'" + input + "' and '" + output + "' are the same file; write the result to a new one");
    }
    CheckEngineTakes(*reader, input);
    // The first Open fixes the channels, the sample rate and the stretch size for the whole
    // stream. Every later gapless input must match them.
    if (channels_ == 0) {
        channels_ = reader->Channels();
        sampleRate_ = reader->SampleRate();
        stretch_.resize(static_cast<size_t>(StretchFrames(blockFrames_)) * channels_);
    } else if (reader->Channels() != channels_ || reader->SampleRate() != sampleRate_) {
        throw RuntimeFailure("cannot join '" + input + "' to the files before it: its sample rate or channels differ");
    }
    // The previous output stays queued, because it still waits for the frames that the engine
    // holds back.
    pending_.push_back(std::make_unique<PendingOutput>(output, format, sampleRate_, channels_));
    reader_ = std::move(reader);
    // Frames done are counted per input, so a progress bar for this file starts at 0.
    done_ = 0;
}

void StreamEnhancement::EnhanceInBlocks(int16_t* samples, int64_t frames) {
    for (int64_t start = 0; start < frames; start += blockFrames_) {
        const int32_t count = static_cast<int32_t>(std::min<int64_t>(blockFrames_, frames - start));
        enhancer_.Process(samples + start * channels_, count, channels_, sampleRate_);
    }
}

bool StreamEnhancement::Advance() {
    const int64_t capacity = static_cast<int64_t>(stretch_.size()) / channels_;
    int64_t frames = 0;
    // Reads until the stretch is full, because a read may return fewer frames than asked. A read
    // of 0 frames means the end of the input.
    while (frames < capacity) {
        const int64_t read = reader_->Read(stretch_.data() + frames * channels_, capacity - frames);
        if (read == 0) break;
        frames += read;
    }
    EnhanceInBlocks(stretch_.data(), frames);
    PendingOutput& current = *pending_.back();
    current.file.frames += frames;
    // A short stretch marks the end of the input. An input whose length is an exact multiple of
    // the capacity ends on a later Advance that reads 0 frames and returns false.
    current.inputEnded = frames < capacity;
    const bool more = !current.inputEnded;
    done_ += frames;
    Emit(stretch_.data(), frames);
    PutCompleteOutputsInPlace();
    return more;
}

void StreamEnhancement::Finish() {
    // Feeds kLatencyFrames frames of silence to bring out the last delayed frames of the final
    // input. The step is skipped when no file was opened.
    if (timing_ == StreamTiming::Aligned && channels_ > 0) {
        std::vector<int16_t> silence(static_cast<size_t>(kLatencyFrames) * channels_);
        EnhanceInBlocks(silence.data(), kLatencyFrames);
        Emit(silence.data(), kLatencyFrames);
    }
    PutCompleteOutputsInPlace();
}

// Leaves written_ empty, so a second call returns only the files committed since the first.
std::vector<WrittenFile> StreamEnhancement::TakeWritten() { return std::exchange(written_, {}); }

void StreamEnhancement::Emit(const int16_t* samples, int64_t frames) {
    const int64_t dropped = std::min(delayLeft_, frames);
    delayLeft_ -= dropped;
    samples += dropped * channels_;
    frames -= dropped;
    // The output lags the input, so every frame that comes belongs to an input already read.
    for (const std::unique_ptr<PendingOutput>& output : pending_) {
        // The last queued output's frame count covers only what its input has given so far, so no
        // frame is written past its input's length.
        const int64_t count = std::min(frames, output->file.frames - output->written);
        output->writer.Write(samples, count);
        output->written += count;
        samples += count * channels_;
        frames -= count;
    }
}

// An output is committed only when its input has ended and every one of its frames has been
// written. Committing in queue order keeps a later file from being committed before an earlier
// one.
void StreamEnhancement::PutCompleteOutputsInPlace() {
    while (!pending_.empty() && pending_.front()->inputEnded &&
           pending_.front()->written == pending_.front()->file.frames) {
        pending_.front()->writer.Commit();
        written_.push_back(pending_.front()->file);
        pending_.pop_front();
    }
}
