/*
 * Loads the list of region names from one fixed place in the resources, which Path spells out for
 * both the loading and the error text.
 */
#include "narrative/data/NRegionDatabase.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "narrative/authoring/ResourcePaths.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

ResourcesAssetPath Path() {
    return {"RegionDatabase", "RegionDatabase", ".asset"};
}

} // namespace

void NRegionDatabase::Describe(Type<NRegionDatabase>& type) {
    type.Field("regionNames", &NRegionDatabase::regionNames);
}

Ref<NRegionDatabase> NRegionDatabase::Instance() {
    // The error is only logged. The load below still runs, and the caller gets its empty
    // reference, so the result must be tested before use.
    if (!Exist()) {
        Log::Error("{0} doesn't exist in {1}", Path().AssetName(), Path().AssetFullPath());
    }
    return Assets::Load<NRegionDatabase>(Path().AssetPathInResources());
}

// Existence is tested by loading the asset, not by looking for a file.
bool NRegionDatabase::Exist() {
    return bool(Assets::Load<NRegionDatabase>(Path().AssetPathInResources()));
}

} // namespace Kestrune::NarrativeEngine
