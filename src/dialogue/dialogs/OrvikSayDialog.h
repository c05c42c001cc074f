#pragma once

#include "flowchart/dialogs/SayDialog.h"

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace Kestrune::Storyflow {

/// The game's dialogue box: it opens and closes with an animation, points at the speaker and wears their colour.
class OrvikSayDialog : public Flow::SayDialog {
public:
    static void Describe(Engine::Type<OrvikSayDialog>& type);

    void Say(Flow::Line line) override;
    void SetCharacter(const Engine::Ref<Flow::Character>& character) override;
    /// Tints the name box in an actor's colour; with none, it gets its own back.
    void SetNameBackgroundColor(std::optional<Engine::Color> color);
    /// "left" or "right"; anything else points nowhere.
    void SetDialogSide(std::string_view side);
    /// The side that it points at now, as it was set.
    const std::string& DialogSide() const { return side; }

    void PlayAnimation(const std::string& state);
    void SetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void UpdateAlpha() override;
    const Engine::Ref<Engine::Animator>& BoxAnimator();

    Engine::Ref<Engine::Image> characterNameBackground;
    bool setFont = false;
    int MaterialId = 0;
    Engine::Ref<Engine::Animator> UIAnimator;

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Color originalColor;
    std::string side;
    /// Seconds spent closing.
    float delta = 0;
};

} // namespace Kestrune::Storyflow
