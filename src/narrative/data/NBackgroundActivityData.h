#pragma once

#include "engine/scene/Component.h"
#include "narrative/data/NActorActivityData.h"

namespace Kestrune::NarrativeEngine {

/// A place where a background figure can stand.
struct NBackgroundPointData {
    static void Describe(Engine::Type<NBackgroundPointData>& type);

    /// One that has none is given a new one.
    Engine::Guid InstanceId() const;

    mutable Engine::Guid instanceId;
    std::string name;
    Engine::Vec3 localPosition;
    /// In degrees.
    float rotation = 0;
    Engine::Vec3 scale{1};
};

/// Marks such a place for whoever lays out a scene.
class NBackgroundSpawnPoint final : public Engine::Component {};

/// An actor that only fills the background.
class NBackgroundActivityData final : public NActorActivityData {
public:
    static void Describe(Engine::Type<NBackgroundActivityData>& type);

    NRequiredActivityInfo RequiredSubclassInfo() const override;

    const Engine::List<NBackgroundPointData>& PointsData() const { return pointsData; }
    /// Null when there is none.
    const NBackgroundPointData* GetPointDataByGuid(Engine::Guid guid) const;

private:
    Engine::List<NBackgroundPointData> pointsData;
};

} // namespace Kestrune::NarrativeEngine
