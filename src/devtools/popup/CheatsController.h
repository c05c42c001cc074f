#pragma once

#include "devtools/popup/Widgets.h"
#include "engine/scene/Component.h"

namespace Zandoro {

class CheatsUISection;

/// The frame of the developer popup: it shows one section at a time, and has the switch for the hidden button.
class CheatsController final : public Engine::Component {
public:
    static void Describe(Engine::Type<CheatsController>& type);

    static void OnMenuToggleChanged(bool on);
    void OnSectionDropdownChanged(int index);
    void OnSectionResultChanged(const std::string& result) const;

private:
    void OnCreated() override;
    void OnStarted() override;

    Engine::Ref<Engine::Dropdown> sectionsDropdown;
    Engine::Ref<Engine::Label> resultText;
    Engine::Ref<Engine::Toggle> ShowOnMenu;
    Engine::Ref<CheatsUISection> lastOpenedSection;
    Engine::List<Engine::Ref<CheatsUISection>> sections;
};

} // namespace Zandoro
