#include "cards/card_view.h"

#include "cards/variant_fx.h"
#include "platform/gfx/shader.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "ui/screen_parts.h"

namespace ZimbryCards::App {

CardView& CardView::Create(Platform::Node& parent, Vec2 size) {
    Platform::Node& root = parent.GetScene().CreateNode("Carte", &parent);
    root.Transform().SetSizeDelta(size);
    auto& view = root.Add<CardView>();
    view.Build(size.x);
    return view;
}

Platform::Node& CardView::Anchored(Platform::Node& node, float minX, float minY, float maxX, float maxY) {
    return ScreenParts::Anchored(node, minX, minY, maxX, maxY);
}

Platform::RectTransform& CardView::Rect() const { return GetNode().Transform(); }
VariantFx& CardView::Fx() const { return *_fill.Get()->Get<VariantFx>(); }
int CardView::GlitchId() { return Platform::Shader::PropertyToId("_Glitch"); }
int CardView::SeedId() { return Platform::Shader::PropertyToId("_Seed"); }
void CardView::ResetStatics() {}

void CardView::ShowFace(const Core::CardDefinition&, Core::Variant, const std::string&) {}
void CardView::ShowBack(Core::Rarity, bool) {}
void CardView::ShowEmpty(const std::string&) {}
void CardView::ShowLocked(const std::string&, const std::string&, const Core::CardDefinition*) {}
Platform::Routine CardView::Flip(std::function<void()> showFace, bool) {
    if (showFace) showFace();
    co_return;
}
void CardView::ResetSpriteMotion() {}
void CardView::SetSpriteVariant(Core::Variant) {}
void CardView::SetHeader(const std::string&, int, Color) {}
void CardView::Update() {}
void CardView::OnDestroy() {}
void CardView::Build(float) {}

}  // namespace ZimbryCards::App
