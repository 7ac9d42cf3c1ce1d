#include "cards/variant_fx.h"

#include "platform/scene/node.h"
#include "platform/ui/image.h"

namespace ZimbryCards::App {

VariantFx& VariantFx::Attach(Platform::Node& inner, Platform::Node&, Platform::Image&) {
    return inner.Add<VariantFx>();
}
void VariantFx::Show(Variant variant) { _variant = variant; }
void VariantFx::ShowBackHint(bool hasVariant) { _backHint = hasVariant; }
void VariantFx::Update() {}

}  // namespace ZimbryCards::App
