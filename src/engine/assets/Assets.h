#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/Content.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Loading by resource path, which is a path in the content without its extension. Each thing is loaded once a run and
/// keeps its identity. What does not exist gives an empty Ref; what exists but is wrong throws a ContentError.
namespace Assets {

/// An asset, a template's top object, or that object's component.
template <class T>
Ref<T> Load(std::string_view path);

/// Everything of that type in and below a folder, in sorted order.
template <class T>
List<Ref<T>> LoadAll(std::string_view folder);

/// Has the files in and below a folder read and worked out on another thread, so that a later load from them waits
/// for no parsing.
void PrepareAhead(std::string_view folder);
/// The same for a scene, and the templates that its objects use.
void PrepareSceneAhead(std::string_view name);

/// The objects of "Scenes/<name>", built and wired, without any callback.
std::unique_ptr<Scene> BuildScene(std::string_view name);

/// Keeps an asset that was made at run time until the run ends.
Ref<Asset> Keep(std::unique_ptr<Asset> asset);

/// Makes the asset that a file of another kind than YAML holds, or the part of it named after "#". Gives null when the
/// file has no such part, and throws a ContentError when it is wrong.
using Format = std::unique_ptr<Asset> (*)(const ContentFile& file, std::string_view part);
void AddFormat(std::string_view extension, Format format);

/// Turns the text after a tag such as `!var` into the text that the field gets; reports to `reader` when it cannot.
using Tag = std::string (*)(const Node& node, Reader& reader);
void AddTag(std::string_view name, Tag tag);

namespace Detail {

Ref<Described> LoadAny(std::string_view path);
std::vector<std::string> PathsUnder(std::string_view folder);

} // namespace Detail

template <class T>
Ref<T> Load(std::string_view path) {
    const Ref<Described> found = Detail::LoadAny(path);
    if constexpr (std::is_base_of_v<Asset, T> || std::is_same_v<T, Object>) {
        return found.As<T>();
    } else {
        const Ref<Object> top = found.As<Object>();
        return top ? top->Get<T>() : Ref<T>{};
    }
}

template <class T>
List<Ref<T>> LoadAll(std::string_view folder) {
    List<Ref<T>> all;
    for (const std::string& path : Detail::PathsUnder(folder)) {
        if (Ref<T> found = Load<T>(path)) {
            all.push_back(std::move(found));
        }
    }
    return all;
}

} // namespace Assets
} // namespace Engine
