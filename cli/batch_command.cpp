/*
 * Runs the batch form of the process command. Jobs are planned and checked before the output
 * folder is made or anything is written. Worker threads then take jobs from BatchState's shared
 * counter, or a single worker runs all jobs as one stream under --gapless. Workers publish per-job
 * progress through atomics and queue report lines under a mutex. The main thread alone waits on
 * that queue, prints the lines and redraws the progress bar until every job is reported.
 */
#include "cli/batch_command.h"

#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "cli/batch_plan.h"
#include "cli/command_failure.h"
#include "cli/process_steps.h"
#include "cli/progress_bar.h"
#include "cli/stream_enhancement.h"

namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

int32_t ProcessorCount() {
    cpu_set_t set;
    // The affinity mask counts only the CPUs this process may run on; hardware_concurrency can
    // return 0, hence the floor of 1.
    if (::sched_getaffinity(0, sizeof set, &set) == 0) return CPU_COUNT(&set);
    return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

// A file's share of the overall bar is its size, which follows its length for like formats.
int64_t ShareOf(const std::string& path) {
    struct stat status {};
    // Every share is at least 1, so an empty or unreadable file still adds to the total and fills
    // its part when finished.
    return ::stat(path.c_str(), &status) == 0 && status.st_size > 0 ? status.st_size : 1;
}

void CreateFolder(const std::string& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw RuntimeFailure("cannot create the folder '" + folder + "': " + error.message());
    // is_directory is checked as well, so any outcome that leaves no folder at the path is
    // refused.
    if (!std::filesystem::is_directory(folder)) {
        throw RuntimeFailure("cannot write into '" + folder + "': it is not a folder");
    }
}

// An output must not replace any input: the input's own, or one another worker has yet to read.
void CheckNoInputIsReplaced(const std::vector<BatchJob>& jobs) {
    // Keyed by device and inode, so two names for one file, through links or different paths,
    // still match; outputs that do not exist yet are skipped.
    std::map<std::pair<dev_t, ino_t>, const std::string*> inputs;
    struct stat status {};
    for (const BatchJob& job : jobs) {
        if (::stat(job.input.c_str(), &status) == 0) inputs.emplace(std::pair(status.st_dev, status.st_ino), &job.input);
    }
    for (const BatchJob& job : jobs) {
        if (job.output.empty() || ::stat(job.output.c_str(), &status) != 0) continue;
        const auto input = inputs.find(std::pair(status.st_dev, status.st_ino));
        if (input != inputs.end()) {
            throw UsageError("'" + job.output + "' would replace the input '" + *input->second +
                             "'; choose another --out-dir");
        }
    }
}

std::string NoFormatReason(const BatchJob& job) {
    return "cannot tell the format of an output for '" + job.input + "' from its name; choose one with --format (" +
           KnownOutputExtensions() + ")";
}

// failed counts toward the failure total; line is the text to print and may be empty for failures
// that carry no message.
struct Report {
    bool failed;
    std::string line;
};

// What the workers hand the main thread, which alone writes to the terminal.
class BatchState {
public:
    // progress_ is sized up front because atomics cannot be moved into a growing vector.
    explicit BatchState(const std::vector<BatchJob>& jobs) : jobs_(jobs), progress_(jobs.size()) {
        for (const BatchJob& job : jobs) shares_.push_back(ShareOf(job.input));
    }

    const std::vector<BatchJob>& Jobs() const { return jobs_; }
    int64_t TotalShare() const {
        int64_t total = 0;
        for (const int64_t share : shares_) total += share;
        return total;
    }
    int64_t ShareDone() const {
        int64_t done = 0;
        for (const std::atomic<int64_t>& part : progress_) done += part.load(std::memory_order_relaxed);
        return done;
    }

    // The next job to take, or Jobs().size() when none is left.
    size_t TakeJob() { return std::min(next_.fetch_add(1), jobs_.size()); }

    void Advanced(size_t job, int64_t done, int64_t frames) {
        // Example: share 1000, done 300 of 1200 frames gives 250; min caps done at frames, and
        // zero frames leaves the entry unchanged.
        if (frames > 0) progress_[job].store(shares_[job] * std::min(done, frames) / frames, std::memory_order_relaxed);
    }

    void Finished(size_t job, Report report) {
        // A finished job always fills its whole share, failed or not, so the bar reaches the
        // total.
        progress_[job].store(shares_[job], std::memory_order_relaxed);
        const std::lock_guard<std::mutex> lock(mutex_);
        reports_.push_back(std::move(report));
        ++finished_;
        changed_.notify_one();
    }

    // Waits for a report or the redraw interval; hands out the reports so far. False once every
    // job is reported and nothing is left to hand out.
    bool WaitForReports(std::vector<Report>& reports) {
        std::unique_lock<std::mutex> lock(mutex_);
        // False only when nothing is pending and all jobs are finished, so the last reports are
        // handed out before the loop ends.
        if (reports_.empty() && finished_ == jobs_.size()) return false;
        // Waits at most kRedrawInterval, so the bar is redrawn about every 100 ms even when no
        // report arrives; the swap moves the pending reports out and the clear drops the caller's
        // old ones.
        changed_.wait_for(lock, kRedrawInterval, [this] { return !reports_.empty(); });
        reports.swap(reports_);
        reports_.clear();
        return true;
    }

private:
    // Refers to the caller's vector, which must outlive this state.
    const std::vector<BatchJob>& jobs_;
    std::vector<int64_t> shares_;
    std::vector<std::atomic<int64_t>> progress_;
    std::atomic<size_t> next_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Report> reports_;
    size_t finished_ = 0;
};

// Enhances the jobs [first, end) as one stream, reporting each output once it is in place. A
// failure ends the stream: the first job not yet reported carries the reason, the others are
// counted as failed without a line of their own.
void RunStream(const ProcessRequest& request, const StoredTexts& stored, BatchState& state, size_t first,
               size_t end) {
    StreamEnhancement stream(stored, request.assignments, request.blockFrames, request.timing);
    // The next job to report. Each written file from TakeWritten counts as one job, in order from
    // first.
    size_t reported = first;
    auto reportWritten = [&] {
        for (const WrittenFile& file : stream.TakeWritten()) state.Finished(reported++, {false, WroteLine(file)});
    };
    try {
        for (size_t index = first; index < end; ++index) {
            const BatchJob& job = state.Jobs()[index];
            // A missing format throws inside the stream, so outside --gapless only this job fails.
            if (!job.format) throw RuntimeFailure(NoFormatReason(job));
            stream.Open(job.input, job.output, *job.format);
            // Files written are reported while streaming, so under --gapless an earlier output can
            // be reported while later inputs are still in progress.
            while (stream.Advance()) {
                state.Advanced(index, stream.Done(), stream.Frames());
                reportWritten();
            }
            reportWritten();
        }
        stream.Finish();
        reportWritten();
    } catch (const std::exception& error) {
        // Outputs already in place before the failure are still reported as written.
        reportWritten();
        std::string line = std::string("velora: ") + error.what() + "\n";
        // exchange gives the message to the first unreported job and an empty line to the rest;
        // with jobs 2 to 4 left, job 2 prints the reason and jobs 3 and 4 only count.
        for (; reported < end; ++reported) state.Finished(reported, {true, std::exchange(line, "")});
    }
}

void Work(const ProcessRequest& request, const StoredTexts& stored, BatchState& state) {
    if (request.gapless) return RunStream(request, stored, state, 0, state.Jobs().size());
    // TakeJob clamps to the job count, so each worker stops once the shared counter passes the
    // end.
    for (size_t index; (index = state.TakeJob()) < state.Jobs().size();) {
        RunStream(request, stored, state, index, index + 1);
    }
}

std::string Shape(const AudioReader& reader) {
    const int32_t channels = reader.Channels();
    // Example: 44100 Hz stereo, or 48000 Hz 6 channels.
    return std::to_string(reader.SampleRate()) + " Hz " +
           (channels == 1 ? "mono" : channels == 2 ? "stereo" : std::to_string(channels) + " channels");
}

// Files joined into one stream must share their rate and channels, and each must have an output
// format; checked before anything is written.
void CheckOneStream(const std::vector<BatchJob>& jobs) {
    std::string mismatches;
    // Only the first file's reader stays open for comparison; each later reader closes at the end
    // of its iteration.
    std::optional<AudioReader> first;
    for (const BatchJob& job : jobs) {
        if (!job.format) throw RuntimeFailure(NoFormatReason(job));
        if (!first) {
            first.emplace(job.input);
            continue;
        }
        const AudioReader reader(job.input);
        if (reader.SampleRate() != first->SampleRate() || reader.Channels() != first->Channels()) {
            // Mismatches are collected so one error names every file that differs.
            mismatches += (mismatches.empty() ? "'" : ", '") + job.input + "' (" + Shape(reader) + ")";
        }
    }
    if (!mismatches.empty()) {
        throw RuntimeFailure("--gapless joins files of one sample rate and channel count, as '" + jobs[0].input +
                             "' (" + Shape(*first) + "); these differ: " + mismatches);
    }
}

}  // namespace

void RunBatchCommand(const ProcessRequest& request) {
    const std::vector<BatchJob> jobs = PlanBatch(request.inputs, request.outFolder, request.formatExtension);
    CheckNoInputIsReplaced(jobs);
    const StoredTexts stored = ReadStoredTexts(request);
    if (request.gapless) CheckOneStream(jobs);
    CreateFolder(request.outFolder);

    BatchState state(jobs);
    // Example: 3 files on 8 CPUs with no --jobs gives 3 workers. With no jobs there are no
    // workers, and WaitForReports returns false at once.
    const int32_t workerCount = request.gapless ? 1 : static_cast<int32_t>(std::min<size_t>(
        jobs.size(), request.jobs > 0 ? request.jobs : ProcessorCount()));
    std::vector<std::jthread> workers;
    for (int32_t worker = 0; worker < workerCount; ++worker) {
        workers.emplace_back([&] { Work(request, stored, state); });
    }

    // The bar is drawn only when not quiet and stderr is a terminal.
    ProgressBar progress(state.TotalShare(), !request.quiet && ::isatty(STDERR_FILENO));
    size_t failed = 0;
    for (std::vector<Report> reports; state.WaitForReports(reports);) {
        for (const Report& report : reports) {
            failed += report.failed;
            // Failures are always printed and successes are hidden under --quiet; an empty line is
            // counted but never printed.
            if (report.line.empty() || (!report.failed && request.quiet)) continue;
            // The bar is cleared first so the report line does not mix with it.
            progress.Clear();
            std::fputs(report.line.c_str(), report.failed ? stderr : stdout);
            std::fflush(report.failed ? stderr : stdout);
        }
        progress.Update(state.ShareDone());
    }
    // Clearing the vector joins the jthreads; every job has already been reported at this point.
    workers.clear();
    progress.Finish();
    if (failed > 0) {
        throw RuntimeFailure(std::to_string(failed) + " of " + std::to_string(jobs.size()) + " files failed");
    }
}
