#pragma once

#include "engine/core/Type.h"
#include "engine/scene/Component.h"

namespace Flow {

/// A tag of our own for dialogue, such as `<price>`, which stands for other text while this component is active.
class CustomTag final : public Engine::Component {
public:
    static void Describe(Engine::Type<CustomTag>& type);

    /// Applies all active tags, the oldest first.
    static std::string ApplyAll(std::string text);
    std::string Apply(std::string text) const;

private:
    void OnActivated() override;
    void OnDeactivated() override;

    std::string tagStartSymbol;
    std::string replaceTagStartWith;
    std::string tagEndSymbol;
    std::string replaceTagEndWith;
};

} // namespace Flow
