#pragma once

#include <map>

#include "engine/assets/Asset.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"
#include "tutorial/TutorialBlock.h"

namespace Zandoro {

/// The registry of the tutorial's blocks, which stay at one address for the whole run. An operation on a key that has
/// no block, or two, logs an error and does nothing.
class TutorialManager final : public Engine::Asset {
public:
    static constexpr std::string_view PathInResources = "Others/TutorialManager";

    static void Describe(Engine::Type<TutorialManager>& type);

    /// Its first use in a run clears every triggered flag: a step that was cut short starts again.
    static Engine::Ref<TutorialManager> Instance();
    static Engine::Ref<TutorialManager> GetInstance() { return Instance(); }
    static std::map<TutorialKeys, TutorialBlock*> Blocks();
    /// Null when the look-up fails.
    static TutorialBlock* Block(TutorialKeys key);

    static bool GetState(TutorialKeys key, TutorialBlockStateType type);
    static void SetState(TutorialKeys key, TutorialBlockStateType type, bool value);
    static void Reset(TutorialKeys key);
    static bool Triggered(TutorialKeys key) { return GetState(key, TutorialBlockStateType::Triggered); }
    static bool Finished(TutorialKeys key) { return GetState(key, TutorialBlockStateType::Finished); }
    static bool AnyTriggered();
    static bool AnyFinished();
    static bool CanTrigger(TutorialKeys key);
    static bool CanFinish(TutorialKeys key);

    /// True when the block was triggered now. While any block runs, the request waits for that one to finish.
    static bool Trigger(TutorialKeys key, const Engine::Callback<>& triggered = {});
    static bool Finish(TutorialKeys key);
    static bool ForceFinish(TutorialKeys key);

    /// Null until a block finishes in this run.
    static const TutorialBlock* LastFinishedBlock();
    static void UpdateLastFinishedBlock(const TutorialBlock* block);

    void Validate(Engine::Problems& problems) const override;

private:
    static std::span<TutorialBlock> AllBlocks();

    void OnLoaded() override;

    Engine::List<TutorialBlock> blocks;
};

} // namespace Zandoro
