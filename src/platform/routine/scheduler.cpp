/*
 * Keeps one entry per started coroutine and moves it through a cycle: the wait left in the promise
 * is filed into the entry, a tick resumes the entry once that wait is over, and the result is
 * filed again, finished or killed. Ending an entry wakes those waiting on it. Ended entries stay
 * in the list, only flagged, until the outermost tick compacts it, so indexes and references hold
 * while routines start or stop others. Entries are heap allocated, so growth of the list doesn't
 * move them.
 */
#include "platform/routine/scheduler.h"

#include <algorithm>
#include <exception>

#include "platform/scene/node.h"
#include "platform/system/log.h"
#include "platform/system/time.h"

namespace ZimbryCards::Platform {

struct RoutineScheduler::Entry {
    uint64_t id = 0;
    Routine::Handle h;
    // Only compared as an address, never dereferenced.
    const void* owner = nullptr;
    // An empty guard means none was asked for; one that was set but no longer resolves stops the
    // routine.
    NodeRef guard;
    Routine::Wait wait = Routine::Wait::None;
    uint64_t resumeFrame = 0;   // earliest frame for NextFrame / Realtime
    double due = 0;             // Realtime
    uint64_t waitingOn = 0;     // Child / Handle
    uint64_t child = 0;         // the child routine this one owns (stopped with it)
    // Set while the coroutine body is executing; its frame must not be destroyed or resumed then.
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

bool RoutineHandle::IsRunning() const { return scheduler && scheduler->IsRunning(id); }

namespace {
// Frees a coroutine frame and a child it handed over but that was never adopted.
void DestroyFrame(Routine::Handle h) {
    // A child still sits in the promise when its parent is killed before File ran, as when a
    // routine stops itself and then awaits a child.
    if (auto child = std::exchange(h.promise().child, {})) DestroyFrame(child);
    h.destroy();
}
}  // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    // Adopted children have their own entries and File cleared them from the promise, so no frame
    // is freed twice.
    for (auto& e : _entries)
        if (!e->finished && e->h) DestroyFrame(e->h);
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    // Ids start at 1, so 0 stands for no routine.
    if (id == 0) return nullptr;
    // Entries are in id order: binary search.
    auto it = std::lower_bound(_entries.begin(), _entries.end(), id,
                               [](const std::unique_ptr<Entry>& e, uint64_t v) { return e->id < v; });
    if (it == _entries.end() || (*it)->id != id) return nullptr;
    return it->get();
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
    const Entry* e = Find(id);
    return e && !e->finished;
}

size_t RoutineScheduler::Count() const {
    return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](auto& e) { return !e->finished; }));
}

size_t RoutineScheduler::Count(const void* owner) const {
    return static_cast<size_t>(
        std::count_if(_entries.begin(), _entries.end(), [owner](auto& e) { return !e->finished && e->owner == owner; }));
}

// Rising ids appended at the end keep the list sorted, which the binary search in Find depends on.
RoutineScheduler::Entry& RoutineScheduler::Adopt(Routine::Handle h, const void* owner, NodeRef guard) {
    auto e = std::make_unique<Entry>();
    e->id = _nextId++;
    e->h = h;
    e->owner = owner;
    e->guard = guard;
    Entry& ref = *e;
    _entries.push_back(std::move(e));
    return ref;
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner, NodeRef guard) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    Entry& e = Adopt(h, owner, guard);
    const uint64_t id = e.id;
    // Tested before the guard, so an error raised in the first segment is reported even if the
    // guard node is already gone.
    if (h.done())
        Finish(e);
    else if (!guard.IsEmpty() && !guard.Get())
        Kill(e);
    else
        File(e);
    return RoutineHandle{this, id};
}

// Reads what the routine awaits since its last suspension.
void RoutineScheduler::File(Entry& e) {
    auto& p = e.h.promise();
    if (auto err = std::exchange(p.childError, nullptr)) Report(err);
    e.wait = p.wait;
    // Cleared so that a later suspension by a foreign awaitable reads as None rather than
    // repeating this wait.
    p.wait = Routine::Wait::None;
    // A routine that suspends in frame 10 is due in frame 11 at the earliest, even for a wait of
    // zero seconds.
    e.resumeFrame = Time::FrameCount() + 1;
    switch (e.wait) {
        case Routine::Wait::Realtime:
            e.due = Time::SinceLaunch() + p.seconds;
            break;
        case Routine::Wait::Child: {
            Routine::Handle child = std::exchange(p.child, {});
            const uint64_t ownerId = e.id;
            // The child takes the same owner and guard, so StopAll and StopOrphans reach both.
            Entry& c = Adopt(child, e.owner, e.guard);  // may reallocate _entries; e stays valid
            Entry* parent = Find(ownerId);
            parent->waitingOn = c.id;
            parent->child = c.id;
            // The child has already run its first segment and may itself be waiting on a child, so
            // filing recurses down the chain.
            File(c);
            break;
        }
        case Routine::Wait::Handle:
            e.waitingOn = p.waitId;
            if (!IsRunning(e.waitingOn)) {  // ended between the check and now
                e.wait = Routine::Wait::NextFrame;
                e.resumeFrame = Time::FrameCount();
            }
            break;
        case Routine::Wait::NextFrame:
            break;
        case Routine::Wait::None:  // suspended by a foreign awaitable: treat as one frame
            e.wait = Routine::Wait::NextFrame;
            break;
    }
}

void RoutineScheduler::Report(std::exception_ptr error) {
    std::string message = "Erreur dans une routine : ";
    try {
        // Rethrowing is the way to reach the message. The pointer must not be null, which callers
        // check first.
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        message += ex.what();
    } catch (...) {
        message += "exception inconnue";
    }
    if (_errorSink)
        _errorSink(message);
    else
        Log::Error(message);
}

void RoutineScheduler::Finish(Entry& e) {
    if (e.finished) return;
    // Set before waiters run, so they see this routine as ended and a repeated call returns at
    // once.
    e.finished = true;
    if (e.h) {
        // A child that failed in the routine's last segment is reported here, since no further
        // File call will do it.
        if (auto err = std::exchange(e.h.promise().childError, nullptr)) Report(err);
        if (auto err = e.h.promise().error) Report(err);
        e.h.destroy();
        e.h = {};
    }
    const uint64_t id = e.id;
    // Waiters resume in this frame: at once inside the routine phase, else in the next one.
    for (size_t i = 0; i < _entries.size(); ++i) {
        // Resuming a waiter can add entries to the list, hence the loop by index.
        Entry& w = *_entries[i];
        if (w.finished || w.waitingOn != id) continue;
        w.waitingOn = 0;
        w.child = 0;
        if (_ticking && !w.running) {
            Resume(w);
        } else {
            w.wait = Routine::Wait::NextFrame;
            w.resumeFrame = Time::FrameCount();
        }
    }
}

void RoutineScheduler::Kill(Entry& e) {
    if (e.finished) return;
    // Destroying a coroutine that is not suspended is undefined behaviour.
    if (e.running) {  // the routine stops itself: free it at its next suspension
        e.stopRequested = true;
        return;
    }
    // The child's own Kill marks this entry to go on next frame, which has no effect because it is
    // finished just below. An outdated child id does no harm: ids are not reused, and a finished
    // entry is left alone.
    if (Entry* c = Find(e.child)) Kill(*c);
    e.finished = true;
    if (e.h) {
        DestroyFrame(e.h);
        e.h = {};
    }
    // Whoever waited on it goes on rather than waiting forever.
    const uint64_t id = e.id;
    for (auto& w : _entries)
        if (!w->finished && w->waitingOn == id) {
            w->waitingOn = 0;
            w->wait = Routine::Wait::NextFrame;
            // The current frame makes the waiter due at once: if it comes later in a running tick
            // it resumes in that pass, otherwise in the next tick.
            w->resumeFrame = Time::FrameCount();
        }
}

void RoutineScheduler::Resume(Entry& e) {
    if (e.finished) return;
    if (!e.guard.IsEmpty() && !e.guard.Get()) {
        Kill(e);
        return;
    }
    const uint64_t id = e.id;
    e.running = true;
    e.h.resume();
    Entry* self = Find(id);  // the entry list may have grown
    self->running = false;
    // Comes before filing, so a routine that stopped itself never starts a new wait.
    if (self->stopRequested) {
        self->stopRequested = false;
        Kill(*self);
    } else if (self->h.done()) {
        Finish(*self);
    } else {
        File(*self);
    }
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // Each scheduler counts ids from 1, so a handle from another one could match an unrelated
    // routine here.
    if (handle.scheduler != this) return;
    if (Entry* e = Find(handle.id)) Kill(*e);
}

void RoutineScheduler::StopAll(const void* owner) {
    for (size_t i = 0; i < _entries.size(); ++i)
        if (_entries[i]->owner == owner) Kill(*_entries[i]);
}

void RoutineScheduler::StopOrphans() {
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = *_entries[i];
        if (!e.finished && !e.guard.IsEmpty() && !e.guard.Get()) Kill(e);
    }
}

void RoutineScheduler::Tick() {
    const uint64_t frame = Time::FrameCount();
    const double now = Time::SinceLaunch();
    // A counter rather than a flag, because a resumed routine may call Tick again; only the
    // outermost call may compact, or the outer loop's indexes would shift.
    ++_ticking;
    // Fixed up front, so entries added during this pass wait for a later tick.
    const size_t n = _entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *_entries[i];
        if (e.finished || e.running) continue;
        bool due = false;
        switch (e.wait) {
            case Routine::Wait::NextFrame: due = frame >= e.resumeFrame; break;
            case Routine::Wait::Realtime: due = frame >= e.resumeFrame && now >= e.due; break;
            // Child and Handle waits have no due time; Finish or Kill of the awaited routine ends
            // them.
            default: break;
        }
        // Stops a routine whose guard is gone without waiting for its due time; Resume makes the
        // same check for those that are due.
        if (!due && !e.guard.IsEmpty() && !e.guard.Get()) {
            Kill(e);
            continue;
        }
        if (due) Resume(*_entries[i]);
    }
    --_ticking;
    if (!_ticking) Compact();
}

void RoutineScheduler::Compact() {
    // The remaining entries keep their order, so Find still works.
    _entries.erase(std::remove_if(_entries.begin(), _entries.end(), [](auto& e) { return e->finished && !e->running; }),
                   _entries.end());
}

}  // namespace ZimbryCards::Platform
