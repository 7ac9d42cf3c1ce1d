/*
 * Checks the ad settings at three levels: the file shipped with the game, JSON strings given
 * straight to Parse, and a missing or malformed file found through the resource root. The current
 * configuration and the resource root are process-wide, so the tests that touch them reset them
 * before finishing.
 */
#include "ads/ads_config.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/base/errors.h"
#include "platform/storage/resources.h"
#include "platform/system/log.h"

namespace ZimbryCards::App {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// Flattens the units to "placement=unit" in iteration order, so one vector comparison checks pairs
// and order together.
std::vector<std::string> Placements(const AdsConfig& config) {
    std::vector<std::string> names;
    for (const auto& [placement, unit] : config.Rewarded) names.push_back(placement + "=" + unit);
    return names;
}

TEST(AdsConfig, TheShippedSettingsNameTheKeyAndTwoUnitsInOrder) {
    // Drops whatever configuration an earlier test left current.
    AdsConfig::Reset();
    const AdsConfig& config = AdsConfig::Current();
    EXPECT_TRUE(config.IsConfigured());
    EXPECT_EQ(config.AppKey, "7e3d0a41b");
    EXPECT_EQ(Placements(config), (std::vector<std::string>{"energie=q4mnrt2vkx9wyb3c", "glisser=h8taxe5ucf1jnm0p"}));
    AdsConfig::Reset();
}

TEST(AdsConfig, ParsedSettings) {
    struct Case {
        const char* json;
        bool configured;
        std::vector<std::string> units;
    };
    // Being configured takes both a non-empty key and at least one unit. Units are still kept when
    // the key is missing, and a null "rewarded" counts as an empty one.
    const Case cases[] = {
        {R"({"appKey": "k", "rewarded": {"glisser": "b", "energie": "a"}})", true, {"glisser=b", "energie=a"}},
        {R"({})", false, {}},
        {R"({"appKey": "k", "rewarded": {}})", false, {}},
        {R"({"appKey": "", "rewarded": {"energie": "a"}})", false, {"energie=a"}},
        {R"({"rewarded": {"energie": "a"}})", false, {"energie=a"}},
        {R"({"appKey": "k", "rewarded": null})", false, {}},
    };
    for (const Case& c : cases) {
        const AdsConfig config = AdsConfig::Parse(c.json);
        EXPECT_EQ(config.IsConfigured(), c.configured) << c.json;
        EXPECT_EQ(Placements(config), c.units) << c.json;
    }
    // Wrong types, a root that is not an object and truncated text must throw rather than pass for
    // unconfigured.
    for (const char* bad : {R"({"appKey": 5})", R"({"rewarded": []})", R"({"rewarded": {"energie": 3}})", "[]",
                            R"({"appKey": "k")"})
        EXPECT_THROW(AdsConfig::Parse(bad), Core::FormatError) << bad;
}

TEST(AdsConfig, MissingOrDamagedSettingsLeaveAdsUnconfiguredWithoutLoggingThem) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running side by side out of each other's folder.
    const fs::path root = fs::temp_directory_path() / ("zc_ads_config_" + std::to_string(::getpid()));
    fs::create_directories(root / "Reglages");
    Platform::Resources::SetRoot(root.string());
    {
        // Opened before Reset and Current so that the messages of the load are captured.
        LogCapture capture;
        AdsConfig::Reset();
        EXPECT_FALSE(AdsConfig::Current().IsConfigured());
        EXPECT_TRUE(capture.Contains(LogLevel::Info, "[Pubs] "));
    }
    {
        // The unquoted key makes the JSON invalid right at the key, where a parser message quoting
        // its input would reveal it. The temporary stream closes at the end of the statement, so
        // the file is complete before it is read.
        std::ofstream(root / "Reglages" / "pubs.json") << R"({"appKey": 7e3d0a41b, "rewarded": {"energie": "q4m"}})";
        LogCapture capture;
        AdsConfig::Reset();
        EXPECT_FALSE(AdsConfig::Current().IsConfigured());
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "Reglages/pubs.json"));
        for (const auto& e : capture.Entries()) {
            // Searching for fragments also catches a message that quotes only part of a value.
            EXPECT_EQ(e.message.find("7e3d"), std::string::npos) << e.message;
            EXPECT_EQ(e.message.find("q4m"), std::string::npos) << e.message;
        }
    }
    // The root goes back first, so that a later load does not look in the folder about to be
    // deleted.
    Platform::Resources::Reset();
    AdsConfig::Reset();
    fs::remove_all(root);
}

}  // namespace
}  // namespace ZimbryCards::App
