#pragma once
// Where the toolkit starts routines that must outlive a canvas rebuild (a popup's entrance keeps
// playing while the screen behind it is rebuilt, and stops only with the popup's own layer).
#include "platform/routine/routine.h"
#include "platform/scene/node_ref.h"

namespace ZimbryCards::Platform {
class Node;
}

namespace ZimbryCards::App {

// Offered by a component above the canvases (the application object): it owns such routines.
class RoutineHost {
public:
    // Starts routine on the host; with a guard it stops when that node dies.
    virtual Platform::RoutineHandle StartLasting(Platform::Routine routine, Platform::NodeRef guard) = 0;

protected:
    ~RoutineHost() = default;
};

// Starts routine on the nearest RoutineHost at or above near, or on near's scene without one.
Platform::RoutineHandle RunLasting(Platform::Node& near, Platform::Routine routine, Platform::NodeRef guard);

}  // namespace ZimbryCards::App
