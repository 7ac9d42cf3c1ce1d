// The workshop dialog of the alchemy screen: one card, the duplicates sacrificed for it rarity by
// rarity, the points against its cost and the variant chances the sacrifice gives.
#include <string>

#include "app/game_session.h"
#include "cards/card_view.h"
#include "core/base/format.h"
#include "platform/input/button.h"
#include "platform/scene/node.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/alchemy/alchemy_screen.h"
#include "screens/alchemy/alchemy_texts.h"
#include "ui/popup.h"
#include "ui/screen_parts.h"

namespace ZimbryCards::App {

using Core::Rarity;
using Platform::FontStyle;
using Platform::TextAnchor;

namespace {

// A label in a band glued to the top of the panel.
Platform::Text& TopLine(Platform::Node& panel, const std::string& text, int size, Ui::Color colour, FontStyle style,
                        float offset, float height) {
    Platform::Text& label = Ui::Label(panel, text, size, colour, TextAnchor::MiddleCenter, style);
    Ui::Band(label.GetNode(), true, offset, height, 40);
    return label;
}

// Null when the node is gone or carries no text, so callers can skip the update instead of
// checking twice.
Platform::Text* TextAt(const Platform::NodeRef& ref) {
    Platform::Node* node = ref.Get();
    return node ? node->Get<Platform::Text>() : nullptr;
}

}  // namespace

// Resets the state of the previous dialog, builds the tree, stores the refs that RefreshWorkshop
// needs, then calls it to write the figures. The card is kept by address and is still used by the
// craft after the dialog has closed, so it must be a definition that lives in the catalog, not a
// temporary.
void AlchemyScreen::OpenWorkshop(const Core::CardDefinition& card) {
    // At most one dialog exists at a time: an earlier one still open is destroyed before its refs
    // are replaced.
    if (Node* old = _workshop.Get()) old->Destroy();
    _target = &card;
    _recipe.Clear();
    // The old refs point into the previous dialog; IngredientRow registers the new ones below.
    _rowCounts.clear();

    Node& workshop = Ui::Stretch(Ui::Node(WorkshopName, GetNode()));
    Ui::Img(workshop, nullptr, {0, 0, 0, 0.88f}, true);
    workshop.Add<Popup::BackgroundTap>().Tapped = Guarded([](AlchemyScreen& s) { s.CloseWorkshop(); });
    _workshop = workshop.Ref();

    Node& panel = ScreenParts::DialogPanel(workshop, 32, 80);
    _panel = panel.Ref();
    TopLine(panel, "Fabriquer", 52, Ui::Accent(), FontStyle::Bold, 20, 80);
    Ui::CloseCross(panel, Guarded([](AlchemyScreen& s) { s.CloseWorkshop(); }), 84, 24);

    // Decides how much is revealed: a card not yet owned shows its rarity and cost, but its name
    // stays hidden on the view and in the line below.
    const bool owned = Player().Collection().Owns(card.Id());
    CardView& view = CardView::Create(panel, {300, 420});
    Ui::At(view.GetNode(), {0.5f, 1}, {0, -370}, {300, 420});
    if (owned)
        view.ShowFace(card, Core::Variant::Normal, "");
    else
        view.ShowLocked("???", Ui::RarityName(card.Rarity()), &card);
    TopLine(panel,
            Core::Format("{0} · {1} · coûte {2} points", owned ? card.Name() : std::string("Carte inconnue"),
                         Ui::RarityName(card.Rarity()), Game().CraftCost(card.Id())),
            34, Ui::Ink(), FontStyle::Normal, 600, 60);

    // The y passed is the row's centre, negative downwards from the panel's top. Rows start at
    // 650, 760, 870 and so on, 100 high with gaps of 10. The points line starts at 1260, so a
    // sixth row, from 1200 to 1300, would run into it.
    for (size_t k = 0; k < Core::AllRarities.size(); ++k)
        IngredientRow(panel, Core::AllRarities[k], -700.0f - 110.0f * static_cast<float>(k));

    _pointsLabel = TopLine(panel, "", 40, Ui::Ink(), FontStyle::Bold, 1260, 60).NodeHandle();
    _chancesLabel = TopLine(panel, "", 30, Ui::InkDim(), FontStyle::Normal, 1325, 100).NodeHandle();

    Platform::Button& cheapest =
        Ui::TextButton(panel, "Le moins cher", Ui::PanelLight(), Guarded([](AlchemyScreen& s) { s.CheapestRecipe(); }), 32);
    Ui::At(cheapest.GetNode(), {0.27f, 0}, {0, 250}, {440, 100});
    Platform::Button& empty =
        Ui::TextButton(panel, "Vider", Ui::PanelLight(), Guarded([](AlchemyScreen& s) { s.EmptyRecipe(); }), 32);
    Ui::At(empty.GetNode(), {0.73f, 0}, {0, 250}, {440, 100});
    Platform::Button& craft = Ui::TextButton(panel, "Fabriquer", Ui::Accent(),
                                             Guarded([](AlchemyScreen& s) { s.TryCraft(); }), 48, Ui::Outline());
    Ui::At(craft.GetNode(), {0.5f, 0}, {0, 110}, {760, 120});
    // The box's fill "Remplissage", its first child.
    _craftFill = craft.GetNode().Child(0)->Ref();

    // The message line stays readable over the dialog.
    if (Node* toast = _toast.Get()) toast->SetAsLastSibling();
    // Comes last because it fills the labels created empty above and colours the craft button
    // through the refs just stored.
    RefreshWorkshop();
}

void AlchemyScreen::IngredientRow(Node& panel, Rarity rarity, float y) {
    // Turns the centre into the band's top offset: for y = -700 it is 650, half the row's height
    // of 100 above 700.
    Node& row = Ui::Band(Ui::Node(Ui::RarityName(rarity), panel), true, -50 - y, 100, 50);
    Ui::Img(Ui::At(Ui::Node("Rareté", row), {0, 0.5f}, {24, 0}, {32, 32}), Ui::CircleSprite(), Ui::RarityColor(rarity));

    // Written once: the duplicates free at the opening.
    const int available = Game().RecyclableDuplicates(Player(), rarity);
    Platform::Text& label =
        Ui::Label(row, AlchemyTexts::IngredientRow(rarity, Game().Config(), available), 30, Ui::Ink(),
                  TextAnchor::MiddleLeft, FontStyle::Normal);
    Ui::Stretch(label.GetNode(), 60, 0, 380, 0);

    Platform::Button& minus = Ui::TextButton(
        row, "\u2212", Ui::PanelLight(),
        Guarded([rarity](AlchemyScreen& s) {
            // The rules engine edits the recipe and the refresh redraws from it. The displayed
            // count is never read back, so the label and the recipe cannot drift apart.
            s.Game().RemoveFromRecipe(s._recipe, rarity, 1);
            s.RefreshWorkshop();
        }),
        44);
    Ui::At(minus.GetNode(), {1, 0.5f}, {-320, 0}, {90, 84});

    Platform::Text& count = Ui::Label(row, "0", 40, Ui::Ink(), TextAnchor::MiddleCenter, FontStyle::Bold);
    count.GetNode().SetName("Nombre");
    Ui::At(count.GetNode(), {1, 0.5f}, {-205, 0}, {120, 84});
    // RefreshWorkshop finds the label to rewrite by this rarity.
    _rowCounts[rarity] = count.NodeHandle();

    // Nothing tells the player when no free copy was left to add.
    Platform::Button& plus = Ui::TextButton(
        row, "+", Ui::PanelLight(),
        Guarded([rarity](AlchemyScreen& s) {
            s.Game().AddToRecipe(s.Player(), s._recipe, rarity, 1);
            s.RefreshWorkshop();
        }),
        44);
    Ui::At(plus.GetNode(), {1, 0.5f}, {-90, 0}, {90, 84});
}

void AlchemyScreen::RefreshWorkshop() {
    // Does nothing once the dialog is gone or before a card was chosen, so callers need not check.
    if (!_workshop.Get() || !_target) return;
    const Core::CardCatalog& catalog = Game().Catalog();
    for (const auto& [rarity, ref] : _rowCounts) {
        // The recipe is keyed by card and the rows by rarity, so the counts are summed again for
        // each row: 2 copies of one common and 1 of another show as 3.
        int n = 0;
        for (const auto& [cardId, count] : _recipe)
            if (catalog.Get(cardId).Rarity() == rarity) n += count;
        if (Platform::Text* label = TextAt(ref)) label->SetText(Core::Format("{0}", n));
    }

    const int points = Game().RecipePoints(_recipe);
    const int cost = Game().CraftCost(_target->Id());
    const double boost = Game().RecipeBoost(_recipe);
    if (Platform::Text* label = TextAt(_pointsLabel)) {
        label->SetText(AlchemyTexts::Points(points, cost, boost));
        // The accent colour starts as soon as the points equal the cost.
        label->SetColor(points < cost ? Ui::Ink() : Ui::Accent());
    }
    if (Platform::Text* label = TextAt(_chancesLabel)) label->SetText(AlchemyTexts::Chances(Game(), boost));
    // The button's colour follows CanCraft, the same test TryCraft applies, and not the comparison
    // of points above.
    if (Node* fill = _craftFill.Get())
        if (auto* image = fill->Get<Platform::Image>())
            image->SetColor(Game().CanCraft(Player(), _target->Id(), _recipe) ? Ui::Accent() : Ui::PanelLight());
}

void AlchemyScreen::CloseWorkshop() {
    // The recipe stays until the next opening empties it.
    if (Node* workshop = _workshop.Get()) workshop->Destroy();
    // Only the dialog's ref is reset; the target stays set, and RefreshWorkshop stops at its first
    // check until another dialog opens.
    _workshop = {};
}

void AlchemyScreen::CheapestRecipe() {
    // The player's own choice is dropped first. When no recipe can be found the dialog is
    // therefore left with an empty one, and the message explains why.
    _recipe.Clear();
    if (!_target) return;
    if (const std::optional<Core::Recipe> cheapest = Game().CheapestRecipe(Player(), _target->Id()))
        for (const auto& [cardId, count] : *cheapest) _recipe[cardId] = count;
    else
        Toast("Pas assez de doublons pour cette carte");
    RefreshWorkshop();
}

void AlchemyScreen::EmptyRecipe() {
    _recipe.Clear();
    RefreshWorkshop();
}

void AlchemyScreen::TryCraft() {
    if (!_target) return;
    // A refusal leaves the dialog open and the recipe untouched, so the player can go on adding
    // duplicates.
    if (!Game().CanCraft(Player(), _target->Id(), _recipe)) {
        // As the game words it, also for a single point.
        Toast(Core::Format("Il manque {0} points", Game().CraftCost(_target->Id()) - Game().RecipePoints(_recipe)));
        return;
    }
    // The craft gets its own copy, because _recipe belongs to the dialog and the next opening
    // clears it while the sequence may still be running.
    Core::Recipe recipe = _recipe;
    const Core::CardDefinition* target = _target;
    CloseWorkshop();
    StartRoutine(CraftSequence(target, std::move(recipe)));
}

}  // namespace ZimbryCards::App
