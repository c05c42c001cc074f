#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Object.h"

namespace Engine {

/// The game's scenes in the order of their indices, the first being where it starts. Each is a file in "Scenes/".
class SceneList final : public Asset {
public:
    static constexpr std::string_view path = "Scenes/SceneList";

    static void Describe(Type<SceneList>& type);

    List<std::string> scenes;
};

/// A scene on its way in.
struct SceneLoad {
    /// Rises with the building of the scene and the check of the content, and stays at 0.9 while activation is held.
    float progress = 0;
    /// Until this is true, nothing of the scene is created.
    bool allowActivation = true;
    bool isDone = false;
};

/// Loading scenes, and searching the running ones in tree order.
namespace Scenes {

enum class Mode { Replace, Additive };

/// Builds the scene at the start of the next frame, and activates it a frame later. Null, with an error in the log,
/// when the scene list has no such scene.
std::shared_ptr<SceneLoad> Load(int index, Mode mode = Mode::Replace);
std::shared_ptr<SceneLoad> Load(std::string_view name, Mode mode = Mode::Replace);

/// Builds and activates a scene at once, then runs the load-time hooks. Throws a ContentError.
void OpenFirst(std::string_view name);
/// Has the scenes of the list after the first, which the first may load, read and worked out on another thread, so
/// that building one later waits for little parsing.
void PrepareAhead();
/// Moves the loads on; a step of the frame. Throws a ContentError.
void AdvanceLoads();
/// Adds what every run calls between the creation and the start of its first scene.
void AddLoadHook(void (*hook)());

int OpenCount();
/// Moves the objects of one open scene into another; both are counted in the order they were opened.
void Merge(int from, int into);

List<Ref<Object>> TopObjects(Include include = Include::ActiveOnly);
/// Visits all objects; the visit must leave the tree alone.
void Walk(Include include, const std::function<void(Object&)>& visit);
Ref<Object> FindByName(std::string_view name, Include include = Include::ActiveOnly);
/// The first active component of the registered class with this name, or of a class derived from it.
Ref<Component> FindByTypeName(std::string_view name);

template <class T>
Ref<T> Find(Include include = Include::ActiveOnly) {
    for (const Ref<Object>& top : TopObjects(include)) {
        if (Ref<T> found = top->FindInChildren<T>(include)) {
            return found;
        }
    }
    return {};
}

template <class T>
List<Ref<T>> FindAll(Include include = Include::ActiveOnly) {
    List<Ref<T>> all;
    for (const Ref<Object>& top : TopObjects(include)) {
        const auto found = top->FindAllInChildren<T>(include);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

/// For singletons: the cached component, searched for again when it is gone. Empty when there is none.
template <class T>
const Ref<T>& FindCached(Ref<T>& cache) {
    if (!cache) {
        cache = Find<T>();
    }
    return cache;
}

} // namespace Scenes
} // namespace Engine
