/*
 * Checks the process-wide services behind the game: log, clock, random numbers, colour conversion,
 * URL opening and night mode. Apart from the colour conversion, which is called directly, they
 * keep static state, so a test installs a replacement through a setter, calls the service and
 * compares what came out. Reset then puts the default back; it has to come before the locals
 * captured by a replacement lambda go out of scope.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "core/base/errors.h"
#include "platform/system/hsv.h"
#include "platform/system/log.h"
#include "platform/system/night_mode.h"
#include "platform/system/random.h"
#include "platform/system/time.h"
#include "platform/system/url_opener.h"

namespace ZimbryCards::Platform {
namespace {

TEST(LogTest, CaptureRecordsLevelsInOrderAndRestoresTheSink) {
    {
        LogCapture capture;
        Log::Info("un");
        Log::Warning("deux");
        Log::Error("trois");
        ASSERT_EQ(capture.Entries().size(), 3u);
        EXPECT_EQ(capture.Entries()[0].level, LogLevel::Info);
        EXPECT_EQ(capture.Entries()[2].message, "trois");
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "eux"));
        // Level and text have to match in one entry: "deux" was logged, but as a warning.
        EXPECT_FALSE(capture.Contains(LogLevel::Error, "deux"));
    }
    // After the capture ends, messages no longer reach it and nothing crashes.
    std::vector<std::string> seen;
    // The sink is handed a view, so the text is copied into a string that outlives the call.
    Log::SetSink([&](LogLevel, std::string_view m) { seen.emplace_back(m); });
    Log::Info("quatre");
    Log::Reset();
    Log::Info("cinq");
    EXPECT_EQ(seen, std::vector<std::string>{"quatre"});
}

// A message holding a NUL or a line break reaches the sink whole, on one line, every character visible.
TEST(LogTest, ControlCharactersReachTheSinkEscaped) {
    using namespace std::string_literals;
    LogCapture capture;
    // The s suffix keeps the literal's full length; as a plain char pointer it would end at the
    // NUL and the escaping would go untested.
    Log::Error("lot « \0 » puis\nune fausse ligne"s);
    ASSERT_EQ(capture.Entries().size(), 1u);
    EXPECT_EQ(capture.Entries()[0].message, "lot « \\u0000 » puis\\nune fausse ligne");
}

TEST(TimeTest, InjectedNowAndFrameAdvance) {
    Time::Reset();
    const auto fixed = Core::UtcTime::FromCivil(2026, 12, 26, 10, 0, 0);
    Time::SetFixedUtcNow(fixed);
    EXPECT_EQ(Time::UtcNow(), fixed);

    Time::AdvanceFrame(0.25);
    Time::AdvanceFrame(0.5);
    EXPECT_DOUBLE_EQ(Time::SinceLaunch(), 0.75);
    EXPECT_DOUBLE_EQ(Time::FrameDelta(), 0.5);
    Time::AdvanceFrame(-1);  // a clock that steps back never rewinds the frame time
    EXPECT_DOUBLE_EQ(Time::SinceLaunch(), 0.75);

    Time::Reset();
    EXPECT_EQ(Time::SinceLaunch(), 0);
    // The system clock in ticks from year 1 lands after 2020.
    EXPECT_GT(Time::UtcNow(), Core::UtcTime::FromCivil(2020, 1, 1));
    EXPECT_LE(Time::UtcNow() - Time::SystemUtcNow(), Core::Duration::FromSeconds(1));
}

TEST(RandomTest, FloatRangesReachBothEndsAndIntRangesExcludeTheTop) {
    // Extreme bit patterns pin the ends exactly.
    uint64_t bits = 0;
    // The lambda reads bits by reference, so assigning bits below changes the next draws without
    // installing a new source.
    Random::SetBitSource([&] { return bits; });
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 2.0f);
    EXPECT_EQ(Random::Range(3, 7), 3);
    EXPECT_EQ(Random::NextDouble(), 0.0);
    bits = ~uint64_t{0};
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5.0f);
    EXPECT_EQ(Random::Value(), 1.0f);
    EXPECT_EQ(Random::Range(3, 7), 6);
    EXPECT_LT(Random::NextDouble(), 1.0);
    EXPECT_EQ(Random::Range(-5, -5), -5);
    // Reversed bounds with all bits set still give the larger one, 4, not the second argument.
    EXPECT_EQ(Random::Range(4.0f, 1.0f), 4.0f);
    // The width of this range, 2^32 - 1, does not fit in an int, so the draw has to be scaled in
    // another type.
    EXPECT_EQ(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()),
              std::numeric_limits<int>::max() - 1);

    // Seeded: every int of a small range shows up, nothing outside it.
    Random::Seed(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = Random::Range(-2, 3);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 3);
        seen.insert(v);
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    // The five values are -2 to 2; with the all-ones source still in place only 2 would have come
    // up.
    EXPECT_EQ(seen.size(), 5u);
    Random::Seed(42);
    const int first = Random::Range(0, 1000000);
    Random::Seed(42);
    EXPECT_EQ(Random::Range(0, 1000000), first);
    Random::Reset();
}

TEST(HsvTest, KnownColours) {
    struct Case {
        float h, s, v;
        Color expected;
    };
    // Hue is a fraction of a full turn. In the last row 0.9 * 6 = 5.4 puts the colour between
    // magenta and red: red stays at v = 0.5, green is 0 and blue is 0.5 * (6 - 5.4) = 0.3.
    const Case cases[] = {
        {0.0f, 1.0f, 1.0f, {1, 0, 0, 1}},
        {1.0f / 3, 1.0f, 1.0f, {0, 1, 0, 1}},
        {2.0f / 3, 1.0f, 1.0f, {0, 0, 1, 1}},
        {1.0f, 1.0f, 1.0f, {1, 0, 0, 1}},  // hue 1 wraps to red
        {0.5f, 0.5f, 0.8f, {0.4f, 0.8f, 0.8f, 1}},
        {0.25f, 0.0f, 0.3f, {0.3f, 0.3f, 0.3f, 1}},
        {1.0f / 12, 1.0f, 1.0f, {1, 0.5f, 0, 1}},
        {0.9f, 1.0f, 0.5f, {0.5f, 0, 0.3f, 1}},
    };
    for (const Case& c : cases) {
        const Color got = HsvToRgb(c.h, c.s, c.v);
        SCOPED_TRACE(testing::Message() << "h=" << c.h << " s=" << c.s << " v=" << c.v);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5);
        EXPECT_NEAR(got.g, c.expected.g, 1e-5);
        EXPECT_NEAR(got.b, c.expected.b, 1e-5);
        EXPECT_EQ(got.a, 1.0f);
    }
}

TEST(SystemServicesTest, UrlsAreRecordedAndNightModeFailsOffThePhone) {
    std::vector<std::string> opened;
    UrlOpener::SetOpener([&](const std::string& url) { opened.push_back(url); });
    UrlOpener::Open("https://example.org/confidentialite");
    UrlOpener::Reset();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/confidentialite"});

    // Off the phone the query fails and leaves the wording to the game.
    LogCapture capture;
    EXPECT_THROW(NightMode::SystemIsDark(), Core::Error);
    NightMode::SetOverride(true);
    EXPECT_TRUE(NightMode::SystemIsDark());
    NightMode::Reset();
    // The failed query above reached the caller as an exception only; it left no log entry.
    EXPECT_TRUE(capture.Entries().empty());
}

}  // namespace
}  // namespace ZimbryCards::Platform
