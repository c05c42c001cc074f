#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "framework/save/PersistentVariable.h"
#include "services/store/ZandoroIAPController.h"

namespace Zandoro {

/// Lights the shop's badge while one of its videos can be watched. It never puts the badge out; the wallet's button
/// does.
class IAPAdAlertsController final : public Engine::Component {
public:
    static void Describe(Engine::Type<IAPAdAlertsController>& type);

    Engine::DateTime AdsReloadTime() const { return AdsReloadTimeString.Value(); }
    void ShowIAPAlert() const;

private:
    /// The shop's rows; only their counts are read.
    Engine::List<AdData> ads;
    /// The same date as the shop's.
    PersistentVariable<Engine::DateTime> AdsReloadTimeString;
};

} // namespace Zandoro
