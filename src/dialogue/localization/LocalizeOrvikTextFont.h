#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Lexora {

/// Gives a label whose text comes from code the selected language's font, each time it is shown.
class LocalizeOrvikTextFont final : public Engine::Component {
public:
    static void Describe(Engine::Type<LocalizeOrvikTextFont>& type);

private:
    void OnActivated() override;

    Engine::Ref<Engine::Label> text;
    int MaterialId = 0;
};

} // namespace Lexora
