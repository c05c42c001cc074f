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
// Of the way to builtProgress, what building the scene takes; the content's check, which runs beside it from the first
// frame, takes the rest. On a first start the check takes about four times as long as the build.
constexpr float buildShare = 0.2F;

struct PendingLoad {
    std::string name;
    Mode mode = Mode::Replace;
    std::shared_ptr<SceneLoad> status;
    std::unique_ptr<Scene> built;
    bool proved = false;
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

void PrepareAhead() {
    const auto names = Names();
    for (std::size_t index = 1; index < names.size(); ++index) {
        Assets::PrepareSceneAhead(names[index]);
    }
}

void AdvanceLoads() {
    if (pending->empty()) {
        return;
    }
    PendingLoad& next = pending->front();
    if (!next.built) {
        next.built = Assets::BuildScene(next.name);
    }
    if (!next.proved) {
        // The content of the scene that the first one loads has proved sound. Once the check of all of it agrees, what
        // the start wrote may be saved. Until then the load says how far the two have come, frame by frame.
        next.status->progress = builtProgress * (buildShare + (1 - buildShare) * ContentVerdict::Progress());
        if (!ContentVerdict::Ready()) {
            return;
        }
        ContentVerdict::Await();
        Preferences::Release();
        next.proved = true;
        next.status->progress = builtProgress;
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
