/*
 * Sends each message through Log::Write, which counts errors, makes control characters visible and
 * calls the current sink under a mutex. LogCapture installs itself as that sink for its lifetime,
 * so messages then go to its entries and not to stderr.
 */
#include "platform/system/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <string>

#include "core/base/text.h"

namespace ZimbryCards::Platform {
namespace {

void StderrSink(LogLevel level, std::string_view message) {
    std::string_view name = LevelName(level);
    // A string_view need not end in a NUL, so the lengths are passed explicitly.
    std::fprintf(stderr, "[%.*s] %.*s\n", static_cast<int>(name.size()), name.data(),
                 static_cast<int>(message.size()), message.data());
}

// The audio thread and the game thread may both log.
std::mutex& SinkMutex() {
    static std::mutex m;
    return m;
}

// Atomic because Write increments it before taking the sink mutex.
std::atomic<uint64_t>& Errors() {
    static std::atomic<uint64_t> count{0};
    return count;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = StderrSink;
    return sink;
}

}  // namespace

std::string_view LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    if (level == LogLevel::Error) ++Errors();
    // One line per message, every character visible: a NUL or a line break quoted from a file
    // would cut the line short or forge another one.
    const std::string shown = Core::ShowControls(message);
    // Held during the sink call, so messages from different threads do not interleave. A sink must
    // not log or change the sink itself: the mutex is not recursive.
    std::lock_guard lock(SinkMutex());
    if (CurrentSink()) CurrentSink()(level, shown);
}

void Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    CurrentSink() = std::move(sink);
}

void Log::Reset() { SetSink(StderrSink); }

uint64_t Log::ErrorCount() { return Errors().load(); }

LogCapture::LogCapture() {
    // The sink holds this object's address, which is why the destructor must remove it.
    Log::SetSink([this](LogLevel level, std::string_view message) {
        entries_.push_back(LogEntry{level, std::string(message)});
    });
}

LogCapture::~LogCapture() { Log::Reset(); }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (const LogEntry& e : entries_)
        if (e.level == level && e.message.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace ZimbryCards::Platform
