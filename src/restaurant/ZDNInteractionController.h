#pragma once

#include "narrative/NInteractionController.h"

namespace Zandoro {

/// The base of the restaurant's own talking characters. A tap is ignored while a line is on screen, put off when it
/// comes right after a block has started, and locks the back key for as long as its dialogue runs.
class ZDNInteractionController : public NInteractionController {
public:
    static void Describe(Engine::Type<ZDNInteractionController>& type);

    void OnPointerClick(const Engine::PointerEvent& event) override { Tap(event); }

protected:
    /// Whether it ran the dialogue or put it off. If neither, a derived class does nothing either.
    bool Tap(const Engine::PointerEvent& event);

private:
    Engine::Routine WaitToRunFlowchart(double seconds);

    Engine::RoutineHandle pendingInitBlock;
};

} // namespace Zandoro
