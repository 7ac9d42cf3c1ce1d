/*
 * Turns the player's badges into titled grids of medals. BuildBadges asks the game for the list
 * once, writes the total, and passes the groups to AddGroup, which makes one tile per badge. The
 * choices of colour, mark, name and size are separate functions that touch no node. The
 * catalogue's size travels down with the badges because it tells a "whole catalogue" goal from a
 * numbered one.
 */
#include "screens/showcase/badge_board.h"

#include <algorithm>

#include "core/base/format.h"
#include "core/base/text.h"
#include "core/player_state.h"
#include "core/zimbry_game.h"
#include "platform/layout/grid_layout_group.h"
#include "platform/layout/layout_element_component.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/palettes.h"
#include "ui/pixel_icons.h"
#include "ui/screen_parts.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

using Core::Badge;
using Core::BadgeKind;
using Core::Variant;
using Platform::FontStyle;
using Platform::TextAnchor;
using Node = Platform::Node;

namespace {

// Dark digits on the bright medals.
constexpr Platform::Color MarkInk = Ui::Hex(0x3A2A1C);

int EarnedCount(const std::vector<Badge>& badges) {
    return static_cast<int>(std::count_if(badges.begin(), badges.end(), [](const Badge& b) { return b.Earned(); }));
}

std::string Lower(const std::string& text) { return Core::ToLowerInvariant(text); }

}  // namespace

std::vector<BadgeBoard::Group> BadgeBoard::Groups(const std::vector<Badge>& badges) {
    struct Rule {
        const char* title;
        bool (*holds)(const Badge&);
    };
    // Each rule is tested on its own, so the groups are not exclusive: a secret badge of a kind
    // listed above would appear in both groups, and a badge that meets no rule in none. The total
    // in Header counts the plain list and is not affected. The lambdas capture nothing, which lets
    // them be stored as function pointers.
    static constexpr Rule rules[] = {
        {"Séries", [](const Badge& b) { return b.Kind() == BadgeKind::Series; }},
        {"Familles complètes", [](const Badge& b) { return b.Kind() == BadgeKind::Family; }},
        {"Variantes", [](const Badge& b) { return b.Kind() == BadgeKind::VariantTier; }},
        {"Raretés",
         [](const Badge& b) { return b.Kind() == BadgeKind::FirstOfRarity || b.Kind() == BadgeKind::AllOfRarity; }},
        {"Secrets", [](const Badge& b) { return b.Secret(); }},
    };
    std::vector<Group> groups;
    for (const Rule& rule : rules) {
        // The reference holds only until the next emplace_back, which may move the groups; it is
        // used within this turn alone.
        Group& group = groups.emplace_back(Group{rule.title, {}});
        for (const Badge& badge : badges)
            if (rule.holds(badge)) group.badges.push_back(badge);
    }
    return groups;
}

std::string BadgeBoard::Header(const std::vector<Badge>& badges) {
    return Core::Format("Badges · {0} / {1}", EarnedCount(badges), static_cast<int>(badges.size()));
}

std::string BadgeBoard::GroupTitle(const Group& group) {
    return Core::Format("{0}   {1} / {2}", group.title, EarnedCount(group.badges), static_cast<int>(group.badges.size()));
}

float BadgeBoard::GridHeight(int count) {
    // Rounds up to whole rows: 10 badges give 14 / 5 = 2 rows, 11 give 15 / 5 = 3, and none gives
    // 0.
    const int rows = (count + BadgeColumns - 1) / BadgeColumns;
    // The last row carries its spacing too, so 11 badges take 3 x (270 + 12) = 846.
    return (BadgeCell.y + BadgeSpacing.y) * static_cast<float>(rows);
}

bool BadgeBoard::Hidden(const Badge& badge) { return badge.Secret() && !badge.Earned(); }

Platform::Color BadgeBoard::BadgeColor(const Badge& badge) {
    // There is no default case, so a compiler that checks switches can point out a kind added
    // later. The gold after the switch covers a value outside the enum.
    switch (badge.Kind()) {
        case BadgeKind::Series: return Ui::Hex(0x7FC4FF);
        case BadgeKind::Family: return Ui::Hex(0x7FD38A);
        case BadgeKind::VariantTier:
            // Shiny has a fixed pink here in place of its usual variant colour.
            return badge.Variant() == Variant::Shiny ? Ui::Hex(0xFF8AD8) : Ui::VariantColor(badge.Variant());
        case BadgeKind::FirstOfRarity:
        case BadgeKind::AllOfRarity: return Ui::RarityColor(badge.Rarity());
        case BadgeKind::FirstGlitched: return Ui::Hex(0x7FF0E8);
        case BadgeKind::SheetPack: return Ui::Hex(0xC99AF0);
        case BadgeKind::UltimateCard: return Ui::Gold;
    }
    return Ui::Gold;
}

BadgeBoard::Mark BadgeBoard::BadgeMark(const Badge& badge, bool hidden, int catalogSize) {
    // Tested before the kind, so that an icon cannot give away what a secret badge is about.
    if (hidden) return {"", "?"};
    switch (badge.Kind()) {
        case BadgeKind::Series: return {std::string(PixelIcons::Book), ""};
        case BadgeKind::Family: return {std::string(PixelIcons::Pack), ""};
        case BadgeKind::VariantTier:
            // In a catalogue of 200, a goal of 50 shows "50" and a goal of 200 shows "TOUT".
            // BadgeName splits at the same point, so the medal and the name agree; change both
            // together.
            return {"", badge.Goal() < catalogSize ? std::to_string(badge.Goal()) : std::string("TOUT")};
        case BadgeKind::FirstOfRarity: return {"", "1re"};
        // The star covers the remaining kinds, including a complete rarity, which therefore
        // differs from the "1re" of a first card.
        default: return {std::string(PixelIcons::Star), ""};
    }
}

std::string BadgeBoard::BadgeName(const Badge& badge, int catalogSize) {
    switch (badge.Kind()) {
        case BadgeKind::Series:
        case BadgeKind::Family: return badge.Subject();
        case BadgeKind::VariantTier: {
            const std::string v = badge.Variant() == Variant::Shiny ? "shiny" : Ui::VariantPlural(badge.Variant());
            // With 200 cards in the catalogue, a shiny goal of 50 reads "50 shiny" and one of 200
            // reads "Toutes shiny".
            return badge.Goal() >= catalogSize ? "Toutes " + v : Core::Format("{0} {1}", badge.Goal(), v);
        }
        case BadgeKind::FirstOfRarity: return "1re " + Lower(Ui::RarityName(badge.Rarity()));
        // The plural is a plain "s" added to the lowered name, so a rarity named "Rare" gives
        // "Toutes les rares". A name with an irregular plural would need its own case.
        case BadgeKind::AllOfRarity: return "Toutes les " + Lower(Ui::RarityName(badge.Rarity())) + "s";
        case BadgeKind::FirstGlitched: return "1re glitchée";
        case BadgeKind::SheetPack: return "Paquet de planche";
        case BadgeKind::UltimateCard: return "Carte ultime";
    }
    return badge.Id();
}

// Counts code points rather than bytes, so an accented letter counts once. "50" gets 56, while
// "100", "1re" and "TOUT" get 40.
int BadgeBoard::MarkSize(const std::string& text) { return Core::CodePointCount(text) <= 2 ? 56 : 40; }

// --- Nodes ---

void BadgeBoard::BuildBadges(Node& list, const Core::ZimbryGame& game, const Core::PlayerState& player) {
    const std::vector<Badge> badges = game.Badges(player);
    const auto catalogSize = static_cast<int>(game.Catalog().All().size());
    ScreenParts::Section(list, Header(badges));
    for (const Group& group : Groups(badges)) AddGroup(list, group, catalogSize);
}

void BadgeBoard::AddGroup(Node& list, const Group& group, int catalogSize) {
    // Groups keeps the empty groups; they are dropped here, before a title or a grid is made for
    // them.
    if (group.badges.empty()) return;
    ScreenParts::Line(list, GroupTitle(group), 34, Ui::Accent(), FontStyle::Bold).SetAlignment(TextAnchor::LowerLeft);
    Node& grid = Ui::Node(group.title, list);
    auto& layout = grid.Add<Platform::GridLayoutGroup>();
    layout.SetCellSize(BadgeCell);
    layout.SetSpacing(BadgeSpacing);
    layout.SetColumnCount(BadgeColumns);
    layout.SetChildAlignment(TextAnchor::UpperCenter);
    // Whole rows with their spacing, over what the grid itself would ask.
    grid.Add<Platform::LayoutElement>().SetPreferredHeight(GridHeight(static_cast<int>(group.badges.size())));
    for (const Badge& badge : group.badges) BadgeTile(grid, badge, catalogSize);
}

void BadgeBoard::BadgeTile(Node& grid, const Badge& badge, int catalogSize) {
    Node& tile = Ui::Node(badge.Id(), grid);
    const bool earned = badge.Earned(), hidden = Hidden(badge);

    // An unearned medal takes the palette's slot colour, so its own colour appears only once it is
    // earned.
    Node& medal = Ui::Box(tile, "Insigne", earned ? BadgeColor(badge) : Palettes::Current().Slot);
    Ui::At(medal, {0.5f, 1}, {0, -70}, {132, 132});
    const Mark mark = BadgeMark(badge, hidden, catalogSize);
    if (!mark.icon.empty()) {
        Platform::Image& icon = PixelIcons::Place(medal, mark.icon, {0.5f, 0.5f}, {0, 0}, 76);
        // An unearned icon is faded to 35 % opacity; an earned one keeps the look Place gave it.
        if (!earned) icon.SetColor({1, 1, 1, 0.35f});
    } else {
        // Bold labels are set in the title font.
        Platform::Text& text =
            Ui::Label(medal, mark.text, MarkSize(mark.text), earned ? MarkInk : Ui::InkDim(), TextAnchor::MiddleCenter,
                      FontStyle::Bold);
        text.GetNode().SetName("Marque");
    }

    // An earned badge has nothing left to count, and progress on a hidden one would hint at its
    // goal.
    const bool showProgress = !earned && !hidden;
    Platform::Text& name = Ui::Label(tile, hidden ? "???" : BadgeName(badge, catalogSize), 22,
                                     earned ? Ui::Ink() : Ui::InkDim(), TextAnchor::UpperCenter, FontStyle::Normal);
    name.GetNode().SetName("Nom");
    // Leaves 30 free at the bottom for the progress band below, which is 30 high. Without progress
    // the name may use that space.
    Ui::Stretch(name.GetNode(), 2, showProgress ? 30 : 0, 2, 146);
    name.SetBestFit(true);
    // A long name shrinks from 22 down to 14 before it is cut.
    name.SetBestFitRange(14, 22);
    name.SetTruncate(true);

    if (showProgress) {
        Platform::Text& progress =
            Ui::Label(tile, Core::Format("{0}/{1}", badge.Progress(), badge.Goal()), 20, Ui::InkDim(),
                      TextAnchor::MiddleCenter, FontStyle::Normal);
        progress.GetNode().SetName("Progression");
        Ui::Band(progress.GetNode(), false, 0, 30, 0);
    }
}

}  // namespace ZimbryCards::App
