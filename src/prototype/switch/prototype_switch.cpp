// The prototype's switch. The build compiles this file twice: off for the game and the tests,
// on for the zimbry_prototype executable.
#include "prototype/zimbry_prototype.h"

#ifndef ZC_PROTOTYPE_ENABLED
#define ZC_PROTOTYPE_ENABLED 0
#endif

namespace ZimbryCards::Prototype {

const bool ZimbryPrototype::Enabled = ZC_PROTOTYPE_ENABLED != 0;

}  // namespace ZimbryCards::Prototype
