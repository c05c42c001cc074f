#pragma once

#include "restaurant/customers/BasicSplineMovement.h"

namespace Zandoro {

/// The coin dropper's round: out along each of the restaurant's two curves, and back again.
class CoinDropperMovement final : public BasicSplineMovement {
public:
    static void Describe(Engine::Type<CoinDropperMovement>& type);

    /// From where it stands.
    void StartRound();

private:
    void OnCreated() override { SetEnabled(false); }
    void OnFrame() override;

    void TakeCurve(bool first);
    void FinishCurve();

    Engine::Vec2 startPos;
    /// It is on the first curve.
    bool moveLeft = true;
    bool moveBack = false;
};

} // namespace Zandoro
