/*
 * Keeps preferences in a key-sorted map and converts that map to and from line-based text. A file
 * store loads the text in its constructor; after that, getters and setters touch only the map
 * until Flush writes all of it back. Preferences::Store creates the shared store on first use and
 * returns the same one until Use replaces it.
 */
#include "platform/storage/preference_store.h"

#include <charconv>

#include "core/base/errors.h"
#include "platform/storage/data_folder.h"
#include "platform/system/log.h"

namespace ZimbryCards::Platform {
namespace {

// Tabs separate fields and newlines end lines, so neither may appear raw inside a key or string.
// The backslash is escaped too, otherwise a stored backslash followed by "t" would come back from
// Unescape as a tab.
void AppendEscaped(std::string& out, const std::string& text) {
    for (char c : text) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\t': out += "\\t"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            default: out += c;
        }
    }
}

std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\') {
            out += text[i];
            continue;
        }
        // Steps onto the character after the backslash; a backslash ending the field has none and
        // is rejected.
        if (++i == text.size()) throw Core::FormatError("échappement incomplet");
        switch (text[i]) {
            case '\\': out += '\\'; break;
            case 't': out += '\t'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            default: throw Core::FormatError("échappement inconnu");
        }
    }
    return out;
}

}  // namespace

std::string PreferenceValues::GetString(const std::string& key, const std::string& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // get_if yields null when the key holds an int, so a value of the wrong kind gives the
    // fallback and no exception.
    const auto* s = std::get_if<std::string>(&it->second);
    return s ? *s : fallback;
}

int PreferenceValues::GetInt(const std::string& key, int fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    const auto* i = std::get_if<int>(&it->second);
    return i ? *i : fallback;
}

void PreferenceValues::SetString(const std::string& key, const std::string& value) { values_[key] = value; }
// Assigning to the variant also switches its kind, so an int set over a string replaces it.
void PreferenceValues::SetInt(const std::string& key, int value) { values_[key] = value; }
bool PreferenceValues::HasKey(const std::string& key) const { return values_.count(key) != 0; }
void PreferenceValues::DeleteKey(const std::string& key) { values_.erase(key); }
void PreferenceValues::DeleteAll() { values_.clear(); }

// The map iterates in key order, so equal contents give identical text whatever order the keys
// were set in.
std::string SerializePreferences(const std::map<std::string, PreferenceValues::Value>& values) {
    std::string out;
    for (const auto& [key, value] : values) {
        out += std::holds_alternative<int>(value) ? 'i' : 's';
        out += '\t';
        AppendEscaped(out, key);
        out += '\t';
        if (const auto* i = std::get_if<int>(&value))
            out += std::to_string(*i);
        else
            AppendEscaped(out, std::get<std::string>(value));
        out += '\n';
    }
    return out;
}

std::map<std::string, PreferenceValues::Value> ParsePreferences(const std::string& text) {
    std::map<std::string, PreferenceValues::Value> values;
    size_t start = 0;
    int lineNumber = 0;
    while (start < text.size()) {
        // Blank lines are counted before being skipped, so the number in an error matches the line
        // in the file.
        ++lineNumber;
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        start = end + 1;
        if (line.empty()) continue;
        const size_t tab1 = line.find('\t');
        // Without a first tab there is no second search: npos + 1 would wrap to 0 and restart from
        // the line's beginning.
        const size_t tab2 = tab1 == std::string_view::npos ? tab1 : line.find('\t', tab1 + 1);
        // The first tab must be at index 1, which makes the kind exactly one character. For "i",
        // tab, "volume", tab, "80", the tabs are at 1 and 8, so the key is the 6 characters from
        // index 2 and the value starts at 9.
        if (tab1 != 1 || tab2 == std::string_view::npos)
            throw Core::FormatError("ligne " + std::to_string(lineNumber) + " mal formée");
        std::string key = Unescape(line.substr(2, tab2 - 2));
        std::string_view raw = line.substr(tab2 + 1);
        if (line[0] == 'i') {
            int v = 0;
            auto [p, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
            // The whole field must be consumed: "80x" stops early and is refused, as are an empty
            // field and a number outside int's range.
            if (ec != std::errc() || p != raw.data() + raw.size())
                throw Core::FormatError("ligne " + std::to_string(lineNumber) + " : entier invalide");
            // When a key appears twice, the later line wins.
            values[key] = v;
        } else if (line[0] == 's') {
            values[key] = Unescape(raw);
        } else {
            throw Core::FormatError("ligne " + std::to_string(lineNumber) + " : type inconnu");
        }
    }
    return values;
}

FilePreferenceStore::FilePreferenceStore(std::string path) : path_(std::move(path)) {
    if (!Files::Exists(path_)) return;
    try {
        // The map is assigned only after the whole text has parsed, so one bad line means no
        // values are loaded. The file itself stays as it was until the next Flush.
        values_ = ParsePreferences(Files::ReadAllText(path_));
    } catch (const Core::Error& e) {
        Log::Warning("Préférences illisibles (" + path_ + ") : " + e.what());
        values_.clear();
    }
}

void FilePreferenceStore::Flush() { Files::WriteAllTextAtomic(path_, SerializePreferences(values_)); }

namespace {
std::unique_ptr<IPreferenceStore>& Current() {
    static std::unique_ptr<IPreferenceStore> store;
    return store;
}
}  // namespace

// The reference is valid only until the next Use or Reset, which destroys the store behind it.
IPreferenceStore& Preferences::Store() {
    if (!Current()) {
        try {
            Current() = std::make_unique<FilePreferenceStore>(DataFolder::PathOf("preferences.txt"));
        } catch (const Core::IoError& e) {
            // No data folder at all: the game still runs, with preferences that last the run.
            Log::Error(std::string("Préférences gardées en mémoire : ") + e.what());
            // This fallback becomes the current store, so later calls do not try the data folder
            // again.
            Current() = std::make_unique<MemoryPreferenceStore>();
        }
    }
    return *Current();
}

// The previous store is destroyed without a Flush, so a file store's pending changes must be
// flushed first.
void Preferences::Use(std::unique_ptr<IPreferenceStore> store) { Current() = std::move(store); }

}  // namespace ZimbryCards::Platform
