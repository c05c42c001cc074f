#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandoro {

/// The row of stars with the points and the bar towards the next one, on the HUD and in the shops.
class RatingUI final : public Engine::Component {
public:
    static void Describe(Engine::Type<RatingUI>& type);

    /// Shows the rating as it is, at once.
    void SetInitialUI();
    /// After a new star.
    void UpdateStars() { SetInitialUI(); }
    void ResetProgressBar() const;
    /// Counts and fills up to the current points.
    void ShowGain(int pointsBefore);
    /// Sends stars flying from a purchase's button.
    void SpawnParticlesFromButton(const Engine::Object& button, int particlesAmount) const;

private:
    void OnActivated() override { SetInitialUI(); }

    Engine::Routine UpdateRatingPoints(int beforeValue, int newValue);
    Engine::Routine FillBar(float finalFill, float duration);
    void ShowPoints(int points) const;

    Engine::Ref<Engine::Label> pointsTxt;
    Engine::Ref<Engine::Image> progressBar;
    Engine::List<Engine::Ref<Engine::Object>> stars;
};

} // namespace Zandoro
