#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// One page of the developer popup.
class CheatsUISection : public Engine::Component {
public:
    static void Describe(Engine::Type<CheatsUISection>& type);

    /// What the dropdown calls it.
    const std::string& Name() const { return name; }
    void Enable() const;
    void Disable() const;
    /// Shows the text on the popup's result line.
    void NotifyResult(const std::string& result) const { onResultChanged.Raise(result); }

    Engine::Event<const std::string&> onResultChanged;

private:
    std::string name;
};

} // namespace Zandoro
