#pragma once

#include "devtools/popup/BrowserSection.h"

namespace Zandoro {

class MethodUIElement;

/// Lists the cheats by class, or those whose name has the search text in any letter case, to be called by hand.
class GodModeMethodsCheatsUISection final : public BrowserSection {
public:
    static void Describe(Engine::Type<GodModeMethodsCheatsUISection>& type);

private:
    void AddRows(const std::string& filter) override;

    Engine::Ref<MethodUIElement> methodTemplate;
};

} // namespace Zandoro
