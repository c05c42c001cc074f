/*
 * Locks the back button through a component on the flowchart's object, which checks each frame
 * whether the lock still has a reason.
 */
#include "dialogue/BackKeyGuard.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "flowchart/Flowchart.h"
#include "shell/popups/PopupNavigationController.h"

namespace Kestrune::Storyflow {

void BackKeyGuard::HoldFor(Flow::Flowchart& flowchart, const Engine::Ref<Engine::Component>& holder) {
    if (flowchart.HasExecutingBlocks()) {
        // The object has one guard, so a later call replaces the holder as well.
        const Engine::Ref<BackKeyGuard> guard = flowchart.Owner().GetOrAdd<BackKeyGuard>();
        guard->watched = flowchart;
        guard->holder = holder;
        Engine::Log::Info("Disable back button");
        Zandoro::PopupNavigationController::SetAllowBackButton(false);
    }
}

void BackKeyGuard::OnFrame() {
    // WasSet tells a destroyed holder from one never given, which must not end the lock.
    const bool holderIsGone = holder.WasSet() && !(holder && holder->Owner().IsActiveInHierarchy());
    if (holderIsGone || !watched || !watched->HasExecutingBlocks()) {
        Release();
    }
}

void BackKeyGuard::Release() {
    // Emptying `watched` makes a second Release do nothing.
    if (std::exchange(watched, {}).WasSet()) {
        Zandoro::PopupNavigationController::SetAllowBackButton(true);
        Engine::Log::Info("Enable back button");
    }
}

} // namespace Kestrune::Storyflow
