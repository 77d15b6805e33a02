#pragma once
// Removes the temporary outputs when the process is interrupted (Ctrl-C, hang-up, termination):
// no destructor runs then, and the half-written files would stay behind. Each writer, on any
// thread, holds one of kMaxPendingRemovals places. A signal ignored when the first writer starts
// (under nohup, say) stays ignored.

#include <string>

inline constexpr int kMaxPendingRemovals = 64;

// Creates the file that mkostemp makes of the template `name`, which it fills in, with no moment at
// which an interrupt would leave the file behind. Returns the descriptor, or -1 with errno set;
// `place` is the place to hand to StopRemovingOnInterrupt, or -1 when the file is not kept (all
// places taken, or a name too long for one).
int CreateRemovedOnInterrupt(std::string& name, int& place);
void StopRemovingOnInterrupt(int place);
