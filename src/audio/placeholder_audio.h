#pragma once
// The game's only sound player. When added to the application object it prepares eight voices,
// synthesises its twenty clips (a recorded clip under "Sons/" replaces a synthesised one) and
// subscribes to the game events; from then on every sound answers one of those events. Reveals in
// quick succession and successive mini-game successes climb in pitch, most sounds vary slightly,
// and nothing sounds while the stored mute is on.
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "audio/sound.h"
#include "audio/voice_output.h"
#include "cards/subtractive_random.h"
#include "core/pack_result.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace ZimbryCards::App {

class PlaceholderAudio final : public Platform::Component {
public:
    static constexpr int Rate = SoundRate;
    static constexpr int Voices = 8;
    // A reveal closer than this (seconds) to the previous one climbs a semitone.
    static constexpr double ComboWindow = 1.2;
    // The highest combo step: an octave.
    static constexpr int ComboMax = 12;
    static constexpr const char* MuteKey = "ZimbryCards.SonsCoupes";

    // The recorded clip of a sound name, or null when the sound is to be synthesised.
    using RecordedClips = std::function<Platform::ClipRef(const std::string& name)>;
    using ClipMap = std::map<std::string, Platform::ClipRef, std::less<>>;

    // Without an output the voices are eight platform audio sources, created with the component;
    // without a lookup recorded clips come from the resources, "Sons/<name>.wav".
    explicit PlaceholderAudio(std::unique_ptr<IVoiceOutput> output = nullptr, RecordedClips recorded = nullptr);
    ~PlaceholderAudio() override;

    // The stored mute switch, read again on every play; setting it stores 1 or 0 and saves at once.
    static bool Muted();
    static void SetMuted(bool muted);
    // Freezes or resumes all audio output of the application (used while an ad is shown).
    static void SetOutputPaused(bool paused);

    // Plays the clip of that name once at the pitch factor, varied by up to 3 % when asked.
    // Muted playback and names without a clip are silent and draw nothing.
    void Play(std::string_view name, float pitch, bool vary);
    // The flip of a revealed card, climbing with quick reveals, then the new or rare chime.
    void OnCardRevealed(const Core::PulledCard& pull);
    // A mini-game cue; "pret" restarts the success ladder and each "reussite" climbs it.
    void OnMiniGameSound(const std::string& name);
    // Wires the twelve handlers and records how to undo them.
    void Subscribe();
    // Registers the clip of that name: the recorded one when there is one (the synthesiser is then
    // not run), else the synthesised sound, softened.
    void Add(const std::string& name, const std::function<Sound()>& synthesiser);

    // Starts synthesising the twenty clips on a helper thread, so the game's window opens and its
    // first frame is drawn meanwhile. The next component created with the default recorded clips
    // takes them instead of synthesising, when first asked for a sound or a clip (waiting then if
    // they are not ready): the same clips, and the same generator state after them.
    static void PrepareAhead();

    // The registered clip of that name, or null.
    Platform::ClipRef Clip(std::string_view name) const;
    // The registered clips by name.
    const ClipMap& Clips() const {
        Settle();
        return _clips;
    }

    void OnCreate() override;
    void OnDestroy() override;

private:
    // The clips as synthesis (or a recording) gives them, and the generator after its draws.
    struct PreparedClips {
        ClipMap clips;
        SubtractiveRandom random;
    };
    static PreparedClips Synthesise(const RecordedClips& recorded, unsigned threads);
    // Clips being synthesised ahead of the component, on a helper thread.
    static std::future<PreparedClips>& Ahead();
    // Takes the clips prepared ahead, once they are first needed.
    void Settle() const;
    void Unsubscribe();

    // Filled from the helper's clips on first use, hence mutable.
    mutable std::future<PreparedClips> _pending;
    mutable ClipMap _clips;
    std::unique_ptr<IVoiceOutput> _voices;
    int _nextVoice = 0;
    mutable SubtractiveRandom _random;
    int _combo = 0;
    double _lastFlip;
    int _gameCombo = 0;
    std::vector<std::function<void()>> _unsubscribe;
    RecordedClips _recorded;
    bool _defaultRecorded;  // recorded clips come from the resources
};

}  // namespace ZimbryCards::App
