/*
 * Reports the record class for the Actor kind and narrows the activity's general controller to the
 * actor one.
 */
#include "narrative/data/NActorActivityData.h"

#include "narrative/actors/NActorActivityController.h"
#include "narrative/authoring/CreationInfo.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

// A derived class that is a kind of its own must override this, as NBackgroundActivityData does,
// or it would report itself as Actor.
NRequiredActivityInfo NActorActivityData::RequiredSubclassInfo() const {
    return ActivityInfoOf<NActorActivityData>(NActivityType::Actor);
}

Ref<NActorActivityController> NActorActivityData::ActorActivityController() const {
    return ActivityController().As<NActorActivityController>();
}

} // namespace Kestrune::NarrativeEngine
