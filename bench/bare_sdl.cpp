// The floor the game's start-up and frame cost are measured against: a bare SDL2 program that opens
// the game's window the same way (size, flags, renderer), clears it and presents, paced to 60 frames
// a second like the game's host.
//   bare_sdl [--width W --height H] [--first-frame | --seconds S]
// --first-frame exits after the first present; --seconds presents a frame every frame for S seconds.
// Either prints one line of figures (see RunMeter).
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/system/run_meter.h"

namespace {

const char* Argument(int argc, char** argv, const std::string& name) {
    for (int i = 1; i + 1 < argc; ++i)
        if (name == argv[i]) return argv[i + 1];
    return nullptr;
}

bool HasFlag(int argc, char** argv, const std::string& name) {
    for (int i = 1; i < argc; ++i)
        if (name == argv[i]) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    ZimbryCards::Platform::RunMeter meter;
    const char* w = Argument(argc, argv, "--width");
    const char* h = Argument(argc, argv, "--height");
    const char* s = Argument(argc, argv, "--seconds");
    const int width = w ? std::atoi(w) : 540, height = h ? std::atoi(h) : 960;
    const bool firstFrame = HasFlag(argc, argv, "--first-frame");
    const double seconds = s ? std::atof(s) : 0;

    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_Window* window = SDL_CreateWindow("Zimbry Cards", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        std::fprintf(stderr, "bare_sdl: %s\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // As the game's renderer does, a window with nothing to show it on (SDL's offscreen driver) is
    // waited for after each present; else a software GL never draws the frames at all.
    void (*finishFrame)() = nullptr;
    SDL_RendererInfo info;
    const char* video = SDL_GetCurrentVideoDriver();
    if (SDL_GetRendererInfo(renderer, &info) == 0 && !(info.flags & SDL_RENDERER_SOFTWARE) && video &&
        std::string(video) == "offscreen" && info.name && std::string(info.name).rfind("opengl", 0) == 0) {
        finishFrame = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }

    const uint64_t frequency = SDL_GetPerformanceFrequency();
    bool quit = false;
    while (!quit) {
        const uint64_t frameStart = SDL_GetPerformanceCounter();
        for (SDL_Event e; SDL_PollEvent(&e);)
            if (e.type == SDL_QUIT) quit = true;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (finishFrame) finishFrame();
        meter.Frame(true);
        if (firstFrame || meter.Elapsed() >= seconds) break;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
        if (spent < 1.0 / 60) SDL_Delay(static_cast<uint32_t>((1.0 / 60 - spent) * 1000.0));
    }
    std::printf("%s\n", meter.Figures().c_str());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
