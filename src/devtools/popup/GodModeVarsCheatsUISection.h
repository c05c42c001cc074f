#pragma once

#include "devtools/popup/BrowserSection.h"

namespace Zandoro {

class DateTimePicker;
class VariableUIElement;

/// The editor of the save variables, by collection or by search. Edits wait until they are saved or cancelled, which
/// inside a collection goes for that collection's alone.
class GodModeVarsCheatsUISection final : public BrowserSection {
public:
    static void Describe(Engine::Type<GodModeVarsCheatsUISection>& type);

    void OnSaveButtonClick();
    void OnCancelButtonClick();
    const Engine::Ref<DateTimePicker>& Picker() const { return picker; }

private:
    void OnCreated() override;
    void AddRows(const std::string& filter) override;
    void AddAllCollections();
    void OnCollectionChanged() const;

    Engine::Ref<VariableUIElement> variableTemplate;
    Engine::Ref<Engine::Object> FootButtons;
    Engine::Ref<DateTimePicker> picker;
};

} // namespace Zandoro
