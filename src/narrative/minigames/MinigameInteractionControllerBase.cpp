/*
 * Runs the common part of a minigame activity: it creates the interface, announces start and end,
 * and works out which prizes are on offer. Init attaches the interface, a tap raises the start
 * event and EndMinigame raises the end event. Both events are shared by all minigames, so a
 * listener has to tell them apart by the activity id.
 */
#include "narrative/minigames/MinigameInteractionControllerBase.h"

#include "engine/core/RunLocal.h"
#include "engine/scene/Object.h"
#include "narrative/NActivityController.h"
#include "narrative/selection/NActivityInventoryItem.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

namespace {

RunLocal<Event<int>> onMinigameStart;
RunLocal<Event<int>> onMinigameEnds;

} // namespace

void RewardPoolChunk::Describe(Type<RewardPoolChunk>& type) {
    type.Field("itemId", &RewardPoolChunk::itemId)
        .Field("inventoryType", &RewardPoolChunk::inventoryType)
        .Field("gameUsageRange", &RewardPoolChunk::gameUsageRange)
        .Field("rewards", &RewardPoolChunk::rewards)
        .Field("chunkType", &RewardPoolChunk::chunkType);
}

void MinigameInteractionControllerBase::Describe(Type<MinigameInteractionControllerBase>& type) {
    using Self = MinigameInteractionControllerBase;
    type.Base<NInteractionController>()
        .Field("rewards", &Self::rewards)
        .Field("maxGamesForOverUse", &Self::maxGamesForOverUse)
        .Field("overUsedLoopValue", &Self::overUsedLoopValue)
        .Field("setObjects", &Self::setObjects)
        .Field("uiPrefab", &Self::uiPrefab)
        .Method("EndMinigame", &Self::EndMinigame);
}

Event<int>& MinigameInteractionControllerBase::MinigameStarted() {
    return *onMinigameStart;
}

Event<int>& MinigameInteractionControllerBase::MinigameEnded() {
    return *onMinigameEnds;
}

void MinigameInteractionControllerBase::Init() {
    NInteractionController::Init();
    // Init can run again without making a second interface, because one that already exists is
    // kept.
    if (uiPrefab && !ui) {
        ui = Instantiate(uiPrefab, GetUIParent())->Get<MinigameUIBase>();
    }
    // Tested separately since the interface may predate this call, or be null when no prefab is
    // set.
    if (ui) {
        ui->SetInteractionController(this);
        ui->Owner().SetAsLastSibling();
    }
}

void MinigameInteractionControllerBase::OnMinigameStart() {
    onMinigameStart->Raise(ActivityController()->Id());
}

void MinigameInteractionControllerBase::OnMinigameEnd() {
    onMinigameEnds->Raise(ActivityController()->Id());
}

// True activates the objects and false deactivates them; each goes through SetObjectStatus, which
// a derived class can override.
void MinigameInteractionControllerBase::HideObjects(bool status) {
    for (const Ref<Object>& object : setObjects) {
        SetObjectStatus(*object, status);
    }
}

void MinigameInteractionControllerBase::SetObjectStatus(Object& object, bool status) {
    object.SetActive(status);
}

void MinigameInteractionControllerBase::ConfigureRewards() {
    // Both pools are emptied first, so calling this again does not add the same prizes twice.
    rewardPool.clear();
    overUsedPool.clear();
    for (const RewardPoolChunk& chunk : rewards) {
        if (chunk.chunkType == RewardPoolChunkType::OverUse) {
            // The check is nested so that an OverUse chunk never falls through to the ownership
            // test below when the game is not yet overused.
            if (IsGameOverUsed()) {
                std::ranges::copy(chunk.rewards, std::back_inserter(overUsedPool));
            }
        } else if (chunk.chunkType == RewardPoolChunkType::Base ||
                   NActivityInventoryItem{chunk.itemId, chunk.inventoryType, {}}.IsOwned()) {
            // Base chunks skip the ownership test. With a Base chunk of 3 prizes and a Required
            // one of 2 whose item is not owned, the pool gets 3.
            std::ranges::copy(chunk.rewards, std::back_inserter(rewardPool));
        }
    }
}

} // namespace Kestrune::NarrativeEngine
