/*
 * Passes the calls of the Assets namespace on to the current Library, which does the loading and
 * keeps the results. Formats and tags go into tables of the Library class instead.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Library.h"

#include <fmt/core.h>

namespace Engine::Assets {

std::unique_ptr<Scene> BuildScene(std::string_view name) {
    return Library::Current().BuildScene(name);
}

void PrepareAhead(std::string_view folder) {
    Library::Current().documents.PrepareAhead(Content::Under(folder));
}

void PrepareSceneAhead(std::string_view name) {
    // An unknown name is passed over here without an error.
    if (const ContentFile* file = Content::Find(fmt::format("Scenes/{}", name))) {
        Library::Current().documents.PrepareAhead({file});
    }
}

Ref<Asset> Keep(std::unique_ptr<Asset> asset) {
    return Library::Current().Keep(std::move(asset));
}

void AddFormat(std::string_view extension, Format format) {
    // The key must be written like ContentFile::extension, with its dot. Adding an extension again
    // replaces its format.
    Library::Formats()[std::string(extension)] = format;
}

void AddTag(std::string_view name, Tag tag) {
    Library::Tags()[std::string(name)] = tag;
}

Ref<Described> Detail::LoadAny(std::string_view path) {
    return Library::Current().Load(path);
}

std::vector<std::string> Detail::PathsUnder(std::string_view folder) {
    std::vector<std::string> paths;
    for (const ContentFile* file : Content::Under(folder)) {
        // One file can hold several things, each with its own path.
        const auto more = Library::Current().PathsIn(*file);
        paths.insert(paths.end(), more.begin(), more.end());
    }
    return paths;
}

} // namespace Engine::Assets
