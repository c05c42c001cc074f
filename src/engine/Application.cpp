#include "engine/Application.h"

#include "engine/Register.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentVerdict.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"

namespace Engine {
namespace {

struct State {
    Event<> saving;
    bool quitRequested = false;
};

RunLocal<State> state;

void Save() {
    state->saving.Raise();
    Preferences::Commit();
}

} // namespace

Application::Run::~Run() {
    // First, so that the components' destructors still find the services that they use.
    World::Current().Discard();
    RunLocalBase::EndAll();
}

Application::Application(const std::vector<std::filesystem::path>& contentFolders) {
    RegisterEngineTypes();
    for (const std::filesystem::path& folder : contentFolders) {
        Content::Mount(folder);
    }
}

void Application::Start(std::string_view scene) {
    if (!scene.empty()) {
        Scenes::OpenFirst(scene);
        return;
    }
    const Ref<SceneList> list = Assets::Load<SceneList>(SceneList::path);
    if (!list || list->scenes.empty()) {
        throw ContentError({}, "the content has no scene in " + std::string(SceneList::path));
    }
    Scenes::OpenFirst(list->scenes.front());
}

void Application::Frame(double seconds, const std::function<void()>& draw) {
    World& world = World::Current();
    Scheduler& routines = Scheduler::Current();
    Time::Advance(seconds);
    Scenes::AdvanceLoads();

    Input::BeginFrame();
    PointerSystem::Run();
    world.RunStarts();
    world.RunFixedSteps();
    world.RunFrame();
    routines.Run(Scheduler::Phase::Frame);
    Animator::AdvanceAll();
    world.RunLateFrame();
    Animator::PoseChanged();
    Layout::RefreshAll();
    Audio::Update();
    if (draw) {
        draw();
    }
    routines.Run(Scheduler::Phase::EndOfFrame);
    world.FreeDestroyed();
}

void Application::Minimize() {
    if (!std::exchange(minimized, true)) {
        Input::ReleaseAll();
        World::Current().TellFocus(false);
        Save();
        World::Current().TellPause(true);
        Audio::SetPaused(true);
        Save();
    }
}

void Application::Restore() {
    if (std::exchange(minimized, false)) {
        Audio::SetPaused(false);
        World::Current().TellPause(false);
        World::Current().TellFocus(true);
    }
}

void Application::FallBehind() {
    Save();
}

void Application::Shutdown() {
    World::Current().TellQuit();
    // A quit while the start still holds the save back for the check of the content waits for its verdict, which is
    // seconds away at most, and gives it up a few seconds later: what was held is saved once the content has passed,
    // and never once it is refused or its check lost.
    try {
        ContentVerdict::Await();
        Preferences::Release();
    } catch (const ContentVerdict::Lost& lost) {
        Log::Warning("{}, so what the game changed since it started is not saved", lost.what());
    }
    Save();
}

std::string_view Application::Version() {
    return ZANDORO_VERSION;
}

void Application::Quit() {
    state->quitRequested = true;
}

bool Application::IsQuitRequested() {
    return state->quitRequested;
}

Event<>& Application::Saving() {
    return state->saving;
}

} // namespace Engine
