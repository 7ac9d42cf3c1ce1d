#pragma once
// The built-in catalog the game falls back on when no valid lot ships with it: five families
// of twenty cards each (at scale 1) and five series.
#include "core/catalog.h"

namespace ZimbryCards::Core {

class SampleCatalog {
public:
    // scale multiplies the card count of every rarity; 0 or less makes an empty catalog,
    // which the catalog refuses (InvalidArgumentError).
    static CardCatalog Create(int scale);
};

}  // namespace ZimbryCards::Core
