#include "cli/interrupt_cleanup.h"

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

// A place is kCreating from before its file exists until the file's name is in it.
enum PlaceState : int { kFree, kCreating, kPending };

// The handler may only read plain memory, lock-free atomics and call async-signal-safe functions.
struct PendingPlace {
    std::atomic<int> state{kFree};
    char path[4096];
};
static_assert(std::atomic<int>::is_always_lock_free);

PendingPlace places[kMaxPendingRemovals];

constexpr int kInterrupts[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RemovePendingAndDie(int signalNumber) {
    for (PendingPlace& place : places) {
        // The thread creating the file holds the interrupts back, so it is not this one and soon
        // names the file or frees the place.
        int state;
        while ((state = place.state.load()) == kCreating) {
        }
        if (state == kPending) ::unlink(place.path);
    }
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void InstallHandlers() {
    for (int signalNumber : kInterrupts) {
        struct sigaction action {};
        // A signal the caller ignores (nohup, a script's trap '' HUP) must not stop the run.
        if (::sigaction(signalNumber, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
        action = {};
        action.sa_handler = RemovePendingAndDie;
        sigemptyset(&action.sa_mask);
        ::sigaction(signalNumber, &action, nullptr);
    }
}

int ClaimPlace() {
    for (int index = 0; index < kMaxPendingRemovals; ++index) {
        int expected = kFree;
        if (places[index].state.compare_exchange_strong(expected, kCreating)) return index;
    }
    return -1;
}

}  // namespace

int CreateRemovedOnInterrupt(std::string& name, int& place) {
    static const bool installed = (InstallHandlers(), true);
    (void)installed;
    sigset_t interrupts, previous;
    sigemptyset(&interrupts);
    for (int signalNumber : kInterrupts) sigaddset(&interrupts, signalNumber);
    ::pthread_sigmask(SIG_BLOCK, &interrupts, &previous);
    place = name.size() < sizeof places[0].path ? ClaimPlace() : -1;
    const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
    const int error = errno;
    if (place >= 0 && descriptor >= 0) {
        std::memcpy(places[place].path, name.c_str(), name.size() + 1);
        places[place].state.store(kPending);
    } else if (place >= 0) {
        places[place].state.store(kFree);
        place = -1;
    }
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return descriptor;
}

void StopRemovingOnInterrupt(int place) {
    if (place >= 0) places[place].state.store(kFree);
}
