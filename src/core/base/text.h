#pragma once
// UTF-8 text helpers that follow the runtime rules the game texts were written for:
// Unicode white space, simple invariant case mapping, ordinal order in UTF-16 code units.
#include <cstddef>
#include <string>
#include <string_view>

namespace ZimbryCards::Core {

// The white-space set of the runtime (Zs, Zl, Zp, U+0009..U+000D, U+0085); not U+200B, not U+FEFF.
bool IsWhiteSpace(char32_t cp);
// A decimal digit of the Basic Multilingual Plane (Unicode category Nd).
bool IsDecimalDigit(char32_t cp);
// True for an empty text or one made only of white space.
bool IsNullOrWhiteSpace(std::string_view text);
// The text without leading and trailing white space.
std::string Trim(std::string_view text);

// Simple invariant case mapping of one code point (ASCII, Latin-1, Latin Extended-A, basic Greek and Cyrillic).
char32_t ToLowerInvariant(char32_t cp);
char32_t ToUpperInvariant(char32_t cp);
std::string ToLowerInvariant(std::string_view text);
std::string ToUpperInvariant(std::string_view text);

// The text without a leading UTF-8 byte-order mark (files written by other tools may start with
// one, and it is not white space to the readers).
std::string WithoutByteOrderMark(std::string text);

// Ordinal comparison in UTF-16 code-unit order (negative, zero or positive).
int OrdinalCompare(std::string_view a, std::string_view b);
bool OrdinalLess(std::string_view a, std::string_view b);
// Comparator for ordered containers of strings in ordinal order.
struct OrdinalLessThan {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return OrdinalLess(a, b); }
};

// Decodes the code point at `pos` and moves `pos` past it; a malformed sequence yields U+FFFD
// and consumes one byte.
char32_t DecodeUtf8(std::string_view text, size_t& pos);
// Appends the UTF-8 form of a code point (surrogates and values above U+10FFFF become U+FFFD).
void AppendUtf8(std::string& out, char32_t cp);
// Number of code points in a UTF-8 text.
size_t CodePointCount(std::string_view text);

// The text with its control characters (C0, DEL, C1) written as escapes: "\n", "\r", "\t",
// else "\u0000" and the like. A NUL no longer ends the text nor a line break forges a log line.
std::string ShowControls(std::string_view text);

// Conversions; malformed input and lone surrogates become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

}  // namespace ZimbryCards::Core
