#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Label;
}

namespace Zandoro {

/// One product tile of the shop: the amounts that it gives.
class ZDSingleIAPController final : public Engine::Component {
public:
    static void Describe(Engine::Type<ZDSingleIAPController>& type);

    /// Label i shows text i; the labels beyond the list are hidden.
    void Configure(const std::vector<std::string>& texts) const;

private:
    Engine::List<Engine::Ref<Engine::Label>> rewardsTextList;
};

} // namespace Zandoro
