#pragma once

#include "engine/scene/Component.h"

namespace Zandoro {

/// The first-time tutorial as the rest of the game sees it: the gate that keeps features shut until it is over, and
/// the way to tell it that the player did what a hand pointed at.
class ZDTutorialManager final : public Engine::Component {
public:
    using HideHandEvent = Engine::Event<>;

    static bool isTutorialFinished();
    static void CallHideHandEvent();
    static HideHandEvent& HideTutorialHand();
};

} // namespace Zandoro
