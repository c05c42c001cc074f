/*
 * Relays three kinds of message from the screens to whoever has subscribed. The events are kept at
 * file scope and handed out by static accessors, so a listener can subscribe without finding the
 * component first. The Call methods, which need an instance, only raise the matching event and
 * keep no state.
 */
#include "economy/TradingManagerUI.h"

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Object.h"

namespace Zandoro {
namespace {

Engine::RunLocal<Engine::Event<FurnitureType, ToggleableObject>> toggleActivities;
Engine::RunLocal<Engine::Event<EmployeesType>> skinCharacter;
Engine::RunLocal<Engine::Event<>> changeToEditorView;

} // namespace

// Its view switch is for the curtain's code alone, so content has no way to bind it.
void TradingManagerUI::Describe(Engine::Type<TradingManagerUI>&) {}

Engine::Event<FurnitureType, ToggleableObject>& TradingManagerUI::ToggleActivities() {
    return *toggleActivities;
}

Engine::Event<EmployeesType>& TradingManagerUI::SkinCharacter() {
    return *skinCharacter;
}

Engine::Event<>& TradingManagerUI::ChangeToEditorView() {
    return *changeToEditorView;
}

void TradingManagerUI::CallToggleActivitiesEvent(FurnitureType furniture, ToggleableObject toggled) const {
    toggleActivities->Raise(furniture, toggled);
}

void TradingManagerUI::CallChangeSkinForCharacter(EmployeesType employee) const {
    // The log names the object that sent the request, which helps when an outfit does not change.
    Engine::Log::Info("{} - CallChangeSkinForCharacter, employee: {}", Owner().Name(), Engine::EnumName(employee));
    skinCharacter->Raise(employee);
}

void TradingManagerUI::CallChangeToEditorViewEvent() const {
    changeToEditorView->Raise();
}

} // namespace Zandoro
