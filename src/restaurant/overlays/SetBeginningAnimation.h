#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// Sets a trigger on the first animator on or below its object, whenever that is activated.
class SetBeginningAnimation final : public Engine::Component {
public:
    static void Describe(Engine::Type<SetBeginningAnimation>& type);

private:
    void OnActivated() override;

    std::string triggerName;
};

} // namespace Zandoro
