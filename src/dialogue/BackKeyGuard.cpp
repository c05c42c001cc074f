#include "dialogue/BackKeyGuard.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "flowchart/Flowchart.h"
#include "shell/popups/PopupNavigationController.h"

namespace Kestrune::Storyflow {

void BackKeyGuard::HoldFor(Flow::Flowchart& flowchart) {
    if (flowchart.HasExecutingBlocks()) {
        flowchart.Owner().GetOrAdd<BackKeyGuard>()->watched = flowchart;
        Engine::Log::Info("Disable back button");
        Zandoro::PopupNavigationController::SetAllowBackButton(false);
    }
}

void BackKeyGuard::OnFrame() {
    if (!watched || !watched->HasExecutingBlocks()) {
        Release();
    }
}

void BackKeyGuard::Release() {
    if (std::exchange(watched, {}).WasSet()) {
        Zandoro::PopupNavigationController::SetAllowBackButton(true);
        Engine::Log::Info("Enable back button");
    }
}

} // namespace Kestrune::Storyflow
