/*
 * Checks the core text helpers against fixed tables (character classes, trimming, case mapping,
 * UTF-16 order, conversion, escaping), then the two message forms of the errors and the order kept
 * by OrderedMap. The tests share no state. Several tables put accepted and refused neighbours side
 * by side, so a range that is one code point too wide or too narrow fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/base/errors.h"
#include "core/base/ordered_map.h"
#include "core/base/text.h"

using namespace ZimbryCards::Core;

TEST(Text, WhiteSpaceFollowsTheRuntimeSet) {
    for (char32_t cp : {0x09u, 0x0Du, 0x20u, 0x85u, 0xA0u, 0x1680u, 0x2000u, 0x200Au, 0x2028u, 0x2029u, 0x202Fu,
                        0x205Fu, 0x3000u})
        EXPECT_TRUE(IsWhiteSpace(cp)) << std::hex << static_cast<uint32_t>(cp);
    // 0x08 and 0x0E sit just outside the run 0x09 to 0x0D, and 0x200B just past 0x200A. The
    // zero-width characters 0x200B and 0xFEFF are invisible but do not count as white space.
    for (char32_t cp : {0x08u, 0x0Eu, 0x61u, 0x200Bu, 0xFEFFu, 0x180Eu})
        EXPECT_FALSE(IsWhiteSpace(cp)) << std::hex << static_cast<uint32_t>(cp);
}

TEST(Text, DecimalDigitsOfTheBasicPlane) {
    for (char32_t cp : {0x30u, 0x39u, 0x660u, 0x669u, 0x966u, 0xFF10u, 0xFF19u, 0xABF9u})
        EXPECT_TRUE(IsDecimalDigit(cp)) << std::hex << static_cast<uint32_t>(cp);
    // 0xB2 (superscript two) and 0x2460 (circled one) have a numeric value but are not decimal
    // digits. 0x1D7CE is one in Unicode, yet it lies above U+FFFF and must be refused.
    for (char32_t cp : {0x2Fu, 0x3Au, 0x65Fu, 0x66Au, 0xB2u, 0x2460u, 0xFF1Au, 0x1D7CEu})
        EXPECT_FALSE(IsDecimalDigit(cp)) << std::hex << static_cast<uint32_t>(cp);
}

TEST(Text, BlankAndTrim) {
    struct Case {
        const char* text;
        bool blank;
        const char* trimmed;
    };
    const Case cases[] = {
        {"", true, ""},
        {" \t\n", true, ""},
        {"\u00A0\u3000\u202F", true, ""},
        {"\u200B", false, "\u200B"},
        {"\uFEFFx", false, "\uFEFFx"},
        {"  épique\u2003 ", false, "épique"},
        {"a b", false, "a b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNullOrWhiteSpace(c.text), c.blank) << c.text;
        EXPECT_EQ(Trim(c.text), c.trimmed) << c.text;
    }
}

TEST(Text, InvariantCaseMappingCoversLatinExtensions) {
    struct Case {
        const char* upper;
        const char* lower;
    };
    const Case both[] = {{"ÉPIQUE", "épique"}, {"DORÉE", "dorée"}, {"ÀÈÌÒÙ ÇÑ", "àèìòù çñ"},
                         {"ŒĀĽŽŸ", "œāľžÿ"},   {"ΑΩ ДЯ Ё", "αω дя ё"}, {"ABC-123", "abc-123"}};
    for (const auto& c : both) {
        EXPECT_EQ(ToLowerInvariant(c.upper), c.lower);
        EXPECT_EQ(ToUpperInvariant(c.lower), c.upper);
    }
    // No culture-specific mappings and no change in length.
    EXPECT_EQ(ToLowerInvariant("\u0130"), "\u0130");
    // × and ÷ lie among the Latin-1 letters, 0x20 apart like the case pairs around them, so a
    // mapping by plain offset would turn ÷ into ×.
    EXPECT_EQ(ToUpperInvariant("ß×÷"), "ß×÷");
    // The Greek capital mu has U+03BC as its lowercase, not the micro sign U+00B5, so this pair
    // cannot join the two-way table above.
    EXPECT_EQ(ToUpperInvariant("µ"), "\u039C");
}

TEST(Text, OrdinalOrderIsUtf16CodeUnitOrder) {
    EXPECT_LT(OrdinalCompare("a", "b"), 0);
    EXPECT_LT(OrdinalCompare("A", "a"), 0);
    EXPECT_LT(OrdinalCompare("ab", "abc"), 0);
    EXPECT_EQ(OrdinalCompare("é", "é"), 0);
    EXPECT_LT(OrdinalCompare("z", "é"), 0);
    // A supplementary character sorts before U+E000..U+FFFF in UTF-16, unlike in UTF-8 bytes.
    EXPECT_TRUE(OrdinalLess("x\U0001F600", "x\uFF01"));
    EXPECT_FALSE(OrdinalLess("x\uFF01", "x\U0001F600"));
    // U+10000 starts with the unit 0xD800, one above 0xD7FF. The next pair shares that first unit
    // and is decided by the second, 0xDC00 against 0xDC01.
    EXPECT_TRUE(OrdinalLess("\uD7FF", "\U00010000"));
    EXPECT_TRUE(OrdinalLess("\U00010000", "\U00010001"));
}

TEST(Text, Utf16RoundTripAndMalformedInput) {
    const std::string text = "aé€\U0001F600";
    const std::u16string wide = Utf8ToUtf16(text);
    // a, é and € take one unit each and the emoji a surrogate pair: five units for four code
    // points.
    EXPECT_EQ(wide.size(), 5u);
    EXPECT_EQ(Utf16ToUtf8(wide), text);
    EXPECT_EQ(Utf16ToUtf8(u"\xD800x"), "\uFFFDx");  // lone surrogate
    EXPECT_EQ(Utf8ToUtf16("\xC3"), u"\xFFFD");        // truncated sequence
    // Each refused byte gives its own replacement character: 0xC0 cannot start a sequence and 0xAF
    // is a continuation byte with no lead.
    EXPECT_EQ(Utf8ToUtf16("\xC0\xAF"), u"\xFFFD\xFFFD");  // overlong form
    EXPECT_EQ(CodePointCount("aé€\U0001F600"), 4u);
}

TEST(Text, ControlCharactersAreShownAsEscapes) {
    using namespace std::string_literals;
    // The s suffix gives the second row its zero byte as content; a plain literal would end there.
    const std::pair<std::string, std::string> cases[] = {
        {"sans contrôle « é » \\ fin", "sans contrôle « é » \\ fin"},
        {"a\0b"s, "a\\u0000b"},
        {"\n\r\t", "\\n\\r\\t"},
        {"\x01\x1F\x7F", "\\u0001\\u001F\\u007F"},
        {"\xC2\x85|\xC2\x9F|\xC2\xA0", "\\u0085|\\u009F|\xC2\xA0"},  // NEL and APC are controls, the no-break space is not
        {"\xC2", "\xC2"},  // a lone lead byte stays as it is
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(ShowControls(text), shown);
}

// The error keeps its whole text; what() shows the controls, so a C reader of it sees all of it.
TEST(Errors, KeepTheirWholeMessage) {
    using namespace std::string_literals;
    const FormatError error("caractère inattendu « \0 »."s);
    EXPECT_EQ(error.Message(), "caractère inattendu « \0 »."s);
    EXPECT_STREQ(error.what(), "caractère inattendu « \\u0000 ».");
    // The second argument leaves both message forms unchanged.
    const InvalidArgumentError copy = InvalidArgumentError("x\ty"s, "p");
    EXPECT_EQ(copy.Message(), "x\ty");
    EXPECT_STREQ(copy.what(), "x\\ty");
}

TEST(OrderedMap, KeepsInsertionOrderThroughSetAndErase) {
    OrderedMap<std::string, int> map;
    map.Set("c", 1);
    map.Set("a", 2);
    map["b"] = 3;
    map.Set("c", 4);  // keeps its place
    std::vector<std::pair<std::string, int>> seen(map.begin(), map.end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"c", 4}, {"a", 2}, {"b", 3}}));
    EXPECT_TRUE(map.Erase("c"));
    EXPECT_FALSE(map.Erase("c"));
    // Only an erase gives up a key's place: "c" now comes back last, whereas the Set on the
    // existing key replaced its value in first position.
    map.Set("c", 5);
    seen.assign(map.begin(), map.end());
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{{"a", 2}, {"b", 3}, {"c", 5}}));
    EXPECT_EQ(map.At("b"), 3);
    EXPECT_EQ(map.Find("zz"), nullptr);
    EXPECT_THROW(map.At("zz"), KeyNotFoundError);
}
