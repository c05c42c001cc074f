#pragma once

#include "framework/save/Collection.h"

#include <deque>

namespace Kestrune::ZovodUzevodivo {

/// The store's collections, in the order of their declaration.
class CollectionController {
public:
    /// Throws std::invalid_argument for a name that is taken.
    Collection& Add(const std::string& collectionName);

    const std::deque<Collection>& Collections() const { return collections; }
    /// Its place in the list, or -1.
    int GetCollectionListID(std::string_view collectionName) const;
    Collection* GetCollection(std::string_view collectionName);
    bool CollectionExist(std::string_view collectionName) const { return collectionsNames.contains(collectionName); }

private:
    void ReindexColection(const Collection& collection, int index);

    std::deque<Collection> collections;
    MapByName<int> collectionsNames;
};

} // namespace Kestrune::ZovodUzevodivo
