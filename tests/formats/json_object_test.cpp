/*
 * Checks what the typed getters of JsonObject accept, when a fallback replaces a value, and the
 * exact French message, context included, of a refusal. Most tests read the same Sample object,
 * whose context "sauvegarde" must turn up in those messages. ErrorOf turns a thrown FormatError
 * into text, so refusals compare as plain strings. The last two tests cover dates, both the form
 * that is written and the forms and ranges that can be read back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "formats/json.h"

namespace ZimbryCards::Core {
namespace {

// Hands back a marker text when nothing is thrown, so a missing refusal shows up as a string
// mismatch. Only FormatError is caught; another exception type leaves the helper and fails the
// test.
std::string ErrorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const FormatError& e) {
        return e.what();
    }
    return "(no error)";
}

JsonObject Sample() {
    JsonObject o = Json::ParseObject(R"({
        "whole": 3.0, "half": 3.5, "text": "3", "big": 2147483648, "max": 2147483647,
        "min": -2147483648, "minPlusOne": -2147483647, "nul": null, "yes": true, "list": [1],
        "child": {"x": 1}, "date": "2024-05-06T07:08:09.123Z", "offset": "2024-05-06T07:08:09+02:00"
    })");
    o.SetContext("sauvegarde");
    return o;
}

TEST(JsonObject, GetIntAcceptsOnlyWholeNumbersInRange) {
    const JsonObject o = Sample();
    EXPECT_EQ(o.GetInt("whole"), 3);
    EXPECT_EQ(o.GetInt("max"), 2147483647);
    EXPECT_EQ(o.GetInt("minPlusOne"), -2147483647);
    // The int range is symmetric: 2147483648 is one too large, and -2147483648 is refused as well
    // although it fits an int. The string "3" and the boolean are not converted.
    for (const char* key : {"half", "text", "big", "min", "nul", "absent", "yes"})
        EXPECT_EQ(ErrorOf([&] { o.GetInt(key); }),
                  std::string("JSON (sauvegarde) : champ « ") + key + " » entier manquant ou invalide.");
    // A fallback stands in for an absent or null field only. A value of the wrong type still
    // throws, as "text" does below.
    EXPECT_EQ(o.GetInt("absent", 7), 7);
    EXPECT_EQ(o.GetInt("nul", 7), 7);
    EXPECT_EQ(o.GetInt("whole", 7), 3);
    EXPECT_EQ(ErrorOf([&] { o.GetInt("text", 7); }), "JSON (sauvegarde) : champ « text » entier manquant ou invalide.");
}

TEST(JsonObject, TypedGettersNameTheirType) {
    JsonObject o = Sample();
    struct Case {
        std::function<void()> call;
        const char* message;
    };
    // The lambdas hold o by reference and run later, in the loop, so o has to outlive the table.
    // The rows with a fallback show that it never hides a wrong type.
    const Case cases[] = {
        {[&] { o.GetString("whole"); }, "JSON (sauvegarde) : champ « whole » texte manquant ou invalide."},
        {[&] { o.GetString("whole", "d"); }, "JSON (sauvegarde) : champ « whole » texte manquant ou invalide."},
        {[&] { o.GetBool("text", false); }, "JSON (sauvegarde) : champ « text » booléen manquant ou invalide."},
        {[&] { o.GetDate("whole"); }, "JSON (sauvegarde) : champ « whole » date manquant ou invalide."},
        {[&] { o.GetDate("text"); }, "JSON (sauvegarde) : champ « text » date manquant ou invalide."},
        {[&] { o.GetList("child"); }, "JSON (sauvegarde) : champ « child » tableau manquant ou invalide."},
        {[&] { o.GetList("text", {}); }, "JSON (sauvegarde) : champ « text » tableau manquant ou invalide."},
        {[&] { o.GetObject("list"); }, "JSON (sauvegarde) : champ « list » objet manquant ou invalide."},
        {[&] { o.GetObject("nul"); }, "JSON (sauvegarde) : champ « nul » objet manquant ou invalide."},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.call), c.message);

    EXPECT_EQ(o.GetString("text"), "3");
    EXPECT_EQ(o.GetString("nul", "d"), "d");
    EXPECT_TRUE(o.GetBool("yes", false));
    EXPECT_TRUE(o.GetBool("nul", true));
    EXPECT_EQ(o.GetList("list").size(), 1u);
    EXPECT_TRUE(o.GetList("absent", {}).empty());
    // Has treats null like an absent field, in line with the getters' fallbacks.
    EXPECT_FALSE(o.Has("nul"));
    EXPECT_FALSE(o.Has("absent"));
    EXPECT_TRUE(o.Has("yes"));
}

TEST(JsonObject, GetObjectNamesTheChildOnce) {
    JsonObject o = Sample();
    EXPECT_EQ(o.GetObject("child").Context(), "sauvegarde > child");
    // The child got its context at the first GetObject, so renaming the parent afterwards leaves
    // the child's path as it was.
    o.SetContext("renamed");
    EXPECT_EQ(o.GetObject("child").Context(), "sauvegarde > child");

    JsonObject root = Json::ParseObject(R"({"energie": {"actuelle": "x"}})");
    JsonObject& energie = root.GetObject("energie");
    // A root without a context adds no " > " before the child's name, and its own messages carry
    // no parentheses.
    EXPECT_EQ(energie.Context(), "energie");
    EXPECT_EQ(ErrorOf([&] { energie.GetInt("actuelle"); }), "JSON (energie) : champ « actuelle » entier manquant ou invalide.");
    EXPECT_EQ(ErrorOf([&] { root.GetInt("x"); }), "JSON : champ « x » entier manquant ou invalide.");
}

TEST(JsonObject, Dates) {
    const JsonObject o = Sample();
    const UtcTime expected = UtcTime::FromCivil(2024, 5, 6, 7, 8, 9, 123);
    EXPECT_EQ(o.GetDate("date"), expected);
    // 07:08:09 at +02:00 is 05:08:09 UTC.
    EXPECT_EQ(o.GetDate("offset"), UtcTime::FromCivil(2024, 5, 6, 5, 8, 9));
    // 9,000 ticks are 0.9 ms, which is cut off and not rounded up to .124.
    EXPECT_EQ(JsonObject::FormatDate(expected + Duration::FromTicks(9'000)), "2024-05-06T07:08:09.123Z");
    EXPECT_EQ(JsonObject::FormatDate(UtcTime::Never()), "0001-01-01T00:00:00.000Z");
    EXPECT_EQ(JsonObject::FormatDate(UtcTime::MaxValue()), "9999-12-31T23:59:59.999Z");

    JsonObject written;
    written.Set("d", JsonObject::FormatDate(expected));
    EXPECT_EQ(written.GetDate("d"), expected);
}

TEST(JsonObject, DateForms) {
    struct Case {
        const char* text;
        int64_t ticks;  // -1: refused
    };
    const int64_t day = UtcTime::FromCivil(2024, 2, 29).ticks;
    // The clock time becomes ticks, then the offset is subtracted: 10:30 is 630 minutes, so -0130
    // gives 630 + 90 = 720 and +01 gives 630 - 60 = 570. Seven fraction digits count single ticks,
    // and an eighth is refused. An offset that moves the instant before year 1 or past year 9999
    // is refused too.
    const Case cases[] = {
        {"2024-02-29", day},
        {" 2024-02-29T10:30 ", day + Duration::FromMinutes(630).ticks},
        {"2024-02-29 10:30:15.1234567", day + Duration::FromSeconds(37815).ticks + 1234567},
        {"2024-02-29T10:30:00-0130", day + Duration::FromMinutes(720).ticks},
        {"2024-02-29T10:30:00+01", day + Duration::FromMinutes(570).ticks},
        {"2024-02-29T00:00:00Z", day},
        {"2023-02-29", -1},
        {"2024-2-29", -1},
        {"2024-02-29T24:00", -1},
        {"2024-02-29T10", -1},
        {"2024-02-29T10:30:00.", -1},
        {"2024-02-29T10:30:00.12345678", -1},
        {"2024-02-29x", -1},
        {"0001-01-01T00:00:00+01:00", -1},
        {"9999-12-31T23:59:59-01:00", -1},
        {"", -1},
    };
    for (const Case& c : cases) {
        JsonObject o;
        o.Set("d", c.text);
        if (c.ticks < 0)
            EXPECT_THROW(o.GetDate("d"), FormatError) << c.text;
        else
            EXPECT_EQ(o.GetDate("d").ticks, c.ticks) << c.text;
    }
}

}  // namespace
}  // namespace ZimbryCards::Core
