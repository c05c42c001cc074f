/*
 * Hands the sign, its caption and its label to the listeners of OnTimerReady when it starts, then
 * hides the sign if the tutorial is unfinished.
 */
#include "shell/hud/WaveTimerUI.h"

#include "engine/core/RunLocal.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "tutorial/ZDTutorialManager.h"

namespace Zandoro {

using namespace Engine;

namespace {

RunLocal<WaveTimerUI::TimerHandler> timerReady;

} // namespace

void WaveTimerUI::Describe(Type<WaveTimerUI>& type) {
    type.Field("timerText", &WaveTimerUI::timerText).Field("adText", &WaveTimerUI::adText);
}

WaveTimerUI::TimerHandler& WaveTimerUI::OnTimerReady() {
    return *timerReady;
}

void WaveTimerUI::OnCreated() {
    Owner().Get<Canvas>()->SetCamera(Camera::Main());
}

void WaveTimerUI::OnStarted() {
    // Raised before the tutorial check, so listeners get the sign even when it is then hidden; any
    // text they set at once gives way to "Free".
    OnTimerReady().Raise(Owner(), adText, timerText);
    if (!ZDTutorialManager::isTutorialFinished()) {
        adText->SetActive(false);
        timerText->SetText("Free");
        Owner().SetActive(false);
    }
}

} // namespace Zandoro
