#pragma once
// The frame every mini-game is built on: a component on the play area that runs the play loop in
// capped steps, turns presses into taps at area points, counts good actions (each one shortens
// the game and may add energy), shows the floating bonus text and the big feedback word, and
// clamps the final score into [0, 1].
//
// Area coordinates: origin at the area's centre, x to the right, y up, in canvas units.
#include <string>

#include "core/random_source.h"
#include "platform/gfx/color.h"
#include "platform/gfx/geometry.h"
#include "platform/input/pointer_handler.h"
#include "platform/routine/routine.h"
#include "platform/scene/component.h"

namespace ZimbryCards::Platform {
class Node;
class Text;
}  // namespace ZimbryCards::Platform

namespace ZimbryCards::App::MiniGames {

class MiniGameBase : public Platform::Component, public Platform::IPointerHandler {
public:
    using Node = Platform::Node;
    using Vec2 = Platform::Vec2;
    using Color = Platform::Color;

    // Default length of a game, seconds of played time.
    static constexpr float MaxDuration = 10;
    // The play area the host builds; every node of a game lives in it.
    static constexpr Vec2 AreaSize{1000, 1300};
    // The longest step Tick is ever given: a slow device plays in slow motion.
    static constexpr float MaxStep = 0.05f;

    // Called by the host once the component is on the area's node: a transparent hit image on
    // the area, the feedback word, the game's nodes, then the word moved in front of them.
    void Init(Node& area);
    // The play loop, one capped step per frame; its first step runs at once. Start it through
    // ZimbryApp::Run guarded by the area.
    Platform::Routine Play();
    // Ends the game with a score of 0 (the loop still stores the game's own score when it ends).
    void Abort();

    // The game's French name.
    virtual std::string Title() const = 0;
    // One line telling the player what to do.
    virtual std::string Instruction() const = 0;
    // Seconds of played time before good actions shorten it.
    virtual float Duration() const { return MaxDuration; }

    // Seconds played: the sum of the capped steps.
    float Elapsed() const { return _elapsed; }
    // Seconds removed by good actions.
    float TimeBonus() const { return _timeBonus; }
    int GoodActions() const { return _goodActions; }
    // Never negative.
    float Remaining() const;
    // Energy earned by good actions so far, capped.
    int ActionEnergy() const;
    int EnergyPerAction() const { return _energyPerAction; }
    void SetEnergyPerAction(int energy) { _energyPerAction = energy; }
    int ActionEnergyMax() const { return _actionEnergyMax; }
    void SetActionEnergyMax(int energy) { _actionEnergyMax = energy; }
    // True while the play loop runs.
    bool Running() const { return _running; }
    // Set by the game when it has finished early, or by the host's skip; ends the loop.
    bool Over() const { return _over; }
    void SetOver(bool over) { _over = over; }
    // The final score in [0, 1], stored when the loop ends.
    double Score() const { return _score; }

    // Where games draw their zones, gaps and poses: the platform's unseeded numbers, or this
    // source until it is set back to null (tests script it). Not owned.
    static void UseRandomSource(Core::IRandomSource* source);
    // Raises the mini-game sound event with that cue.
    static void Sound(const std::string& name);

    uint32_t HandledEvents() const override { return Platform::PointerDown; }
    void OnPointerDown(Platform::PointerEventData& data) override;
    IPointerHandler* AsPointerHandler() override { return this; }

protected:
    // Builds the game's nodes in Area().
    virtual void Build() = 0;
    // Advances the game by dt seconds (Elapsed already includes them).
    virtual void Tick(float dt) = 0;
    // A press at that area point while the game runs.
    virtual void OnTap(Vec2 /*local*/) {}
    // The raw score; the loop calls it once, after the last tick, and clamps it.
    virtual double ComputeScore() = 0;

    Node& Area() const;
    // A good action: shortens the game by seconds and shows the floating bonus text.
    void Reward(float seconds);
    // Shows the big word in that colour for 0.7 s, replacing the one shown.
    void Feedback(const std::string& text, Color colour);
    // Pops the node from amount back to its size.
    void Pop(Node& node, float amount);
    // A new node of the area, centred at position with that size.
    Node& Place(std::string name, Vec2 position, Vec2 size);
    // An empty centred label of the area, centred at position with that size.
    Platform::Text& AreaLabel(int fontSize, Color colour, Vec2 position, Vec2 size, bool bold = false);
    // The text of a label node, if it is still there.
    static void SetLabel(const Platform::NodeRef& label, std::string text);
    // A float in [min, max], both ends reachable.
    static float RandomRange(float min, float max);
    // An int in [min, max).
    static int RandomRange(int min, int max);

private:
    static Platform::Routine Loop(Platform::NodeRef area);
    static Platform::Routine Floater(Platform::NodeRef label, Color colour);
    static Platform::Routine FeedbackRoutine(Platform::NodeRef label);
    static MiniGameBase* On(const Platform::NodeRef& area);
    void Finish();

    Platform::NodeRef _area;
    Platform::NodeRef _feedback;
    Platform::RoutineHandle _feedbackRoutine;
    float _elapsed = 0;
    float _timeBonus = 0;
    int _goodActions = 0;
    int _energyPerAction = 1;
    int _actionEnergyMax = 5;
    bool _running = false;
    double _score = 0;
    bool _over = false;
};

// The raw score as stored: rounded to single precision, then clamped to [0, 1]; NaN gives 0.
double ClampScore(double raw);

}  // namespace ZimbryCards::App::MiniGames
