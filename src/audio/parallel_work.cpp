/*
 * Spreads indexed jobs over helper threads and the caller, which all claim the next index from one
 * atomic counter until none is left.
 */
#include "audio/parallel_work.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace ZimbryCards::App {

void ParallelFor(std::size_t count, unsigned threads, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    auto drain = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                // Only the first exception is kept, and the remaining jobs still run. The exchange
                // lets a single thread write failure, which is read after the joins.
                if (!failed.exchange(true)) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> helpers;
    const std::size_t wanted = std::min<std::size_t>(threads, count);
    // Starts at 1 because the caller is a worker too; with threads at 0 or 1 it does all the jobs
    // itself.
    for (std::size_t t = 1; t < wanted; ++t) {
        try {
            helpers.emplace_back(drain);
        } catch (const std::system_error&) {
            break;  // no more threads: the others and the caller share the rest
        }
    }
    drain();
    for (std::thread& helper : helpers) helper.join();
    if (failure) std::rethrow_exception(failure);
}

// hardware_concurrency may return 0 when the count is unknown, hence the lower bound.
unsigned StartupThreads() { return std::clamp(std::thread::hardware_concurrency(), 1u, 8u); }

}  // namespace ZimbryCards::App
