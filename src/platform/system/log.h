#pragma once
// Application log at three levels. Messages go to a swappable sink (stderr by default),
// so tests can capture what was logged; their control characters reach it escaped.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ZimbryCards::Platform {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; an empty sink discards messages.
    static void SetSink(Sink sink);
    // Back to the stderr sink.
    static void Reset();
    // Messages logged at error level since the start of the process, whatever the sink.
    static uint64_t ErrorCount();
};

// Captures every message logged during its lifetime; restores the default sink after.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    // True when some entry of that level contains the text.
    bool Contains(LogLevel level, std::string_view text) const;
    void Clear() { entries_.clear(); }

private:
    std::vector<LogEntry> entries_;
};

std::string_view LevelName(LogLevel level);

}  // namespace ZimbryCards::Platform
