#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

class PopupInfoController;

/// Tells the player in the banner when the game has not been able to save for a minute of play, as on a full disk, and
/// again once it saves. Meanwhile nothing is lost while the game runs, as it keeps everything and keeps trying; but a
/// player who quits then would lose what was not saved, and should know.
class SavingNotice final : public Engine::Component {
public:
    static void Describe(Engine::Type<SavingNotice>& type);

private:
    void OnActivated() override;
    Engine::Routine Watch();
    /// Shows the message unless the banner is taken, which the caller then tries again.
    bool Tell(const std::string& key);

    Engine::Ref<PopupInfoController> banner;
    /// Seconds of play.
    float failingSeconds = 60;
    float shownSeconds = 6;
    std::string failingKey;
    std::string savingAgainKey;
    float failedFor = 0;
    bool told = false;
};

} // namespace Zandoro
