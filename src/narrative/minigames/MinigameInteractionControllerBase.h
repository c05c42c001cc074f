#pragma once

#include "economy/inventory/InventoryItemBase.h"
#include "narrative/NInteractionController.h"

namespace Kestrune::NarrativeEngine {

class MinigameInteractionControllerBase;

enum class RewardPoolChunkType { Base, Required, OverUse };

/// Prizes of a minigame: always on offer, only while an item is owned, or only once the game is played out.
struct RewardPoolChunk {
    static void Describe(Engine::Type<RewardPoolChunk>& type);

    int itemId = 0;
    eInventoryType inventoryType{};
    RewardPoolChunkType chunkType = RewardPoolChunkType::Base;
    Engine::List<Inventory::DailyItemStruct> rewards;
    Engine::Vec2 gameUsageRange;
};

/// The interface that a minigame brings up.
class MinigameUIBase : public Engine::Component {
public:
    virtual void SetInteractionController(const Engine::Ref<MinigameInteractionControllerBase>& controller) {
        gameInteractionController = controller;
    }
    virtual void OnAppear() = 0;
    virtual void OnDisappear() = 0;
    virtual void MinigameShouldDismiss() = 0;

protected:
    Engine::Ref<MinigameInteractionControllerBase> gameInteractionController;
};

/// The base of an activity that starts a minigame when tapped, instead of a dialogue.
class MinigameInteractionControllerBase : public NInteractionController {
public:
    static void Describe(Engine::Type<MinigameInteractionControllerBase>& type);
    /// Both tell the activity's id.
    static Engine::Event<int>& MinigameStarted();
    static Engine::Event<int>& MinigameEnded();

    void Init() override;
    void OnPointerClick(const Engine::PointerEvent& /*event*/) override { OnMinigameStart(); }
    virtual void EndMinigame() { OnMinigameEnd(); }
    /// Gives each of its objects this active state.
    void HideObjects(bool status);

protected:
    virtual void OnMinigameStart();
    virtual void OnMinigameEnd();
    virtual void SetObjectStatus(Engine::Object& object, bool status);
    /// Fills both pools from the chunks that apply now.
    virtual void ConfigureRewards();

    virtual Engine::Ref<Inventory::InventoryItemBase> SelectPrize() = 0;
    virtual bool IsGameOverUsed() const = 0;
    virtual Engine::Ref<Engine::Object> GetUIParent() const = 0;

    std::uint8_t maxGamesForOverUse = 0;
    std::uint8_t overUsedLoopValue = 10;
    Engine::Ref<MinigameUIBase> ui;
    Engine::List<Inventory::DailyItemStruct> rewardPool;
    Engine::List<Inventory::DailyItemStruct> overUsedPool;

private:
    Engine::List<RewardPoolChunk> rewards;
    Engine::List<Engine::Ref<Engine::Object>> setObjects;
    Engine::Ref<Engine::Object> uiPrefab;
};

} // namespace Kestrune::NarrativeEngine
