#include "cli/audio_writer.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "cli/command_failure.h"
#include "cli/interrupt_cleanup.h"
#include "cli/sample_scale.h"
#include "cli/sndfile_open_lock.h"
#include "cli/sndfile_reason.h"

namespace {

// The temporary sits next to the target, so that the final rename never crosses file systems.
std::string TemporaryNameFor(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    std::string name(1, '.');
    name += target.filename().string();
    name += ".velora-XXXXXX";
    return (folder / name).string();
}

// The permissions of any newly created file. Read once, before any thread starts: reading the
// mask means setting it for a moment, and a file another thread created then would get none.
const mode_t kNewFileMode = [] {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}();

// As many links as the kernel follows in one name.
constexpr int kMaxLinkHops = 40;

// The file a name stands for, symbolic links followed: the result replaces that file and the
// links stay. A link to no file yet names the file to create.
std::string FollowLinks(const std::string& path) {
    std::filesystem::path name = path;
    for (int hops = 0; hops <= kMaxLinkHops; ++hops) {
        std::error_code notALink;
        const std::filesystem::path target = std::filesystem::read_symlink(name, notALink);
        if (notALink) return name.string();
        name = target.is_absolute() ? target : name.parent_path() / target;
    }
    throw RuntimeFailure("cannot write '" + path + "': " + std::strerror(ELOOP));
}

// mkstemp makes the temporary private; a replaced file keeps its own permissions.
mode_t OutputMode(const std::string& target) {
    struct stat status {};
    return ::stat(target.c_str(), &status) == 0 ? status.st_mode & 07777 : kNewFileMode;
}

}  // namespace

AudioWriter::AudioWriter(const std::string& path, const OutputFormat& format, int32_t sampleRate,
                         int32_t channels)
    : path_(path), target_(FollowLinks(path)), format_(format), channels_(channels) {
    struct stat status {};
    if (!std::filesystem::path(path).has_filename() ||
        (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))) {
        Fail("it is a folder");
    }

    std::string name = TemporaryNameFor(target_);
    descriptor_ = CreateRemovedOnInterrupt(name, interruptPlace_);
    if (descriptor_ < 0) Fail(std::strerror(errno));
    temporaryPath_ = name;
    ::fchmod(descriptor_, OutputMode(target_));

    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format.sndfileFormat;
    std::string reason;
    {
        const std::lock_guard<std::mutex> lock(SndfileOpenLock());
        file_ = OpenSndfileOnCopy(descriptor_, SFM_WRITE, &info);
        if (file_ == nullptr) reason = SndfileReason(sf_strerror(nullptr));
    }
    if (file_ == nullptr) {
        Discard();
        Fail(std::string(format.name) + " cannot hold this audio: " + reason);
    }
}

AudioWriter::~AudioWriter() { Discard(); }

void AudioWriter::Discard() {
    if (file_ != nullptr) sf_close(file_);
    file_ = nullptr;
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    if (!temporaryPath_.empty()) ::unlink(temporaryPath_.c_str());
    temporaryPath_.clear();
    StopRemovingOnInterrupt(interruptPlace_);
    interruptPlace_ = -1;
}

void AudioWriter::Write(const int16_t* samples, int64_t frames) {
    sf_count_t written = 0;
    if (format_.encodesFloat) {
        floatSamples_.resize(static_cast<size_t>(frames) * channels_);
        std::transform(samples, samples + floatSamples_.size(), floatSamples_.begin(),
                       FloatFromSample);
        written = sf_writef_float(file_, floatSamples_.data(), frames);
    } else {
        written = sf_writef_short(file_, samples, frames);
    }
    if (written != frames) Fail(SndfileReason(sf_strerror(file_)));
}

void AudioWriter::Commit() {
    const int closeError = sf_close(file_);
    file_ = nullptr;
    if (closeError != 0) Fail(sf_error_number(closeError));
    // The data must be on disk before the name points at it.
    int error = ::fsync(descriptor_) == 0 ? 0 : errno;
    if (::close(descriptor_) != 0 && error == 0) error = errno;
    descriptor_ = -1;
    if (error != 0) Fail(std::strerror(error));
    if (std::rename(temporaryPath_.c_str(), target_.c_str()) != 0) Fail(std::strerror(errno));
    temporaryPath_.clear();
    StopRemovingOnInterrupt(interruptPlace_);
    interruptPlace_ = -1;
}

void AudioWriter::Fail(const std::string& reason) const {
    throw RuntimeFailure("cannot write '" + path_ + "': " + reason);
}
