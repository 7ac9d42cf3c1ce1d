#pragma once
// The badge board under the showcase shelf: a count header, then the badges in five groups
// (series, complete families, variants, rarities, secrets), each a grid of medals with a name
// and, while not earned yet, the progress. Secret badges stay hidden ("?" and "???") until
// earned. It only reads the player: badges are computed by the rules at every call.
#include <string>
#include <vector>

#include "core/badges.h"
#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"

namespace ZimbryCards::Platform {
class Node;
}

namespace ZimbryCards::Core {
class PlayerState;
class ZimbryGame;
}  // namespace ZimbryCards::Core

namespace ZimbryCards::App {

class BadgeBoard {
public:
    static constexpr int BadgeColumns = 5;
    static constexpr Platform::Vec2 BadgeCell{190, 270};
    static constexpr Platform::Vec2 BadgeSpacing{8, 12};

    struct Group {
        std::string title;
        std::vector<Core::Badge> badges;
    };
    // What a medal shows: a pixel icon, or a text when there is no icon.
    struct Mark {
        std::string icon;
        std::string text;
    };

    // Appends the header and the groups that hold a badge to a scroll list.
    static void BuildBadges(Platform::Node& list, const Core::ZimbryGame& game, const Core::PlayerState& player);

    // The five groups in board order, each keeping the badges' order; empty ones included.
    static std::vector<Group> Groups(const std::vector<Core::Badge>& badges);
    // "Badges · 3 / 20".
    static std::string Header(const std::vector<Core::Badge>& badges);
    // "Séries   1 / 3".
    static std::string GroupTitle(const Group& group);
    // The grid's height for that many badges: whole rows with their spacing.
    static float GridHeight(int count);

    // A secret badge not earned yet.
    static bool Hidden(const Core::Badge& badge);
    // The colour of an earned medal.
    static Platform::Color BadgeColor(const Core::Badge& badge);
    static Mark BadgeMark(const Core::Badge& badge, bool hidden, int catalogSize);
    // The French name under the medal (for a badge that is not hidden).
    static std::string BadgeName(const Core::Badge& badge, int catalogSize);
    // The mark's text size: large for one or two characters.
    static int MarkSize(const std::string& text);

private:
    static void AddGroup(Platform::Node& list, const Group& group, int catalogSize);
    static void BadgeTile(Platform::Node& grid, const Core::Badge& badge, int catalogSize);
};

}  // namespace ZimbryCards::App
