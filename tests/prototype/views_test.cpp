// The prototype's views: the pack with its swipe, the view row, the card view with its picker,
// the showcase, and the primitives that draw a card.
#include <cmath>

#include "prototype_fixture.h"

namespace ZimbryCards::Testing {
namespace {

using Core::CardDefinition;
using Core::CardLook;
using Core::Rarity;
using Core::Variant;
using Platform::Color;
using Platform::Rect;
using Platform::Vec2;

// Compares each channel with a small tolerance, because the expected colours are products of
// floats and may differ from the computed ones in the last bits. The text in "what" names the
// table row that failed.
void ExpectColor(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

// The expected widths fit a gap of 20 between neighbours: (1000 - 4 × 20) / 5 = 184, while 1200
// gives 224 and is cut to 220. The height is 1.4 times the width, so 184 gives 257.6. A width too
// small for the gaps, or zero cards, must give a zero size.
TEST(PrototypeLayout, PackCardSizes) {
    struct Case {
        float width;
        int cards;
        float w, h;
    };
    const Case cases[] = {
        {1000, 5, 184, 257.6f},
        {1200, 5, 220, 308},  // capped
        {500, 1, 220, 308},
        {100, 1, 100, 140},
        {10, 5, 0, 0},  // no room: nothing negative
        {1000, 0, 0, 0},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const Vec2 size = ZimbryPrototype::PackCardSize(c.width, c.cards);
        EXPECT_NEAR(size.x, c.w, 1e-3f) << c.width << " " << c.cards;
        EXPECT_NEAR(size.y, c.h, 1e-3f) << c.width << " " << c.cards;
    }
}

// The tile counts fit 30 units plus 112 per tile, so 142 is just enough for one and 254 for two.
// Both functions return at least 1, even for a zero or negative width.
TEST(PrototypeLayout, TilesAndPlacesPerRow) {
    struct Case {
        float width;
        int tiles, places;
    };
    const Case cases[] = {
        {1000, 8, 5}, {1560, 13, 7}, {142, 1, 1}, {141, 1, 1}, {254, 2, 1}, {0, 1, 1}, {-50, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ZimbryPrototype::TilesPerRow(c.width), c.tiles) << c.width;
        EXPECT_EQ(ZimbryPrototype::ShowcasePlacesPerRow(c.width), c.places) << c.width;
    }
}

// Covers how effects combine. Foil lightens the fill, Shiny reorders its channels and makes it
// opaque, and the glitch border wins over the gold one. Borders are 3 thick from width 120 and 2
// below it, and Golden triples that to 9 or 6.
TEST(PrototypeCardFace, Colours) {
    struct Case {
        const char* name;
        Rarity rarity;
        Variant variant;
        float width;
        Color fill, border;
        float thickness;
    };
    // Factor on the rarity colour for the fill. Without Shiny it applies to alpha too, so a plain
    // common card has a fill alpha of 0.85.
    const float k = 0.85f;
    // Moves a channel halfway to 1, which is what Foil does to the fill. Alpha follows the same
    // rule: 0.85 becomes 0.925, and an alpha already at 1 stays there.
    const auto half = [](float x) { return x + (1 - x) * 0.5f; };
    const Color rare{0.25f, 0.5f, 0.9f, 1}, common{0.55f, 0.55f, 0.55f, 1}, epic{0.62f, 0.35f, 0.85f, 1};
    const Color magenta{1, 0, 1, 1}, gold{1, 0.84f, 0, 1};
    const Case cases[] = {
        {"rare shiny foil", Rarity::Rare, Variant::Shiny | Variant::Foil, 220,
         {half(k * 0.9f), half(k * 0.25f), half(k * 0.5f), 1}, rare, 3},
        {"common normal: alpha too", Rarity::Common, Variant::Normal, 220, {k * 0.55f, k * 0.55f, k * 0.55f, k}, common, 3},
        {"narrow", Rarity::Common, Variant::Normal, 119, {k * 0.55f, k * 0.55f, k * 0.55f, k}, common, 2},
        {"golden glitched wide", Rarity::Epic, Variant::Golden | Variant::Glitched, 220,
         {k * 0.62f, k * 0.35f, k * 0.85f, k}, magenta, 9},
        {"golden glitched narrow", Rarity::Epic, Variant::Golden | Variant::Glitched, 104,
         {k * 0.62f, k * 0.35f, k * 0.85f, k}, magenta, 6},
        {"golden", Rarity::Rare, Variant::Golden, 120, {k * 0.25f, k * 0.5f, k * 0.9f, k}, gold, 9},
        {"foil alone", Rarity::Epic, Variant::Foil, 180, {half(k * 0.62f), half(k * 0.35f), half(k * 0.85f), half(k)}, epic, 3},
        {"holo draws like normal", Rarity::Epic, Variant::Holo | Variant::GoldFoil, 180, {k * 0.62f, k * 0.35f, k * 0.85f, k},
         epic, 3},
    };
    for (const Case& c : cases) {
        const ZimbryPrototype::FaceStyle face = ZimbryPrototype::FaceColors(c.rarity, c.variant, c.width);
        ExpectColor(face.fill, c.fill, std::string(c.name) + " fill");
        ExpectColor(face.border, c.border, std::string(c.name) + " border");
        // Exact comparison is fine here, since these small whole numbers have exact float values.
        EXPECT_EQ(face.thickness, c.thickness) << c.name;
    }
}

// The face text is the name, a blank line, the rarity, the family from width 120 up, the variant
// in capitals between stars, then the extra text. The extra is appended as it stands, so the
// caller supplies its own line breaks: two before NOUVEAU, one before ×2. Accented letters must be
// capitalised as well.
TEST(PrototypeCardFace, Texts) {
    const CardDefinition card("x", "Nom", "Famille", Rarity::Rare, "");
    struct Case {
        Variant variant;
        float width;
        const char* extra;
        const char* text;
    };
    const Case cases[] = {
        {Variant::Normal, 220, "", "Nom\n\nRare\nFamille"},
        {Variant::Normal, 119, "", "Nom\n\nRare"},  // no family line on a narrow face
        {Variant::Golden | Variant::Shiny, 120, "\n\nNOUVEAU", "Nom\n\nRare\nFamille\n\n* SHINY DORÉE *\n\nNOUVEAU"},
        {Variant::IridescentGold, 104, "\n×2", "Nom\n\nRare\n\n* DORÉE IRISÉE *\n×2"},
    };
    for (const Case& c : cases) EXPECT_EQ(ZimbryPrototype::FaceText(card, c.variant, c.width, c.extra), c.text) << c.text;
    EXPECT_EQ(ZimbryPrototype::Describe(Variant::Normal), "");
    // Flags joined with | carry no order, so Describe must use its own: here Foil comes first
    // although Glitched is written first.
    EXPECT_EQ(ZimbryPrototype::Describe(Variant::Glitched | Variant::Foil | Variant::Holo), "Brillante Holo Glitchée");
}

// The border is a full rectangle drawn first, and the fill then covers all but its edge. In the
// reverse order the opaque border would hide the fill.
TEST(PrototypeCardFace, BoxIsTheBorderThenTheInsetFill) {
    ImmediateGui gui;
    Platform::DrawList list;
    Color after;
    gui.Frame(200, 200, list, [&](ImmediateGui& g) {
        // A grey that matches neither the fill nor the border, so a colour left over from DrawBox
        // would show in the last check.
        g.color = {0.5f, 0.5f, 0.5f, 1};
        ZimbryPrototype::DrawBox(g, {10, 20, 100, 50}, {0, 0, 1, 1}, {1, 0, 0, 1}, 3);
        after = g.color;
    });
    const auto& v = list.Vertices();
    // Two quads of four vertices: 0 to 3 are the border, 4 to 7 the fill.
    ASSERT_EQ(v.size(), 8u);
    // Bounding box of quad q, taken from the minimum and maximum of its corners so that the test
    // doesn't depend on the order in which they are emitted.
    const auto bounds = [&](size_t q) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (size_t i = q * 4; i < q * 4 + 4; ++i) {
            x0 = std::min(x0, v[i].position.x), x1 = std::max(x1, v[i].position.x);
            y0 = std::min(y0, v[i].position.y), y1 = std::max(y1, v[i].position.y);
        }
        return Rect{x0, y0, x1 - x0, y1 - y0};
    };
    EXPECT_EQ(bounds(0), (Rect{10, 20, 100, 50}));
    // Inset by the thickness on every side: 10 + 3 = 13 and 20 + 3 = 23, with 100 - 6 = 94 and 50
    // - 6 = 44 left.
    EXPECT_EQ(bounds(1), (Rect{13, 23, 94, 44}));
    EXPECT_EQ(v[0].color.r, 255);
    EXPECT_EQ(v[0].color.b, 0);
    EXPECT_EQ(v[4].color.b, 255);
    EXPECT_EQ(v[4].color.r, 0);
    EXPECT_EQ(after, (Color{0.5f, 0.5f, 0.5f, 1})) << "the GUI colour is restored";
}

// ---- on the running prototype ----

class PrototypeViews : public PrototypeTest {
protected:
    // A pack shown face down, with quick reveal on; the screen is 2 pixels per GUI unit.
    void PackWithQuickReveal() {
        // The swipe test runs this once per case, and opening a pack writes a save. Without the
        // removal, a case would start from the state the previous one left.
        fs::remove(SaveFile());
        Start(Platform::Disk::Real(), 2880, 1800);
        // This button is what grants quick reveal, so it comes before the pack is opened.
        ASSERT_TRUE(Click("Pub : glisser 30 min"));
        ASSERT_TRUE(Click("Ouvrir un paquet (10)"));
        ASSERT_TRUE(P().LastPack());
    }
    // This and NoneUp are both true for an empty list, so they say something only once a pack has
    // been opened.
    bool AllUp() const { return std::all_of(P_().Revealed().begin(), P_().Revealed().end(), [](bool b) { return b; }); }
    bool NoneUp() const { return std::none_of(P_().Revealed().begin(), P_().Revealed().end(), [](bool b) { return b; }); }
    // Lets the const helpers above reach the fixture's accessor. They only read through it, and
    // the result is const again.
    const ZimbryPrototype& P_() const { return const_cast<PrototypeViews*>(this)->P(); }
    // Owns card 001 ("Prout", with a description) and opens it from the registry.
    void OpenProut(Variant variant = Variant::Normal) {
        // Added straight to the collection, which writes no save: tests that count saves start
        // from zero after this helper.
        P().Player().Collection().Add("001", variant, 1);
        Frame();
        ASSERT_TRUE(Click("Registre"));
        ASSERT_TRUE(Click("Prout"));
        ASSERT_EQ(P().CurrentView(), View::Card);
    }
};

TEST_F(PrototypeViews, TouchingAFaceDownCardTurnsThatOne) {
    Start();
    ASSERT_TRUE(Click("Ouvrir un paquet (10)"));
    EXPECT_TRUE(Shows("Touche les cartes pour les retourner :"));
    // Several cards show the same "?". Click takes the first match, hence index 0 in the expected
    // flags.
    ASSERT_TRUE(Click("?"));
    std::vector<bool> expected(P().LastPack()->Cards().size(), false);
    expected[0] = true;
    EXPECT_EQ(P().Revealed(), expected);
    // Face up at the pack's card width, 220 (capped) in this 1400-unit-wide area.
    const Core::PulledCard& first = P().LastPack()->Cards()[0];
    // Rebuilds the extra text the view should pass: the new card mark, then a badge line only if
    // this pull earned one. The pack's contents aren't fixed here, so the expectation is derived
    // from the card itself.
    std::string extra = "\n\nNOUVEAU";
    if (first.NewBadges() != Variant::Normal) extra += "\n\nBADGE : " + ZimbryPrototype::Describe(first.NewBadges());
    EXPECT_TRUE(Shows(ZimbryPrototype::FaceText(first.Card(), first.Variant(), 220, extra)));
    // The single save is the one made when the pack was opened.
    EXPECT_EQ(SavesWritten(), 1) << "turning a card saves nothing";
}

// Each case queues a press and two drags in one frame and the release in the next. Reveal by swipe
// must happen during the drag, while a tap counts only on release, so the flags are checked after
// each of the two frames.
TEST_F(PrototypeViews, SwipeOverThePack) {
    struct Case {
        const char* name;
        bool quickReveal;
        bool startOnThePack;  // on the first card, else on the hint above the row
        float units;          // horizontal drag, in GUI units
        bool allUpBefore;
        bool revealed;
        int upAfterRelease;  // -1: all
    };
    const Case cases[] = {
        // Below the distance the press stays a tap on the card, which turns it on release.
        {"79 units", true, true, 79, false, false, 1},
        {"80 units", true, true, 80, false, true, -1},
        {"80 units to the left", true, true, -80, false, true, -1},
        {"from outside the row", true, false, 200, false, false, 0},
        {"without quick reveal", false, true, 200, false, false, 1},
        {"all already up", true, true, 200, true, true, -1},
    };
    for (const Case& c : cases) {
        PackWithQuickReveal();
        // An end date of Never takes quick reveal away again; the frame after it redraws the pack
        // with the other hint.
        if (!c.quickReveal) P().Player().SetQuickRevealUntilUtc(Core::UtcTime::Never());
        Frame();
        const std::optional<Rect> hint =
            Where(c.quickReveal ? "Glisse à gauche ou à droite pour tout révéler (ou touche les cartes une à une) :"
                                : "Touche les cartes pour les retourner :");
        ASSERT_TRUE(hint) << c.name;
        const std::optional<Rect> card = Where("?");
        ASSERT_TRUE(card) << c.name;
        if (c.allUpBefore) {
            // Every click turns one card and removes one "?", so the loop ends when no face-down
            // card is left.
            while (Click("?")) {
            }
            ASSERT_TRUE(AllUp()) << c.name;
        }
        // The card's rectangle was read before the cards were turned, so it still serves when no
        // "?" remains on screen.
        const Vec2 start = c.startOnThePack ? Vec2{card->x + 10, card->y + 10} : hint->Center();
        // Two pixels per unit: the distance from the start is measured in GUI units.
        const Vec2 half{c.units, 0}, whole{2 * c.units, 0};
        Queue(GuiEventType::PointerDown, start);
        Queue(GuiEventType::PointerDrag, start + half, half);
        Queue(GuiEventType::PointerDrag, start + whole, half);
        Frame();
        EXPECT_TRUE(c.revealed ? AllUp() : NoneUp()) << c.name;
        Queue(GuiEventType::PointerUp, start + whole);
        Frame();
        // Counts the cards after release: 79 units leaves one turned by the tap, and a press begun
        // on the hint leaves none.
        const auto up = std::count(P().Revealed().begin(), P().Revealed().end(), true);
        EXPECT_EQ(up, c.upAfterRelease < 0 ? static_cast<long>(P().Revealed().size()) : c.upAfterRelease) << c.name;
    }
}

// All twelve pairs of four views and three toggles. Pressing the toggle of the current view keeps
// that view. The card view counts as part of the registry, so "Registre" leaves it open.
TEST_F(PrototypeViews, ViewRow) {
    struct Case {
        View from;
        const char* toggle;
        View to;
    };
    const Case cases[] = {
        {View::Pack, "Registre", View::Registry},   {View::Pack, "Vitrine", View::Showcase},
        {View::Pack, "Paquet", View::Pack},         {View::Registry, "Paquet", View::Pack},
        {View::Registry, "Registre", View::Registry}, {View::Registry, "Vitrine", View::Showcase},
        {View::Card, "Registre", View::Card},       {View::Card, "Paquet", View::Pack},
        {View::Card, "Vitrine", View::Showcase},    {View::Showcase, "Registre", View::Registry},
        {View::Showcase, "Vitrine", View::Showcase}, {View::Showcase, "Paquet", View::Pack},
    };
    for (const Case& c : cases) {
        Start();
        if (c.from == View::Card) OpenProut();
        if (c.from == View::Registry) {
            ASSERT_TRUE(Click("Registre"));
        }
        if (c.from == View::Showcase) {
            ASSERT_TRUE(Click("Vitrine"));
        }
        ASSERT_EQ(P().CurrentView(), c.from);
        ASSERT_TRUE(Click(c.toggle));
        EXPECT_EQ(P().CurrentView(), c.to) << static_cast<int>(c.from) << " " << c.toggle;
        // A frame without input must leave the view alone; this catches a toggle that takes effect
        // a second time or falls back.
        Frame();
        EXPECT_EQ(P().CurrentView(), c.to) << static_cast<int>(c.from) << " " << c.toggle << ", a frame later";
    }
}

TEST_F(PrototypeViews, PinningFromTheCardView) {
    Start();
    OpenProut();
    EXPECT_TRUE(Shows("n° 001 — Prout"));
    EXPECT_TRUE(Shows("Apparence choisie : normale, ×1"));
    EXPECT_TRUE(Shows("Brillante\n\n?")) << "a locked look of the strip";
    ASSERT_TRUE(Click("Mettre en vitrine"));
    EXPECT_TRUE(Shows("Dans quel emplacement de la vitrine ?"));
    // Labels and messages number the places from 1, the showcase map from 0: "1. vide" is key 0.
    ASSERT_TRUE(Click("1. vide"));
    EXPECT_EQ(P().Message(), "Prout est en vitrine, emplacement 1.");
    EXPECT_EQ(P().Player().Showcase().at(0), CardLook("001", Variant::Normal, 1));
    EXPECT_EQ(SavesWritten(), 1);
    EXPECT_FALSE(Shows("Dans quel emplacement de la vitrine ?"));
    EXPECT_TRUE(Shows("Apparence choisie : normale, ×1 — en vitrine (emplacement 1)"));

    // Moved to another place; the picker names what each place holds.
    ASSERT_TRUE(Click("Mettre en vitrine"));
    EXPECT_TRUE(Shows("1. Prout"));
    ASSERT_TRUE(Click("3. vide"));
    // A look holds one place at a time, so pinning it in the third removes it from the first. The
    // move is one save, not two.
    EXPECT_EQ(P().Player().Showcase().count(0), 0u);
    EXPECT_TRUE(Shows("Apparence choisie : normale, ×1 — en vitrine (emplacement 3)"));
    EXPECT_EQ(SavesWritten(), 2);

    // Cancelled: nothing changes.
    ASSERT_TRUE(Click("Mettre en vitrine"));
    ASSERT_TRUE(Click("Annuler"));
    EXPECT_FALSE(Shows("Dans quel emplacement de la vitrine ?"));
    EXPECT_EQ(SavesWritten(), 2);

    // A locked look cannot be pinned.
    ASSERT_TRUE(Click("Brillante"));
    EXPECT_TRUE(Shows("Apparence choisie : pas encore débloquée."));
    EXPECT_TRUE(Shows("Brillante\n\npas encore\ndébloquée"));
    ASSERT_TRUE(Click("Mettre en vitrine"));
    EXPECT_FALSE(Shows("Dans quel emplacement de la vitrine ?"));

    ASSERT_TRUE(Click("← Retour au registre"));
    EXPECT_EQ(P().CurrentView(), View::Registry);
}

// Measures the space between two lines on two cards of the same rarity and family, so that the
// description is the only difference that matters.
TEST_F(PrototypeViews, CardWithoutDescriptionHasNoEmptyLine) {
    // 001 has a description, 002 none: the line under the rarity follows it directly.
    const auto gapUnderRarity = [this](const char* id) {
        Start();
        P().Player().Collection().Add(id, Variant::Normal, 1);
        Frame();
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void and this
        // lambda returns a float.
        EXPECT_TRUE(Click("Registre"));
        EXPECT_TRUE(Click(P().Catalog().Get(id).Name()));
        const std::optional<Rect> rarity = Where("Commune · Mots enfantins");
        const std::optional<Rect> copies = Where("Exemplaires possédés, toutes apparences : 1");
        // From the bottom of the rarity line to the top of the copies line. If either is missing
        // the result is -1, which fails the check that the gap is positive.
        return rarity && copies ? copies->y - (rarity->y + rarity->height) : -1.0f;
    };
    const float with = gapUnderRarity("001"), without = gapUnderRarity("002");
    EXPECT_GT(without, 0);
    EXPECT_LT(without, 20);
    EXPECT_GT(with, without + 15);
}

// Places 1 and 3 hold known cards and place 2 an id the catalog lacks. Pinning through the game
// object writes no save by itself, so the only one counted later comes from "Retirer".
TEST_F(PrototypeViews, Showcase) {
    Start();
    P().Player().Collection().Add("001", Variant::Shiny, 1);
    P().Player().Collection().Add("002", Variant::Normal, 1);
    ASSERT_TRUE(P().Game().PinToShowcase(P().Player(), 0, "001", Variant::Shiny));
    ASSERT_TRUE(P().Game().PinToShowcase(P().Player(), 2, "002", Variant::Normal));
    // Pinned under another catalog: drawn as a placeholder and kept.
    P().Player().Showcase().emplace(1, CardLook("zzz", Variant::Golden, 1));
    Frame();
    ASSERT_TRUE(Click("Vitrine"));
    EXPECT_TRUE(Shows("Vitrine du profil : pour y mettre une carte, ouvre-la depuis le registre."));
    EXPECT_TRUE(Shows("Prout\n\nCommune\nMots enfantins\n\n* SHINY *"));
    EXPECT_TRUE(Shows("Emplacement 2\n\nn° zzz\ninconnue"));
    EXPECT_TRUE(Shows("Emplacement 4\n\nvide"));
    EXPECT_TRUE(Shows("Emplacement 6\n\nvide"));

    // "Retirer" under the third place: the first one found is under the first place.
    const std::optional<Rect> first = Where("Retirer");
    ASSERT_TRUE(first);
    // Click would always hit the first "Retirer", so the press is aimed two place widths to its
    // right, at the same height.
    const Vec2 third{first->Center().x + 2 * ZimbryPrototype::ShowcasePlaceWidth, first->Center().y};
    Queue(GuiEventType::PointerDown, third);
    Queue(GuiEventType::PointerUp, third);
    Frame();
    // Key 2 is the third place. The first one must stay pinned, since "Voir" is pressed on it
    // next.
    EXPECT_EQ(P().Player().Showcase().count(2), 0u);
    EXPECT_EQ(SavesWritten(), 1);
    EXPECT_TRUE(Shows("Emplacement 3\n\nvide"));

    // "Voir" opens the card on the pinned look.
    ASSERT_TRUE(Click("Voir"));
    EXPECT_EQ(P().CurrentView(), View::Card);
    // The card opens with the pinned Shiny look already chosen, not the normal one, which isn't
    // owned here.
    EXPECT_TRUE(Shows("Apparence choisie : Shiny, ×1 — en vitrine (emplacement 1)"));

    // The unknown entry is still in the save.
    ASSERT_TRUE(Click("Recycler les doublons"));
    // Reads the file itself rather than the state in memory, to show that an entry the catalog
    // can't resolve is written back and not dropped.
    EXPECT_NE(ReadFile(SaveFile()).find("\"carte\": \"zzz\""), std::string::npos);
}

}  // namespace
}  // namespace ZimbryCards::Testing
