/*
 * Hands an address to the injected opener when one is set and otherwise to SDL, logging a warning
 * with SDL's error text if that fails.
 */
#include "platform/system/url_opener.h"

#include <SDL.h>

#include "platform/system/log.h"

namespace ZimbryCards::Platform {
namespace {

UrlOpener::Opener& Current() {
    static UrlOpener::Opener opener;
    return opener;
}

}  // namespace

void UrlOpener::Open(const std::string& url) {
    if (Current()) {
        Current()(url);
        return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Impossible d'ouvrir " + url + " : " + SDL_GetError());
}

void UrlOpener::SetOpener(Opener opener) { Current() = std::move(opener); }

}  // namespace ZimbryCards::Platform
