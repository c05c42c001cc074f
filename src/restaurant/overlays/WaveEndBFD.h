#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Label;
class Sprite;
} // namespace Engine

namespace Lexora {
class LocalizedText;
} // namespace Lexora

namespace Zandoro {

class Recipe;

/// Cheers the end of a kitchen round with a picture of the dish that it served most, with its best combo if that was
/// long enough, and pays the round's tips. When it closes, the wave's story is released. Its line under the ribbon
/// changes from round to round, so that the cheer a player sees many times an hour does not read as canned.
class WaveEndBFD final : public Engine::Component {
public:
    static void Describe(Engine::Type<WaveEndBFD>& type);

    void SetMaxStreakCounter(int maxStreak, int extraTips);
    /// A kitchen round begins, with nothing served yet.
    void StartRound() { served.clear(); }
    /// One more order of the round completed.
    void CountServed(const Engine::Ref<Recipe>& recipe) { served.push_back(recipe); }
    /// Shows it, once the tutorial is finished.
    void SetBFD();
    /// The animation calls this once at every showing.
    void SetBonusCoins() const;

private:
    void OnCreated() override;

    Engine::Routine FinishBFD(float waitSeconds);
    void PictureTheFeast();
    void ChooseTheLine();

    Engine::Ref<Engine::Object> bfd;
    Engine::Ref<Engine::Object> comboCircle;
    Engine::Ref<Engine::Label> counterText;
    Engine::Ref<Engine::Image> feast;
    int comboNeededForBFD = 0;
    /// The text under the ribbon, and the keys of the lines it takes in turn; with no keys it keeps its own.
    Engine::Ref<Lexora::LocalizedText> line;
    Engine::List<std::string> lineKeys;
    /// Rounds cheered in this session, which picks the next line.
    int cheered = 0;

    int combo = 0;
    int coinsToAdd = 0;
    /// In the order served.
    Engine::List<Engine::Ref<Recipe>> served;
    /// For a round that served nothing, such as one that the assistant cut short.
    Engine::Ref<Engine::Sprite> authoredFeast;
};

} // namespace Zandoro
