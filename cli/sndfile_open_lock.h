#pragma once
// libsndfile keeps the reason a file failed to open in one global for the whole process: opening
// and reading that reason go under this lock, so that files opened on several threads at once
// each report their own.

#include <fcntl.h>
#include <sndfile.h>

#include <mutex>

inline std::mutex& SndfileOpenLock() {
    static std::mutex lock;
    return lock;
}

// Opens a file on a copy of `descriptor` that libsndfile owns. libsndfile 1.2 closes the
// descriptor of a file it fails to open even when told to leave it open, and by then another
// thread may have been given the same number for a file of its own; the caller's descriptor stays
// the caller's to close either way.
inline SNDFILE* OpenSndfileOnCopy(int descriptor, int mode, SF_INFO* info) {
    return sf_open_fd(::fcntl(descriptor, F_DUPFD_CLOEXEC, 0), mode, info, SF_TRUE);
}
