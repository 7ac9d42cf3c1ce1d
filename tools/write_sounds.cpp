// Writes the twenty sound effects, as the game builds them at start-up, to mono 44100 Hz WAV
// files in a folder, so they can be listened to and measured.
//
//   write_sounds <folder> [--float]
//
// 16-bit samples, as the game keeps them, by default; --float writes them as 32-bit floats.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "audio/placeholder_audio.h"
#include "audio/wav_encoder.h"
#include "platform/scene/scene.h"
#include "platform/storage/preference_store.h"

namespace {

using namespace ZimbryCards;

// The clips are only written, never sounded.
class SilentVoices final : public App::IVoiceOutput {
public:
    void PlayOneShot(int, const Platform::ClipRef&, float) override {}
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || (argc == 3 && std::string(argv[2]) != "--float")) {
        std::fprintf(stderr, "usage: %s <folder> [--float]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const auto format = argc == 3 ? App::WavSampleFormat::Float32 : App::WavSampleFormat::Pcm16;
    try {
        std::filesystem::create_directories(folder);
        Platform::Preferences::Use(std::make_unique<Platform::MemoryPreferenceStore>());
        Platform::Scene scene;
        auto& audio = scene.CreateNode("Zimbry Cards").Add<App::PlaceholderAudio>(std::make_unique<SilentVoices>());
        for (const auto& [name, clip] : audio.Clips()) {
            const std::filesystem::path path = folder / (name + ".wav");
            std::ofstream file(path, std::ios::binary);
            file << App::EncodeWav(clip->Floats(), clip->rate, format);
            if (!file) {
                std::fprintf(stderr, "cannot write %s\n", path.string().c_str());
                return 1;
            }
            std::printf("%-16s %7zu samples  %.3f s\n", name.c_str(), clip->samples.size(), clip->DurationSeconds());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
