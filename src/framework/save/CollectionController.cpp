/*
 * Creates collections and records each one's place under its name. Places stay right because
 * collections are only appended, and the deque keeps references from Add valid as it grows.
 */
#include "framework/save/CollectionController.h"

namespace Kestrune::ZovodUzevodivo {

Collection& CollectionController::Add(const std::string& collectionName) {
    Collection collection(collectionName);
    // The current size is the place that the new collection will get. Indexing comes first, so a
    // taken name throws before the list changes.
    ReindexColection(collection, static_cast<int>(collections.size()));
    return collections.emplace_back(std::move(collection));
}

int CollectionController::GetCollectionListID(std::string_view collectionName) const {
    const auto found = collectionsNames.find(collectionName);
    return found == collectionsNames.end() ? -1 : found->second;
}

Collection* CollectionController::GetCollection(std::string_view collectionName) {
    const int index = GetCollectionListID(collectionName);
    return index < 0 ? nullptr : &collections[index];
}

void CollectionController::ReindexColection(const Collection& collection, int index) {
    if (!collectionsNames.try_emplace(collection.NameCollection(), index).second) {
        throw std::invalid_argument("the collection " + collection.NameCollection() + " is declared twice");
    }
}

} // namespace Kestrune::ZovodUzevodivo
