/*
 * Runs an actor on the stage: while it is active it hides the room's figures of the same
 * character, and it plays animations and changes looks on request. A look is searched for among
 * the character's configurations, recorded under the layers it covers, and applied chunk by chunk
 * through a wardrobe built at first use. A missing animator, scene, character or look is passed
 * over without an error.
 */
#include "narrative/actors/NActorActivityController.h"

#include "dialogue/OrvikCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "flowchart/Character.h"
#include "narrative/NSceneController.h"
#include "narrative/NSceneManager.h"
#include "narrative/data/NBackgroundActivityData.h"
#include "narrative/data/NCharacterActivityData.h"

namespace Kestrune::NarrativeEngine {

using namespace Engine;

void NActorActivityController::Describe(Type<NActorActivityController>& type) {
    using Self = NActorActivityController;
    type.Base<NActivityController>()
        .Field("transitionAnimator", &Self::transitionAnimator)
        .Field("characterAnimator", &Self::characterAnimator)
        .Field("characterNarrativeColor", &Self::characterNarrativeColor)
        .Field("character", &Self::character)
        .Method("TriggerAnimation", &Self::TriggerAnimation)
        .Method("LoadConfigurationByName", &Self::LoadConfigurationByName)
        .Method("LoadConfigurationById", &Self::LoadConfigurationById)
        .Method("CleanRenderersChilds", &Self::CleanRenderersChilds);
}

void NActorActivityController::OnCreated() {
    NActivityController::OnCreated();
    originalScale = Owner().LocalScale();
    if (characterAnimator) {
        characterAnimator->SetKeepsState(true);
    }
    // Only this animator has a fallback. An actor without a character animator is simply switched
    // on and off by DoFadeAnimation.
    if (!transitionAnimator) {
        transitionAnimator = Owner().Get<Animator>();
    }
}

void NActorActivityController::OnActivated() {
    NActivityController::OnActivated();
    HideFiguresInRoom();
}

void NActorActivityController::OnDeactivated() {
    NActivityController::OnDeactivated();
    // This gives the figures back however the actor was switched off, even when no exit was
    // played.
    ShowFiguresInRoom();
}

void NActorActivityController::HideFiguresInRoom() {
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    if (!character || !scene) {
        return;
    }
    const auto isMine = [this](const auto& other) {
        // Both sides are compared as Flow::Character pointers, so the same object is required, not
        // just an equal name.
        return static_cast<const Flow::Character*>(other.Get()) == character.Get();
    };
    for (const Ref<NActivityController>& figure : scene->GeneratedActivityControllers()) {
        const auto activity = figure->Data().As<NCharacterActivityData>();
        // The actor may itself be among the generated controllers and must not hide its own parts.
        // A figure shared by several characters is hidden as soon as one of them is this one.
        if (figure.Get() == this || !activity || std::ranges::none_of(activity->Characters(), isMine)) {
            continue;
        }
        for (const Ref<Renderer>& part : figure->Owner().FindAllInChildren<Renderer>(Include::Inactive)) {
            // Parts that are already off are not recorded, so repeated calls add nothing, and a
            // part that was off for another reason is not switched on later.
            if (part->IsEnabled()) {
                part->SetEnabled(false);
                hiddenFigureParts.push_back(part);
            }
        }
    }
}

void NActorActivityController::ShowFiguresInRoom() {
    // The list is emptied before the loop, so a second call, such as the one on deactivation after
    // an exit, finds nothing to do. Parts destroyed in the meantime are skipped.
    for (const Ref<Renderer>& part : std::exchange(hiddenFigureParts, {})) {
        if (part) {
            part->SetEnabled(true);
        }
    }
}

void NActorActivityController::TriggerAnimation(const std::string& triggerName) {
    if (characterAnimator) {
        characterAnimator->SetTrigger(triggerName);
    }
}

void NActorActivityController::DoFadeAnimation(std::string_view stateName, std::string_view /*eventName*/) {
    if (characterAnimator) {
        characterAnimator->Play(stateName);
    } else {
        // Without an animator there is no clip to wait for: the enter state activates the object,
        // and any other state deactivates it at once.
        Owner().SetActive(stateName == enterState);
    }
}

void NActorActivityController::SetUpRenderers() {
    // Calling this again replaces the wardrobe, which is how parts added since the last time
    // become known.
    wardrobe.emplace(Owner());
}

const ActorWardrobe& NActorActivityController::Wardrobe() {
    if (!wardrobe) {
        SetUpRenderers();
    }
    return wardrobe.value();
}

// `member` is the field that is compared with `wanted`. The result points into the asset's own
// list, so use it at once and copy what has to last, as EquipConfiguration does.
const NActorActivityController::Configuration* NActorActivityController::FindConfiguration(auto member,
                                                                                           const auto& wanted) const {
    const auto looks = Utils::ActorConfigurationHelper::GetConfigurationForActor(character);
    if (!looks) {
        return nullptr;
    }
    const auto found = std::ranges::find(looks->configurations, wanted, member);
    return found == looks->configurations.end() ? nullptr : &*found;
}

const NActorActivityController::Configuration* NActorActivityController::GetConfigById(int configId) const {
    return FindConfiguration(&Configuration::id, configId);
}

void NActorActivityController::LoadConfigurationByName(const std::string& configName) {
    LoadVisualConfig(FindConfiguration(&Configuration::configurationName, configName));
}

void NActorActivityController::LoadConfigurationById(int configId) {
    LoadVisualConfig(GetConfigById(configId));
}

void NActorActivityController::LoadVisualConfig(const Configuration* config) {
    // An unknown name or id ends here, and the actor keeps what it wears.
    if (!config) {
        return;
    }
    EquipConfiguration(*config);
    for (const auto& chunk : config->configurationChunks) {
        Wardrobe().Apply(config->influence, chunk);
    }
}

void NActorActivityController::EquipConfiguration(const Configuration& config) {
    for (const BodyConfigMask layer :
         {BodyConfigMask::Skin, BodyConfigMask::Cloth, BodyConfigMask::Hair, BodyConfigMask::HairColor}) {
        // An influence of Skin | Hair, 1 | 2 = 3, is recorded under both layers. One with only
        // LayeredCloth is recorded under none, so the cloth beneath it remains the equipped one.
        if (HasFlags(config.influence, layer)) {
            equipedConfigurations[layer] = config;
        }
    }
}

const NActorActivityController::Configuration*
NActorActivityController::GetEquipedConfigByLayer(BodyConfigMask layer) const {
    const auto found = equipedConfigurations.find(layer);
    return found == equipedConfigurations.end() ? nullptr : &found->second;
}

void NActorActivityController::CleanRenderersChilds() {
    // Only the extra sprites go; the dressed parts and the record of equipped configurations stay
    // as they are.
    Wardrobe().RemoveExtraObjects();
}

Ref<NBackgroundActivityData> NBackgroundActivityController::BackgroundData() const {
    return Data().As<NBackgroundActivityData>();
}

} // namespace Kestrune::NarrativeEngine
