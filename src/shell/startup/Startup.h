#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {
class CanvasGroup;
class Image;
class Object;
struct SceneLoad;
} // namespace Engine

/// The steps that the start-up loaders share.
namespace Zandoro::Startup {

/// Tells the region by the device's offset from UTC, stores it, and gives whether it is the EU.
bool SettleRegion();
bool HasAnsweredConsent();

// These go out whatever the player has answered, since they count those who never answer.
void ReportConsentShown();
void ReportConsentClosed();
void ReportAgeGateShown();
void ReportAgeGateClosed();

/// Waits until the player has answered, which hides the panel.
Engine::Routine WhileShown(Engine::Ref<Engine::Object> panel);
/// Waits until the held scene is built, and logs its progress.
Engine::Routine WhileBuilding(std::shared_ptr<Engine::SceneLoad> load);
/// Lets the held scene start, and fills the bar meanwhile.
Engine::Routine Activate(std::shared_ptr<Engine::SceneLoad> load, Engine::Ref<Engine::Image> progressBar);
Engine::Routine FadeAway(Engine::Ref<Engine::CanvasGroup> picture);
/// What is left of the splash scene lives on in the game's.
void MergeSplashIntoGame();

} // namespace Zandoro::Startup
