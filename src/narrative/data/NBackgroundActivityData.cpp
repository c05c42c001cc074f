/*
 * Describes the background figures' standing places to the engine and finds one by its guid. The
 * ids are made lazily: reading a point's id may write it.
 */
#include "narrative/data/NBackgroundActivityData.h"

#include "narrative/authoring/CreationInfo.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NBackgroundPointData::Describe(Type<NBackgroundPointData>& type) {
    type.Field("instanceId", &NBackgroundPointData::instanceId)
        .Field("name", &NBackgroundPointData::name)
        .Field("localPosition", &NBackgroundPointData::localPosition)
        .Field("rotation", &NBackgroundPointData::rotation)
        .Field("scale", &NBackgroundPointData::scale);
}

// The new id is stored in the mutable member, so later calls on the same point return the same
// one. A copy taken before the first call would get a different id.
Guid NBackgroundPointData::InstanceId() const {
    if (instanceId.IsEmpty()) {
        instanceId = Guid::New();
    }
    return instanceId;
}

void NBackgroundActivityData::Describe(Engine::Type<NBackgroundActivityData>& type) {
    type.Base<NActorActivityData>().Field("pointsData", &NBackgroundActivityData::pointsData);
}

NRequiredActivityInfo NBackgroundActivityData::RequiredSubclassInfo() const {
    return ActivityInfoOf<NBackgroundActivityData>(NActivityType::Background);
}

const NBackgroundPointData* NBackgroundActivityData::GetPointDataByGuid(Guid guid) const {
    // The search goes through InstanceId, so points without an id receive one as they are passed.
    // The pointer returned leads into pointsData and lasts only as long as that list is unchanged.
    const auto found = std::ranges::find(pointsData, guid, &NBackgroundPointData::InstanceId);
    return found == pointsData.end() ? nullptr : &*found;
}

} // namespace Kestrune::NarrativeEngine
