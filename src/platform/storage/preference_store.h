#pragma once
// Key-value preferences: strings and ints under string keys. A key holds one kind at a time;
// reading it as the other kind gives the default.
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace ZimbryCards::Platform {

class IPreferenceStore {
public:
    virtual ~IPreferenceStore() = default;

    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Makes the changes durable; throws Core::IoError when that fails.
    virtual void Flush() = 0;
};

// The values of a store, shared by both implementations.
class PreferenceValues : public IPreferenceStore {
public:
    using Value = std::variant<std::string, int>;

    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, int value) override;
    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    const std::map<std::string, Value>& Values() const { return values_; }

protected:
    std::map<std::string, Value> values_;
};

// Kept in memory only: for tests and headless runs.
class MemoryPreferenceStore final : public PreferenceValues {
public:
    void Flush() override { ++flushes_; }
    int FlushCount() const { return flushes_; }

private:
    int flushes_ = 0;
};

// Kept in one file, read at construction and replaced atomically by Flush. An unreadable or
// damaged file is logged and the store starts empty.
class FilePreferenceStore final : public PreferenceValues {
public:
    explicit FilePreferenceStore(std::string path);
    void Flush() override;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// The application's store, reachable from anywhere like the engine's static preferences.
class Preferences {
public:
    // The current store; by default a file store "preferences.txt" in the data folder, or a store
    // kept in memory (logged) when the platform gives no data folder.
    static IPreferenceStore& Store();
    static void Use(std::unique_ptr<IPreferenceStore> store);
    // Drops the current store (the next Store() opens the default again).
    static void Reset() { Use(nullptr); }
};

// Text form of the store: one "s" or "i" line per key, tab-separated, with \t \n \\ escaped.
std::string SerializePreferences(const std::map<std::string, PreferenceValues::Value>& values);
// Throws Core::FormatError on a damaged text.
std::map<std::string, PreferenceValues::Value> ParsePreferences(const std::string& text);

}  // namespace ZimbryCards::Platform
