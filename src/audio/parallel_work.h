#pragma once
// Runs independent jobs of pure work side by side and waits for all of them. Used only by the
// start-up synthesis, whose jobs share nothing; where threads cannot be started the jobs run
// one after another on the calling thread, with the same results.
#include <cstddef>
#include <functional>

namespace ZimbryCards::App {

// Calls work(i) once for every i in [0, count), on up to `threads` threads including the caller.
// Jobs are handed out in index order, so put the longest first.
void ParallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work);

// The threads worth using for start-up work on this machine (at least 1, at most 8).
unsigned StartupThreads();

}  // namespace ZimbryCards::App
