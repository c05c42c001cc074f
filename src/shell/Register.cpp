/*
 * Registers the shell's types with the engine in groups: popups, audio, cameras and transitions,
 * small components, and startup. One public function runs the private group helpers in turn and
 * registers the few types that belong to none of them.
 */
#include "shell/Register.h"

#include "engine/assets/Checks.h"
#include "shell/TransitionController.h"
#include "shell/TransitionMaterial.h"
#include "shell/TransitionObject.h"
#include "shell/audio/AudioSliderControl.h"
#include "shell/audio/ButtonClickSound.h"
#include "shell/audio/CollectionManagers.h"
#include "shell/audio/SoundNames.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/camera/CameraBounds.h"
#include "shell/camera/CameraCulling.h"
#include "shell/camera/CameraDrag.h"
#include "shell/camera/CameraFade.h"
#include "shell/camera/CameraMovementController.h"
#include "shell/components/EnableDisableObject.h"
#include "shell/components/FlashEffect.h"
#include "shell/components/HideShowGO.h"
#include "shell/components/LanguageButton.h"
#include "shell/components/OverrideSpriteGeometry.h"
#include "shell/components/SafeArea.h"
#include "shell/components/SetXPositionAspectRatioDependant.h"
#include "shell/hud/CurvedAnimation.h"
#include "shell/hud/ParticleController.h"
#include "shell/pager/UIDragger.h"
#include "shell/popups/BasicCurtain.h"
#include "shell/popups/CallAnyPopup.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/CurtainObject.h"
#include "shell/popups/ModalWithClosePopup.h"
#include "shell/popups/NavItemLinks.h"
#include "shell/popups/NotificationPopup.h"
#include "shell/popups/PopupNavigationController.h"
#include "shell/popups/PopupSettingsManager.h"
#include "shell/popups/RewardPopUpModal.h"
#include "shell/startup/OrvikManager.h"
#include "shell/startup/SceneLoader.h"
#include "shell/startup/SplashSceneLoader.h"
#include "shell/startup/ZDSplashScreenController.h"

namespace Zandoro {

namespace {

using Engine::Register;

// A new popup joins as one more template argument, with its header included above. AlertPopup,
// ModalPopup and NavigationItem have no header of their own name in that list; they arrive through
// the others.
void RegisterPopups() {
    Register<AlertPopup, BasicCurtain, ConfirmationPopup, CurtainObject, ModalPopup, ModalWithClosePopup,
             NavigationItem, NavItemCloseLink, NavItemOpenLink, NotificationPopup, PopupNavigationController,
             PopupSettingsManager, RewardPopUpModal>();
}

// BaseAudioCollection is not listed itself. The two final classes derived from it are, and
// MusicCollection names it as its base when it describes its fields.
void RegisterAudio() {
    Register<AudioCollection, AudioCollectionManager, AudioManager, AudioSliderControl, ButtonClickSound,
             MusicCollection, MusicCollectionManager, ToolAudioManager>();
    // Goes to the asset checks rather than the type registry, so this helper does more than list
    // types.
    Engine::Checks::AddNameKind(ToolAudioManager::effectName, SoundNames::TestEffect);
}

// Takes assets as well as components: TransitionMaterial is an asset, to which
// TransitionController holds a reference.
void RegisterCameras() {
    Register<CameraBounds, CameraCulling, CameraDrag, CameraFade, CameraMovementController, TransitionController,
             TransitionMaterial, TransitionObject>();
}

// CurvedAnimation needs its full name because it lives in Kestrune::Particles, outside the
// namespace of this code.
void RegisterComponents() {
    Register<EnableDisableObject, FlashEffect, HideShowGO, Kestrune::Particles::CurvedAnimation, LanguageButton,
             OverrideSpriteGeometry, ParticleController, SafeArea, SetXPositionAspectRatioDependant, UIDragger>();
}

} // namespace

void RegisterShellTypes() {
    Engine::Register<CallAnyPopup, CallBasicPopup>();
    RegisterPopups();
    RegisterAudio();
    RegisterCameras();
    RegisterComponents();
    // Compiles unqualified because the using-declaration in the unnamed namespace above is visible
    // here too.
    Register<OrvikManager, SceneLoader, SplashSceneLoader, ZDSplashScreenController>();
}

} // namespace Zandoro
