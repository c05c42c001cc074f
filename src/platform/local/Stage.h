#pragma once

#include "engine/scene/Component.h"

namespace Platform {

/// The local services' foothold among the scenes: it outlives scene loads, holds what they show, and lets them answer
/// on a later frame.
class Stage final : public Engine::Component {
public:
    /// Calls back in the next frame.
    static void Later(Engine::Callback<> answer);
    /// Shows a copy of a template, which brings its own canvas.
    static Engine::Ref<Engine::Object> Show(std::string_view path);

private:
    static Stage& Current();

    Engine::Routine Answer(Engine::Callback<> answer);
};

} // namespace Platform
