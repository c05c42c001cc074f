/*
 * Describes the event list and the raising methods to the engine by name; the derived type adds a
 * second method name that leads to the same RaiseEvent and its index test.
 */
#include "dialogue/SceneEventInvoker.h"

#include "engine/core/Type.h"

namespace Kestrune::Storyflow {

void SceneEventInvoker::Describe(Engine::Type<SceneEventInvoker>& type) {
    type.Field("events", &SceneEventInvoker::events).Method("RaiseEvent", &SceneEventInvoker::RaiseEvent);
}

void SceneEventInvoker::RaiseEvent(int index) const {
    if (events.HasIndex(index)) {
        events[index].Raise();
    }
}

void SceneEventSummoner::Describe(Engine::Type<SceneEventSummoner>& type) {
    type.Base<SceneEventInvoker>().Method("RaiseEventWithIndex", &SceneEventSummoner::RaiseEventWithIndex);
}

} // namespace Kestrune::Storyflow
