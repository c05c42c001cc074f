#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/WiredEvent.h"

namespace Kestrune::Storyflow {

/// Lets a flowchart set off what content wired to this object, by the event's place in the list.
class SceneEventInvoker : public Engine::Component {
public:
    static void Describe(Engine::Type<SceneEventInvoker>& type);

    /// Nothing happens for a place that the list does not have.
    void RaiseEvent(int index) const;

private:
    Engine::List<Engine::WiredEvent<>> events;
};

/// The same, for content that names the method differently.
class SceneEventSummoner final : public SceneEventInvoker {
public:
    static void Describe(Engine::Type<SceneEventSummoner>& type);

    void RaiseEventWithIndex(int index) const { RaiseEvent(index); }
};

} // namespace Kestrune::Storyflow
