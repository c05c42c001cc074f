#pragma once

#include "flowchart/Command.h"

namespace Kestrune::Storyflow {

/// The first step of the tutorial's funnel: the player read Gramps's first line.
class SendIntroAnalytic final : public Flow::Command {
public:
    static void Describe(Engine::Type<SendIntroAnalytic>& /*type*/) {}

private:
    void OnEnter() override;
};

} // namespace Kestrune::Storyflow
