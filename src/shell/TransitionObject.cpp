/*
 * Acts on the ends of the curtain's two clips: the enter clip switches the view and toggles the
 * listed objects, and the exit clip turns the curtain's own object off.
 */
#include "shell/TransitionObject.h"

#include "economy/TradingManagerUI.h"
#include "engine/core/RunLocal.h"
#include "engine/scene/Object.h"
#include "restaurant/ZDGameManager.h"
#include "shell/hud/MainHudController.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

RunLocal<Event<>> decorToggled;

} // namespace

void TransitionObject::Describe(Type<TransitionObject>& type) {
    type.Field("objectsToToggle", &TransitionObject::objectsToToggle)
        .Method("OnEnterEnd", &TransitionObject::OnEnterEnd)
        .Method("OnExitEnd", &TransitionObject::OnExitEnd);
}

Event<>& TransitionObject::OnDecorToggled() {
    return *decorToggled;
}

void TransitionObject::OnEnterEnd() const {
    ZDGameManager::TradingUI()->CallChangeToEditorViewEvent();
    ZDGameManager::MainHud()->CallParameter("Exit");
    // During the tutorial the view and HUD calls above still happen, but nothing is toggled and no
    // event is raised.
    if (!ZDTutorialManager::isTutorialFinished()) {
        return;
    }
    for (const Ref<Object>& object : objectsToToggle) {
        // Flips each object, so the list may mix shown and hidden ones, and a second pass restores
        // them.
        object->SetActive(!object->IsActive());
    }
    OnDecorToggled().Raise();
}

void TransitionObject::OnExitEnd() const {
    Owner().SetActive(false);
}

} // namespace Zandoro
