#pragma once
// The pack stage in the middle of the home screen. Idle, it shows the closed pack bobbing with a
// shine sweeping across it. Play takes a pack already drawn and saved: it shakes and squashes the
// pack (after a sheet pack's announcement), deals the cards face down, and reveals each card the
// player taps, with a flip and, for a new card or variant, a halo, a burst and a banner. When the
// last card is face up the stage waits 3 s (unless something paused it), flies the cards into the
// collect target, returns to the idle pack and raises Finished. While the quick-reveal predicate
// holds, a horizontal swipe of 140 screen pixels anywhere over the stage reveals every card.
//
// The stage never changes the player; it tells its owner what happens through four events:
//   PackTapped      the closed pack was tapped (the owner runs its open action)
//   GlitchRevealed  a glitched card was turned; the automatic collection waits for
//                   ResumeAutoCollect (the owner's spotlight close callback)
//   CardTapped      a face-up card was tapped; the pending collection is cancelled until
//                   ResumeAutoCollect (the owner's card sheet close callback). With no listener
//                   such taps are ignored and the collection runs on.
//   Finished        the cards were collected and the stage is idle again (once per pack)
//
//   PackArea& stage = PackArea::Create(centre, [&] { return game.IsQuickRevealActive(player); });
//   stage.SetMascot(PlaceholderSprites::For(lastCard, false, false));
//   stage.SetCollectTarget(collectionButton);
//   stage.PackTapped.Subscribe([&] { OnOpen(); });
//   stage.Finished.Subscribe([&](const Core::PackResult& pack) { AfterPack(pack); });
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/pack_result.h"
#include "core/variant.h"
#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/sprite.h"
#include "platform/input/pointer_handler.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/node_ref.h"
#include "screens/home/multicast_event.h"

namespace ZimbryCards::Platform {
class Image;
class Node;
class Text;
}  // namespace ZimbryCards::Platform

namespace ZimbryCards::App {

class CardView;

class PackArea final : public Platform::Component, public Platform::IPointerHandler {
public:
    using Vec2 = Platform::Vec2;
    using Color = Platform::Color;
    using QuickRevealPredicate = std::function<bool()>;

    // Timings, in unscaled seconds.
    static constexpr float ShakeDuration = 0.2f;
    static constexpr float BurstDuration = 0.08f;  // the squash of the pack bursting open
    static constexpr float CardPopDuration = 0.18f;
    static constexpr float CardStagger = 0.03f;
    static constexpr float AutoCollectDelay = 3;
    static constexpr float FlightDuration = 0.45f;
    static constexpr float FlightStagger = 0.06f;
    static constexpr float RevealAllStagger = 0.09f;
    // Horizontal drag, in screen pixels summed with their sign, that reveals every card.
    static constexpr float SwipeDistance = 140;

    // Sizes, in reference units.
    static constexpr Vec2 CardSize{300, 420};
    // The stage's reference box (three cards by two rows and the banners), and the strip kept
    // for the hint below it; the box is scaled down to fit, never up, never below MinScale.
    static constexpr Vec2 ContentSize{3 * 300 + 48, 2 * 420 + 24 + 80};
    static constexpr float HintHeight = 60;
    static constexpr float MinScale = 0.3f;
    // Where the cards fly without a collect target, in the content's coordinates.
    static constexpr Vec2 DefaultTarget{0, -1200};

    static constexpr const char* NodeName = "Zone du paquet";
    static constexpr const char* IdleHint = "Touche le paquet ou « Ouvrir »";
    static constexpr const char* TapHint = "Touche les cartes pour les retourner";
    static constexpr const char* SwipeHint = "Glisse à gauche ou à droite pour tout révéler";
    static constexpr const char* ShowingHint = "Touche une carte pour la voir en grand";
    static constexpr const char* NewCardBanner = "NOUVELLE CARTE";
    static constexpr const char* NewVariantBanner = "NOUVELLE VARIANTE";

    // Creates "Zone du paquet" stretched over parent (it catches drags everywhere on it) and
    // builds the idle stage. An empty predicate never allows the swipe; it is read at each use.
    static PackArea& Create(Platform::Node& parent, QuickRevealPredicate quickRevealActive = nullptr);

    // The picture in the pack's medallion; none hides it.
    void SetMascot(Platform::SpritePtr picture);
    // Plays a pack: stops everything running on the stage and starts the opening. Meant for the
    // idle stage; on a busy one it restarts from a clean stage.
    void Play(const Core::PackResult& pack);
    // Collects at once while the cards are on show; otherwise ignored.
    void CollectNow();
    // Clears the pause; on show with no collection pending, starts a fresh 3 s delay.
    void ResumeAutoCollect();
    // The node the collected cards fly to (and which bumps when they arrive).
    Platform::NodeRef CollectTarget() const { return _collectTarget; }
    void SetCollectTarget(Platform::NodeRef target) { _collectTarget = target; }

    // States.
    // No pack on the stage.
    bool IsIdle() const { return !_current.has_value(); }
    // The opening runs, until the last card is dealt.
    bool IsOpening() const { return _busy; }
    // A pack is on the stage and some card is still face down (true from the start of the deal).
    bool IsRevealing() const;
    // Every card is face up, the finish was signalled and no collection runs.
    bool IsShowingCards() const { return _current.has_value() && _finishedSent && !_collecting; }
    // The cards are flying away.
    bool IsCollecting() const { return _collecting; }

    MulticastEvent<> PackTapped;
    MulticastEvent<Core::PulledCard> GlitchRevealed;
    MulticastEvent<Core::PulledCard> CardTapped;
    MulticastEvent<Core::PackResult> Finished;

    // The steps behind taps and swipes, also run directly by tools and tests.
    // Turns card index face up; ignored while opening, without a pack, out of range, or done.
    void Reveal(int index);
    // A tap on a face-up card.
    void OpenRevealed(int index);
    // Reveals the face-down cards one after another, RevealAllStagger apart.
    void RevealAll();
    // Back to the idle pack: stops everything running on the stage and clears the cards.
    void ShowIdle();

    // Pure placement rules.
    // Centre of card index of count in the content: up to three in one row, else two rows.
    static Vec2 SlotPosition(int index, int count);
    // The content's uniform scale for a stage of that size.
    static float FitScale(Vec2 stageSize);
    // The idle pack's height and the shine's x, t seconds into the idle bob.
    static float BobY(float t);
    static float ShineX(float t);
    // The finish a sheet pack announces.
    static Core::Variant FeaturedVariant(Core::Variant sheet);
    // What a reveal adds to the flip.
    struct RevealLook {
        bool bigMoment;      // the settle after the flip
        bool effects;        // halo, burst and banner
        bool accent;         // highlight in the accent colour (a card never owned), else gold
        const char* banner;  // NewCardBanner, NewVariantBanner or null
    };
    static RevealLook LookOf(const Core::PulledCard& pull);
    // A flying card at progress p from start to target, in the content's coordinates.
    struct FlightPose {
        Vec2 position;
        float scale;
        float rotation;  // degrees about the view axis
    };
    static FlightPose FlightAt(Vec2 start, Vec2 target, float p);

    // Read back by the owner, tools and tests.
    const Core::PackResult* Current() const { return _current ? &*_current : nullptr; }
    int CardCount() const { return static_cast<int>(_cards.size()); }
    CardView* Card(int index) const;
    bool IsRevealed(int index) const;
    bool IsCollectPaused() const { return _collectPaused; }
    bool IsAutoCollectPending() const;
    std::string Hint() const;
    Platform::Node* Content() const { return _content.Get(); }
    Platform::Node* PackNode() const { return _pack.Get(); }

    uint32_t HandledEvents() const override {
        return Platform::BeginDrag | Platform::Drag | Platform::EndDrag;
    }
    void OnBeginDrag(Platform::PointerEventData& data) override;
    void OnDrag(Platform::PointerEventData& data) override;
    void OnEndDrag(Platform::PointerEventData& data) override;
    IPointerHandler* AsPointerHandler() override { return this; }

    void LateUpdate() override;

private:
    void Build();
    void BuildPack();
    void ClearCards();
    void SetHint(const std::string& text) const;
    void Finish();
    void StartAutoCollect();
    void StopAutoCollect();
    Platform::Routine Opening();
    Platform::Routine SheetIntro(Core::Variant sheet);
    Platform::Routine IdleBob();
    Platform::Routine RevealRoutine(int index, uint64_t generation);
    Platform::Routine RevealAllRoutine(uint64_t generation);
    Platform::Routine AutoCollect();
    Platform::Routine Collect();
    void Halo(Platform::Node& card, Color colour);
    void Burst(Vec2 centre, Color colour);
    void Banner(Platform::Node& card, const std::string& text, Color colour);
    // Waits for that unscaled time, so staggered steps keep their schedule whatever the frame rate.
    Platform::WaitRealtime WaitUntil(double time) const;

    Platform::NodeRef _root;
    Platform::NodeRef _content;
    Platform::NodeRef _pack;
    Platform::NodeRef _packFill;  // the node of the pack's fill image
    Platform::NodeRef _mascot;
    Platform::NodeRef _shine;
    Platform::NodeRef _hint;
    std::vector<Platform::NodeRef> _cards;  // card roots in slot order
    std::vector<bool> _revealed;
    std::optional<Core::PackResult> _current;
    bool _busy = false;
    int _flipsDone = 0;
    bool _finishedSent = false;
    bool _collecting = false;
    bool _collectPaused = false;
    float _dragX = 0;
    bool _swipeUsed = false;
    Platform::RoutineHandle _autoCollect;
    Platform::NodeRef _collectTarget;
    QuickRevealPredicate _quickRevealActive;
    // Halos, destroyed on collection or clearing.
    std::vector<Platform::NodeRef> _extras;
    // Burst squares and the sheet banner, which their own routines remove; cleared too, so a
    // routine stopped mid-way leaves nothing behind.
    std::vector<Platform::NodeRef> _transient;
    // Bumped whenever the stage restarts, so routines of an earlier pack stand down.
    uint64_t _generation = 0;
};

}  // namespace ZimbryCards::App
