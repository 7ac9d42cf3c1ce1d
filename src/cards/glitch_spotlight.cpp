#include "cards/glitch_spotlight.h"

namespace ZimbryCards::App {

void GlitchSpotlight::Show(Platform::Node&, const Core::CardDefinition&, Core::Variant,
                           std::function<void()> onClosed) {
    if (onClosed) onClosed();
}

bool GlitchSpotlight::IsUltimate(const Core::CardDefinition&, Core::Variant) { return false; }
std::string GlitchSpotlight::Title(const Core::CardDefinition&, Core::Variant) { return ""; }
std::string GlitchSpotlight::Description(const Core::CardDefinition&, Core::Variant) { return ""; }

}  // namespace ZimbryCards::App
