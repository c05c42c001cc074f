#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Collider;
class Sprite;
} // namespace Engine

namespace Zandoro {

enum class PathStatus;

/// The mess that an untidy customer leaves. Once the money is gone nobody sits at the table, until a few taps or the
/// handyman have wiped it.
class DirtyTable final : public Engine::Component, public Engine::PointerClickHandler {
public:
    using DirtyTableHandler = Engine::Event<const Engine::Ref<DirtyTable>&>;

    static void Describe(Engine::Type<DirtyTable>& type);

    /// Takes the cleaning taps; disabled while the table is clean.
    const Engine::Ref<Engine::Collider>& EffectCol() const { return effectCol; }
    bool IsStained() const;

    /// Shows the stain.
    void SetInitialDirt();
    /// Blocks the seats, and lets taps clean.
    void EnableDirtBehaviour();
    /// One wipe.
    void CleanTable();
    /// Clean at once.
    void ResetDirtyTable();
    /// The handyman's wiping; to be started on this component.
    Engine::Routine AutoCleanTable(Engine::Callback<> onFinish);
    /// Starts that wiping. A table that decoration mode hides starts it when it is shown again, and then reports the
    /// end through `OnCleanedAfterDecoToggled` in place of the callback.
    void BeginAutoClean(Engine::Callback<> onFinish);

    void OnPointerClick(const Engine::PointerEvent& event) override;
    void Validate(Engine::Problems& problems) const override;

    /// The end of a wiping that decoration mode had interrupted.
    DirtyTableHandler OnCleanedAfterDecoToggled;

private:
    void OnCreated() override;
    void OnActivated() override;

    void UpdateDirtVisuals();
    void ShowDirtLevel() const;
    void MarkSeats(PathStatus status) const;

    int tapsNeededToClean = 6;
    /// From the worst to the faintest.
    Engine::List<Engine::Ref<Engine::Sprite>> dirtLevels;

    Engine::Ref<Engine::Collider> effectCol;
    Engine::Ref<Engine::Object> dirtSpot;
    int currentTaps = 0;
    int tapsToUpdateSpot = 0;
    int levelIdx = 0;
    bool isAutoCleaning = false;
};

} // namespace Zandoro
