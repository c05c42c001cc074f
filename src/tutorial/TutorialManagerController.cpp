/*
 * Keeps one object alive across scenes that passes each finished block on to the registry. It has
 * to be created after the registry is cached, because OnCreated asks for its blocks.
 */
#include "tutorial/TutorialManagerController.h"

#include <ranges>

#include "engine/core/RunLocal.h"
#include "engine/scene/Scenes.h"
#include "tutorial/TutorialManager.h"

namespace Zandoro {
namespace {

using namespace Engine;

RunLocal<Ref<TutorialManagerController>> instance;

} // namespace

// Empty until CreateInstance has run; this makes nothing itself.
Ref<TutorialManagerController> TutorialManagerController::Instance() {
    return *instance;
}

void TutorialManagerController::CreateInstance() {
    // A second controller would subscribe to the blocks again, so one is made only when none is
    // found.
    if (!Scenes::FindCached(*instance)) {
        const Ref<Object> object = Object::Create("TutorialManagerController");
        object->KeepAcrossScenes();
        *instance = object->Add<TutorialManagerController>();
    }
}

void TutorialManagerController::OnCreated() {
    for (TutorialBlock* block : TutorialManager::Blocks() | std::views::values) {
        block->onFinish.Add(this, [block] { TutorialManager::UpdateLastFinishedBlock(block); });
    }
}

} // namespace Zandoro
