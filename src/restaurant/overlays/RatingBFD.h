#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {
class Animator;
}

namespace Zandoro {

/// Celebrates a new star: those earned so far light up one by one, each ringing louder than the last.
class RatingBFD final : public Engine::Component {
public:
    static void Describe(Engine::Type<RatingBFD>& type);

    void SetBFD() const;
    /// The animation calls this once the empty stars are in place.
    void SetCurrentRatingStars();

private:
    void OnDeactivated() override { RestoreEffectsLevel(); }

    Engine::Routine SetStarsAnimInOrder(int finalStars);
    void RestoreEffectsLevel();

    Engine::Ref<Engine::Object> bfd;
    Engine::Ref<Engine::Animator> mainAnim;
    Engine::List<Engine::Ref<Engine::Animator>> starsAnim;
    float waitAfterStarsSet = 2;
    float waitBetweenStars = 0.2F;

    /// In decibels; set while the stars have it lowered.
    std::optional<float> savedEffectsLevel;
};

} // namespace Zandoro
