/*
 * Collects the popup's sections, offers them in a dropdown and keeps the chosen one active. A
 * section's position in the list is also its dropdown index, so the options must be added in list
 * order. Results raised by a section arrive on one shared line.
 */
#include "devtools/popup/CheatsController.h"

#include "devtools/CheatsManager.h"
#include "devtools/popup/CheatsUISection.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "framework/Orvik.h"
#include "platform/Device.h"

namespace Zandoro {

using namespace Engine;

void CheatsController::Describe(Type<CheatsController>& type) {
    type.Field("sectionsDropdown", &CheatsController::sectionsDropdown)
        .Field("resultText", &CheatsController::resultText)
        .Field("ShowOnMenu", &CheatsController::ShowOnMenu);
}

void CheatsController::OnCreated() {
    sectionsDropdown->onValueChanged.Add(this, &CheatsController::OnSectionDropdownChanged);
    if (ShowOnMenu) {
        // Set quietly and before subscribing, so showing the stored choice does not run
        // OnMenuToggleChanged and write it again. Only the presence of the key counts here, not
        // its value.
        ShowOnMenu->SetOnQuietly(Preferences::HasKey(CheatsManager::menuKey));
        ShowOnMenu->onValueChanged.Add(OnMenuToggleChanged);
    }
    sections = Owner().FindAllInChildren<CheatsUISection>(Include::Inactive);
    for (const auto& section : sections) {
        section->onResultChanged.Add(this, &CheatsController::OnSectionResultChanged);
    }
}

void CheatsController::OnStarted() {
    for (const auto& section : sections) {
        sectionsDropdown->AddOption(section->Name());
    }
    if (!lastOpenedSection) {
        sectionsDropdown->SetValueQuietly(0);
        // Called directly because the quiet setter raises no event; a section that is already open
        // is kept instead.
        OnSectionDropdownChanged(0);
    }
}

void CheatsController::OnMenuToggleChanged(bool on) {
    if (on) {
        Preferences::SetString(CheatsManager::menuKey, Platform::Device::Current().Identifier());
        Orvik::CheatsManager()->ShowButtonInMenu();
    } else {
        Preferences::DeleteKey(CheatsManager::menuKey);
        Orvik::CheatsManager()->HideButtonMenu();
    }
}

void CheatsController::OnSectionDropdownChanged(int index) {
    OnSectionResultChanged("");
    if (lastOpenedSection) {
        // Disabling comes first so that choosing the same section again leaves it on. The other
        // order would end with it hidden.
        lastOpenedSection->Disable();
    }
    lastOpenedSection = sections[index];
    lastOpenedSection->Enable();
}

void CheatsController::OnSectionResultChanged(const std::string& result) const {
    resultText->SetText("Cheat Result: " + result);
}

} // namespace Zandoro
