#pragma once

#include "engine/core/Guid.h"
#include "framework/save/PersistentTypeData.h"

namespace Kestrune::ZovodUzevodivo {

/// Any of the ways to name a save variable in a call: a GUID, a GUID's text exactly as declared, "Collection:Name", or
/// {collection, name}. It only looks at the texts, so it is for parameters and not for keeping.
struct VariableAddress {
    VariableAddress(Engine::Guid guid) : guid(guid) {}
    VariableAddress(std::string_view collectionName, std::string_view variableName)
        : collectionName(collectionName), variableName(variableName) {}
    template <TextLike Text>
    VariableAddress(const Text& textIndex) {
        const std::string_view index = textIndex;
        const std::size_t colon = index.find(':');
        if (colon == std::string_view::npos) {
            guidText = index;
        } else {
            collectionName = index.substr(0, colon);
            variableName = index.substr(colon + 1, index.find(':', colon + 1) - colon - 1);
        }
    }

    /// Empty for an address that was never filled in.
    std::string ToString() const {
        if (!collectionName.empty()) {
            return std::string(collectionName).append(":").append(variableName);
        }
        return guid.IsEmpty() ? std::string(guidText) : guid.ToString();
    }

    Engine::Guid guid;
    std::string_view guidText;
    std::string_view collectionName;
    std::string_view variableName;
};

} // namespace Kestrune::ZovodUzevodivo
