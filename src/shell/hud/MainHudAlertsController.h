#pragma once

#include <optional>
#include <string_view>

#include "economy/tasks/Quest.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// The red badges on the menu button and on the entries behind it. A badge inside the menu lights the button's too.
/// A badge always leads to something new: the staff, ingredient and recipe badges light for a task only once their
/// screen offers more than when the player last opened it.
class MainHudAlertsController final : public Engine::Component {
public:
    enum class AlertType { None, Menu, Outfit, Client, Recipe, Ingredient, All };

    static void Describe(Engine::Type<MainHudAlertsController>& type);

    /// `None` and `All` do nothing.
    void ToggleAlert(AlertType type, bool on) const;
    /// In a moment, lights the badges of the screens on which there is a task to do and something new to see.
    void SetAlerts();
    void SetAlert(Quest kind, AlertType type) const;
    /// The player has opened that badge's screen: the badge goes out, and what the screen offers now is seen.
    void ClearAlert(AlertType type) const;
    static bool CheckTask(Quest kind);

private:
    void OnStarted() override { SetAlerts(); }
    Engine::Routine SetAlertsOnceTasksAreKnown();
    Engine::Ref<Engine::Object> Badge(AlertType type) const;
    /// What the screen offers, and what of it the player has seen, for the badges that keep count; none for the others.
    static std::optional<int> Offered(AlertType type);
    static std::string_view SeenName(AlertType type);

    Engine::Ref<Engine::Object> menuAlert;
    Engine::Ref<Engine::Object> outfitAlert;
    Engine::Ref<Engine::Object> clientAlert;
    Engine::Ref<Engine::Object> recipeAlert;
    Engine::Ref<Engine::Object> ingredientAlert;
};

} // namespace Zandoro
