#pragma once

#include "engine/core/List.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Zandoro {

/// The row of stars with the points and the bar towards the next one, on the HUD and in the shops. A tap on it has the
/// HUD's banner say what earns star points, so that a player who wonders how to reach the next star learns it there.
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
    /// The widget's button: what earns star points, or that every star is won. The tutorial keeps the banner for its
    /// own words.
    void Explain() const;
    /// Before the first star, the banner says how to reach it, once the floor is in view with nothing over it and no
    /// other message up. Started by the end of the tutorial, while the hammer that leads there calls for attention.
    Engine::Routine PointToFirstStar() const;

private:
    void OnActivated() override { SetInitialUI(); }

    Engine::Routine UpdateRatingPoints(int beforeValue, int newValue);
    Engine::Routine FillBar(float finalFill, float duration);
    void ShowPoints(int points) const;

    Engine::Ref<Engine::Label> pointsTxt;
    Engine::Ref<Engine::Image> progressBar;
    Engine::List<Engine::Ref<Engine::Object>> stars;
    std::string explanationKey;
    std::string topRatingKey;
    float explanationSeconds = 0;
    std::string firstStarKey;
    float firstStarSeconds = 0;
    float firstStarDelay = 0;
};

} // namespace Zandoro
