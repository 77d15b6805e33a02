#pragma once
// Audio files enhanced as one stream: the inputs, in the order opened, are read as if joined, and
// the engine's state carries from one into the next; each output gets exactly its own input's
// frames. One file alone is a stream of one. Every output is written under a temporary name and
// put in place once complete.

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "cli/audio_reader.h"
#include "cli/audio_writer.h"
#include "cli/enhancer.h"
#include "cli/input_assignment.h"
#include "cli/output_format.h"
#include "cli/stream_timing.h"

// An output put in place, for the line that reports it.
struct WrittenFile {
    std::string path;
    const char* formatName;
    int32_t sampleRate;
    int32_t channels;
    int64_t frames;
};

class StreamEnhancement {
public:
    StreamEnhancement(const StoredTexts& stored, std::span<const InputAssignment> assignments, int32_t blockFrames,
                      StreamTiming timing);
    ~StreamEnhancement();

    // Opens the next input and its output, once the previous input has ended. Throws UsageError
    // when the output is the input, RuntimeFailure when a file cannot be opened, the engine cannot
    // take the sound, or its rate or channels differ from the stream's first input.
    void Open(const std::string& input, const std::string& output, const OutputFormat& format);

    int32_t SampleRate() const { return reader_->SampleRate(); }
    // The current input's length as it announces it (0 when not known), and the frames read.
    int64_t Frames() const { return reader_->Frames(); }
    int64_t Done() const { return done_; }

    // Reads and enhances the next stretch of the current input, and writes what is ready; false
    // once the input has ended. Throws RuntimeFailure.
    bool Advance();
    // Ends the stream: flushes the engine and puts the outputs still open in place. Throws
    // RuntimeFailure.
    void Finish();
    // The outputs put in place since the last call, in order.
    std::vector<WrittenFile> TakeWritten();

private:
    struct PendingOutput;

    void EnhanceInBlocks(int16_t* samples, int64_t frames);
    // Hands the engine's output to the outputs, each its input's frames in turn.
    void Emit(const int16_t* samples, int64_t frames);
    void PutCompleteOutputsInPlace();

    Enhancer enhancer_;
    int32_t blockFrames_;
    StreamTiming timing_;
    int64_t delayLeft_;  // frames of the engine's look-ahead delay still to drop
    int32_t channels_ = 0;  // and the sample rate: the stream's, from its first input
    int32_t sampleRate_ = 0;
    std::unique_ptr<AudioReader> reader_;
    int64_t done_ = 0;
    // Outputs not yet complete, in stream order, the current input's last: the engine's output
    // for an input's last frames comes while the next input is read.
    std::deque<std::unique_ptr<PendingOutput>> pending_;
    std::vector<WrittenFile> written_;
    std::vector<int16_t> stretch_;
};
