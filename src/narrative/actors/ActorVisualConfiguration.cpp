/*
 * Describes the fields of the look assets to the engine and finds the asset for an actor, by name
 * or by character. Both lookups share one search over a cached list, which the first of them
 * fills.
 */
#include "narrative/actors/ActorVisualConfiguration.h"

#include "engine/assets/Assets.h"
#include "engine/core/RunLocal.h"
#include "engine/render/Sprite.h"
#include "flowchart/Character.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

using Scriptable::ActorVisualConfiguration;

namespace {

// An empty optional means not loaded yet, while an empty list means loaded with nothing found, so
// a folder without assets is not read again at each lookup.
RunLocal<std::optional<List<Ref<ActorVisualConfiguration>>>> loaded;

// `member` points to the field to compare, which lets the name and the character use the same
// loop. The result is empty when no asset matches, so callers must test it.
Ref<ActorVisualConfiguration> FindBy(auto member, const auto& wanted) {
    if (!*loaded) {
        Utils::ActorConfigurationHelper::Init();
    }
    for (const Ref<ActorVisualConfiguration>& looks : loaded->value()) {
        if ((*looks).*member == wanted) {
            return looks;
        }
    }
    return {};
}

} // namespace

void Data::VisualConfigurationExtraObject::Describe(Type<VisualConfigurationExtraObject>& type) {
    type.Field("sprite", &VisualConfigurationExtraObject::sprite)
        .Field("sortingOrder", &VisualConfigurationExtraObject::sortingOrder)
        .Field("positionOffSet", &VisualConfigurationExtraObject::positionOffSet)
        .Field("rotationOffset", &VisualConfigurationExtraObject::rotationOffset)
        .Field("localScale", &VisualConfigurationExtraObject::localScale)
        .Field("color", &VisualConfigurationExtraObject::color);
}

void Data::VisualConfigurationChunkData::Describe(Type<VisualConfigurationChunkData>& type) {
    using Chunk = VisualConfigurationChunkData;
    type.Field("targetGameObjectName", &Chunk::targetGameObjectName)
        .Field("sprite", &Chunk::sprite)
        .Field("color", &Chunk::color)
        .Field("enabled", &Chunk::enabled)
        .Field("sortingOrder", &Chunk::sortingOrder)
        .Field("positionOffSet", &Chunk::positionOffSet)
        .Field("rotationOffset", &Chunk::rotationOffset)
        .Field("extraObjects", &Chunk::extraObjects);
}

void Data::VisualConfigurationData::Describe(Type<VisualConfigurationData>& type) {
    type.Field("id", &VisualConfigurationData::id)
        .Field("influence", &VisualConfigurationData::influence)
        .Field("configurationName", &VisualConfigurationData::configurationName)
        .Field("uniqueId", &VisualConfigurationData::uniqueId)
        .Field("configurationChunks", &VisualConfigurationData::configurationChunks);
}

void ActorVisualConfiguration::Describe(Type<ActorVisualConfiguration>& type) {
    type.Field("characterName", &ActorVisualConfiguration::characterName)
        .Field("character", &ActorVisualConfiguration::character)
        .Field("configurations", &ActorVisualConfiguration::configurations);
}

// Each call replaces the whole list, so a call after the first lookup loads the assets anew.
void Utils::ActorConfigurationHelper::Init() {
    *loaded = Assets::LoadAll<ActorVisualConfiguration>("ActorConfigurations");
}

Ref<ActorVisualConfiguration>
Utils::ActorConfigurationHelper::GetConfigurationForActor(std::string_view characterName) {
    // The comparison is exact, including case: "Kim" does not find an asset named "kim".
    return FindBy(&ActorVisualConfiguration::characterName, characterName);
}

Ref<ActorVisualConfiguration>
Utils::ActorConfigurationHelper::GetConfigurationForActor(const Ref<Flow::Character>& character) {
    // A null character must not reach the search, where it would equal the unset `character` of
    // some asset and return looks that belong to nobody in particular.
    return character ? FindBy(&ActorVisualConfiguration::character, character) : nullptr;
}

} // namespace Kestrune::NarrativeEngine
