#pragma once

#include "tutorial/TutorialBlockBase.h"

namespace Zandoro {

/// The end of the tutorial, as the scene sees it: it acts through what the scene wires to it.
class FinishTutorialBlock final : public TutorialBlockBase {
public:
    static void Describe(Engine::Type<FinishTutorialBlock>& type);

    void StartBlock() const;
    void FinishBlock() const { StartBlock(); }
};

} // namespace Zandoro
