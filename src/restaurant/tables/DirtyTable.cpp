/*
 * Runs a table's stain from its first appearance to the last wipe. SetInitialDirt shows the spot
 * and lists the table for the staff, and EnableDirtBehaviour later blocks the seats and turns on
 * the collider. Player taps and AutoCleanTable both go through CleanTable, so they share one count
 * of wipes. At the last wipe ResetDirtyTable undoes all of this, and the hidden spot ends the
 * automatic wiping too.
 */
#include "restaurant/tables/DirtyTable.h"

#include "engine/core/Problems.h"
#include "engine/input/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "framework/GOPooler.h"
#include "restaurant/ZDGameManager.h"
#include "restaurant/customers/IdleManager.h"
#include "restaurant/staff/EmployeeEffects.h"
#include "restaurant/tables/ParticlesPerTable.h"
#include "restaurant/tables/TableAvailability.h"
#include "restaurant/tables/TableBehaviourAfterLeaving.h"
#include "shell/audio/ToolAudioManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

constexpr float secondsBetweenWipes = 0.8F;

// The list belongs to the employee effects and is shared by all tables; SetInitialDirt adds to it
// and ResetDirtyTable removes.
List<Ref<DirtyTable>>& DirtyTables() {
    return ZDGameManager::IdleManager()->EmployeeEffects()->dirtyTables;
}

} // namespace

void DirtyTable::Describe(Type<DirtyTable>& type) {
    type.Field("tapsNeededToClean", &DirtyTable::tapsNeededToClean)
        .Field("dirtLevels", &DirtyTable::dirtLevels)
        .State("currentTaps", &DirtyTable::currentTaps)
        .State("levelIdx", &DirtyTable::levelIdx)
        .State("isStained", &DirtyTable::IsStained);
}

void DirtyTable::OnCreated() {
    effectCol = Owner().Get<Collider>();
    effectCol->SetEnabled(false);
}

void DirtyTable::OnActivated() {
    // The flag is still set if the table was hidden before the wiping ended, or if BeginAutoClean
    // was called while it was hidden. The wiping then starts here and keeps the taps already
    // counted.
    if (isAutoCleaning) {
        StartRoutine(AutoCleanTable({this, [this] { OnCleanedAfterDecoToggled.Raise(this); }}));
    }
}

bool DirtyTable::IsStained() const {
    return dirtSpot && dirtSpot->IsActive();
}

void DirtyTable::SetInitialDirt() {
    // The spot is spawned once and kept as a child; later stains only switch it on again.
    if (!dirtSpot) {
        dirtSpot = GOPooler::Instance()->SpawnFromPool("tableDirt", Owner().Parent()->Position(), Owner());
    }
    dirtSpot->SetActive(true);
    // Keeps a table that is stained again before it was cleaned from being listed twice.
    if (!DirtyTables().Contains(this)) {
        DirtyTables().push_back(this);
    }
}

void DirtyTable::EnableDirtBehaviour() {
    effectCol->SetEnabled(true);
    MarkSeats(PathStatus::Dirty);
}

void DirtyTable::MarkSeats(PathStatus status) const {
    for (const Seat& seat : Owner().Get<TableAvailability>()->ConfiguredPaths()) {
        seat->status = status;
    }
}

void DirtyTable::OnPointerClick(const PointerEvent& /*event*/) {
    if (!ZDGameManager::IsDecorationModeOn()) {
        CleanTable();
    }
}

void DirtyTable::CleanTable() {
    if (!ZDGameManager::IsDecorationModeOn()) {
        ToolAudioManager::PlayEffect("SFX_Swop");
    }
    const bool clean = ++currentTaps >= tapsNeededToClean;
    if (clean) {
        ResetDirtyTable();
    } else {
        UpdateDirtVisuals();
    }
    Owner().Get<ParticlesPerTable>()->SetCleaningParticles(clean);
}

void DirtyTable::UpdateDirtVisuals() {
    // With 6 taps and 3 levels a level lasts 2 taps: tap 2 shows index 1, tap 4 index 2, and tap 6
    // cleans the table instead of coming here. With no levels, or more levels than taps, this is
    // 0, which the counter never equals, so the sprite stays.
    const int tapsPerLevel = dirtLevels.empty() ? 0 : tapsNeededToClean / dirtLevels.Count();
    if (++tapsToUpdateSpot == tapsPerLevel) {
        tapsToUpdateSpot = 0;
        ++levelIdx;
        ShowDirtLevel();
    }
}

void DirtyTable::ShowDirtLevel() const {
    // Integer division can push the index past the end: 6 taps over 4 levels step at every tap,
    // and tap 4 gives index 4. The last sprite then stays.
    if (dirtSpot && dirtLevels.HasIndex(levelIdx)) {
        dirtSpot->FindInChildren<SpriteRenderer>(Include::Inactive)->SetSprite(dirtLevels[levelIdx]);
    }
}

void DirtyTable::ResetDirtyTable() {
    currentTaps = tapsToUpdateSpot = levelIdx = 0;
    // Puts the first level's sprite back before the spot is hidden, so the next stain starts at
    // its worst.
    ShowDirtLevel();
    if (dirtSpot) {
        dirtSpot->SetActive(false);
    }
    Owner().Get<TableBehaviourAfterLeaving>()->SetClean();
    effectCol->SetEnabled(false);
    MarkSeats(PathStatus::Clean);
    DirtyTables().Remove(this);
}

Routine DirtyTable::AutoCleanTable(Callback<> onFinish) {
    isAutoCleaning = true;
    while (IsStained()) {
        co_await Seconds(secondsBetweenWipes);
        // The player may have given it the last wipe meanwhile.
        if (IsStained()) {
            CleanTable();
        }
    }
    // Cleared before the callback, so that showing the table again does not start another wiping.
    isAutoCleaning = false;
    onFinish();
}

void DirtyTable::BeginAutoClean(Callback<> onFinish) {
    // Set even when the table is hidden and no routine can start, because OnActivated goes by this
    // flag.
    isAutoCleaning = true;
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(AutoCleanTable(std::move(onFinish)));
    }
}

void DirtyTable::Validate(Problems& problems) const {
    // The methods above use these four without a null check, so a table that lacks one is reported
    // here.
    if (!Owner().Get<Collider>() || !Owner().Get<ParticlesPerTable>() || !Owner().Get<TableAvailability>() ||
        !Owner().Get<TableBehaviourAfterLeaving>()) {
        problems.Add(Origin(),
                     "it needs a collider, ParticlesPerTable, TableAvailability and TableBehaviourAfterLeaving");
    }
}

} // namespace Zandoro
