#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"

namespace Zandoro {

/// The HUD's offer of a whole wave for a video.
class AdButton final : public Engine::Component {
public:
    static void Describe(Engine::Type<AdButton>& type);

    bool AdWatched() const { return adWatched.Value(); }
    void SetAdWatched(bool value) { adWatched.SetValue(value); }
    /// Whether the current wave was bought with the video.
    bool ComesFromAd() const { return comesFromAd.Value(); }
    void SetComesFromAd(bool value) { comesFromAd.SetValue(value); }

    /// Shows the button if a quarter of the seats are free; never hides it.
    void ShowIfPossible() const;

    Engine::Event<> OnAdComplete;

private:
    PersistentVariable<bool> adWatched;
    PersistentVariable<bool> comesFromAd;
};

} // namespace Zandoro
