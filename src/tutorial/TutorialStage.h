#pragma once

namespace Zandoro::TutorialStage {

/// Puts the activity on stage at once, unless it is there.
void Bring(int activityId);
/// Takes it off, if it is there.
void Remove(int activityId);

} // namespace Zandoro::TutorialStage
