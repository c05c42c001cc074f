#include "shell/Register.h"

#include "engine/assets/Checks.h"
#include "shell/audio/AudioSliderControl.h"
#include "shell/audio/ButtonClickSound.h"
#include "shell/audio/CollectionManagers.h"
#include "shell/audio/SoundNames.h"
#include "shell/audio/ToolAudioManager.h"
#include "shell/popups/BasicCurtain.h"
#include "shell/popups/ConfirmationPopup.h"
#include "shell/popups/CurtainObject.h"
#include "shell/popups/ModalWithClosePopup.h"
#include "shell/popups/NavItemLinks.h"
#include "shell/popups/NotificationPopup.h"
#include "shell/popups/PopupNavigationController.h"

namespace Zandoro {

namespace {

using Engine::Register;

void RegisterPopups() {
    Register<AlertPopup, BasicCurtain, ConfirmationPopup, CurtainObject, ModalPopup, ModalWithClosePopup,
             NavigationItem, NavItemCloseLink, NavItemOpenLink, NotificationPopup, PopupNavigationController>();
}

void RegisterAudio() {
    Register<AudioCollection, AudioCollectionManager, AudioManager, AudioSliderControl, ButtonClickSound,
             MusicCollection, MusicCollectionManager, ToolAudioManager>();
    Engine::Checks::AddNameKind(ToolAudioManager::effectName, SoundNames::TestEffect);
}

} // namespace

void RegisterShellTypes() {
    RegisterPopups();
    RegisterAudio();
}

} // namespace Zandoro
