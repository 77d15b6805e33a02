/*
 * Runs `velora process` for one input and one output. It picks the output format from the output's
 * extension, reads the stored settings and preset texts, and opens a StreamEnhancement. It then
 * advances the stream stretch by stretch while updating the progress bar. Finish must come after
 * the loop, since it feeds the engine's tail and commits the output. TakeWritten yields the file
 * only after that commit.
 */
#include "cli/process_command.h"

#include <unistd.h>

#include <cstdio>

#include "cli/command_failure.h"
#include "cli/output_format.h"
#include "cli/process_steps.h"
#include "cli/progress_bar.h"
#include "cli/stream_enhancement.h"

namespace {

// Shorter files are done before a bar would be worth drawing.
constexpr int64_t kProgressMinSeconds = 5;

}  // namespace

void RunProcessCommand(const ProcessRequest& request) {
    const std::optional<OutputFormat> format = OutputFormatForPath(request.output);
    if (!format) {
        throw UsageError("cannot tell the format of '" + request.output + "' from its name (use " +
                         KnownOutputExtensions() + ")");
    }
    const StoredTexts stored = ReadStoredTexts(request);
    StreamEnhancement enhancement(stored, request.assignments, request.blockFrames, request.timing);
    enhancement.Open(request.input, request.output, *format);
    // At 44,100 Hz the bar appears only for inputs longer than 220,500 frames, and only on a
    // terminal.
    const bool showProgress = !request.quiet && ::isatty(STDERR_FILENO) &&
                              enhancement.Frames() > kProgressMinSeconds * enhancement.SampleRate();
    ProgressBar progress(enhancement.Frames(), showProgress);
    while (enhancement.Advance()) progress.Update(enhancement.Done());
    progress.Finish();
    enhancement.Finish();

    for (const WrittenFile& file : enhancement.TakeWritten()) {
        if (!request.quiet) std::fputs(WroteLine(file).c_str(), stdout);
    }
}
