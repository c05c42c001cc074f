/*
 * Flowchart commands that reach into the game: scene changes, logging, the language, the curtain
 * and purchases. Most do their work in OnEnter and go on at once. SetBasicCurtain instead waits
 * for the curtain's own events, and TryBuy is a condition whose answer decides whether its branch
 * runs.
 */
#include "dialogue/commands/GameCommands.h"

#include "dialogue/SubstituteText.h"
#include "dialogue/localization/Localization.h"
#include "economy/trading/NStoreObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "flowchart/Variable.h"
#include "narrative/NSceneManager.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"
#include "shell/popups/BasicCurtain.h"

namespace Zandoro {

using namespace Engine;

void ChangeToScene::Describe(Type<ChangeToScene>& type) {
    type.Base<Flow::Command>()
        .Field("sceneID", &ChangeToScene::sceneID)
        .Field("Activities", &ChangeToScene::Activities);
}

void ChangeToScene::OnEnter() {
    if (Activities.empty()) {
        Log::Info("Change scene WITHOUT activities");
    } else {
        Log::Info("Change scene WITH activities");
        for (const int id : Activities) {
            Log::Info("activity: {}", id);
        }
    }
    // Continue follows directly, so the next command does not wait here for the new scene.
    NSceneManager::ChangeToScene(sceneID, Activities);
    Continue();
}

void OrvikDebugLog::Describe(Type<OrvikDebugLog>& type) {
    type.Base<Flow::Command>()
        .Field("_logMessage", &OrvikDebugLog::_logMessage)
        .Field("logType", &OrvikDebugLog::logType);
}

void OrvikDebugLog::OnEnter() {
    // Passed to the log as an argument, not as the format, so braces left in the message are
    // printed as they are.
    const std::string message = Kestrune::Storyflow::SubstituteText::SubstituteVariables(_logMessage, &GetFlowchart());
    switch (logType) {
    case LogType::Info:
        Log::Info("{}", message);
        break;
    case LogType::Warning:
        Log::Warning("{}", message);
        break;
    case LogType::Error:
        Log::Error("{}", message);
        break;
    }
    Continue();
}

void OrvikSetLanguage::Describe(Type<OrvikSetLanguage>& type) {
    type.Base<Flow::Command>().Field("_languageCode", &OrvikSetLanguage::_languageCode);
}

void OrvikSetLanguage::OnEnter() {
    Localization::Instance()->SelectLanguage(_languageCode);
    Continue();
}

void OrvikSavePersistetData::Describe(Type<OrvikSavePersistetData>& type) {
    type.Base<Flow::Command>().Field("variables", &OrvikSavePersistetData::variables);
}

// Empty entries are skipped before the separator is added: gold, an empty entry and keys give
// "gold, keys".
std::string OrvikSavePersistetData::GetSummary() const {
    std::string summary;
    for (const Ref<Flow::Variable>& variable : variables) {
        if (variable) {
            summary += (summary.empty() ? "" : ", ") + variable->Key();
        }
    }
    return summary;
}

void SetBasicCurtain::Describe(Type<SetBasicCurtain>& type) {
    type.Base<Flow::Command>().Field("mode", &SetBasicCurtain::mode);
}

void SetBasicCurtain::OnEnter() {
    const Ref<Animator> curtain = ZDGameManager::MainHud()->BasicTransition();
    const Ref<BasicCurtain> relay = curtain->Owner().Get<BasicCurtain>();
    // A curtain that is not drawn has no way back to make.
    if (!relay || (mode == CurtainMode::Exit && !curtain->Owner().IsActiveInHierarchy())) {
        // No event would report the end of a movement in these cases, so waiting for one would
        // hold up the block.
        Continue();
        return;
    }
    // Removes what an earlier run may have left, so that one movement does not call OnCurtainDone
    // twice.
    StopListening();
    relay->OnEnterDone.Add(this, &SetBasicCurtain::OnCurtainDone);
    relay->OnExitDone.Add(this, &SetBasicCurtain::OnCurtainDone);
    if (mode == CurtainMode::Enter) {
        // The curtain's object may still be inactive, so it is switched on before the trigger is
        // set. For Exit the test above has already made sure that it is active.
        curtain->Owner().SetActive(true);
        curtain->SetTrigger("Enter");
    } else {
        curtain->SetTrigger("Exit");
    }
}

void SetBasicCurtain::OnCurtainDone() {
    // The listeners go before Continue, so a later movement of the curtain, perhaps started by the
    // next command, cannot make this one go on again.
    StopListening();
    Continue();
}

void SetBasicCurtain::StopListening() {
    // Also runs when the block is stopped, whether or not this command was listening, so the
    // curtain and its relay are looked up afresh and may be missing.
    const Ref<Animator> curtain = ZDGameManager::MainHud()->BasicTransition();
    if (const Ref<BasicCurtain> relay = curtain ? curtain->Owner().Get<BasicCurtain>() : nullptr) {
        relay->OnEnterDone.Remove(this, &SetBasicCurtain::OnCurtainDone);
        relay->OnExitDone.Remove(this, &SetBasicCurtain::OnCurtainDone);
    }
}

void TryBuy::Describe(Type<TryBuy>& type) {
    type.Field("Store", &TryBuy::Store).Field("itemIds", &TryBuy::itemIds).Field("product", &TryBuy::product);
}

// The purchase is made while the condition is evaluated, so each evaluation tries to buy one more.
// Without a store, or with a negative id such as the default -1, the answer is false and nothing
// is tried.
bool TryBuy::EvaluateCondition() {
    if (!Store || itemIds < 0) {
        return false;
    }
    return product ? Store->buyProduct(itemIds, 1) : Store->buyService(itemIds, 1);
}

} // namespace Zandoro
