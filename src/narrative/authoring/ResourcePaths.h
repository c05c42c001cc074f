/*
 * Builds the path strings of narrative assets. A folder is kept as its path inside Resources, and
 * the full project path is made on demand by putting a fixed prefix before it; an asset path wraps
 * such a folder and adds a name and an extension. The strings are only joined: nothing here checks
 * that a path exists.
 */
#pragma once

#include "economy/inventory/InventoryType.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"

namespace Kestrune::NarrativeEngine {

/// A folder, as the game loads from it and as an authoring tool's project has it.
class ResourcesFolderPath {
public:
    // Expects no slash at either end, since the joins in this class and in `ResourcesAssetPath`
    // add their own.
    explicit ResourcesFolderPath(std::string pathInResources) : path(std::move(pathInResources)) {}

    /// The folder that it lies in.
    std::string FolderName() const { return path.substr(0, path.find('/') == std::string::npos ? 0 : path.rfind('/')); }
    const std::string& PathInResources() const { return path; }
    std::string FullPath() const { return "Assets/Resources/" + path; }

private:
    std::string path;
};

class ResourcesFolderPathFormat : public ResourcesFolderPath {
public:
    explicit ResourcesFolderPathFormat(std::string_view format, const auto&... arguments)
        : ResourcesFolderPath(Engine::Text::Format(format, arguments...)) {}
};

/// The same for one asset.
class ResourcesAssetPath {
public:
    ResourcesAssetPath(std::string folderInResources, std::string assetName, std::string extension)
        : folder(std::move(folderInResources)), name(std::move(assetName)), extension(std::move(extension)) {}

    const std::string& FolderPathInResources() const { return folder.PathInResources(); }
    std::string FolderFullPath() const { return folder.FullPath(); }
    const std::string& AssetName() const { return name; }
    // Leaves the extension out, unlike the full path: folder "Prefabs/Cats", name "Tom" and
    // extension ".prefab" give "Prefabs/Cats/Tom" here and
    // "Assets/Resources/Prefabs/Cats/Tom.prefab" below.
    std::string AssetPathInResources() const { return FolderPathInResources() + "/" + name; }
    std::string AssetFullPath() const { return FolderFullPath() + "/" + name + extension; }

private:
    ResourcesFolderPath folder;
    std::string name;
    // Put straight after the name, so it must bring its own dot.
    std::string extension;
};

namespace NarrativeEnginePaths {

inline constexpr std::string_view FullResourcesFolderPath = "Assets/NarrativeEngine/Resources";
inline constexpr std::string_view FullScriptableObjectsFolderPath =
    "Assets/NarrativeEngine/Resources/ScriptableObjects";
inline constexpr std::string_view DefaultItemsFormat = "ScriptableObjects/Inventory/{0}";

inline std::string GetItemsScriptableObjectPath(eInventoryType kind) {
    return Engine::Text::Format(DefaultItemsFormat, Engine::EnumName(kind));
}

} // namespace NarrativeEnginePaths

} // namespace Kestrune::NarrativeEngine
