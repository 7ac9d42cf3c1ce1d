#pragma once
// Runs routines: each has an owner (any address: a component, the application object), an
// optional guard node, and is resumed once per frame in start order when its wait is over.
// An exception escaping a routine is logged at error level and ends that routine only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/routine/routine.h"
#include "platform/scene/node_ref.h"

namespace ZimbryCards::Platform {

class RoutineScheduler {
public:
    RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    // Adopts a routine (its first segment has already run). A routine that already ended
    // gives a handle that is not running.
    RoutineHandle Start(Routine routine, const void* owner, NodeRef guard = {});
    // Stops one routine (and the child it waits on). Stopping the running routine takes
    // effect at its next suspension.
    void Stop(RoutineHandle handle);
    // Stops every routine of an owner.
    void StopAll(const void* owner);
    // Stops every routine whose guard node is gone.
    void StopOrphans();
    bool IsRunning(uint64_t id) const;
    size_t Count() const;
    // Running routines of one owner, the children they wait on included.
    size_t Count(const void* owner) const;

    // Resumes the routines that are due at the frame clock's frame and time.
    void Tick();

    // Where escaping exceptions are reported (the platform log by default).
    void SetErrorSink(std::function<void(const std::string&)> sink) { _errorSink = std::move(sink); }

private:
    struct Entry;
    Entry* Find(uint64_t id) const;
    Entry& Adopt(Routine::Handle h, const void* owner, NodeRef guard);
    void File(Entry& e);
    void Resume(Entry& e);
    void Finish(Entry& e);
    void Kill(Entry& e);
    void Report(std::exception_ptr error);
    void Compact();

    std::vector<std::unique_ptr<Entry>> _entries;  // start order
    uint64_t _nextId = 1;
    int _ticking = 0;
    std::function<void(const std::string&)> _errorSink;
};

}  // namespace ZimbryCards::Platform
