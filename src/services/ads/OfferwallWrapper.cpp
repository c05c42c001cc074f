/*
 * Connects to the platform's offerwall and turns its events into log lines, a stored balance and
 * credits for the game. The balance is asked for on connecting, when the wall is dismissed and
 * when the game regains focus. The wall is shared and can outlive this component, so the handlers
 * added in OnStarted are taken off in OnDestroyed.
 */
#include "services/ads/OfferwallWrapper.h"

#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Object.h"
#include "platform/Offerwall.h"
#include "services/KeysFile.h"

namespace Zandoro {

using namespace Engine;

void OfferwallWrapper::Describe(Type<OfferwallWrapper>& type) {
    type.Method("ShowOfferwall", &OfferwallWrapper::ShowOfferwall);
}

void OfferwallWrapper::OnStarted() {
    Platform::Offerwall& wall = Platform::Offerwall::Current();
    Platform::Offerwall::Events& events = wall.events;
    // The capture refers to the wall object, not to this method's local name for it, so it still
    // holds after OnStarted returns.
    events.connected.Add(this, [&wall] {
        Log::Info("Offerwall connected");
        wall.RequestBalance();
    });
    events.connectFailed.Add(this,
                             [](const std::string& error) { Log::Warning("Offerwall connect failed: {}", error); });
    events.balance.Add(this, [](int balance) { Preferences::SetInt(balanceKey, balance); });
    events.balanceFailed.Add(this,
                             [](const std::string& error) { Log::Warning("Offerwall balance failed: {}", error); });
    events.contentFailed.Add(this, [](const std::string& error) { Log::Warning("Offerwall not shown: {}", error); });
    events.shown.Add(this, [this] { videoCompleted = false; });
    events.dismissed.Add(this, [&wall] { wall.RequestBalance(); });
    events.earned.Add(this, [this](int amount) { onOfferwallCreditAvaible.Raise(amount); });
    // Connecting comes last, so that no handler misses its result. A wall that is already
    // connected is left alone.
    if (!wall.IsConnected()) {
        wall.Connect(Kestrune::ZovodUzevodivo::KeysFile::Offerwall_Key.Value());
    }
}

void OfferwallWrapper::OnDestroyed() {
    // Several handlers capture this component. One added in OnStarted needs its removal here, or
    // the wall would call into a destroyed object.
    Platform::Offerwall::Events& events = Platform::Offerwall::Current().events;
    events.connected.RemoveAllOf(this);
    events.connectFailed.RemoveAllOf(this);
    events.balance.RemoveAllOf(this);
    events.balanceFailed.RemoveAllOf(this);
    events.contentFailed.RemoveAllOf(this);
    events.shown.RemoveAllOf(this);
    events.dismissed.RemoveAllOf(this);
    events.earned.RemoveAllOf(this);
}

void OfferwallWrapper::OnFocus(bool focused) {
    if (focused && Platform::Offerwall::Current().IsConnected()) {
        Platform::Offerwall::Current().RequestBalance();
    }
}

void OfferwallWrapper::ShowOfferwall() {
    Platform::Offerwall& wall = Platform::Offerwall::Current();
    const std::string placement(placementName);
    // The placement is created only if the wall lacks it; the warning below means that this
    // creation failed.
    if (!wall.HasPlacement(placement) && !wall.CreatePlacement(placement)) {
        Log::Warning("CANT CONNECT TO OFFERWALL");
        return;
    }
    wall.Show(placement);
}

} // namespace Zandoro
