/*
 * Loads the registry asset once per run, prepares its saved flags, and answers questions about
 * blocks by key. The static operations go through Block or AllBlocks, and those through Instance,
 * so whichever is called first does the preparation. Blocks change their own flags; what is added
 * here is the look-up, the wait for a running block and the note of the last one finished.
 */
#include "tutorial/TutorialManager.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Problems.h"
#include "engine/core/RunLocal.h"
#include "tutorial/TutorialBlocksPatch.h"
#include "tutorial/TutorialManagerController.h"

namespace Zandoro {
namespace {

using namespace Engine;

RunLocal<Ref<TutorialManager>> instance;
RunLocal<const TutorialBlock*> lastFinishedBlock;

} // namespace

void TutorialManager::Describe(Type<TutorialManager>& type) {
    type.Field("blocks", &TutorialManager::blocks);
}

Ref<TutorialManager> TutorialManager::Instance() {
    if (*instance) {
        return *instance;
    }
    *instance = Assets::Load<TutorialManager>(PathInResources);
    // The cache stays empty after a failure, so the next call tries to load, and logs, again.
    if (!*instance) {
        Log::Error("Tutorial Manager didn't found in {}", PathInResources);
        return {};
    }
    // Written straight to the flags, so no event is raised, and blocks that are not triggered cost
    // no write.
    for (const TutorialBlock& block : (*instance)->blocks) {
        if (block.Triggered()) {
            block.SetTriggered(false);
        }
    }
    // The cache must be filled before this: Rewind and the controller's OnCreated both come back
    // through Instance(), which then returns at its first test instead of loading again.
    TutorialBlocksPatch::Rewind();
    TutorialManagerController::CreateInstance();
    return *instance;
}

void TutorialManager::OnLoaded() {
    for (int index = 0; index < blocks.Count(); ++index) {
        blocks[index].Initialize(index);
    }
}

void TutorialManager::Validate(Problems& problems) const {
    for (const TutorialKeys key : sparseValues<TutorialKeys>) {
        // Two blocks with one key are as bad as none, because Block() refuses both cases.
        if (key != TutorialKeys::None && std::ranges::count(blocks, key, &TutorialBlock::Key) != 1) {
            problems.Add(Origin(), fmt::format("there must be exactly one block {}", EnumName(key)));
        }
    }
    for (const TutorialBlock& block : blocks) {
        for (const auto type : {TutorialBlockStateType::Triggered, TutorialBlockStateType::Finished}) {
            if (!block.StateOf(type).IsDeclared()) {
                problems.Add(Origin(), "there is no save variable Tutorial:" + block.StateOf(type).SaveKey());
            }
        }
    }
}

// The span outlives the local reference; the asset is held by the cached instance. Without a
// registry the span is empty, so look-ups find nothing and the Any tests give false.
std::span<TutorialBlock> TutorialManager::AllBlocks() {
    const Ref<TutorialManager> registry = Instance();
    return registry ? std::span(registry->blocks.data(), registry->blocks.size()) : std::span<TutorialBlock>();
}

std::map<TutorialKeys, TutorialBlock*> TutorialManager::Blocks() {
    std::map<TutorialKeys, TutorialBlock*> byKey;
    for (TutorialBlock& block : AllBlocks()) {
        // Of two blocks with the same key the first is kept, while Block() would return null for
        // that key.
        byKey.emplace(block.Key(), &block);
    }
    return byKey;
}

TutorialBlock* TutorialManager::Block(TutorialKeys key) {
    const std::span<TutorialBlock> all = AllBlocks();
    if (std::ranges::count(all, key, &TutorialBlock::Key) != 1) {
        Log::Error("The tutorial needs exactly one block {}", EnumName(key));
        return nullptr;
    }
    return &*std::ranges::find(all, key, &TutorialBlock::Key);
}

// A key without a block reads as false, so callers cannot tell it from a flag that is not set.
bool TutorialManager::GetState(TutorialKeys key, TutorialBlockStateType type) {
    const TutorialBlock* block = Block(key);
    return block && block->StateOf(type);
}

void TutorialManager::SetState(TutorialKeys key, TutorialBlockStateType type, bool value) {
    if (const TutorialBlock* block = Block(key)) {
        block->StateOf(type).Set(value);
    }
}

void TutorialManager::Reset(TutorialKeys key) {
    SetState(key, TutorialBlockStateType::Triggered, false);
    SetState(key, TutorialBlockStateType::Finished, false);
}

bool TutorialManager::AnyTriggered() {
    return std::ranges::any_of(AllBlocks(), &TutorialBlock::Triggered);
}

bool TutorialManager::AnyFinished() {
    return std::ranges::any_of(AllBlocks(), &TutorialBlock::Finished);
}

// Looks at the block's own flags and its prerequisite, not at other running blocks, so Trigger may
// still have to wait after a true answer.
bool TutorialManager::CanTrigger(TutorialKeys key) {
    const TutorialBlock* block = Block(key);
    return block && block->CanTrigger();
}

bool TutorialManager::CanFinish(TutorialKeys key) {
    const TutorialBlock* block = Block(key);
    return block && block->CanFinish();
}

bool TutorialManager::Trigger(TutorialKeys key, const Callback<>& triggered) {
    const TutorialBlock* block = Block(key);
    if (!block) {
        return false;
    }
    const std::span<TutorialBlock> all = AllBlocks();
    if (const auto running = std::ranges::find_if(all, &TutorialBlock::Triggered); running != all.end()) {
        // Whether the block can trigger is decided when the running one finishes, not now. The
        // caller got false, so it learns of the later start through the callback. A request for
        // the block that is itself running comes to nothing, since by then it is finished.
        running->onFinish.Add(Instance().Get(), [block, triggered] { block->Trigger(triggered); });
        return false;
    }
    return block->Trigger(triggered);
}

bool TutorialManager::Finish(TutorialKeys key) {
    const TutorialBlock* block = Block(key);
    return block && block->Finish();
}

bool TutorialManager::ForceFinish(TutorialKeys key) {
    const TutorialBlock* block = Block(key);
    return block && block->Finish(true);
}

const TutorialBlock* TutorialManager::LastFinishedBlock() {
    return *lastFinishedBlock;
}

void TutorialManager::UpdateLastFinishedBlock(const TutorialBlock* block) {
    *lastFinishedBlock = block;
}

} // namespace Zandoro
