/*
 * Gives card tests a clean starting state and short ways to reach into a built card. The helpers
 * find parts by their node path below the root, so renaming or moving a node in the card breaks
 * them, and they read colours and texts from the graphic on that node. The references they return
 * point into the card and must not be used once it is destroyed.
 */
#pragma once
// The interface fixture with the card widget's statics reset, cards of each rarity and helpers
// to read a card's parts by name.
#include <string>
#include <vector>

#include "cards/card_view.h"
#include "cards/variant_fx.h"
#include "core/catalog.h"
#include "platform/gfx/shader.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/ui_fixture.h"

namespace ZimbryCards::App::Testing {

class CardFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Done again in TearDown, so that a shader provided by one test does not reach the next,
        // here or in another fixture.
        CardView::ResetStatics();
        Shaders::Reset();
    }
    void TearDown() override {
        UiFixture::TearDown();
        CardView::ResetStatics();
        Shaders::Reset();
    }

    // A card of that rarity named after its id.
    static Core::CardDefinition Def(const std::string& id, Core::Rarity rarity) {
        return Core::CardDefinition(id, "Nom " + id, "Famille", rarity, "");
    }

    CardView& Make(Vec2 size = {300, 420}) { return CardView::Create(*canvas, size); }

    // A part of the card by its path under the root "Carte".
    static Node& Part(CardView& card, const std::string& path) {
        Node* n = card.GetNode().Find(path);
        // A missing part fails the test but returns the root, so the caller still gets a valid
        // node and the test runs on.
        if (!n) ADD_FAILURE() << "no part " << path;
        return n ? *n : card.GetNode();
    }
    static Node& BodyPart(CardView& card, const std::string& name) { return Part(card, "Cadre/Fond/" + name); }
    // The node must carry an Image, as the result of the cast is used directly.
    static Image& ImageOf(Node& node) { return *dynamic_cast<Image*>(node.GetGraphic()); }
    static Text& TextOf(Node& node) { return *dynamic_cast<Text*>(node.GetGraphic()); }
    static Text& Label(CardView& card, const std::string& name) { return TextOf(BodyPart(card, name)); }

    static Color Outline(CardView& card) { return ImageOf(card.GetNode()).GetColor(); }
    static Color Frame(CardView& card) { return ImageOf(Part(card, "Cadre")).GetColor(); }
    static Color Fill(CardView& card) { return ImageOf(Part(card, "Cadre/Fond")).GetColor(); }
    static Color ArtEdge(CardView& card) { return ImageOf(BodyPart(card, "Illustration")).GetColor(); }
    static Color Art(CardView& card) {
        return ImageOf(BodyPart(card, "Illustration/Fond de l'illustration")).GetColor();
    }
    static Image& Creature(CardView& card) {
        return ImageOf(BodyPart(card, "Illustration/Fond de l'illustration/Sprite"));
    }
    // The five gems, in creation order.
    static std::vector<Image*> Gems(CardView& card) {
        std::vector<Image*> gems;
        // The gems share one name, so a path could not tell them apart. They are direct children
        // of the body, next to the number.
        for (Node* child : BodyPart(card, "Numéro").Parent()->Children())
            if (child->Name() == "Gemme") gems.push_back(&ImageOf(*child));
        return gems;
    }
    static int ShownGems(CardView& card) {
        int n = 0;
        for (Image* gem : Gems(card)) n += gem->Enabled();
        return n;
    }
};

// Colours compared channel by channel within float rounding.
inline ::testing::AssertionResult SameColor(Platform::Color a, Platform::Color b) {
    // Mixed colours carry rounding, so an exact comparison could fail on them.
    const float eps = 1e-5f;
    if (std::abs(a.r - b.r) < eps && std::abs(a.g - b.g) < eps && std::abs(a.b - b.b) < eps &&
        std::abs(a.a - b.a) < eps)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.r << ", " << a.g << ", " << a.b << ", " << a.a << ") vs ("
                                         << b.r << ", " << b.g << ", " << b.b << ", " << b.a << ")";
}

}  // namespace ZimbryCards::App::Testing
