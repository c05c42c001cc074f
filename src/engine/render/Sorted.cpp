/*
 * Exposes the sorting fields by name and lets code choose the layer by its name.
 */
#include "engine/render/Sorted.h"

#include "engine/core/Log.h"

namespace Engine {

void Sorted::Describe(Type<Sorted>& type) {
    type.Field("sortingLayer", &Sorted::sortingLayer)
        .Field("sortingOrder", &Sorted::sortingOrder)
        .Field("ignoreGroups", &Sorted::ignoreGroups);
}

// An unknown name is logged and leaves the layer as it was.
void Sorted::SetSortingLayerName(std::string_view name) {
    if (const auto layer = ParseEnum<Engine::SortingLayer>(name)) {
        sortingLayer = *layer;
    } else {
        Log::Error("{}: there is no sorting layer \"{}\"", Whereabouts(), name);
    }
}

} // namespace Engine
