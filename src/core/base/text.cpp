/*
 * Reads and writes UTF-8 one code point at a time. DecodeUtf8 is the shared reader behind
 * counting, trimming, case mapping, comparison and conversion to UTF-16, and AppendUtf8 is the
 * writer behind case mapping and conversion from UTF-16. The decoder moves its position by at
 * least one byte whatever it meets, which is what ends the loops built on it. Malformed input
 * raises no error but turns into U+FFFD. ShowControls and WithoutByteOrderMark look at raw bytes
 * instead and leave the rest of the text as it was.
 */
#include "core/base/text.h"

#include <algorithm>
#include <iterator>

namespace ZimbryCards::Core {

bool IsWhiteSpace(char32_t cp) {
    // U+001C..U+001F are controls but not white space here, so they fail both tests.
    if (cp <= 0x20) return cp == 0x20 || (cp >= 0x09 && cp <= 0x0D);
    if (cp < 0x85) return false;
    switch (cp) {
        case 0x85: case 0xA0: case 0x1680: case 0x2028: case 0x2029: case 0x202F: case 0x205F: case 0x3000:
            return true;
        default:
            return cp >= 0x2000 && cp <= 0x200A;
    }
}

bool IsDecimalDigit(char32_t cp) {
    // First code point (the zero) of each block of ten Nd digits in the BMP.
    static constexpr char32_t zeros[] = {
        0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
        0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
        0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10};
    // The table must stay in ascending order for this search. It finds the first zero above cp, so
    // the entry before it is the nearest zero at or below: U+0665 lands after 0x0660, the
    // difference is 5 and it is a digit, while U+003A is 10 past 0x0030 and is not.
    const auto* it = std::upper_bound(std::begin(zeros), std::end(zeros), cp);
    // Below '0' no entry precedes, and it - 1 would leave the array.
    if (it == std::begin(zeros)) return false;
    return cp - *(it - 1) < 10;
}

// The caller must keep pos below s.size(), since the first byte is read without a check.
char32_t DecodeUtf8(std::string_view s, size_t& pos) {
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int len = 0;
    char32_t cp = 0;
    char32_t min = 0;
    // Continuation bytes and the leads 0xC0, 0xC1 and 0xF5..0xFF match no branch and leave len at
    // 0. min is the smallest value that needs this many bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) { len = 2; cp = b0 & 0x1F; min = 0x80; }
    else if (b0 >= 0xE0 && b0 <= 0xEF) { len = 3; cp = b0 & 0x0F; min = 0x800; }
    else if (b0 >= 0xF0 && b0 <= 0xF4) { len = 4; cp = b0 & 0x07; min = 0x10000; }
    // A sequence cut off by the end of the text also costs one byte per step: a final E2 82 yields
    // two U+FFFD.
    if (len == 0 || pos + len > s.size()) {
        ++pos;
        return 0xFFFD;
    }
    for (int i = 1; i < len; ++i) {
        const auto b = static_cast<unsigned char>(s[pos + i]);
        // pos still stands on the lead byte, so only that byte is skipped and the offending one is
        // decoded afresh: C3 41 gives U+FFFD, then 'A'.
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Rejects overlong forms (E0 80 80 gives 0, below 0x800), values past the Unicode range (F4 90
    // 80 80) and encoded surrogates (ED A0 80).
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return 0xFFFD;
    }
    pos += len;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t CodePointCount(std::string_view text) {
    size_t n = 0;
    // The decoder advances pos, so the loop header only counts; a malformed byte counts as one
    // code point.
    for (size_t pos = 0; pos < text.size(); ++n) DecodeUtf8(text, pos);
    return n;
}

bool IsNullOrWhiteSpace(std::string_view text) {
    // U+FFFD is not white space, so a malformed byte makes the text non-blank.
    for (size_t pos = 0; pos < text.size();)
        if (!IsWhiteSpace(DecodeUtf8(text, pos))) return false;
    return true;
}

// One forward pass finds both ends, because the text is decoded from the left. White space between
// words survives: "  a b " gives begin 2 and end 5, hence "a b".
std::string Trim(std::string_view text) {
    size_t begin = 0;
    size_t end = 0;  // one past the last byte of the last non-white code point
    bool seen = false;
    for (size_t pos = 0; pos < text.size();) {
        const size_t start = pos;
        if (!IsWhiteSpace(DecodeUtf8(text, pos))) {
            if (!seen) begin = start;
            seen = true;
            end = pos;
        }
    }
    return seen ? std::string(text.substr(begin, end - begin)) : std::string();
}

namespace {
// Latin Extended-A alternates upper (even) and lower (odd) except in two stretches where the upper is odd.
bool OddUpperStretch(char32_t cp) { return (cp >= 0x0139 && cp <= 0x0148) || (cp >= 0x0179 && cp <= 0x017E); }
}  // namespace

char32_t ToLowerInvariant(char32_t cp) {
    if (cp < 0x80) return cp >= 'A' && cp <= 'Z' ? cp + 32 : cp;
    // U+00D7 is the multiplication sign, which sits among the capitals and has no case.
    if (cp >= 0xC0 && cp <= 0xDE && cp != 0xD7) return cp + 32;
    if (cp >= 0x0100 && cp <= 0x017F) {
        // These have no partner at the neighbouring code point, so the parity rule below must not
        // see them.
        if (cp == 0x0130 || cp == 0x0131 || cp == 0x0138 || cp == 0x0149 || cp == 0x017F) return cp;
        if (cp == 0x0178) return 0xFF;
        // U+0100 is even and becomes U+0101; U+0139 lies in an odd stretch and becomes U+013A.
        const bool upper = OddUpperStretch(cp) ? (cp & 1) == 1 : (cp & 1) == 0;
        return upper ? cp + 1 : cp;
    }
    if ((cp >= 0x0391 && cp <= 0x03A9 && cp != 0x03A2)) return cp + 32;  // Greek capitals
    if (cp >= 0x0410 && cp <= 0x042F) return cp + 32;                    // Cyrillic capitals
    if (cp >= 0x0400 && cp <= 0x040F) return cp + 80;
    return cp;
}

char32_t ToUpperInvariant(char32_t cp) {
    if (cp < 0x80) return cp >= 'a' && cp <= 'z' ? cp - 32 : cp;
    // The mappings are not inverses: the micro sign goes up to Greek U+039C, which comes down as
    // U+03BC.
    if (cp == 0xB5) return 0x039C;
    if (cp == 0xFF) return 0x0178;
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) return cp - 32;
    if (cp >= 0x0100 && cp <= 0x017F) {
        if (cp == 0x0130 || cp == 0x0131 || cp == 0x0138 || cp == 0x0149 || cp == 0x0178) return cp;
        if (cp == 0x017F) return 'S';
        const bool lower = OddUpperStretch(cp) ? (cp & 1) == 0 : (cp & 1) == 1;
        return lower ? cp - 1 : cp;
    }
    // Must come before the range below, which would turn it into the unassigned U+03A2.
    if (cp == 0x03C2) return 0x03A3;                                      // final sigma
    if (cp >= 0x03B1 && cp <= 0x03C9) return cp - 32;
    if (cp >= 0x0430 && cp <= 0x044F) return cp - 32;
    if (cp >= 0x0450 && cp <= 0x045F) return cp - 80;
    return cp;
}

namespace {
// Maps one code point to one code point, yet the byte length can change: U+017F shrinks to 'S',
// and a malformed byte grows into the three bytes of U+FFFD. The reserved size is therefore only a
// first estimate.
template <char32_t (*Map)(char32_t)>
std::string MapText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) AppendUtf8(out, Map(DecodeUtf8(text, pos)));
    return out;
}

// Position of a code point in UTF-16 code-unit order: the BMP below the surrogates, then the
// supplementary planes (their lead surrogate sorts there), then U+E000..U+FFFF.
uint32_t Utf16Rank(char32_t cp) {
    // U+10000 ranks 0xD800, U+10FFFF ranks 0x10D7FF and U+E000 ranks 0x10E000, so the three ranges
    // never overlap.
    if (cp < 0xD800) return cp;
    if (cp >= 0x10000) return 0xD800 + (cp - 0x10000);
    return cp + 0x100000;
}
}  // namespace

// The cast picks the code point overload, as the name is shared with this function.
std::string ToLowerInvariant(std::string_view text) { return MapText<static_cast<char32_t (*)(char32_t)>(ToLowerInvariant)>(text); }
std::string ToUpperInvariant(std::string_view text) { return MapText<static_cast<char32_t (*)(char32_t)>(ToUpperInvariant)>(text); }

// Plain byte order would not do: U+E000 starts with EE and U+10000 with F0, but in UTF-16 the
// second sorts first.
int OrdinalCompare(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    size_t i = 0;
    while (i < n && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return 0;
    // Decode both from just after the last ASCII byte of the common prefix: an ASCII byte is
    // never part of another sequence, so both texts split alike up to there, even malformed.
    size_t start = i;
    while (start > 0 && static_cast<unsigned char>(a[start - 1]) >= 0x80) --start;
    size_t pa = start;
    size_t pb = start;
    while (pa < a.size() && pb < b.size()) {
        const uint32_t ra = Utf16Rank(DecodeUtf8(a, pa));
        const uint32_t rb = Utf16Rank(DecodeUtf8(b, pb));
        if (ra != rb) return ra < rb ? -1 : 1;
    }
    // One text ran out while all decoded code points matched, so the shorter one sorts first.
    if (pa < a.size() || pb < b.size()) return pa < a.size() ? 1 : -1;
    // Malformed bytes that decode alike: the bytes decide, so that distinct texts never tie
    // and the order stays a strict weak ordering for sorts and sets.
    if (i == n) return a.size() < b.size() ? -1 : 1;
    // For instance, lone bytes 0x80 and 0x81 both decode to U+FFFD and are told apart here.
    return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
}

bool OrdinalLess(std::string_view a, std::string_view b) { return OrdinalCompare(a, b) < 0; }

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const char32_t cp = DecodeUtf8(text, pos);
        // U+1F600 leaves 0xF600 after the subtraction, whose upper and lower ten bits give D83D
        // DE00.
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        // The length test comes before text[i + 1] is read; a lead surrogate at the end stays
        // alone.
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        AppendUtf8(out, cp);  // a lone surrogate becomes U+FFFD
    }
    return out;
}

std::string ShowControls(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        unsigned code = c;
        // U+0080..U+009F take two bytes, 0xC2 then 0x80..0x9F.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F &&
            static_cast<unsigned char>(text[i + 1]) >= 0x80) {
            // Steps over the second byte too, so the pair gives a single escape.
            code = static_cast<unsigned char>(text[++i]);
        } else if (c >= 0x20 && c != 0x7F) {
            // Bytes of longer sequences are copied as they are, malformed ones included.
            out += text[i];
            continue;
        }
        switch (code) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += Hex[code >> 4];
                out += Hex[code & 0xF];
        }
    }
    return out;
}

std::string WithoutByteOrderMark(std::string text) {
    // Removes one mark only; a second one would stay in the text.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

}  // namespace ZimbryCards::Core
