#include "engine/scene/Scenes.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ContentVerdict.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/World.h"

namespace Engine {

void SceneList::Describe(Type<SceneList>& type) {
    type.Field("scenes", &SceneList::scenes);
}

namespace Scenes {
namespace {

constexpr float builtProgress = 0.9F;

struct PendingLoad {
    std::string name;
    Mode mode = Mode::Replace;
    std::shared_ptr<SceneLoad> status;
    std::unique_ptr<Scene> built;
};

RunLocal<List<PendingLoad>> pending;

List<void (*)()>& LoadHooks() {
    static List<void (*)()> hooks;
    return hooks;
}

List<std::string> Names() {
    const Ref<SceneList> list = Assets::Load<SceneList>(SceneList::path);
    return list ? list->scenes : List<std::string>{};
}

Ref<Object> FindObject(Include include, const std::function<bool(const Object&)>& matches) {
    Object* found = nullptr;
    Walk(include, [&](Object& object) {
        if (!found && matches(object)) {
            found = &object;
        }
    });
    return found;
}

} // namespace

std::shared_ptr<SceneLoad> Load(int index, Mode mode) {
    if (const auto names = Names(); names.HasIndex(index)) {
        return Load(names[index], mode);
    }
    Log::Error("There is no scene {}", index);
    return nullptr;
}

std::shared_ptr<SceneLoad> Load(std::string_view name, Mode mode) {
    if (!Names().Contains(name)) {
        Log::Error("There is no scene called {}", name);
        return nullptr;
    }
    pending->push_back({.name = std::string(name), .mode = mode, .status = std::make_shared<SceneLoad>()});
    return pending->back().status;
}

void OpenFirst(std::string_view name) {
    World::Current().Open(Assets::BuildScene(name));
    for (const auto hook : LoadHooks()) {
        Guard(nullptr, hook);
    }
}

void AdvanceLoads() {
    if (pending->empty()) {
        return;
    }
    if (PendingLoad& next = pending->front(); !next.built) {
        next.built = Assets::BuildScene(next.name);
        next.status->progress = builtProgress;
        // The content of the scene that the first one loads has proved sound. Once the check of all of it agrees, what
        // the start wrote may be saved.
        ContentVerdict::Await();
        Preferences::Release();
    } else if (next.status->allowActivation) {
        PendingLoad load = pending->Take(0);
        if (load.mode == Mode::Replace) {
            World::Current().CloseAll();
        }
        World::Current().Open(std::move(load.built));
        load.status->progress = 1;
        load.status->isDone = true;
    }
}

void AddLoadHook(void (*hook)()) {
    if (!LoadHooks().Contains(hook)) {
        LoadHooks().push_back(hook);
    }
}

int OpenCount() {
    return World::Current().OpenScenes().Count();
}

void Merge(int from, int into) {
    World::Current().Merge(from, into);
}

List<Ref<Object>> TopObjects(Include include) {
    List<Ref<Object>> tops;
    for (Object* top : World::Current().TopObjects()) {
        if (top->IsActiveInHierarchy() || include == Include::Inactive) {
            tops.push_back(top);
        }
    }
    return tops;
}

void Walk(Include include, const std::function<void(Object&)>& visit) {
    for (const Ref<Object>& top : TopObjects(include)) {
        top->Walk(include, visit);
    }
}

Ref<Object> FindByName(std::string_view name, Include include) {
    return FindObject(include, [name](const Object& object) { return object.Name() == name; });
}

Ref<Component> FindByTypeName(std::string_view name) {
    if (const TypeInfo* type = Types::Find(name)) {
        for (const Ref<Component>& component : FindAll<Component>()) {
            if (component->Description().Is(*type)) {
                return component;
            }
        }
    }
    return {};
}

} // namespace Scenes
} // namespace Engine
