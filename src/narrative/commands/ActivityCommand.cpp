/*
 * Looks up the activity by its id and hands it to the subclass's `Apply`; an unknown id is logged,
 * and the dialogue goes on either way.
 */
#include "narrative/commands/ActivityCommand.h"

#include "narrative/data/NActivityDatabase.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void ActivityCommand::Describe(Type<ActivityCommand>& type) {
    type.Field("activityId", &ActivityCommand::activityId, NActivityDatabase::activityId);
}

void ActivityCommand::OnEnter() {
    if (const Ref<NActivityData> activity = NActivityDatabase::ExpectActivity(activityId)) {
        Apply(*activity);
    }
    Continue();
}

} // namespace Kestrune::NarrativeEngine
