/*
 * Gives other code one place from which to reach each celebration, as VerifyOrder does to count a
 * served dish and RatingManager to show a new star.
 */
#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

// Forward declarations are enough here, as the celebrations are only held and returned through
// Ref.
class NewCustomerBFD;
class RatingBFD;
class UnlockBFD;
class WaveEndBFD;

/// Holds the four full-screen celebrations.
class BFDsManager final : public Engine::Component {
public:
    static void Describe(Engine::Type<BFDsManager>& type);

    const Engine::Ref<WaveEndBFD>& WaveEndBfd() const { return waveEndBfd; }
    const Engine::Ref<UnlockBFD>& UnlockBfd() const { return unlockBfd; }
    const Engine::Ref<NewCustomerBFD>& NewCustomerBfd() const { return newCustomerBfd; }
    const Engine::Ref<RatingBFD>& RatingBfd() const { return ratingBfd; }

private:
    Engine::Ref<WaveEndBFD> waveEndBfd;
    Engine::Ref<UnlockBFD> unlockBfd;
    Engine::Ref<NewCustomerBFD> newCustomerBfd;
    Engine::Ref<RatingBFD> ratingBfd;
};

} // namespace Zandoro
