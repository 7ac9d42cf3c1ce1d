/*
 * Converts between JSON text and the JsonValue tree. Reading is a recursive descent over one
 * cursor: ReadValue looks at the first character, and the matching reader builds its result
 * directly in the slot its parent has just added. Writing walks the tree the other way and appends
 * to one string, passing the indentation level down. Errors in either direction are exceptions, so
 * a failed Parse or Write returns no partial result.
 */
#include "formats/json.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/base/format.h"
#include "core/base/text.h"
#include "formats/invariant_parse.h"

namespace ZimbryCards::Core {

namespace {

// Accepts a character by kind, not by position, so a malformed number such as "1-2" is collected
// whole, refused by ParseInvariantDouble and shown complete in the error.
bool IsNumberRunChar(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four characters at `at` as one hexadecimal code unit, or -1.
int HexUnit(std::string_view text, size_t at) {
    if (at + 4 > text.size()) return -1;
    int value = 0;
    for (size_t k = 0; k < 4; ++k) {
        const int d = HexDigit(text[at + k]);
        if (d < 0) return -1;
        value = value * 16 + d;
    }
    return value;
}

// UTF-16 code units in the text from `at`, counting no further than `limit`.
size_t Utf16UnitsFrom(std::string_view text, size_t at, size_t limit) {
    // DecodeUtf8 moves `at` past each character. One above U+FFFF counts for two units, as it
    // would in a surrogate pair, so the total can pass the limit by one.
    size_t units = 0;
    while (at < text.size() && units < limit) units += DecodeUtf8(text, at) > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace

// The cursor parser behind Parse. It keeps a view of the text, not a copy, so the text must
// outlive it. Each reader starts with _pos on the first character of its token and leaves it just
// past the last one; the callers skip the white space between tokens.
class Json::Reader {
public:
    // Lists up to this many values are shrunk to their size once read.
    static constexpr size_t ShrinkLimit = 64;

    explicit Reader(std::string_view text) : _text(text) {}

    bool AtEnd() const { return _pos >= _text.size(); }

    // The syntax error for the current position, with its 1-based line.
    FormatError Error(std::string_view what) const {
        const size_t end = std::min(_pos, _text.size());
        const auto lines = std::count(_text.begin(), _text.begin() + static_cast<std::ptrdiff_t>(end), '\n');
        return FormatError("JSON invalide ligne " + std::to_string(lines + 1) + " : " + std::string(what) + ".");
    }

    void SkipWhitespace() {
        while (_pos < _text.size()) {
            const auto c = static_cast<unsigned char>(_text[_pos]);
            if (c == ' ' || (c >= '\t' && c <= '\r')) {
                ++_pos;
                continue;
            }
            if (c < 0x80) return;
            size_t next = _pos;
            if (!IsWhiteSpace(DecodeUtf8(_text, next))) return;
            _pos = next;
        }
    }

    // The readers fill their result in place, so that no value is moved on its way into the tree.
    void ReadValue(JsonValue& out, int depth) {
        SkipWhitespace();
        if (AtEnd()) throw Error("valeur attendue");
        JsonValue::Storage& v = out.Get();
        switch (_text[_pos]) {
            case '"': ReadString(v.emplace<std::string>()); return;
            // Depth grows only when a container opens. The root value is read at depth 0, so a
            // root array is level 1; level 512 is still accepted and level 513 is refused, which
            // bounds the recursion and the stack it uses.
            case '[': ReadArray(v.emplace<JsonArray>(), depth + 1); return;
            case '{': ReadObject(v.emplace<JsonObject>(), depth + 1); return;
            case 't': Expect("true"); v = true; return;
            case 'f': Expect("false"); v = false; return;
            case 'n': Expect("null"); v = nullptr; return;
            case '-': v = ReadNumber(); return;
            default: break;
        }
        size_t next = _pos;
        const char32_t cp = DecodeUtf8(_text, next);
        // Any script's decimal digit starts a number; only ASCII ones can make a valid one.
        if (IsDecimalDigit(cp)) {
            // For a digit outside ASCII the run is empty, so ReadNumber raises "nombre invalide"
            // instead of the unexpected-character error below.
            v = ReadNumber();
            return;
        }
        std::string shown;
        AppendUtf8(shown, cp);
        throw Error("caractère inattendu « " + shown + " »");
    }

    void Expect(std::string_view word) {
        // Near the end of the text substr returns a shorter view, which simply compares unequal.
        // Letters after the word are left for the caller: in "truex" the x is refused where a
        // separator or the end is due.
        if (_text.substr(_pos, word.size()) != word) throw Error("« " + std::string(word) + " » attendu");
        _pos += word.size();
    }

    void ReadObject(JsonObject& object, int depth) {
        if (depth > MaxDepth) throw Error("imbrication trop profonde");
        ++_pos;
        SkipWhitespace();
        if (!AtEnd() && _text[_pos] == '}') {
            ++_pos;
            return;
        }
        // One string serves every key. It is moved into the object each time, and ReadString
        // clears it before filling it again, so its moved-from state does not matter.
        std::string key;
        for (;;) {
            SkipWhitespace();
            // This test also runs after a comma, which is why {"a":1,} is refused.
            if (AtEnd() || _text[_pos] != '"') throw Error("nom de champ entre guillemets attendu");
            ReadString(key);
            SkipWhitespace();
            if (AtEnd() || _text[_pos] != ':') throw Error("« : » attendu");
            ++_pos;
            // A repeated key is read over its first value, in its first place.
            ReadValue(object.Slot(std::move(key)), depth);
            SkipWhitespace();
            if (AtEnd()) throw Error("« } » attendu");
            const char c = _text[_pos];
            if (c != ',' && c != '}') throw Error("« , » ou « } » attendu");
            ++_pos;
            if (c == '}') {
                object.ShrinkToFit();
                return;
            }
        }
    }

    void ReadArray(JsonArray& list, int depth) {
        if (depth > MaxDepth) throw Error("imbrication trop profonde");
        ++_pos;
        SkipWhitespace();
        if (!AtEnd() && _text[_pos] == ']') {
            ++_pos;
            return;
        }
        // Starting at two skips the single-element allocation that a growing vector would
        // otherwise make first.
        list.reserve(2);
        for (;;) {
            // The new element's reference holds during the nested read because that read adds only
            // to the element itself, not to this list. After a trailing comma, ReadValue meets the
            // bracket and refuses it.
            ReadValue(list.emplace_back(), depth);
            SkipWhitespace();
            if (AtEnd()) throw Error("« ] » attendu");
            const char c = _text[_pos];
            if (c != ',' && c != ']') throw Error("« , » ou « ] » attendu");
            ++_pos;
            if (c == ']') {
                // Small lists give back their spare room; a long one keeps it, since the copy
                // would need both blocks at once when the tree is at its largest.
                if (list.size() <= ShrinkLimit && list.capacity() > list.size()) list.shrink_to_fit();
                return;
            }
        }
    }

    void ReadString(std::string& out) {
        ++_pos;
        out.clear();
        for (;;) {
            // Plain text is copied a whole run at a time. Stopping on single bytes cannot split a
            // character, since the bytes of a multi-byte UTF-8 sequence are never equal to a quote
            // or backslash.
            const size_t start = _pos;
            while (_pos < _text.size() && _text[_pos] != '"' && _text[_pos] != '\\') ++_pos;
            out.append(_text, start, _pos - start);
            if (AtEnd()) throw Error("chaîne non terminée");
            // The character that ended the run is consumed here: a quote finishes the string, a
            // backslash falls through to its escape letter.
            if (_text[_pos++] == '"') return;
            if (AtEnd()) throw Error("chaîne non terminée");
            const char e = _text[_pos];
            switch (e) {
                case '"': out += '"'; break;
                case '/': out += '/'; break;
                case '\\': out += '\\'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u':
                    // ReadUnicodeEscape starts after the u and moves the cursor past the digits
                    // itself. Hence `continue`: leaving the switch normally would skip one more
                    // character.
                    ++_pos;
                    ReadUnicodeEscape(out);
                    continue;
                default: {
                    std::string shown;
                    AppendUtf8(shown, DecodeUtf8(_text, _pos));
                    throw Error("échappement inconnu \\" + shown);
                }
            }
            ++_pos;
        }
    }

    double ReadNumber() {
        const size_t start = _pos;
        while (_pos < _text.size() && IsNumberRunChar(_text[_pos])) ++_pos;
        const std::string_view run = _text.substr(start, _pos - start);
        const std::optional<double> value = ParseInvariantDouble(run);
        if (!value) throw Error("nombre invalide « " + std::string(run) + " »");
        return *value;
    }

private:
    // After "\u": one UTF-16 code unit; a surrogate pair written as two escapes becomes one
    // character, a lone surrogate becomes U+FFFD (the text is kept in valid UTF-8).
    void ReadUnicodeEscape(std::string& out) {
        const int unit = HexUnit(_text, _pos);
        if (unit < 0) {
            // Fewer than four UTF-16 units left means the text was cut short; otherwise four are
            // present but are not all hexadecimal digits.
            if (Utf16UnitsFrom(_text, _pos, 4) < 4) throw Error("séquence \\u incomplète");
            throw FormatError("JSON : séquence \\u non hexadécimale « " + std::string(_text.substr(_pos, 4)) + " ».");
        }
        _pos += 4;
        char32_t cp = static_cast<char32_t>(unit);
        // Only a high surrogate looks ahead. If the next escape is not a low surrogate the cursor
        // stays before it, and ReadString reads it as an escape of its own.
        if (unit >= 0xD800 && unit <= 0xDBFF && _text.substr(_pos, 2) == "\\u") {
            const int low = HexUnit(_text, _pos + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(low) - 0xDC00);
                _pos += 6;
            }
        }
        AppendUtf8(out, cp);
    }

    std::string_view _text;
    size_t _pos = 0;
};

JsonValue Json::Parse(std::string_view text) {
    Reader reader(text);
    JsonValue value;
    reader.ReadValue(value, 0);
    reader.SkipWhitespace();
    // ReadValue stops right after the root value, so a second value or a stray bracket is caught
    // only here.
    if (!reader.AtEnd()) throw reader.Error("texte en trop après la fin");
    return value;
}

JsonObject Json::ParseObject(std::string_view text) {
    JsonValue value = Parse(text);
    JsonObject* object = value.AsObject();
    if (object == nullptr) throw FormatError("JSON : un objet { … } était attendu à la racine.");
    // The object is moved out of the local tree, so a large document is not copied.
    return std::move(*object);
}

std::string Json::Write(const JsonValue& value) {
    std::string sb;
    WriteValue(sb, value, 0);
    sb += '\n';
    return sb;
}

namespace {

void Indent(std::string& sb, int level) { sb.append(static_cast<size_t>(level) * 2, ' '); }

template <class T>
void AppendInteger(std::string& sb, T value) {
    // The longest 64-bit integer, -9223372036854775808, takes 20 characters, so to_chars always
    // has room and its error code can be ignored.
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    sb.append(buffer, end);
}

// Chooses the array layout. An empty array or object is not a scalar, so [1, 2] stays on one line
// while [[]] is spread over three.
bool IsScalar(const JsonValue& v) { return !v.IsArray() && !v.IsObject(); }

}  // namespace

// The caller has already placed the cursor, so the opening bracket gets no indentation; `indent`
// is the level of the closing bracket, and children are written one level deeper. When a number is
// refused, sb keeps what was appended before the exception.
void Json::WriteValue(std::string& sb, const JsonValue& value, int indent) {
    const JsonValue::Storage& v = value.Get();
    // The case numbers are positions in JsonValue::Storage. Reordering that variant means changing
    // them here, and the 2 to 4 range in IsNumber as well.
    switch (v.index()) {
        case 0: sb += "null"; return;
        case 1: sb += std::get<bool>(v) ? "true" : "false"; return;
        case 2: {
            const double d = std::get<double>(v);
            // NaN and the infinities have no JSON form; writing them would make a text the
            // reader refuses.
            if (!std::isfinite(d))
                throw InvalidArgumentError("JSON : type non pris en charge (" + FormatDouble(d, Culture::Invariant()) + ").",
                                           "value");
            sb += FormatDouble(d, Culture::Invariant());
            return;
        }
        case 3: AppendInteger(sb, std::get<int32_t>(v)); return;
        case 4: AppendInteger(sb, std::get<int64_t>(v)); return;
        case 5: WriteString(sb, std::get<std::string>(v)); return;
        case 6: {
            const JsonArray& list = std::get<JsonArray>(v);
            if (list.empty()) {
                sb += "[]";
                return;
            }
            if (std::all_of(list.begin(), list.end(), IsScalar)) {
                sb += '[';
                for (size_t i = 0; i < list.size(); ++i) {
                    if (i > 0) sb += ", ";
                    WriteValue(sb, list[i], indent + 1);
                }
                sb += ']';
                return;
            }
            sb += "[\n";
            for (size_t i = 0; i < list.size(); ++i) {
                if (i > 0) sb += ",\n";
                Indent(sb, indent + 1);
                WriteValue(sb, list[i], indent + 1);
            }
            sb += '\n';
            Indent(sb, indent);
            sb += ']';
            return;
        }
        default: {
            const JsonObject& object = std::get<JsonObject>(v);
            if (object.Count() == 0) {
                sb += "{}";
                return;
            }
            sb += "{\n";
            bool first = true;
            for (const JsonObject::Member& m : object) {
                if (!first) sb += ",\n";
                first = false;
                Indent(sb, indent + 1);
                WriteString(sb, m.key);
                sb += ": ";
                // The value follows its key on the same line, but at the member's level, so a
                // nested object's closing brace lines up with the key that opened it.
                WriteValue(sb, m.value, indent + 1);
            }
            sb += '\n';
            Indent(sb, indent);
            sb += '}';
            return;
        }
    }
}

void Json::WriteString(std::string& sb, std::string_view s) {
    static constexpr char Hex[] = "0123456789abcdef";
    sb += '"';
    size_t start = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Without the unsigned conversion, bytes of non-ASCII characters would be negative where
        // char is signed, pass for control characters and be escaped. As it is, UTF-8 text goes
        // out unchanged.
        const auto c = static_cast<unsigned char>(s[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;
        // Writes out the plain run before this character; the next run starts just after it.
        sb.append(s, start, i - start);
        start = i + 1;
        switch (c) {
            case '\t': sb += "\\t"; break;
            case '\n': sb += "\\n"; break;
            case '\r': sb += "\\r"; break;
            case '"': sb += "\\\""; break;
            case '\\': sb += "\\\\"; break;
            default:
                sb += "\\u00";
                sb += Hex[c >> 4];
                sb += Hex[c & 0xF];
        }
    }
    // The rest after the last escape, or the whole string when nothing needed one.
    sb.append(s, start, s.size() - start);
    sb += '"';
}

}  // namespace ZimbryCards::Core
