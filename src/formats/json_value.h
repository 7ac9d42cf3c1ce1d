#pragma once
// The JSON value tree: null, bool, number, string, array and JsonObject. The reader makes
// every number a double; code that builds a tree may also use 32- and 64-bit integers.
#include <concepts>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/base/errors.h"
#include "core/base/time.h"

namespace ZimbryCards::Core {

class JsonValue;
using JsonArray = std::vector<JsonValue>;

// An object: members in insertion order (a key set again keeps its first place), ordinal
// keys, and a Context that names the object in the errors of its typed getters.
class JsonObject {
public:
    struct Member;

    JsonObject();
    JsonObject(const JsonObject& other);
    JsonObject(JsonObject&& other) noexcept;
    JsonObject& operator=(const JsonObject& other);
    JsonObject& operator=(JsonObject&& other) noexcept;
    ~JsonObject();

    // The name of the object in error messages ("" by default).
    const std::string& Context() const;
    void SetContext(std::string value);

    size_t Count() const;
    // Sets the member: appended when new, replaced in place when the key exists.
    void Set(std::string key, JsonValue value);
    // The value under the key, appended as null when the key is new; lets a reader fill the
    // value in place.
    JsonValue& Slot(std::string key);
    // The member's value, or nullptr when the key is absent.
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    // Gives back the member list's spare room; the reader calls it on every object it completes,
    // so that a large text's many small records take no more than they hold.
    void ShrinkToFit();
    // Members in insertion order.
    const Member* begin() const;
    const Member* end() const;

    // The error for a missing or mistyped field (returned, for the caller to raise).
    // type: "texte", "entier", "booléen", "date", "tableau" or "objet".
    FormatError Missing(std::string_view key, std::string_view type) const;
    // The key is present and its value is not null.
    bool Has(std::string_view key) const;

    const std::string& GetString(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view fallback) const;
    // A whole number within -2147483647 .. 2147483647.
    int32_t GetInt(std::string_view key) const;
    int32_t GetInt(std::string_view key, int32_t fallback) const;
    bool GetBool(std::string_view key, bool fallback) const;
    // A date text in the invariant culture, converted to UTC.
    UtcTime GetDate(std::string_view key) const;
    const JsonArray& GetList(std::string_view key) const;
    JsonArray& GetList(std::string_view key);
    // The list, or the fallback when the key is absent or null.
    std::span<const JsonValue> GetList(std::string_view key, std::span<const JsonValue> fallback) const;
    std::span<JsonValue> GetList(std::string_view key, std::span<JsonValue> fallback);
    // The child object; an unnamed child gets the Context "<this context> > key" (or "key").
    JsonObject& GetObject(std::string_view key);

    // "yyyy-MM-ddTHH:mm:ss.fffZ" of the instant taken as UTC, milliseconds truncated.
    static std::string FormatDate(UtcTime date);

    // Same members in the same order (the Context is not compared).
    bool operator==(const JsonObject& other) const;

private:
    // What few objects need, kept out of line so that every value of the tree stays small.
    struct Extras;
    size_t IndexOf(std::string_view key) const;
    void Reindex();
    Extras& MakeExtras();

    std::vector<Member> _members;
    std::unique_ptr<Extras> _extras;
};

class JsonValue {
public:
    using Storage = std::variant<std::nullptr_t, bool, double, int32_t, int64_t, std::string, JsonArray, JsonObject>;

    JsonValue() : _v(nullptr) {}
    JsonValue(std::nullptr_t) : _v(nullptr) {}
    JsonValue(bool b) : _v(b) {}
    JsonValue(double d) : _v(d) {}
    // A float would be written with the digits of its widening (0.1f as 0.10000000149011612);
    // callers convert explicitly.
    JsonValue(float) = delete;
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    JsonValue(T v) {
        if constexpr (std::signed_integral<T> && sizeof(T) <= 4) _v = static_cast<int32_t>(v);
        else _v = static_cast<int64_t>(v);
    }
    JsonValue(std::string&& s) : _v(std::move(s)) {}
    JsonValue(const std::string& s) : _v(s) {}
    JsonValue(std::string_view s) : _v(std::string(s)) {}
    JsonValue(const char* s) : _v(std::string(s)) {}
    JsonValue(JsonArray a) : _v(std::move(a)) {}
    JsonValue(JsonObject o) : _v(std::move(o)) {}

    bool IsNull() const { return std::holds_alternative<std::nullptr_t>(_v); }
    bool IsBool() const { return std::holds_alternative<bool>(_v); }
    // A double or one of the integers.
    bool IsNumber() const { return _v.index() >= 2 && _v.index() <= 4; }
    bool IsString() const { return std::holds_alternative<std::string>(_v); }
    bool IsArray() const { return std::holds_alternative<JsonArray>(_v); }
    bool IsObject() const { return std::holds_alternative<JsonObject>(_v); }

    // Typed views, nullptr when the value holds another type.
    const bool* AsBool() const { return std::get_if<bool>(&_v); }
    const std::string* AsString() const { return std::get_if<std::string>(&_v); }
    const JsonArray* AsArray() const { return std::get_if<JsonArray>(&_v); }
    JsonArray* AsArray() { return std::get_if<JsonArray>(&_v); }
    const JsonObject* AsObject() const { return std::get_if<JsonObject>(&_v); }
    JsonObject* AsObject() { return std::get_if<JsonObject>(&_v); }
    // The number as a double (integers converted); 0 when the value is not a number.
    double NumberValue() const;

    const Storage& Get() const { return _v; }
    Storage& Get() { return _v; }

    bool operator==(const JsonValue& other) const { return _v == other._v; }

private:
    Storage _v;
};

struct JsonObject::Member {
    std::string key;
    JsonValue value;
    bool operator==(const Member&) const = default;
};

}  // namespace ZimbryCards::Core
