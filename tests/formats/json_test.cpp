/*
 * Checks the JSON text reader and writer: the French message and line number of each syntax error,
 * the nesting limit, the values read, and the exact layout written. ParseError turns a refusal
 * into text for the error tables. The reader is looser than strict JSON about numbers and white
 * space, while the writer has a single fixed layout, so text already in that layout survives a
 * parse and a write unchanged. Bad input raises FormatError, whereas a value that cannot be
 * written raises InvalidArgumentError.
 */
#include "formats/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace ZimbryCards::Core {
namespace {

// Gives a marker text when the parse succeeds, so a row that is wrongly accepted fails on its
// message.
std::string ParseError(std::string_view text) {
    try {
        Json::Parse(text);
    } catch (const FormatError& e) {
        return e.what();
    }
    return "(no error)";
}

struct ErrorCase {
    const char* text;
    const char* message;
};

TEST(JsonReader, ReportsEveryReasonWithItsLine) {
    const ErrorCase cases[] = {
        {"", "JSON invalide ligne 1 : valeur attendue."},
        {" \n\t ", "JSON invalide ligne 2 : valeur attendue."},
        {"[1,\n2,]", "JSON invalide ligne 2 : caractère inattendu « ] »."},
        {"@", "JSON invalide ligne 1 : caractère inattendu « @ »."},
        {"\n\n €", "JSON invalide ligne 3 : caractère inattendu « € »."},
        {"tru", "JSON invalide ligne 1 : « true » attendu."},
        {"[fals]", "JSON invalide ligne 1 : « false » attendu."},
        {"nul", "JSON invalide ligne 1 : « null » attendu."},
        {"{\"a\": 1,\n}", "JSON invalide ligne 2 : nom de champ entre guillemets attendu."},
        {"{a: 1}", "JSON invalide ligne 1 : nom de champ entre guillemets attendu."},
        {"{\"a\" 1}", "JSON invalide ligne 1 : « : » attendu."},
        {"{\"a\": 1", "JSON invalide ligne 1 : « } » attendu."},
        {"{\"a\": 1 \"b\": 2}", "JSON invalide ligne 1 : « , » ou « } » attendu."},
        {"[1", "JSON invalide ligne 1 : « ] » attendu."},
        {"[1 2]", "JSON invalide ligne 1 : « , » ou « ] » attendu."},
        {"[", "JSON invalide ligne 1 : valeur attendue."},
        {"[1,", "JSON invalide ligne 1 : valeur attendue."},
        {"\"\\u00", "JSON invalide ligne 1 : séquence \\u incomplète."},
        // Three UTF-16 code units left, though six bytes.
        {"\"\\u€é\"", "JSON invalide ligne 1 : séquence \\u incomplète."},
        {"\"\\x\"", "JSON invalide ligne 1 : échappement inconnu \\x."},
        {"\"abc", "JSON invalide ligne 1 : chaîne non terminée."},
        {"\"abc\\", "JSON invalide ligne 1 : chaîne non terminée."},
        {"1.2.3", "JSON invalide ligne 1 : nombre invalide « 1.2.3 »."},
        {"-", "JSON invalide ligne 1 : nombre invalide « - »."},
        {"1e", "JSON invalide ligne 1 : nombre invalide « 1e »."},
        {"--1", "JSON invalide ligne 1 : nombre invalide « --1 »."},
        {"1+2", "JSON invalide ligne 1 : nombre invalide « 1+2 »."},
        {"+1", "JSON invalide ligne 1 : caractère inattendu « + »."},
        {".5", "JSON invalide ligne 1 : caractère inattendu « . »."},
        // An Arabic-Indic digit starts a number whose run is empty.
        {"\u0663", "JSON invalide ligne 1 : nombre invalide «  »."},
        {"{} x", "JSON invalide ligne 1 : texte en trop après la fin."},
        {"truex", "JSON invalide ligne 1 : texte en trop après la fin."},
        {"[truex]", "JSON invalide ligne 1 : « , » ou « ] » attendu."},
        {"{\r\n\"a\": 1,\r\n\"b\" 2}", "JSON invalide ligne 3 : « : » attendu."},
        {"\r\r@", "JSON invalide ligne 1 : caractère inattendu « @ »."},
    };
    for (const ErrorCase& c : cases) EXPECT_EQ(ParseError(c.text), c.message) << "text: " << c.text;
}

TEST(JsonReader, LimitsNesting) {
    // Exactly MaxDepth open arrays are still allowed.
    const std::string deepest = std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']');
    EXPECT_NO_THROW(Json::Parse(deepest));
    const std::string tooDeep = "{\"a\":\n" + std::string(Json::MaxDepth, '[') + std::string(Json::MaxDepth, ']') + "}";
    EXPECT_EQ(ParseError(tooDeep), "JSON invalide ligne 2 : imbrication trop profonde.");
    // Far deeper than any stack would take by recursion.
    EXPECT_EQ(ParseError(std::string(1'000'000, '[')), "JSON invalide ligne 1 : imbrication trop profonde.");
}

TEST(JsonReader, NonHexUnicodeEscapeIsAFormatError) {
    const std::string message = ParseError("\"\\u12zz\"");
    EXPECT_NE(message, "(no error)");
    EXPECT_EQ(message.find("ligne"), std::string::npos);
}

TEST(JsonReader, RejectsNonObjectRoot) {
    for (const char* text : {"null", "[]", "1", "\"x\""}) {
        try {
            Json::ParseObject(text);
            // Reached only if ParseObject accepts the text; without it, a root wrongly let through
            // would pass unnoticed.
            ADD_FAILURE() << text;
        } catch (const FormatError& e) {
            EXPECT_STREQ(e.what(), "JSON : un objet { … } était attendu à la racine.");
        }
    }
}

TEST(JsonReader, ReadsValues) {
    // The C++ escapes put a real tab and a real line break inside the JSON string, and the reader
    // keeps both. It also takes a leading zero (01), a bare point (1. and -.5) and a no-break
    // space after the root value.
    JsonValue v = Json::Parse(" {\"s\": \"a\tb\nc\", \"e\": \"\\u00e9\\/\\b\\f\\r\\\"\\\\\", \"n\": -0.5e1, "
                              "\"t\": true, \"f\": false, \"z\": null, \"l\": [01, 1., -.5, 1e+2, 1E-2]}\u00a0\n ");
    const JsonObject& o = *v.AsObject();
    EXPECT_EQ(o.GetString("s"), "a\tb\nc");
    EXPECT_EQ(o.GetString("e"), "é/\b\f\r\"\\");
    EXPECT_EQ(o.Find("n")->NumberValue(), -5);
    EXPECT_EQ(*o.Find("t")->AsBool(), true);
    EXPECT_EQ(*o.Find("f")->AsBool(), false);
    EXPECT_TRUE(o.Find("z")->IsNull());
    EXPECT_EQ(*o.Find("l"), JsonValue(JsonArray{1.0, 1.0, -0.5, 100.0, 0.01}));
}

// A repeated key replaces the value but keeps its first position: "a" ends up as 3 and still comes
// before "b".
TEST(JsonReader, KeepsFirstPlaceOfRepeatedKey) {
    JsonObject o = Json::ParseObject("{\"a\": 1, \"b\": 2, \"a\": 3}");
    ASSERT_EQ(o.Count(), 2u);
    EXPECT_EQ(o.begin()[0].key, "a");
    EXPECT_EQ(o.begin()[0].value.NumberValue(), 3);
    EXPECT_EQ(o.begin()[1].key, "b");
}

TEST(JsonReader, LargeObjectsKeepOrderAndLookup) {
    std::string text = "{";
    // A comma goes before every key except the first.
    for (int i = 0; i < 200; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    // k7 appears a second time, so the object still counts 200 fields while k7 reads -1.
    text += ",\"k7\": -1}";
    JsonObject o = Json::ParseObject(text);
    ASSERT_EQ(o.Count(), 200u);
    EXPECT_EQ(o.GetInt("k7"), -1);
    EXPECT_EQ(o.GetInt("k199"), 199);
    EXPECT_EQ(o.begin()[150].key, "k150");
    // Lookup by key has to work in a copy too, not just in the object that was parsed.
    JsonObject copy = o;
    EXPECT_EQ(copy.GetInt("k123"), 123);
    EXPECT_EQ(copy, o);
}

TEST(JsonReader, SurrogateEscapes) {
    // The pair joins into one character: 0x10000 + 0x3D * 0x400 + 0x200 = 0x1F600.
    EXPECT_EQ(*Json::Parse("\"\\ud83d\\ude00\"").AsString(), "\U0001F600");
    // A lone surrogate cannot live in UTF-8 text.
    EXPECT_EQ(*Json::Parse("\"\\ud83dx\"").AsString(), "\uFFFDx");
}

// A number too large for a double is read as infinity, not refused, and one too small becomes 0.
// The writer refuses infinity, so such a value can be read but not written back.
TEST(JsonReader, OverflowingNumbers) {
    EXPECT_TRUE(std::isinf(Json::Parse("1e400").NumberValue()));
    EXPECT_TRUE(std::isinf(Json::Parse("-1e400").NumberValue()));
    EXPECT_EQ(Json::Parse("1e-400").NumberValue(), 0.0);
}

// Nesting indents by two spaces and the text ends with a line break. A list of plain values stays
// on one line, while one that holds an object or a filled list puts each element on its own line.
TEST(JsonWriter, Layout) {
    JsonObject inner;
    inner.Set("b", 5.0);
    JsonObject outer;
    outer.Set("a", inner);
    EXPECT_EQ(Json::Write(outer), "{\n  \"a\": {\n    \"b\": 5\n  }\n}\n");

    JsonObject listHolder;
    listHolder.Set("l", JsonArray{"x", "y"});
    listHolder.Set("e", JsonArray{});
    listHolder.Set("o", JsonObject{});
    EXPECT_EQ(Json::Write(listHolder), "{\n  \"l\": [\"x\", \"y\"],\n  \"e\": [],\n  \"o\": {}\n}\n");

    JsonObject one;
    one.Set("k", 1);
    EXPECT_EQ(Json::Write(JsonArray{one, one}), "[\n  {\n    \"k\": 1\n  },\n  {\n    \"k\": 1\n  }\n]\n");
    EXPECT_EQ(Json::Write(JsonArray{1, JsonArray{2, 3}, nullptr}), "[\n  1,\n  [2, 3],\n  null\n]\n");
    // A whole double is written without a fraction, negative zero keeps its sign, and exponents
    // have an upper-case E, a sign and at least two digits.
    EXPECT_EQ(Json::Write(JsonArray{nullptr, true, false, int64_t{-9000000000}, 0.5, -0.0, 1e15, 0.00001}),
              "[null, true, false, -9000000000, 0.5, -0, 1E+15, 1E-05]\n");
}

TEST(JsonWriter, EscapesStrings) {
    std::string sb;
    static constexpr char raw[] = "a\tb\nc\rd\"e\\f/\x7f\x01\x1f\b\x0c é";
    // The explicit length leaves out the terminating null of the array.
    Json::WriteString(sb, std::string_view(raw, sizeof raw - 1));
    EXPECT_EQ(sb, "\"a\\tb\\nc\\rd\\\"e\\\\f/\x7f\\u0001\\u001f\\u0008\\u000c é\"");
}

TEST(JsonWriter, RefusesNonFiniteNumbers) {
    // JSON has no spelling for NaN or infinity. 1e308 * 10 overflows to infinity and is caught
    // inside a list as well.
    EXPECT_THROW(Json::Write(JsonValue(std::nan(""))), InvalidArgumentError);
    EXPECT_THROW(Json::Write(JsonArray{1e308 * 10}), InvalidArgumentError);
}

TEST(JsonWriter, RoundTripsParsedText) {
    // The text is already in the writer's layout, so any difference after the round trip is a
    // change made by the reader or the writer.
    const std::string text =
        "{\n  \"a\": [1, \"x\\ty\", null],\n  \"b\": [\n    {\n      \"c\": {}\n    },\n    []\n  ],\n"
        "  \"d\": -1.25E-07\n}\n";
    EXPECT_EQ(Json::Write(Json::Parse(text)), text);
}

}  // namespace
}  // namespace ZimbryCards::Core
