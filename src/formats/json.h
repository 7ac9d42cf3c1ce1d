#pragma once
// The system's one JSON reader and writer: strict parsing with line-numbered French errors,
// and an indented layout (two spaces per level, scalar lists on one line).
#include <string>
#include <string_view>

#include "formats/json_value.h"

namespace ZimbryCards::Core {

class Json {
public:
    // Deepest nesting of objects and arrays the reader accepts.
    static constexpr int MaxDepth = 512;

    // One value followed only by white space; a syntax error raises FormatError
    // "JSON invalide ligne N : <reason>.".
    static JsonValue Parse(std::string_view text);
    // Parse, requiring an object at the root.
    static JsonObject ParseObject(std::string_view text);

    // The value at indentation level 0, followed by one line feed.
    static std::string Write(const JsonValue& value);
    // Appends the value written at the given indentation level.
    static void WriteValue(std::string& sb, const JsonValue& value, int indent);
    // Appends the quoted, escaped string.
    static void WriteString(std::string& sb, std::string_view s);

private:
    class Reader;
};

}  // namespace ZimbryCards::Core
