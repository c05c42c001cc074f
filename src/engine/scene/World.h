#pragma once

#include "engine/core/Roster.h"
#include "engine/scene/Object.h"

namespace Engine {

/// Top objects that are loaded and unloaded together.
struct Scene {
    std::string name;
    /// False while its activation is held, and for ever in the scene that holds the templates.
    bool running = false;
    List<std::unique_ptr<Object>> objects;
};

/// The running scenes, and the steps of a frame that call their components. Game code goes through Scenes.h instead.
class World {
public:
    static World& Current();

    /// The oldest running scene, which takes the objects that are made without a parent.
    Scene& MainScene();
    /// The objects that outlive scene loads.
    Scene& LastingScene() { return lasting; }
    const List<std::unique_ptr<Scene>>& OpenScenes() const { return scenes; }
    /// The top objects of all scenes, in tree order.
    std::vector<Object*> TopObjects() const;

    /// Creates and activates the scene's objects, in their order.
    void Open(std::unique_ptr<Scene> scene);
    void CloseAll();
    /// Frees every object without any callback, as the end of a run does.
    void Discard();
    /// Moves the objects of one open scene to the end of another, and closes the first.
    void Merge(int from, int into);

    void RunStarts();
    void RunFixedSteps();
    void RunFrame();
    void RunLateFrame();
    /// Tells what was destroyed, and frees it.
    void FreeDestroyed();

    void TellFocus(bool focused);
    void TellPause(bool paused);
    void TellQuit();

private:
    friend class Component;
    friend class Object;

    void Enlist(Component& component);
    void Delist(Component& component);
    void Bury(std::unique_ptr<Object> object) { deadObjects.push_back(std::move(object)); }
    void Bury(std::unique_ptr<Component> component) { deadComponents.push_back(std::move(component)); }
    /// Calls the components of all active objects, in start order and then tree order.
    void TellAll(const std::function<void(Component&)>& tell) const;

    List<std::unique_ptr<Scene>> scenes;
    Scene lasting{.name = "Lasting", .running = true};

    std::vector<Ref<Component>> pendingStarts;
    Roster<Component> frames;
    Roster<Component> lateFrames;
    Roster<Component> fixedSteps;

    std::vector<std::unique_ptr<Object>> deadObjects;
    std::vector<std::unique_ptr<Component>> deadComponents;
    /// Destroyed top objects still point at these.
    std::vector<std::unique_ptr<Scene>> closedScenes;
};

} // namespace Engine
