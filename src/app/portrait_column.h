#pragma once
// Centres a full-height portrait column at most 1080 units wide in its parent, after every
// frame's updates.
#include "platform/scene/component.h"

namespace ZimbryCards::App {

class PortraitColumn final : public Platform::Component {
public:
    static constexpr float MaxWidth = 1080;

    void OnCreate() override { Refresh(); }
    void LateUpdate() override { Refresh(); }

private:
    void Refresh();
};

}  // namespace ZimbryCards::App
