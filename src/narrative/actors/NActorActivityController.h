#pragma once

#include "narrative/NActivityController.h"
#include "narrative/actors/ActorWardrobe.h"

namespace Engine {
class Animator;
class Renderer;
} // namespace Engine

namespace Kestrune::NarrativeEngine {

class NBackgroundActivityData;

/// A character on the stage. Say commands bring it in, place it and pose it; its configurations change its look.
/// While it is on stage, the character's own figure in the room is not drawn: the large portrait stands for it, and a
/// second, small head peeking out beside the portrait would read as a ghost.
class NActorActivityController : public NActivityController {
public:
    using Configuration = NarrativeEngine::Data::VisualConfigurationData;
    using BodyConfigMask = NarrativeEngine::Data::BodyConfigMask;

    static constexpr std::string_view enterState = "Move_In";
    static constexpr std::string_view exitState = "Move_Out";

    static void Describe(Engine::Type<NActorActivityController>& type);

    const Engine::Ref<Flow::Character>& Character() const { return character; }
    /// Of the body; may be empty.
    const Engine::Ref<Engine::Animator>& CharacterAnimator() const { return characterAnimator; }
    const Engine::Ref<Engine::Animator>& TransitionAnimator() const { return transitionAnimator; }
    Engine::Color CharacterNarrativeColor() const { return characterNarrativeColor; }
    /// Its scale when it was created.
    Engine::Vec2 OriginalScale() const { return originalScale; }

    virtual void TriggerAnimation(const std::string& triggerName);
    /// Plays the state. An actor without an animator is simply shown for the enter state, and hidden for any other.
    void DoFadeAnimation(std::string_view stateName, std::string_view eventName = {});

    /// Finds its body parts anew; the first configuration does this by itself.
    virtual void SetUpRenderers();
    /// Each does nothing when its character has no such configuration.
    virtual void LoadConfigurationByName(const std::string& configName);
    virtual void LoadConfigurationById(int configId);
    virtual void LoadVisualConfig(const Configuration* config);
    /// Only notes it as worn.
    virtual void EquipConfiguration(const Configuration& config);
    /// Each is null when there is none.
    const Configuration* GetConfigById(int configId) const;
    const Configuration* GetEquipedConfigByLayer(BodyConfigMask layer) const;
    /// Removes the extra objects that configurations have added.
    void CleanRenderersChilds();
    /// While it speaks, the room's figures of its character are not drawn; each call also catches a figure that has
    /// come into the room since. Once it leaves the stage they are drawn again.
    void HideFiguresInRoom();
    void ShowFiguresInRoom();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    const ActorWardrobe& Wardrobe();
    const Configuration* FindConfiguration(auto member, const auto& wanted) const;

    Engine::Ref<Engine::Animator> transitionAnimator;
    Engine::Ref<Engine::Animator> characterAnimator;
    Engine::Color characterNarrativeColor{1, 127 / 255.0F, 78 / 255.0F};
    Engine::Ref<Flow::Character> character;
    std::optional<ActorWardrobe> wardrobe;
    std::map<BodyConfigMask, Configuration> equipedConfigurations;
    Engine::Vec2 originalScale{1};
    /// The parts of the room's figures that this actor stopped drawing, and gives back when it leaves.
    Engine::List<Engine::Ref<Engine::Renderer>> hiddenFigureParts;
};

/// The controller of a figure in the background.
class NBackgroundActivityController final : public NActorActivityController {
public:
    /// Empty when its activity is of another kind.
    Engine::Ref<NBackgroundActivityData> BackgroundData() const;
};

} // namespace Kestrune::NarrativeEngine
