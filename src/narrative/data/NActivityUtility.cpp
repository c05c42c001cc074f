/*
 * Builds two lookup tables, one for activities and one for scenes, from the record classes
 * themselves. Each Initialize makes a sample of every class found under a base record and files
 * what the sample says about itself under its kind. The lookups below read those tables and do not
 * fill them, so Initialize has to run first.
 */
#include "narrative/data/NActivityUtility.h"

#include "engine/core/RunLocal.h"
#include "narrative/authoring/NarrativeEngineUtility.h"
#include "narrative/data/NSceneData.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

RunLocal<std::map<NActivityType, NRequiredActivityInfo>> activityInfos;
RunLocal<std::map<NSceneType, NRequiredSceneInfo>> sceneInfos;

// A kind can be asked only of an object, because the answers come from methods of the record, so a
// throwaway sample is created for each class.
template <class Record, class Kind, class Info>
void Discover(std::map<Kind, Info>& requiredInfos) {
    for (const TypeInfo* subclass : NarrativeEngineUtility::FindSubTypesOf(TypeOf<Record>())) {
        const std::unique_ptr<Described> sample = subclass->Create();
        const auto& record = static_cast<const Record&>(*sample);
        // emplace keeps the entry that is already there, so if two classes report the same kind,
        // the first one found stands for it.
        requiredInfos.emplace(record.Type(), record.RequiredSubclassInfo());
    }
}

// The result follows the order of `kinds` and keeps repeats. One kind that the table lacks makes
// at() throw, and then no list is returned.
template <class Kind, class Info>
List<const TypeInfo*> SystemTypes(const std::map<Kind, Info>& requiredInfos, const List<Kind>& kinds) {
    List<const TypeInfo*> types;
    for (const Kind& kind : kinds) {
        types.push_back(requiredInfos.at(kind).SystemType);
    }
    return types;
}

} // namespace

void NActivityUtility::Initialize() {
    Discover<NActivityData>(*activityInfos);
}

NRequiredActivityInfo NActivityUtility::GetRequiredActivityInfoByType(NActivityType kind) {
    return activityInfos->at(kind);
}

List<const TypeInfo*> NActivityUtility::GetSystemTypesFromActivityTypes(const List<NActivityType>& kinds) {
    return SystemTypes(*activityInfos, kinds);
}

void NSceneUtility::Initialize() {
    Discover<NSceneData>(*sceneInfos);
}

NRequiredSceneInfo NSceneUtility::GetRequiredSceneInfoByType(NSceneType kind) {
    return sceneInfos->at(kind);
}

List<const TypeInfo*> NSceneUtility::GetSystemTypesFromSceneTypes(const List<NSceneType>& kinds) {
    return SystemTypes(*sceneInfos, kinds);
}

} // namespace Kestrune::NarrativeEngine
