#include "screens/home/pack_area.h"

#include "cards/card_view.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "ui/ui.h"

namespace ZimbryCards::App {

PackArea& PackArea::Create(Platform::Node& parent, QuickRevealPredicate quickRevealActive) {
    Platform::Node& root = Ui::Stretch(Ui::Node(NodeName, parent));
    Ui::Img(root, nullptr, Color::Clear(), true);
    auto& stage = root.Add<PackArea>();
    stage._root = root.Ref();
    stage._quickRevealActive = quickRevealActive ? std::move(quickRevealActive) : QuickRevealPredicate([] { return false; });
    return stage;
}

void PackArea::SetMascot(Platform::SpritePtr) {}
void PackArea::Play(const Core::PackResult&) {}
void PackArea::CollectNow() {}
void PackArea::ResumeAutoCollect() {}
bool PackArea::IsRevealing() const { return false; }
void PackArea::Reveal(int) {}
void PackArea::OpenRevealed(int) {}
void PackArea::RevealAll() {}
void PackArea::ShowIdle() {}
PackArea::Vec2 PackArea::SlotPosition(int, int) { return {}; }
float PackArea::FitScale(Vec2) { return 1; }
float PackArea::BobY(float) { return 40; }
float PackArea::ShineX(float) { return 0; }
Core::Variant PackArea::FeaturedVariant(Core::Variant sheet) { return sheet; }
PackArea::RevealLook PackArea::LookOf(const Core::PulledCard&) { return {false, false, false, nullptr}; }
PackArea::FlightPose PackArea::FlightAt(Vec2 start, Vec2, float) { return {start, 1, 0}; }
CardView* PackArea::Card(int) const { return nullptr; }
bool PackArea::IsRevealed(int) const { return false; }
bool PackArea::IsAutoCollectPending() const { return false; }
std::string PackArea::Hint() const { return {}; }
void PackArea::OnBeginDrag(Platform::PointerEventData&) {}
void PackArea::OnDrag(Platform::PointerEventData&) {}
void PackArea::OnEndDrag(Platform::PointerEventData&) {}
void PackArea::LateUpdate() {}

}  // namespace ZimbryCards::App
