/*
 * Keeps the open scenes and takes their components through the steps of a frame. A component that
 * begins to run waits for its start, and joins the rosters of the steps it wants only then.
 * Destroyed objects and components are set aside and stay in memory until FreeDestroyed has told
 * them, so plain pointers collected for a round of callbacks outlast a destruction within it.
 * Callbacks can change scenes and lists, which is why the loops here work on collected batches or
 * read their conditions anew.
 */
#include "engine/scene/World.h"

#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/scene/Scheduler.h"

namespace Engine {
namespace {

RunLocal<World> current;

// Collects first and calls nothing, because the tree must not change during a walk.
void CollectComponents(const Object& top, Include include, std::vector<Component*>& found) {
    top.Walk(include, [&](Object& object) {
        for (const auto& component : object.Components()) {
            found.push_back(component.get());
        }
    });
}

} // namespace

World& World::Current() {
    return *current;
}

Scene& World::MainScene() {
    if (scenes.empty()) {
        Open(std::make_unique<Scene>());
    }
    return *scenes.front();
}

std::vector<Object*> World::TopObjects() const {
    std::vector<Object*> tops;
    const auto add = [&](const Scene& scene) {
        for (const auto& object : scene.objects) {
            tops.push_back(object.get());
        }
    };
    for (const auto& scene : scenes) {
        add(*scene);
    }
    // The lasting scene comes last, after all open ones.
    add(lasting);
    return tops;
}

void World::Open(std::unique_ptr<Scene> scene) {
    scene->running = true;
    std::vector<Component*> affected;
    for (const auto& object : scene->objects) {
        object->SpreadActivity(affected);
    }
    // The scene is listed and activity spread through all its objects before any component
    // reconciles, so the first callback already finds the whole scene.
    scenes.push_back(std::move(scene));
    for (Component* component : affected) {
        component->Reconcile();
    }
}

void World::CloseAll() {
    while (!scenes.empty()) {
        // The front is read anew each time, so an object added on the way is destroyed as well.
        while (!scenes.back()->objects.empty()) {
            Destroy(scenes.back()->objects.front().get());
        }
        closedScenes.push_back(scenes.Take(scenes.Count() - 1));
    }
}

void World::Discard() {
    // Routines go first, while the objects they may refer to still exist.
    Scheduler::Current() = {};
    *this = {};
}

void World::Merge(int from, int into) {
    // Taken before the source scene leaves the list, which can shift indices: merging 0 into 2
    // leaves the target at 1. The scene itself stays where it is in memory.
    Scene& target = *scenes[into];
    if (from != into) {
        for (auto& object : std::exchange(scenes[from]->objects, {})) {
            Object::Attach(std::move(object), nullptr, &target);
        }
        closedScenes.push_back(scenes.Take(from));
    }
}

void World::Enlist(Component& component) {
    if (!component.started) {
        pendingStarts.emplace_back(component);
        return;
    }
    if (component.wantsFrames) {
        frames.Add(component);
    }
    if (component.wantsLateFrames) {
        lateFrames.Add(component);
    }
    if (component.wantsFixedSteps) {
        fixedSteps.Add(component);
    }
}

void World::Delist(Component& component) {
    // An unstarted component is in no roster. Its entry in pendingStarts stays, and RunStarts
    // passes over it if it is not running by then.
    if (!component.started) {
        return;
    }
    if (component.wantsFrames) {
        frames.Remove(component);
    }
    if (component.wantsLateFrames) {
        lateFrames.Remove(component);
    }
    if (component.wantsFixedSteps) {
        fixedSteps.Remove(component);
    }
}

void World::RunStarts() {
    // Starting a component can add others. They form a batch of their own, so even one with a
    // lower startOrder runs after the current batch.
    while (!pendingStarts.empty()) {
        auto batch = std::exchange(pendingStarts, {});
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& component) { return component->startOrder; });
        for (const Ref<Component>& component : batch) {
            // A component enlisted twice before its start has two entries; the exchange lets only
            // the first one start it.
            if (component->running && !std::exchange(component->started, true)) {
                // Enlisted before OnStarted, so that a component that switches itself off there is
                // taken out of the rosters again.
                Enlist(*component);
                component->Call(&Component::OnStarted);
            }
        }
    }
}

void World::RunFixedSteps() {
    // A frame may hold no fixed step or several; routines waiting for one are resumed after the
    // components of each.
    while (Time::NextFixedStep()) {
        fixedSteps.ForEach([](Component& component) { component.Call(&Component::OnFixedStep); });
        Scheduler::Current().Run(Scheduler::Phase::FixedStep);
    }
}

void World::RunFrame() {
    frames.ForEach([](Component& component) { component.Call(&Component::OnFrame); });
}

void World::RunLateFrame() {
    lateFrames.ForEach([](Component& component) { component.Call(&Component::OnLateFrame); });
}

void World::FreeDestroyed() {
    // All are told before any is freed, so that they can still follow their references to each other.
    std::size_t objectsTold = 0;
    std::size_t componentsTold = 0;
    // Counts instead of iterators, because OnDestroyed can destroy more and grow both lists. If
    // two objects are told and a third is added meanwhile, the loop goes round again for the third
    // alone.
    while (objectsTold < deadObjects.size() || componentsTold < deadComponents.size()) {
        std::vector<Component*> untold;
        for (; objectsTold < deadObjects.size(); ++objectsTold) {
            CollectComponents(*deadObjects[objectsTold], Include::Inactive, untold);
        }
        for (; componentsTold < deadComponents.size(); ++componentsTold) {
            untold.push_back(deadComponents[componentsTold].get());
        }
        for (Component* component : untold) {
            if (component->created) {
                component->Call(&Component::OnDestroyed);
            }
        }
    }
    deadComponents.clear();
    deadObjects.clear();
    closedScenes.clear();
}

void World::TellFocus(bool focused) {
    TellAll([focused](Component& component) { component.OnFocus(focused); });
}

void World::TellPause(bool paused) {
    TellAll([paused](Component& component) { component.OnPause(paused); });
}

void World::TellQuit() {
    TellAll([](Component& component) { component.OnQuit(); });
}

void World::TellAll(const std::function<void(Component&)>& tell) const {
    std::vector<Component*> listeners;
    for (const Object* top : TopObjects()) {
        CollectComponents(*top, Include::ActiveOnly, listeners);
    }
    // Stable, so that components with the same startOrder keep their tree order.
    std::ranges::stable_sort(listeners, {}, &Component::startOrder);
    for (Component* component : listeners) {
        // Checked again here, since an earlier listener may have destroyed this one or made its
        // object inactive.
        if (component->created && !component->dying && component->owner->IsActiveInHierarchy()) {
            Guard(component->Lifeline().get(), [&] { tell(*component); });
        }
    }
}

} // namespace Engine
