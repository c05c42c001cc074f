#pragma once

#include "engine/core/List.h"
#include "framework/OrvikToolManager.h"

namespace Zandoro {

/// Initialises every tool manager of a scene that has no service root, and outlives that scene.
class OrvikManager final : public Engine::Component {
public:
    static Engine::Ref<OrvikManager> Instance();

    /// The first of that class; empty when there is none.
    template <class T>
    Engine::Ref<T> GetManager() const {
        for (const Engine::Ref<OrvikToolManager>& manager : managers) {
            if (Engine::Ref<T> found = manager.template As<T>()) {
                return found;
            }
        }
        return {};
    }

private:
    void OnCreated() override;

    Engine::List<Engine::Ref<OrvikToolManager>> managers;
};

} // namespace Zandoro
