#pragma once

#include "economy/tasks/Quest.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// The red badges on the menu button and on the entries behind it. A badge inside the menu lights the button's too.
class MainHudAlertsController final : public Engine::Component {
public:
    enum class AlertType { None, Menu, Outfit, Client, Recipe, Ingredient, All };

    static void Describe(Engine::Type<MainHudAlertsController>& type);

    /// `None` and `All` do nothing.
    void ToggleAlert(AlertType type, bool on) const;
    /// In a moment, lights the badges of the screens on which there is a task to do.
    void SetAlerts();
    void SetAlert(Quest kind, AlertType type) const;
    static bool CheckTask(Quest kind);

private:
    void OnStarted() override { SetAlerts(); }
    Engine::Routine SetAlertsOnceTasksAreKnown();
    Engine::Ref<Engine::Object> Badge(AlertType type) const;

    Engine::Ref<Engine::Object> menuAlert;
    Engine::Ref<Engine::Object> outfitAlert;
    Engine::Ref<Engine::Object> clientAlert;
    Engine::Ref<Engine::Object> recipeAlert;
    Engine::Ref<Engine::Object> ingredientAlert;
};

} // namespace Zandoro
