// The four views under the action rows: the last pack, the registry, one card with its looks,
// and the showcase. They change the player only by pinning and clearing showcase places.
#include <algorithm>
#include <cmath>

#include "core/base/format.h"
#include "core/looks.h"
#include "platform/imgui/immediate_gui.h"
#include "prototype/zimbry_prototype.h"

namespace ZimbryCards::Prototype {

using namespace Core;
using Platform::GuiEventType;

namespace {

constexpr Platform::Color FaceDown{0.15f, 0.15f, 0.18f, 1};
constexpr float ShowcaseRowHeight = 312;
constexpr float ShowcaseCardWidth = 180, ShowcaseCardHeight = 252;

// Left and top edges inside, right and bottom edges outside.
bool Inside(const Platform::Rect& r, Platform::Vec2 p) {
    return p.x >= r.x && p.y >= r.y && p.x < r.x + r.width && p.y < r.y + r.height;
}

// The first place (from 0) holding an equal look.
std::optional<int> PinnedAt(const PlayerState& player, const CardLook& look) {
    for (const auto& [slot, pinned] : player.Showcase())
        if (pinned == look) return slot;
    return std::nullopt;
}

}  // namespace

// ---- pack ----

void ZimbryPrototype::DrawPack(ImmediateGui& gui, float availableWidth) {
    // There is no pack before the first opening, nor after ResetGame.
    if (!_lastPack) return;
    const bool quickReveal = _game->IsQuickRevealActive(*_player);
    gui.Label(quickReveal ? "Glisse à gauche ou à droite pour tout révéler (ou touche les cartes une à une) :"
                          : "Touche les cartes pour les retourner :",
              _small);
    const std::vector<PulledCard>& cards = _lastPack->Cards();
    const Vec2 size = PackCardSize(availableWidth, static_cast<int>(cards.size()));
    const Rect row = gui.LayoutRect(availableWidth, size.y + 10);
    // Runs before the cards are drawn, for two reasons: it sees the pointer event ahead of their
    // buttons, and the loop below already shows the faces that a swipe has just revealed.
    if (quickReveal) HandleSwipe(gui, row);
    // ShowPack gives _revealed one flag for each card. The second condition keeps the index inside
    // both lists should their lengths differ.
    for (size_t i = 0; i < cards.size() && i < _revealed.size(); ++i) {
        const PulledCard& pulled = cards[i];
        // Card i starts i widths and i gaps from the left, so card 2 of a pack with cards 100 wide
        // starts at 200 plus two gaps.
        const Rect rect{row.x + static_cast<float>(i) * (size.x + PackGap), row.y, size.x, size.y};
        if (_revealed[i]) {
            std::string extra = pulled.IsNewCard() ? "\n\nNOUVEAU" : "";
            if (pulled.NewBadges() != Variant::Normal) extra += "\n\nBADGE : " + Describe(pulled.NewBadges());
            DrawCardFace(gui, rect, pulled.Card(), pulled.Variant(), extra, _cardName);
            // A revealed card gets no button, so it cannot be turned face down again.
            continue;
        }
        const Color rarity = RarityColors(pulled.Card().Rarity());
        DrawBox(gui, rect, FaceDown, rarity, 4);
        GuiStyle mark = _title;
        mark.alignment = Platform::TextAnchor::MiddleCenter;
        mark.textColor = rarity;
        gui.Label(rect, "?", mark);
        // An invisible button over the whole card. The back is already drawn when it reports a
        // click, so the face appears the next time DrawPack runs.
        if (gui.Button(rect, "", gui.Skin().none)) _revealed[i] = true;
    }
}

// Follows one press across several gui events, with _swipeStart as the memory between them: set by
// a press inside the row, cleared by the release or by a completed swipe. Distance is measured
// along x in either direction, and vertical movement is ignored.
void ZimbryPrototype::HandleSwipe(ImmediateGui& gui, const Rect& area) {
    const Vec2 pointer = gui.PointerPosition();
    switch (gui.EventType()) {
        case GuiEventType::PointerDown:
            if (Inside(area, pointer)) _swipeStart = pointer;
            // The press is not used up here, so the card under it can still react to a simple tap.
            return;
        case GuiEventType::PointerUp:
            _swipeStart.reset();
            return;
        case GuiEventType::PointerDrag: {
            if (!_swipeStart || std::fabs(pointer.x - _swipeStart->x) < SwipeDistance) return;
            // Cleared before anything is revealed, so one press completes at most one swipe
            // however far the drag goes on.
            _swipeStart.reset();
            // With nothing left to flip, the drag is left unused for other controls.
            if (std::all_of(_revealed.begin(), _revealed.end(), [](bool up) { return up; })) return;
            std::fill(_revealed.begin(), _revealed.end(), true);
            // The card under the pointer must not flip again on release.
            gui.ReleaseActiveControl();
            gui.UseEvent();
            return;
        }
        default: return;
    }
}

// ---- registry ----

void ZimbryPrototype::DrawRegistry(ImmediateGui& gui) {
    // The position returned here is passed back in the next time, which is how scrolling lasts
    // between passes. The matching EndScrollView must be reached, so nothing in between returns
    // early.
    _registryScroll = gui.BeginScrollView(_registryScroll);
    const RegistryProgress progress = _game->Progress(*_player);
    gui.Label(Format("Registre : {0} / {1} cartes ({2:P0})   ·   ", progress.CardsOwned(), progress.CardsTotal(),
                     progress.Cards()) +
                  Format("badges de variantes : {0} / {1}   ·   avec les variantes : {2:P0}", progress.BadgesUnlocked(),
                         progress.BadgesTotal(), progress.WithBadges()),
              _label);
    gui.Label("Touche une carte trouvée pour la voir en grand.", _small);
    gui.Space(8);

    if (!_catalog->Series().empty()) {
        gui.Label("Séries", _label);
        for (const SeriesDefinition& series : _catalog->Series()) {
            const std::string state = _player->CompletedSeries().count(series.Id())
                                          ? std::string("terminée")
                                          : Format("{0} / {1}", _game->SeriesProgress(*_player, series), series.CardIds().size());
            gui.Label(Format("{0} : {1}   (récompense : {2} paquet(s))", series.Name(), state, series.RewardPacks()), _small);
        }
        gui.Space(12);
    }

    const Collection& collection = _player->Collection();
    const size_t perRow = static_cast<size_t>(TilesPerRow(_contentWidth));
    // Takes off the same 30 as TilesPerRow, so the reserved row matches the width the tiles were
    // counted for. The limit at 0 covers a content width below 30.
    const float rowWidth = std::max(0.0f, _contentWidth - 30);
    for (const std::string& family : _catalog->Families()) {
        const std::vector<const CardDefinition*>& cards = _catalog->ByFamily(family);
        const auto owned = std::count_if(cards.begin(), cards.end(), [&](const CardDefinition* c) { return collection.Owns(c->Id()); });
        gui.Label(Format("{0} : {1} / {2}{3}", family, owned, cards.size(),
                         static_cast<size_t>(owned) == cards.size() ? "  (complète)" : ""),
                  _label);
        // One layout rect is reserved for a whole row and the tiles are placed in it by hand. With
        // 7 cards and 3 to a row, the rows start at 0, 3 and 6, and the last one holds a single
        // tile.
        for (size_t start = 0; start < cards.size(); start += perRow) {
            const Rect row = gui.LayoutRect(rowWidth, TileHeight + TileGap);
            for (size_t j = 0; j < perRow && start + j < cards.size(); ++j) {
                const CardDefinition& card = *cards[start + j];
                const Rect tile{row.x + static_cast<float>(j) * (TileWidth + TileGap), row.y, TileWidth, TileHeight};
                // A card not owned shows its number but not its name, and has no button, so it
                // cannot be opened from here.
                if (!collection.Owns(card.Id())) {
                    DrawSilhouette(gui, tile, "n° " + card.Id() + "\n\n???");
                    continue;
                }
                const Variant badges = collection.Badges(card.Id());
                const std::string extra =
                    badges != Variant::Normal ? Format("\n\n+{0} var.", Variants::Split(badges).size()) : std::string();
                // The tile shows the normal face whatever badges are owned; these appear as a
                // count in the extra text.
                DrawCardFace(gui, tile, card, Variant::Normal, extra, _small);
                // OpenCard just changes the state. The rest of the registry is still drawn in this
                // pass, which keeps the scroll view balanced.
                if (gui.Button(tile, "", gui.Skin().none)) OpenCard(card.Id());
            }
        }
        gui.Space(8);
    }
    gui.EndScrollView();
}

// ---- one card ----

void ZimbryPrototype::OpenCard(const std::string& cardId) {
    // Everything tied to the previous card is reset, so its look, open slot picker and scroll
    // position do not carry over. A caller that wants another look must set _lookIndex after this
    // call, as DrawShowcase does.
    _cardId = cardId;
    _lookIndex = 0;
    _pickingSlot = false;
    _cardScroll = {};
    _view = View::Card;
}

void ZimbryPrototype::DrawCard(ImmediateGui& gui) {
    const CardDefinition* card = _cardId ? _catalog->TryGet(*_cardId) : nullptr;
    const std::vector<CardLook> looks = card ? _game->Looks(*_player, card->Id()) : std::vector<CardLook>{};
    // Covers a missing id, an id the catalog does not know and a card without looks. It leaves
    // before the scroll view is opened, and it also protects the clamp below, whose upper limit
    // would be -1 for an empty list.
    if (looks.empty()) {
        _view = View::Registry;
        return;
    }
    // The list is fetched anew on each pass and may be shorter than when the index was chosen.
    // With 3 looks, an index of 5 becomes 2.
    _lookIndex = std::clamp(_lookIndex, 0, static_cast<int>(looks.size()) - 1);
    // The view is taller than the room left under the action rows: it scrolls, so that the look
    // strip and the last places of the picker can be reached.
    _cardScroll = gui.BeginScrollView(_cardScroll);
    DrawCardContents(gui, *card, looks);
    gui.EndScrollView();
}

void ZimbryPrototype::DrawCardContents(ImmediateGui& gui, const CardDefinition& card, const std::vector<CardLook>& looks) {
    // DrawCard has already brought _lookIndex into range; any other caller must do the same.
    const CardLook look = looks[static_cast<size_t>(_lookIndex)];
    if (gui.Button("← Retour au registre", _button, {.width = 260, .height = 36})) {
        _view = View::Registry;
        // Leaves before a horizontal or vertical group is opened, so DrawCard can still close its
        // scroll view correctly.
        return;
    }
    gui.Space(8);
    gui.BeginHorizontal();
    const Rect face = gui.LayoutRect(240, 336);
    if (look.Unlocked())
        DrawCardFace(gui, face, card, look.Variant(), "", _cardName);
    else
        DrawSilhouette(gui, face, Describe(look.Variant()) + "\n\npas encore\ndébloquée");
    gui.Space(20);

    gui.BeginVertical();
    gui.Label("n° " + card.Id() + " — " + card.Name(), _title);
    gui.Label(RarityNames(card.Rarity()) + " · " + card.Family(), _label);
    if (!card.Description().empty()) gui.Label(card.Description(), _label);
    gui.Space(8);
    // An entry stands for one look of a card, so the total adds up the entries that share its id:
    // 2 in one look and 3 in another give 5.
    int copies = 0;
    for (const CollectionEntry& entry : _player->Collection().Entries())
        if (entry.CardId == card.Id()) copies += entry.Count;
    gui.Label(Format("Exemplaires possédés, toutes apparences : {0}", copies), _small);
    std::string chosen = "Apparence choisie : pas encore débloquée.";
    if (look.Unlocked()) {
        chosen = Format("Apparence choisie : {0}, ×{1}", look.Variant() == Variant::Normal ? "normale" : Describe(look.Variant()),
                        look.Copies());
        // Places are numbered from 0 in the player's data and from 1 on screen.
        if (const std::optional<int> slot = PinnedAt(*_player, look)) chosen += Format(" — en vitrine (emplacement {0})", *slot + 1);
    }
    gui.Label(chosen, _small);
    gui.Space(8);
    if (_pickingSlot) {
        DrawSlotPicker(gui, card, look);
    } else {
        // The enabled flag is shared gui state. It is turned on again right after the button, or a
        // locked look would also disable the strip below, which is the way to choose another look.
        gui.enabled = look.Unlocked() && _config.ShowcaseSlots > 0;
        if (gui.Button("Mettre en vitrine", gui.Skin().button, {.width = 260, .height = 44})) _pickingSlot = true;
        gui.enabled = true;
    }
    gui.EndVertical();
    gui.EndHorizontal();

    gui.Space(12);
    gui.Label("Apparences (touche pour choisir) :", _small);
    const Rect strip = gui.LayoutRect(_contentWidth, 150);
    for (size_t k = 0; k < looks.size(); ++k) {
        const CardLook& shown = looks[k];
        const float x = strip.x + static_cast<float>(k) * (TileWidth + TileGap), y = strip.y + 4;
        // The white box goes first and the tile covers its middle, which leaves a frame around the
        // selected look. It starts 4 units up and to the left, hence the 4 added to strip.y above.
        if (static_cast<int>(k) == _lookIndex)
            DrawBox(gui, {x - 4, y - 4, TileWidth + TileGap, TileHeight + TileGap}, Color::White(), Color::White(), 0);
        const Rect tile{x, y, TileWidth, TileHeight};
        if (shown.Unlocked())
            DrawCardFace(gui, tile, card, shown.Variant(), Format("\n×{0}", shown.Copies()), _small);
        else
            DrawSilhouette(gui, tile, VariantNames(shown.Variant()) + "\n\n?");
        // Locked looks can be chosen too; the large view then shows their silhouette. Choosing a
        // look closes the slot picker, so the place has to be asked for again for the new look.
        if (gui.Button(tile, "", gui.Skin().none)) {
            _lookIndex = static_cast<int>(k);
            _pickingSlot = false;
        }
    }
}

void ZimbryPrototype::DrawSlotPicker(ImmediateGui& gui, const CardDefinition& card, const CardLook& look) {
    const GuiStyle& button = gui.Skin().button;
    gui.BeginVertical(&gui.Skin().box, {.width = 420});
    gui.Label("Dans quel emplacement de la vitrine ?", _label);
    for (int slot = 0; slot < _config.ShowcaseSlots; ++slot) {
        const auto pinned = _player->Showcase().find(slot);
        const std::string holds = pinned == _player->Showcase().end() ? std::string("vide") : LookName(pinned->second);
        // The loop goes on after a click as well, so the remaining rows and the cancel button are
        // still laid out in the same pass.
        if (!gui.Button(Format("{0}. {1}", slot + 1, holds), button, {.height = 34})) continue;
        _pickingSlot = false;
        // Only a pin that took place is announced.
        if (!_game->PinToShowcase(*_player, slot, card.Id(), look.Variant())) continue;
        SaveLogged("vitrine");
        _message = Format("{0} est en vitrine, emplacement {1}.", LookName(look), slot + 1);
    }
    if (gui.Button("Annuler", button, {.height = 34})) _pickingSlot = false;
    gui.EndVertical();
}

// The card's id stands in for the name when the catalog has no such card or its name is empty, so
// a showcase place pinned under another catalog still gets a label.
std::string ZimbryPrototype::LookName(const CardLook& look) const {
    const CardDefinition* card = _catalog->TryGet(look.CardId());
    std::string name = card && !card->Name().empty() ? card->Name() : look.CardId();
    if (look.Variant() != Variant::Normal) name += " (" + Describe(look.Variant()) + ")";
    return name;
}

// ---- showcase ----

void ZimbryPrototype::DrawShowcase(ImmediateGui& gui) {
    // Places beyond the room left under the action rows are reached by scrolling.
    _showcaseScroll = gui.BeginScrollView(_showcaseScroll);
    gui.Label("Vitrine du profil : pour y mettre une carte, ouvre-la depuis le registre.", _small);
    gui.Space(8);
    const int perRow = ShowcasePlacesPerRow(_contentWidth);
    const GuiStyle& button = gui.Skin().button;
    // With 5 places and 2 to a row, the rows start at 0, 2 and 4, and the inner loop stops after
    // the single place of the last one.
    for (int start = 0; start < _config.ShowcaseSlots; start += perRow) {
        const Rect row = gui.LayoutRect(_contentWidth, ShowcaseRowHeight);
        for (int slot = start; slot < start + perRow && slot < _config.ShowcaseSlots; ++slot) {
            const float x = row.x + static_cast<float>(slot - start) * ShowcasePlaceWidth, y = row.y;
            const Rect place{x, y, ShowcaseCardWidth, ShowcaseCardHeight};
            const auto pinned = _player->Showcase().find(slot);
            if (pinned == _player->Showcase().end()) {
                DrawSilhouette(gui, place, Format("Emplacement {0}\n\nvide", slot + 1));
                continue;
            }
            // A copy: "Retirer" erases the entry.
            const CardLook look = pinned->second;
            const CardDefinition* card = _catalog->TryGet(look.CardId());
            if (!card) {
                // Pinned under another catalog: shown as such and kept in the save.
                DrawSilhouette(gui, place, Format("Emplacement {0}\n\nn° {1}\ninconnue", slot + 1, look.CardId()));
                continue;
            }
            DrawCardFace(gui, place, *card, look.Variant(), "", _cardName);
            // The buttons sit 6 below the card, which is 252 high. Their widths and the gap, 87 +
            // 6 + 87, make up its width of 180, and they end at 292 within the row's 312.
            if (gui.Button({x, y + 258, 87, 34}, "Voir", button)) {
                const std::vector<CardLook> looks = _game->Looks(*_player, card->Id());
                // Finds the pinned look by equality among the player's present looks. If it is no
                // longer there, the card opens on its first look.
                const auto equal = std::find(looks.begin(), looks.end(), look);
                OpenCard(card->Id());
                // Has to follow OpenCard, which sets the index back to 0.
                _lookIndex = equal == looks.end() ? 0 : static_cast<int>(equal - looks.begin());
            }
            if (gui.Button({x + 93, y + 258, 87, 34}, "Retirer", button)) {
                // The erased entry is what the iterator pinned refers to, so pinned must not be
                // used after this call.
                _game->ClearShowcaseSlot(*_player, slot);
                SaveLogged("vitrine");
            }
        }
    }
    gui.EndScrollView();
}

}  // namespace ZimbryCards::Prototype
