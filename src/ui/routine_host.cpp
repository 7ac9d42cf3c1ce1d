/*
 * Finds an owner for a routine by walking up from a node, falling back on the scene; the guard is
 * passed on either way.
 */
#include "ui/routine_host.h"

#include "platform/scene/node.h"
#include "platform/scene/scene.h"

namespace ZimbryCards::App {

Platform::RoutineHandle RunLasting(Platform::Node& near, Platform::Routine routine, Platform::NodeRef guard) {
    if (RoutineHost* host = near.GetInParent<RoutineHost>()) return host->StartLasting(std::move(routine), guard);
    Platform::Scene& scene = near.GetScene();
    return scene.Routines().Start(std::move(routine), &scene, guard);
}

}  // namespace ZimbryCards::App
