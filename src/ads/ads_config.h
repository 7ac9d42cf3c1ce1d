#pragma once
// The ad mediation settings: the application key and one ad unit per placement. They are read
// from the application's settings resource "Reglages/pubs.json", never written into the code and
// never logged:
//
//   { "appKey": "…", "rewarded": { "energie": "…", "glisser": "…" } }
//
// Placements without a unit of their own borrow the "energie" unit.
#include <string>
#include <string_view>

#include "core/base/ordered_map.h"

namespace ZimbryCards::App {

struct AdsConfig {
    static constexpr const char* ResourcePath = "Reglages/pubs.json";

    std::string AppKey;
    // Placement to ad unit id, in the order of the settings.
    Core::OrderedMap<std::string, std::string> Rewarded;

    // A key and at least one unit.
    bool IsConfigured() const { return !AppKey.empty() && !Rewarded.Empty(); }

    // Reads a settings text; absent members count as empty. A damaged text or a member of the
    // wrong type raises Core::FormatError.
    static AdsConfig Parse(std::string_view json);
    // The application's settings, read once from the resource. A missing or unreadable resource
    // gives empty settings (logged without any of its values).
    static const AdsConfig& Current();
    // Replaces the settings for the rest of the run (tests, other builds).
    static void Use(AdsConfig config);
    // Forgets them; the next Current() reads the resource again.
    static void Reset();
};

}  // namespace ZimbryCards::App
