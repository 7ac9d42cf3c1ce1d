/*
 * Loads the ad settings on first use and keeps them in one optional. An empty optional means not
 * read yet; a stored AdsConfig with empty fields means the resource was absent or damaged. Parse
 * lets its errors out, while ReadResource turns them into empty settings.
 */
#include "ads/ads_config.h"

#include <optional>
#include <string>

#include "core/base/errors.h"
#include "formats/json.h"
#include "platform/storage/resources.h"
#include "platform/system/log.h"

namespace ZimbryCards::App {

namespace {

std::optional<AdsConfig>& Loaded() {
    static std::optional<AdsConfig> config;
    return config;
}

// Current stores even an empty result, so a failed read is logged once and not retried until
// Reset.
AdsConfig ReadResource() {
    const std::optional<std::string> text = Platform::Resources::ReadBytes(AdsConfig::ResourcePath);
    if (!text) {
        Platform::Log::Info(std::string("[Pubs] Pas de réglages de régie (") + AdsConfig::ResourcePath + ")");
        return {};
    }
    try {
        return AdsConfig::Parse(*text);
    } catch (const Core::Error&) {
        // The reader's message may quote a piece of the text, which holds the key and the units.
        Platform::Log::Warning(std::string("[Pubs] Réglages de régie illisibles (") + AdsConfig::ResourcePath +
                               ") : régie non configurée");
        return {};
    }
}

}  // namespace

AdsConfig AdsConfig::Parse(std::string_view json) {
    Core::JsonObject root = Core::Json::ParseObject(json);
    root.SetContext("réglages des pubs");
    AdsConfig config;
    config.AppKey = root.GetString("appKey", "");
    if (!root.Has("rewarded")) return config;
    const Core::JsonObject& units = root.GetObject("rewarded");
    for (const auto& member : units) {
        const std::string* unit = member.value.AsString();
        // One unit that is not text rejects the whole settings, not just that placement.
        if (!unit) throw units.Missing(member.key, "texte");
        config.Rewarded.Set(member.key, *unit);
    }
    return config;
}

// The reference points into the shared optional, so do not hold it across Use or Reset.
const AdsConfig& AdsConfig::Current() {
    std::optional<AdsConfig>& config = Loaded();
    if (!config) config = ReadResource();
    return *config;
}

void AdsConfig::Use(AdsConfig config) { Loaded() = std::move(config); }

void AdsConfig::Reset() { Loaded().reset(); }

}  // namespace ZimbryCards::App
