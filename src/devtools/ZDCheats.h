#pragma once

#include "devtools/popup/Widgets.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace Zandoro {

/// The game's own cheat panel, "Menu_ZDCheats", which the access code opens from the settings: money, the rating,
/// whole groups of unlocks, every repair at once, short repairs, a reload of the restaurant and a wipe of everything.
/// It works straight on the save and keeps nothing of its own.
class ZDCheats final : public Engine::Component {
public:
    using SkinFurnitureHandler = Engine::Event<>;

    static void Describe(Engine::Type<ZDCheats>& type);
    /// Tells every decoration slot on screen to put on its first look.
    static SkinFurnitureHandler& SkinFurniture();

    /// The usual handful: 500 cash and 10000 coins.
    void SetCurrency();
    void SetCurrency(int cash, int coins);
    void SetCoins();
    void SetCash();
    void SetRating();
    void UnlockAndRepairAll();
    void UnlockAllFurniture() const;
    void UnlockCustomers() const;
    void UnlockEmployeeSkins() const;
    void UnlockIngredients() const;
    void UnlockSideRoomInCurrentScene() const;
    void RepairFurniture() const;
    void SetFirstSkinInFurniture() const;
    void ReduceRepairTime() const;
    void ReloadScene();
    /// Forgets every preference and the whole save, and ends the run: the next start is a first one.
    void ResetAllData() const;
    void ResetAndFinishTutorial() const {}

    /// Writes the value into every variable of the collection whose name holds the condition; an empty condition
    /// holds for all.
    static void UnlockCollection(std::string_view collection, const std::string& value, std::string_view condition);

private:
    void OnStarted() override;
    void LogCall(std::string_view what) const;
    /// Nothing when the field holds no whole number.
    std::optional<int> Amount(const Engine::Ref<Engine::TextInput>& field) const;
    void ShowRating() const;
    Engine::Routine Reload();

    Engine::Ref<Engine::TextInput> currencyText;
    Engine::Ref<Engine::TextInput> ratingText;
    Engine::Ref<Engine::Label> currentRatingText;
};

} // namespace Zandoro
