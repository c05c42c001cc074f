#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"
#include "shell/audio/AudioCollection.h"

namespace Engine {
class Image;
class Slider;
class Sprite;
} // namespace Engine

namespace Zandoro {

/// A volume slider of the settings screen. It is heard while it moves, and saved when the player lets go.
class AudioSliderControl final : public Engine::Component, public Engine::PointerUpHandler {
public:
    static void Describe(Engine::Type<AudioSliderControl>& type);

    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void OnStarted() override;
    void Apply(float value);
    void Store() const;

    ACollectionGroup audioChannel = ACollectionGroup::MUSIC;
    Engine::Ref<Engine::Image> statusImage;
    Engine::Ref<Engine::Sprite> onSprite;
    Engine::Ref<Engine::Sprite> offSprite;
    Engine::Ref<Engine::Slider> slider;
};

} // namespace Zandoro
