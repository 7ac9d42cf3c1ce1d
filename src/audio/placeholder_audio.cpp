/*
 * Produces the game's sound clips and plays them in answer to game events. Clips come from
 * Synthesise, run either on a helper thread started by PrepareAhead or directly in OnCreate; in
 * the first case OnCreate only takes over the future, and Settle moves the result in when a clip
 * is first needed. The clips and the generator state travel together, because the pitch variation
 * in Play goes on drawing where synthesis stopped. Event handlers registered by Subscribe capture
 * the component, so Unsubscribe runs both in OnDestroy and in the destructor. PrepareAhead has to
 * come before OnCreate to have any effect on that component.
 */
#include "audio/placeholder_audio.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <limits>

#include "audio/bell_bank.h"
#include "audio/parallel_work.h"
#include "audio/sound_primitives.h"
#include "audio/sound_recipes.h"
#include "core/base/errors.h"
#include "events/game_events.h"
#include "platform/audio/wav_clip.h"
#include "platform/storage/preference_store.h"
#include "platform/system/memory.h"
#include "platform/system/log.h"
#include "platform/system/time.h"

namespace ZimbryCards::App {

namespace {

// One semitone per step.
float Semitones(int steps) { return std::pow(2.0f, static_cast<float>(steps) / 12.0f); }

Platform::ClipRef RecordedFromResources(const std::string& name) { return Platform::LoadRecordedClip("Sons/" + name); }

constexpr unsigned AheadThreads = 1;

}  // namespace

// Holds the one batch being prepared; valid() means it was started and no component has taken it
// yet. A future from std::async waits for its task when destroyed, so an untaken batch is still
// finished at exit.
std::future<PlaceholderAudio::PreparedClips>& PlaceholderAudio::Ahead() {
    static std::future<PreparedClips> ahead;
    return ahead;
}

// The last flip starts at minus infinity, so the first reveal is never within the combo window and
// starts at step 0.
PlaceholderAudio::PlaceholderAudio(std::unique_ptr<IVoiceOutput> output, RecordedClips recorded)
    : _voices(std::move(output)),
      _random(7),
      _lastFlip(-std::numeric_limits<double>::infinity()),
      _recorded(recorded ? std::move(recorded) : RecordedClips(RecordedFromResources)),
      _defaultRecorded(!recorded) {}

PlaceholderAudio::~PlaceholderAudio() { Unsubscribe(); }

// Only a stored 1 mutes; a missing key reads as 0, so sound is on by default.
bool PlaceholderAudio::Muted() { return Platform::Preferences::Store().GetInt(MuteKey, 0) == 1; }

void PlaceholderAudio::SetMuted(bool muted) {
    Platform::IPreferenceStore& store = Platform::Preferences::Store();
    store.SetInt(MuteKey, muted ? 1 : 0);
    // The value is already set in the store at this point. Only an IoError is absorbed here; other
    // exceptions reach the caller.
    try {
        store.Flush();
    } catch (const Core::IoError& error) {
        // The switch still holds for this run; the next flush of the store tries again.
        Platform::Log::Error(std::string("Réglage du son non enregistré : ") + error.what());
    }
}

void PlaceholderAudio::SetOutputPaused(bool paused) { Platform::AudioSystem::SetPaused(paused); }

void PlaceholderAudio::PrepareAhead() {
    // A batch that is still waiting is kept, so repeated calls do not start a second synthesis.
    if (Ahead().valid()) return;
    // Recorded clips are read here, so every resource read stays on the game's own thread.
    ClipMap recorded;
    for (const SoundRecipe& recipe : SoundRecipes()) {
        const std::string name(recipe.name);
        if (Platform::ClipRef clip = RecordedFromResources(name)) recorded[name] = std::move(clip);
    }
    // One thread leaves the other cores to the window's opening and keeps one heap for the clips.
    Ahead() = std::async(std::launch::async, [recorded = std::move(recorded)] {
        // The lookup reads the map captured by the task, so the helper thread loads no resource
        // itself.
        PreparedClips prepared = Synthesise(
            [&recorded](const std::string& name) {
                const auto it = recorded.find(name);
                return it == recorded.end() ? nullptr : it->second;
            },
            AheadThreads);
        // The synthesis buffers are gone; their pages go back before the first frame needs memory.
        Platform::ReturnFreedMemory();
        return prepared;
    });
}

void PlaceholderAudio::OnCreate() {
    if (!_voices) _voices = std::make_unique<SourceVoiceOutput>(Voices);
    Platform::AudioListener::EnsureExists();
    if (_defaultRecorded && Ahead().valid()) {
        // Moving the future out leaves Ahead() invalid: no second component can take the same
        // batch, and PrepareAhead may start a new one.
        _pending = std::move(Ahead());
    } else {
        // Without a batch, the whole synthesis happens here and start-up waits for it.
        PreparedClips prepared = Synthesise(_recorded, StartupThreads());
        _clips = std::move(prepared.clips);
        _random = prepared.random;
    }
    Subscribe();
}

// Blocks until the helper has finished, and rethrows whatever its task threw. get() leaves the
// future invalid, so later calls return at once. It replaces both _clips and _random, so anything
// that touches either has to call it first.
void PlaceholderAudio::Settle() const {
    if (!_pending.valid()) return;
    PreparedClips prepared = _pending.get();
    _clips = std::move(prepared.clips);
    _random = prepared.random;
}

void PlaceholderAudio::OnDestroy() { Unsubscribe(); }

// The twenty clips, registered as Add registers one. The draws happen one after another on the
// component's generator, in recipe order; everything else (the bells' tables, the pure recipes, the
// finishing of the noisy ones, the softening) is spread over a few threads, which changes no
// sample.
PlaceholderAudio::PreparedClips PlaceholderAudio::Synthesise(const RecordedClips& recorded, unsigned threads) {
    // The seed matches the one in the constructor, and each synthesis starts from it, so the noise
    // is the same on every run.
    PreparedClips out{{}, SubtractiveRandom(7)};
    Synth::BellBank bells;
    bells.Prepare(SoundRecipeBells(), threads);

    struct Build {
        const SoundRecipe* recipe;
        Noise noise;
        Platform::ClipRef clip;
    };
    std::vector<Build> builds;
    for (const SoundRecipe& recipe : SoundRecipes()) {
        std::string name(recipe.name);
        // A recorded clip takes its recipe out of the builds, so that recipe's draws are not made
        // and the noisy recipes after it see other random numbers.
        if (Platform::ClipRef clip = recorded(name))
            out.clips[name] = std::move(clip);
        else
            builds.push_back({&recipe, {}, {}});
    }
    // These point into builds, which must not grow from here on.
    std::vector<Build*> pure, noisy;
    for (Build& build : builds) (build.recipe->draw ? noisy : pure).push_back(&build);
    // Each clip is stored as soon as it is finished, so its float samples and its noise go at once.
    auto finish = [&](Build& build) {
        // Runs on several threads at once: each call changes only its own Build, and the bells
        // were prepared above so that they can be shared.
        Sound sound = build.recipe->finish(build.noise, bells);
        Noise().swap(build.noise);
        Synth::Soften(sound);
        build.clip = Platform::AudioClip::Create(std::string(build.recipe->name), sound, Rate);
    };

    // Job 0 is the whole sequence of draws; meanwhile each pure recipe is a job of its own.
    ParallelFor(pure.size() + 1, threads, [&](std::size_t job) {
        if (job == 0) {
            for (Build* build : noisy) build->noise = build->recipe->draw(out.random);
        } else {
            finish(*pure[job - 1]);
        }
    });
    // Starts only after the first ParallelFor has returned, when all the noise has been drawn.
    ParallelFor(noisy.size(), threads, [&](std::size_t i) { finish(*noisy[i]); });

    // The map is filled on this thread alone, after the jobs; inserting from inside them would be
    // a race.
    for (Build& build : builds) out.clips[std::string(build.recipe->name)] = std::move(build.clip);
    return out;
}

void PlaceholderAudio::Add(const std::string& name, const std::function<Sound()>& synthesiser) {
    // Settling later would replace the whole map and lose the clip added here.
    Settle();
    if (Platform::ClipRef recorded = _recorded(name)) {
        _clips[name] = std::move(recorded);
        return;
    }
    Sound sound = synthesiser();
    Synth::Soften(sound);
    _clips[name] = Platform::AudioClip::Create(name, sound, Rate);
}

Platform::ClipRef PlaceholderAudio::Clip(std::string_view name) const {
    Settle();
    const auto it = _clips.find(name);
    return it == _clips.end() ? nullptr : it->second;
}

void PlaceholderAudio::Play(std::string_view name, float pitch, bool vary) {
    if (Muted()) return;
    // Looking up the clip settles first, and this has to happen before the draw below: settling
    // overwrites _random, which would undo a draw made earlier.
    Platform::ClipRef clip = Clip(name);
    if (!clip || !_voices) return;
    const int voice = _nextVoice;
    // Voices are used in turn, so the ninth sound comes back to voice 0. A muted or unknown sound
    // has returned above and uses up no voice.
    _nextVoice = (_nextVoice + 1) % Voices;
    float factor = 1.0f;
    // The factor lies between 0.97 and 1.03. Without vary nothing is drawn, so fixed sounds leave
    // the generator as it was.
    if (vary) factor = (static_cast<float>(_random.NextDouble()) - 0.5f) * 0.06f + 1.0f;
    _voices->PlayOneShot(voice, clip, factor * pitch);
}

void PlaceholderAudio::OnCardRevealed(const Core::PulledCard& pull) {
    const double now = Platform::Time::SinceLaunch();
    // Flips at 0, 1.0, 1.9 and 3.2 s get steps 0, 1, 2 and 0, as the last gap of 1.3 s exceeds the
    // window. The step advances even while muted, since the mute is checked in Play.
    _combo = now - _lastFlip < ComboWindow ? std::min(_combo + 1, ComboMax) : 0;
    _lastFlip = now;
    const float pitch = Semitones(_combo);
    Play("carte-retournee", pitch, true);
    // A card plays at most one chime, and new wins over rare. The new-card chime keeps its own
    // pitch, while the rare one climbs with the flip.
    if (pull.IsNewCard() || pull.IsNewVariant())
        Play("nouvelle-carte", 1.0f, true);
    else if (pull.Card().Rarity() > Core::Rarity::Rare || pull.Variant() != Core::Variant::Normal)
        Play("carte-rare", pitch, true);
}

void PlaceholderAudio::OnMiniGameSound(const std::string& name) {
    // Resets the ladder and then falls through, so this cue is itself played at the end.
    if (name == "pret") _gameCombo = 0;
    if (name == "reussite") {
        // Plays before counting: the first success sounds at 1.0, the second at about 1.06, and
        // from the thirteenth on the pitch stays at 2.0. The counter itself goes on past the cap.
        Play(name, Semitones(std::min(_gameCombo, ComboMax)), true);
        ++_gameCombo;
        return;
    }
    Play(name, 1.0f, true);
}

void PlaceholderAudio::Subscribe() {
    // The generic handlers accept and ignore any event arguments. They keep only the pointer to
    // the name, so it has to be a string literal or otherwise outlive the subscription.
    auto varied = [this](const char* name) { return [this, name](const auto&...) { Play(name, 1.0f, true); }; };
    auto fixed = [this](const char* name) { return [this, name](const auto&...) { Play(name, 1.0f, false); }; };

    const auto button = GameEvents::ButtonTapped.Subscribe(varied("bouton"));
    const auto packOpened = GameEvents::PackOpened.Subscribe(varied("paquet-ouvert"));
    const auto cardRevealed =
        GameEvents::CardRevealed.Subscribe([this](const Core::PulledCard& pull) { OnCardRevealed(pull); });
    const auto collected = GameEvents::CardsCollected.Subscribe(varied("cartes-rangees"));
    const auto series = GameEvents::SeriesCompleted.Subscribe(varied("serie-terminee"));
    const auto energy = GameEvents::EnergyGained.Subscribe(varied("energie"));
    const auto popup = GameEvents::PopupOpened.Subscribe(varied("fenetre"));
    const auto offered = GameEvents::MiniGameOffered.Subscribe(varied("mini-jeu"));
    const auto glitch = GameEvents::GlitchRevealed.Subscribe(fixed("glitch"));
    const auto sheet = GameEvents::SheetPackOpened.Subscribe(fixed("planche"));
    const auto miniGameSound =
        GameEvents::MiniGameSound.Subscribe([this](const std::string& name) { OnMiniGameSound(name); });
    const auto crafted = GameEvents::CardCrafted.Subscribe(fixed("alchimie"));

    // The tokens are copied into one closure, so the undo step still works after this method has
    // returned. An event subscribed above needs its matching line here, or its handler would
    // outlive the component.
    _unsubscribe.push_back([=] {
        GameEvents::ButtonTapped.Unsubscribe(button);
        GameEvents::PackOpened.Unsubscribe(packOpened);
        GameEvents::CardRevealed.Unsubscribe(cardRevealed);
        GameEvents::CardsCollected.Unsubscribe(collected);
        GameEvents::SeriesCompleted.Unsubscribe(series);
        GameEvents::EnergyGained.Unsubscribe(energy);
        GameEvents::PopupOpened.Unsubscribe(popup);
        GameEvents::MiniGameOffered.Unsubscribe(offered);
        GameEvents::GlitchRevealed.Unsubscribe(glitch);
        GameEvents::SheetPackOpened.Unsubscribe(sheet);
        GameEvents::MiniGameSound.Unsubscribe(miniGameSound);
        GameEvents::CardCrafted.Unsubscribe(crafted);
    });
}

// Clearing the list makes a second call do nothing, which matters because OnDestroy and the
// destructor both come here.
void PlaceholderAudio::Unsubscribe() {
    for (const auto& undo : _unsubscribe) undo();
    _unsubscribe.clear();
}

}  // namespace ZimbryCards::App
