/*
 * Sets the look outright from one flag, so a release following a slide-off changes nothing more.
 */
#include "ui/press_feedback.h"

#include "platform/scene/node.h"
#include "platform/ui/shadow.h"

namespace ZimbryCards::App {

void PressFeedback::Press(bool down) {
    Platform::Node& node = GetNode();
    const float s = down ? PressedScale : 1.0f;
    // Replaces whatever scale the node had; release gives 1.
    node.SetLocalScale({s, s, s});
    if (auto* shadow = node.Get<Platform::Shadow>()) shadow->SetEnabled(!down);
}

}  // namespace ZimbryCards::App
