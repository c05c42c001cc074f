#pragma once

#include "engine/core/Event.h"
#include "engine/core/TypeInfo.h"
#include "tutorial/TutorialKeys.h"

namespace Zandoro {

/// One step of teaching: not yet begun, triggered while it runs, and then finished for good.
class TutorialBlock {
public:
    /// One of its two flags, which is a save variable of the collection "Tutorial".
    struct State {
        /// "Finished_4070".
        std::string SaveKey() const;
        bool IsDeclared() const;
        explicit operator bool() const;
        void Set(bool value) const;

        TutorialBlockStateType type = TutorialBlockStateType::Triggered;
        int id = 0;
    };

    static void Describe(Engine::Type<TutorialBlock>& type);

    /// Tells it its place in the registry's list.
    void Initialize(int index) { order = index + 1; }

    int Id() const { return static_cast<int>(key); }
    /// From 1.
    int Order() const { return order; }
    const std::string& Name() const { return name; }
    TutorialKeys Key() const { return key; }
    TutorialKeys BlockFinishedForTrigger() const { return blockFinishedForTrigger; }

    State StateOf(TutorialBlockStateType type) const { return {type, Id()}; }
    bool Triggered() const { return static_cast<bool>(StateOf(TutorialBlockStateType::Triggered)); }
    bool Finished() const { return static_cast<bool>(StateOf(TutorialBlockStateType::Finished)); }
    void SetTriggered(bool value) const { StateOf(TutorialBlockStateType::Triggered).Set(value); }
    void SetFinished(bool value) const { StateOf(TutorialBlockStateType::Finished).Set(value); }
    bool CanTrigger() const;
    bool CanFinish() const { return Triggered() && !Finished(); }

    /// Triggers it now, whatever other block is running; the callback comes before the `onTrigger` handlers.
    bool Trigger(const Engine::Callback<>& triggered = {}) const;
    bool Finish(bool force = false) const;

    Engine::Event<> onTrigger;
    Engine::Event<> onFinish;

private:
    TutorialKeys key = TutorialKeys::None;
    /// What analytics call it.
    std::string name;
    TutorialKeys blockFinishedForTrigger = TutorialKeys::None;
    int order = 0;
};

} // namespace Zandoro
