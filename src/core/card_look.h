#pragma once
// One card in one exact variant combination, with the copies owned of it.
#include <cstdint>
#include <functional>
#include <string>

#include "core/variant.h"

namespace ZimbryCards::Core {

class CardLook {
public:
    CardLook(std::string cardId, Core::Variant variant, int copies)
        : _cardId(std::move(cardId)), _variant(variant), _copies(copies) {}

    const std::string& CardId() const { return _cardId; }
    Core::Variant Variant() const { return _variant; }
    int Copies() const { return _copies; }
    bool Unlocked() const { return _copies > 0; }

    // Equal when the card id and the variant are equal; the copies are ignored.
    bool operator==(const CardLook& o) const { return _cardId == o._cardId && _variant == o._variant; }
    // hash(CardId) * 31 + Variant in 32-bit wrap-around arithmetic.
    int32_t GetHashCode() const;
    // "id variant".
    std::string ToString() const;

private:
    std::string _cardId;
    Core::Variant _variant;
    int _copies;
};

}  // namespace ZimbryCards::Core

template <>
struct std::hash<ZimbryCards::Core::CardLook> {
    size_t operator()(const ZimbryCards::Core::CardLook& look) const noexcept {
        return static_cast<size_t>(static_cast<uint32_t>(look.GetHashCode()));
    }
};
