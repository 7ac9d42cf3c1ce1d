#include "core/card_look.h"

namespace ZimbryCards::Core {

int32_t CardLook::GetHashCode() const {
    // FNV-1a over the UTF-8 bytes; nothing stores it.
    uint32_t h = 2166136261u;
    for (unsigned char c : _cardId) h = (h ^ c) * 16777619u;
    return static_cast<int32_t>(h * 31u + static_cast<uint32_t>(ToInt(_variant)));
}

std::string CardLook::ToString() const { return _cardId + " " + Core::ToString(_variant); }

}  // namespace ZimbryCards::Core
