/*
 * Reads an audio file through libsndfile as interleaved 16-bit frames. The constructor checks the
 * path with stat, opens its own descriptor and has libsndfile open it under SndfileOpenLock. It
 * also notes whether the file stores float or double samples. Read then either converts float
 * frames with SampleFromFloat or reads shorts directly, and the destructor closes the sndfile
 * handle and the descriptor.
 */
#include "cli/audio_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "cli/command_failure.h"
#include "cli/sample_scale.h"
#include "cli/sndfile_open_lock.h"
#include "cli/sndfile_reason.h"

AudioReader::AudioReader(const std::string& path) : path_(path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        throw RuntimeFailure("cannot open '" + path + "': " + std::strerror(errno));
    }
    // A folder is refused here with its own message, before open or libsndfile get to report on
    // it.
    if (S_ISDIR(status.st_mode)) throw RuntimeFailure("cannot read '" + path + "': it is a folder");

    descriptor_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor_ < 0) throw RuntimeFailure("cannot open '" + path + "': " + std::strerror(errno));
    std::string reason;
    {
        const std::lock_guard<std::mutex> lock(SndfileOpenLock());
        file_ = OpenSndfileOnCopy(descriptor_, SFM_READ, &info_);
        // sf_strerror(nullptr) reports the last open failure, so it is read while the lock is
        // still held.
        if (file_ == nullptr) reason = SndfileReason(sf_strerror(nullptr));
    }
    if (file_ == nullptr) {
        ::close(descriptor_);
        throw RuntimeFailure("cannot read '" + path + "': " + reason);
    }
    const int encoding = info_.format & SF_FORMAT_SUBMASK;
    floatingPoint_ = encoding == SF_FORMAT_FLOAT || encoding == SF_FORMAT_DOUBLE;
}

AudioReader::~AudioReader() {
    sf_close(file_);
    ::close(descriptor_);
}

int64_t AudioReader::Read(int16_t* samples, int64_t frames) {
    sf_count_t read = 0;
    if (floatingPoint_) {
        floatSamples_.resize(static_cast<size_t>(frames) * info_.channels);
        read = sf_readf_float(file_, floatSamples_.data(), frames);
        std::transform(floatSamples_.begin(), floatSamples_.begin() + read * info_.channels, samples,
                       SampleFromFloat);
    } else {
        read = sf_readf_short(file_, samples, frames);
    }
    // A short read with no error is the end of the file: the count, possibly zero, is returned.
    if (read < frames && sf_error(file_) != SF_ERR_NO_ERROR) {
        throw RuntimeFailure("cannot read '" + path_ + "': " + SndfileReason(sf_strerror(file_)));
    }
    return read;
}
